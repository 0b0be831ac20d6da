#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/items/media/ImageItem.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/editors/RatingPopup.h"
#include "framework/ui/widgets/tags/TagsEditor.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QScreen>
#include <QTest>

namespace {

/// The panel over a board of the main window, whose actions the align and arrange popups offer.
class PanelPopups : public test::BoardWindowFixture
{
protected:
    PanelPopups() { OpenNewProject("Board"); }

    PropertiesWidget& Panel() const { return *ActiveCanvas().GetPropertiesWidget(); }
    int Steps() const { return ActiveCanvas().GetUndoStack()->count(); }

    BaseRectItem* AddImage(const QString& name, const QPointF& scenePos)
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name), scenePos);
        return ActiveCanvas().GetItemByUuid(uid).lock().data();
    }
    void SelectAndFill(const QList<BaseRectItem*>& items)
    {
        QList<QUuid> uids;
        for (const BaseRectItem* item : items)
            uids << item->GetUID();
        ActiveCanvas().ReplaceSelectionWith(uids);
        ActiveCanvas().TryFillPropertiesOnSelection();
        test::FlushEvents();
        ASSERT_TRUE(Panel().isVisible());
    }
    /// Clicks the panel's button with this tooltip and returns the popup that it opens.
    template <typename Popup>
    Popup* Open(const QString& toolTip, const QString& popupName)
    {
        auto* button = test::ByToolTip(Panel(), toolTip);
        EXPECT_TRUE(button && button->isVisible()) << toolTip.toStdString();
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        auto* popup = Panel().findChild<Popup*>(popupName);
        EXPECT_TRUE(popup && popup->isVisible()) << popupName.toStdString();
        if (popup) {
            // Centred over its button, its bottom edge just above the panel, or its top just below where there is
            // no room above.
            EXPECT_NEAR(popup->geometry().center().x(), button->mapToGlobal(button->rect().center()).x(), 1);
            const QRect room = popup->screen()->availableGeometry();
            EXPECT_GE(popup->geometry().top(), room.top());
            const QRect panel(Panel().mapToGlobal(QPoint(0, 0)), Panel().size());
            if (panel.top() - 5 - popup->height() >= room.top())
                EXPECT_EQ(popup->geometry().bottom() + 1, panel.top() - 5);
            else
                EXPECT_EQ(popup->geometry().top(), panel.bottom() + 1 + 5);
        }
        return popup;
    }
};

TEST_F(PanelPopups, AlignAndArrangeRunTheWindowsActionsAsOneStepEach)
{
    const QList<BaseRectItem*> images = {AddImage("a.png", {0, 0}), AddImage("b.png", {300, 400}),
                                         AddImage("c.png", {650, 150})};
    SelectAndFill(images);
    const int before = Steps();

    auto* align = Open<CanvasFloatingToolbar>("Align", "ItemsAlignPopup");
    ASSERT_TRUE(align);
    QAbstractButton* left = nullptr;
    for (auto* button : align->findChildren<QAbstractButton*>()) {
        if (button->text() == "Align left")
            left = button;
    }
    ASSERT_TRUE(left);
    QTest::mouseClick(left, Qt::LeftButton);
    EXPECT_EQ(Steps(), before + 1);
    for (const BaseRectItem* image : images)
        EXPECT_EQ(image->sceneBoundingRect().left(), 0);
    EXPECT_EQ(align->findChildren<QAbstractButton*>().size(), 8);
    // A second opening shows the same popup.
    align->hide();
    EXPECT_EQ(Open<CanvasFloatingToolbar>("Align", "ItemsAlignPopup"), align);
    align->hide();

    auto* arrange = Open<CanvasFloatingToolbar>("Arrange", "ItemsArrangePopup");
    ASSERT_TRUE(arrange);
    QList<QString> labels;
    hx::ui::components::Button* byName = nullptr;
    for (auto* button : arrange->findChildren<hx::ui::components::Button*>()) {
        labels << button->text();
        if (button->text() == "Arrange by File Name")
            byName = button;
    }
    EXPECT_EQ(labels.size(), 7);
    ASSERT_TRUE(byName) << labels.join(", ").toStdString();
    QTest::mouseClick(byName, Qt::LeftButton);
    EXPECT_EQ(Steps(), before + 2);
    // a, b and c were at the heights 0, 400 and 150: now they follow their names.
    EXPECT_LT(images[0]->sceneBoundingRect().top(), images[1]->sceneBoundingRect().top());
    EXPECT_LT(images[1]->sceneBoundingRect().top(), images[2]->sceneBoundingRect().top());
}

// Always above the panel: at the top of the screen the arrange popup showed only its last entry.
TEST_F(PanelPopups, APanelAtTheTopOfTheScreenOpensItsPopupsBelowIt)
{
    SelectAndFill({AddImage("a.png", {0, 0}), AddImage("b.png", {300, 0})});
    const QRect room = Panel().screen()->availableGeometry();
    window.move(room.topLeft());
    ASSERT_TRUE(test::WaitUntil([&] { return window.geometry().top() <= room.top() + 40; }));
    Panel().move(Panel().x(), 5);
    for (const auto& [toolTip, name] :
         {std::pair{"Align", "ItemsAlignPopup"}, std::pair{"Arrange", "ItemsArrangePopup"},
          std::pair{"Rating", "RatingPopup"}}) {
        auto* button = test::ByToolTip(Panel(), toolTip);
        ASSERT_TRUE(button && button->isVisible()) << toolTip;
        QTest::mouseClick(button, Qt::LeftButton);
        auto* popup = Panel().findChild<QWidget*>(name);
        ASSERT_TRUE(popup && popup->isVisible()) << name;
        EXPECT_GE(popup->geometry().top(), room.top()) << name;
        EXPECT_EQ(popup->geometry().top(), Panel().mapToGlobal(QPoint(0, Panel().height())).y() + 5) << name;
        popup->hide();
    }
    // With room above, above.
    Panel().move(Panel().x(), 400);
    auto* arrange = Open<QWidget>("Arrange", "ItemsArrangePopup");
    ASSERT_TRUE(arrange);
    EXPECT_EQ(arrange->geometry().bottom() + 1, Panel().mapToGlobal(QPoint(0, 0)).y() - 5);
}

// The popup copies the texts of the window's actions when it is made: they stayed in the language of that moment.
TEST_F(PanelPopups, TheArrangePopupFollowsALanguageSwitch)
{
    SelectAndFill({AddImage("a.png", {0, 0}), AddImage("b.png", {300, 400})});
    auto* arrange = Open<CanvasFloatingToolbar>("Arrange", "ItemsArrangePopup");
    ASSERT_TRUE(arrange);
    arrange->hide();

    test::FewWords words("BoardWindow", {{"Arrange by File Name", "Nach Dateiname ordnen"}});
    QCoreApplication::installTranslator(&words);
    test::FlushEvents();
    arrange = Open<CanvasFloatingToolbar>("Arrange", "ItemsArrangePopup");
    ASSERT_TRUE(arrange);
    QStringList labels;
    for (const auto* button : arrange->findChildren<hx::ui::components::Button*>())
        labels << button->text();
    QCoreApplication::removeTranslator(&words);
    EXPECT_TRUE(labels.contains("Nach Dateiname ordnen")) << labels.join(", ").toStdString();
    EXPECT_EQ(labels.size(), 7);
}

TEST_F(PanelPopups, ARatingChosenInThePopupIsOneStepForEveryItem)
{
    const QList<BaseRectItem*> images = {AddImage("a.png", {0, 0}), AddImage("b.png", {300, 0})};
    // The selection lists the item that joined the board first last: the popup shows its rating.
    images[0]->setProperty("rating", 3);
    images[1]->setProperty("rating", 1);
    SelectAndFill(images);
    const int before = Steps();

    auto* popup = Open<hx::ui::widgets::RatingPopup>("Rating", "RatingPopup");
    ASSERT_TRUE(popup);
    auto* stars = popup->findChild<hx::ui::components::Slider*>();
    EXPECT_EQ(stars->value(), 3);
    EXPECT_EQ(Steps(), before);

    // The fourth star, then the second and the fifth, each near its right tip (24 px stars, 32 px apart, from 8 px):
    // a step for each click, for every item at once, and undoing them all gives each item its own rating back.
    for (const int star : {4, 2, 5}) {
        QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(8 + (star - 1) * 32 + 22, stars->rect().center().y()));
        ASSERT_EQ(images[1]->GetRating(), star);
    }
    EXPECT_EQ(images[0]->GetRating(), 5);
    EXPECT_EQ(Steps(), before + 3);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->text(before), "Set Properties");
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(images[0]->GetRating(), 2);
    EXPECT_EQ(images[1]->GetRating(), 2);
    ActiveCanvas().GetUndoStack()->setIndex(before);
    EXPECT_EQ(images[0]->GetRating(), 3);
    EXPECT_EQ(images[1]->GetRating(), 1);

    // The popup is kept, and shows the rating of the last item again.
    popup->hide();
    EXPECT_EQ(Open<hx::ui::widgets::RatingPopup>("Rating", "RatingPopup"), popup);
    EXPECT_EQ(stars->value(), 3);

    // Choosing the rating that it shows gives it to every item; choosing it again takes no step.
    const QPoint third(8 + 2 * 32 + 22, stars->rect().center().y());
    QTest::mouseClick(stars, Qt::LeftButton, {}, third);
    EXPECT_EQ(images[1]->GetRating(), 3);
    EXPECT_EQ(Steps(), before + 1);
    QTest::mouseClick(stars, Qt::LeftButton, {}, third);
    EXPECT_EQ(Steps(), before + 1);
}

// On a read-only board the refused stars stayed lit.
TEST_F(PanelPopups, ARefusedRatingShowsTheItemsOwnAgain)
{
    BaseRectItem* image = AddImage("a.png", {0, 0});
    image->setProperty("rating", 2);
    ActiveCanvas().SetReadOnly(true);
    SelectAndFill({image});
    auto* popup = Open<hx::ui::widgets::RatingPopup>("Rating", "RatingPopup");
    ASSERT_TRUE(popup);
    auto* stars = popup->findChild<hx::ui::components::Slider*>();
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(8 + 4 * 32 + 22, stars->rect().center().y()));
    EXPECT_EQ(image->GetRating(), 2);
    EXPECT_EQ(stars->value(), 2);
}

TEST_F(PanelPopups, TheTagDialogAppliesAsOneStepForASingleItem)
{
    BaseRectItem* image = AddImage("a.png", {0, 0});
    image->setProperty("tags", QStringList{"old"});
    SelectAndFill({image});
    const int before = Steps();

    boxes.Answer("Apply", [](hx::ui::widgets::MessageBoxDialog& box) {
        auto* editor = box.findChild<hx::ui::widgets::TagsEditor*>("TagsEditor");
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->GetTags(), QStringList{"old"});
        editor->SetTags({"sky", "blue"});
    });
    QTest::mouseClick(test::ByToolTip(Panel(), "Tags"), Qt::LeftButton);
    EXPECT_EQ(boxes.Titles(), QStringList{"Edit tags"});
    EXPECT_EQ(image->GetTags(), (QStringList{"sky", "blue"}));
    ASSERT_EQ(Steps(), before + 1);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->text(before), "Set tags");
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(image->GetTags(), QStringList{"old"});

    // Cancel changes nothing, and neither does Apply without a change, which leaves no step that Undo would seem to
    // do nothing with.
    boxes.Answer("Cancel");
    QTest::mouseClick(test::ByToolTip(Panel(), "Tags"), Qt::LeftButton);
    EXPECT_EQ(Steps(), before + 1);
    boxes.Answer("Apply");
    QTest::mouseClick(test::ByToolTip(Panel(), "Tags"), Qt::LeftButton);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->index(), before);
    EXPECT_EQ(image->GetTags(), QStringList{"old"});

    // With two items the button does nothing.
    SelectAndFill({image, AddImage("b.png", {300, 0})});
    if (auto* tags = test::ByToolTip(Panel(), "Tags"); tags && tags->isVisible())
        QTest::mouseClick(tags, Qt::LeftButton);
    EXPECT_EQ(boxes.Shown().size(), 3);
}

TEST_F(PanelPopups, TheTagDialogAppliesNothingWhenItsItemOrBoardWentAwayWhileItRan)
{
    // The dialog runs its own event loop: Apply after the item was deleted, or the board closed, must neither touch
    // a freed item or canvas nor record a step for them.
    BaseRectItem* image = AddImage("a.png", {0, 0});
    SelectAndFill({image});
    const QUuid uid = image->GetUID();
    const int before = Steps();
    boxes.Answer("Apply", [this, uid](hx::ui::widgets::MessageBoxDialog& box) {
        box.findChild<hx::ui::widgets::TagsEditor*>("TagsEditor")->SetTags({"sky"});
        ActiveCanvas().RemoveItem(uid);
    });
    QTest::mouseClick(test::ByToolTip(Panel(), "Tags"), Qt::LeftButton);
    EXPECT_TRUE(ActiveCanvas().GetItemByUuid(uid).isNull());
    EXPECT_EQ(Steps(), before);

    image = AddImage("b.png", {0, 0});
    SelectAndFill({image});
    const int tabs = TabTitles().size();
    boxes.Answer("Apply",
                 [this](hx::ui::widgets::MessageBoxDialog&) { window.CloseTab(window.ActiveTabIndex(), false); });
    QTest::mouseClick(test::ByToolTip(Panel(), "Tags"), Qt::LeftButton);
    test::FlushEvents();
    EXPECT_EQ(TabTitles().size(), tabs - 1);
}

} // namespace

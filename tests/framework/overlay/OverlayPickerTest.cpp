/*
 * Operates the overlay picker dialog as a user would and compares the configuration it returns,
 * then checks the rendered action icons pixel by pixel. The fixture opens the dialog with a given
 * configuration and keeps its category box and overlay list at hand. Translators apply to the
 * whole application, so the tests that install one remove it and wait until the old texts are
 * back. The registry is shared as well, so the test that hides its categories runs on the fixture
 * that restores them.
 */
#include "framework/overlay/CompositionOverlayIcons.h"
#include "framework/overlay/CompositionOverlayPickerDialog.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "tests/framework/overlay/OverlayFixture.h"
#include "tests/support/FewWords.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QTranslator>

#include <tuple>

namespace hx::overlay {
namespace {

class OverlayPicker : public testing::Test
{
protected:
    // May be called again on the same dialog, which then has to forget its previous outcome. The
    // remove button is offered only if there is an overlay to remove. The configuration is set
    // before the size is asked for and the dialog is shown.
    void Open(const CompositionOverlayConfig& config)
    {
        dialog.SetShowRemoveButton(!config.overlay_id.isEmpty());
        dialog.SetInitialConfig(config);
        dialog.resize(dialog.SuggestedSize());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Declared first, because the two pointers below are looked up inside it; the dialog owns both
    // widgets.
    CompositionOverlayPickerDialog dialog;
    QComboBox* categories = dialog.findChild<QComboBox*>();
    QListView* grid = dialog.findChild<QListView*>();
};

TEST_F(OverlayPicker, ReturnsTheClickedOverlayAndParameters)
{
    Open({"golden_spiral", {}});
    test::SaveScreenshot(&dialog, "overlay-picker");
    // Moving to the next category selects its first overlay at once, without a click in the list.
    // The click that follows takes the second one, "rabatment".
    QTest::keyClick(categories, Qt::Key_Down);
    EXPECT_EQ(dialog.Config().overlay_id, "armature_14_line");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());

    // One key press each: Up brings the thickness to 1.5 and Page Down brings the opacity to 0.9.
    QTest::keyClick(dialog.findChild<QDoubleSpinBox*>(), Qt::Key_Up);
    QTest::keyClick(dialog.findChild<QSlider*>(), Qt::Key_PageDown);
    const auto toggles = dialog.findChildren<QCheckBox*>();
    auto* fillColor = dialog.findChildren<ui::widgets::ColorButton*>().last();
    EXPECT_FALSE(fillColor->isEnabled());
    // The first box turns the fill on, which also enables its colour button, and the last flips Y.
    // The click goes near the left edge, since the middle of a stretched check box may lie outside
    // the part that reacts.
    for (QCheckBox* toggle : {toggles.first(), toggles.last()})
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(10, toggle->height() / 2));

    Click(fillColor);
    ASSERT_TRUE(test::WaitUntil([] { return QApplication::activePopupWidget(); }));
    QWidget* popup = QApplication::activePopupWidget();
    qobject_cast<ui::widgets::ColorPicker*>(popup)->SetColor(Qt::red);
    popup->close();
    Click(dialog.GetButton(QMessageBox::Ok));

    const CompositionOverlayConfig expected{
        "rabatment",
        {.line_thickness = 1.5f, .draw_fill = true, .fill_color = Qt::red, .opacity = 0.9f, .flip_y = true}};
    EXPECT_TRUE(dialog.WasAccepted());
    // Compared as JSON because QColor's == also compares the colour model, so a red set through
    // the picker could differ from Qt::red despite equal components.
    EXPECT_EQ(dialog.Config().ToJson(), expected.ToJson());
}

TEST_F(OverlayPicker, EachUseHasItsOwnOutcome)
{
    // Both numbers lie beyond what the controls can show. As long as nobody touches the controls,
    // the configuration has to come back as given, so their limits must not be written into it.
    const CompositionOverlayConfig beyondTheControls{"root_3", {.line_thickness = 500, .opacity = 3}};
    Open(beyondTheControls);
    EXPECT_EQ(categories->currentText(), "Dynamic Symmetry");
    EXPECT_EQ(dialog.Config(), beyondTheControls);
    Click(dialog.GetButton(QMessageBox::Discard));
    EXPECT_TRUE(dialog.WasRemoveRequested() && !dialog.WasAccepted());

    // None of these can be selected, so the choice falls to Rule of Thirds. The first round also
    // shows that the remove request made above does not survive reopening.
    for (const char* notOnOffer : {"", "unknown", "grid"}) {
        Open({notOnOffer, {}});
        EXPECT_EQ(grid->currentIndex().data().toString(), "Rule of Thirds");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible() || dialog.WasAccepted() || dialog.WasRemoveRequested());
    }
}

TEST_F(OverlayPicker, FitsThePreviewToTheTarget)
{
    // The target is scaled to fit 340 by 170. For 100 by 400 the factor is 170 / 400 = 0.425, and
    // 42.5 rounds to 43. For 1000 by 1 the height would be 0.34 and is kept at 1. A target without
    // an area gets 272 by 170, a ratio of 1.6.
    for (const auto& [target, content] :
         {std::pair<QSizeF, QSize>{{100, 400}, {43, 170}}, {{1000, 1}, {340, 1}}, {{0, 50}, {272, 170}}}) {
        dialog.SetTargetRect({{}, target});
        EXPECT_EQ(dialog.TargetPreviewSize(), content);
    }
    EXPECT_EQ(dialog.SuggestedSize(), QSize(656, 518));
}

TEST_F(OverlayPicker, KeepsItsSelectionWhenTheLanguageChanges)
{
    struct Shouting : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* text, const char*, int) const override
        {
            return QString(text).toUpper();
        }
    } translator;

    Open({"root_3", {}});
    QCoreApplication::installTranslator(&translator);
    ASSERT_TRUE(test::WaitUntil([&] { return categories->currentText() == "DYNAMIC SYMMETRY"; }));
    // Still three: the categories are filled in anew, not added to the old ones.
    EXPECT_EQ(categories->count(), 3);
    EXPECT_EQ(grid->currentIndex().data().toString(), "ROOT 3 RECTANGLE");
    EXPECT_EQ(dialog.Config().overlay_id, "root_3");

    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(test::WaitUntil([&] { return categories->currentText() == "Dynamic Symmetry"; }));
    EXPECT_EQ(CompositionOverlayRegistry::Get().DisplayName("root_3"), "Root 3 Rectangle");
}

// In Russian most overlay names were cut short ("Арматура динам…"), and in a dialog made narrow by a tall picture the
// captions of the flips were cut off in the middle of a word.
TEST_F(OverlayPicker, ShowsWholeNamesAndCaptionsInALanguageOfLongerWords)
{
    const QHash<QByteArray, QString> words = {
        {"Advanced Composition", "Продвинутая композиция"},
        {"Armature 14-line", "Арматура из 14 линий"},
        {"Baroque Diagonal", "Барочная диагональ"},
        {"Dynamic Symmetry Armature", "Арматура динамической симметрии"},
        {"Opacity", "Непрозрачность"},
        {"Flip X", "Отразить по X"},
        {"Flip Y", "Отразить по Y"},
    };
    test::FewWords russian({"CompositionOverlays", "hx::overlay::CompositionOverlayPickerDialog"}, words);
    QCoreApplication::installTranslator(&russian);
    ASSERT_TRUE(test::WaitUntil([&] { return categories->findText("Продвинутая композиция") >= 0; }));
    // A tall target makes the preview, and with it the dialog, narrow. It is set before opening,
    // because Open() takes the suggested size.
    dialog.SetTargetRect({0, 0, 100, 400});
    Open({"dynamic_symmetry_armature", {}});
    ASSERT_EQ(categories->currentText(), "Продвинутая композиция");
    test::SaveScreenshot(&dialog, "overlay-picker-long-words");

    const QAbstractItemModel* model = grid->model();
    // The first two overlays share a top edge only if they stand side by side; a single column
    // would make room for long names too easily.
    EXPECT_EQ(grid->visualRect(model->index(0, 0)).top(), grid->visualRect(model->index(1, 0)).top()) << "two columns";
    EXPECT_GE(categories->width(), categories->sizeHint().width());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The delegate's own wish for this name must fit into the common cell, otherwise the text
        // is cut short.
        const QSize needed = grid->sizeHintForIndex(index);
        const std::string name = index.data().toString().toStdString();
        EXPECT_LE(needed.width(), grid->gridSize().width()) << name;
        EXPECT_LE(needed.height(), grid->gridSize().height()) << name;
        EXPECT_GE(grid->visualRect(index).height(), needed.height()) << name;
    }
    QList<QWidget*> rows = {dialog.findChild<QDoubleSpinBox*>(), dialog.findChild<QSlider*>()};
    for (QCheckBox* toggle : dialog.findChildren<QCheckBox*>())
        rows.append(toggle);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // Only captions from the word list are checked, so other labels in the dialog do not
        // count.
        if (words.values().contains(label->text()))
            rows.append(label);
    }
    for (const QWidget* widget : rows) {
        // A widget's own geometry is relative to its parent, which may be nested, so its corner is
        // mapped to the dialog first.
        const QRect area(widget->mapTo(&dialog, QPoint()), widget->size());
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << widget->metaObject()->className();
        EXPECT_TRUE(dialog.rect().contains(area)) << widget->metaObject()->className();
    }
    QCoreApplication::removeTranslator(&russian);
    ASSERT_TRUE(test::WaitUntil([&] { return categories->currentText() == "Advanced Composition"; }));
}

using OverlayPickerWithNothingOnOffer = RegistryChangingTest;

TEST_F(OverlayPickerWithNothingOnOffer, ReturnsNoOverlayButTheParameters)
{
    // Hidden before the dialog is built, so that it starts with nothing to offer.
    for (const QString& category : registry.AllCategories())
        registry.SetCategoryHidden(category, true);
    CompositionOverlayPickerDialog dialog;
    const CompositionOverlayConfig config{"rule_of_thirds", {.line_thickness = 3}};
    dialog.SetInitialConfig(config);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.findChild<QComboBox*>()->count(), 0);
    EXPECT_EQ(dialog.findChild<QListView*>()->model()->rowCount(), 0);
    // With nothing to select the id comes back empty, but the thickness of 3 is kept.
    EXPECT_EQ(dialog.Config(), (CompositionOverlayConfig{"", config.params}));
}

TEST(OverlayIcons, EachSignHasItsOwnPicture)
{
    using enum CompositionOverlayActionSign;
    QList<QImage> seen;
    for (const auto sign : {None, Add, Remove, Next, Previous}) {
        const QImage image = RenderCompositionOverlayActionIcon("rule_of_thirds", sign, {64, 64}).pixmap(64).toImage();
        // Compared with all earlier pictures, so no two signs may look alike.
        EXPECT_FALSE(seen.contains(image));
        seen.append(image);
        test::SaveScreenshot(image, QString("overlay-icon-%1").arg(int(sign)));
    }
}

TEST(OverlayIcons, ArrowsPointTheirWay)
{
    using enum CompositionOverlayActionSign;
    // Without an overlay only the badge is drawn. On a badge of 46 % of 100 px centred at (25, 75), the head of a
    // right-pointing arrow passes above and right of the centre, and none passes above and left of it.
    const QPoint headOfNext(30, 70);
    // The mirror image of x = 30 about the centre line at 25: pixel 30 has its middle at 30.5,
    // which mirrors to 19.5, the middle of pixel 19.
    const QPoint headOfPrevious(19, 70);
    for (const auto& [sign, inked, clear] :
         {std::tuple{Next, headOfNext, headOfPrevious}, {Previous, headOfPrevious, headOfNext}}) {
        const QImage image = RenderCompositionOverlayActionPixmap("", sign, {100, 100}).toImage();
        EXPECT_NE(image.pixel(inked), image.pixel(clear)) << int(sign);
        // The pixel at (25, 56) lies about 19 px above the centre, within the badge's radius of 23
        // but clear of the arrow, so it gives the plain badge colour.
        EXPECT_EQ(image.pixel(clear), image.pixel(25, 56)) << int(sign);
    }
}

} // namespace
} // namespace hx::overlay

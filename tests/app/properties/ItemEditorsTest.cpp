/*
 * Checks the panels that edit the selected canvas items, from their layout to what they write. The
 * fixture supplies the canvas, the panel and the undo stack, while some tests build single editors
 * on their own. Values set by code are told apart from changes made through the controls by
 * counting signals and undo steps. The last test follows an edit from the control to the item and
 * back through undo.
 */
#include "app/properties/editors/ItemEditors.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/notes/NoteItem.h"
#include "app/properties/PropertiesWidget.h"
#include "app/properties/editors/PropertyEditors.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/app/properties/PanelFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

using ItemEditors = test::PanelFixture;

TEST_F(ItemEditors, EveryPanelShowsWholeWithItsIconsOverTheSelection)
{
    SvgItem* drawing = AddDrawing({10, 10}, {90, 40});

    const struct {
        const char* name;
        // A function and not a finished list, so that each kind is put on the canvas only when its
        // turn comes in the loop.
        std::function<QList<BaseRectItem*>()> make;
    } kinds[] = {
        {"image",
         [&] {
             return QList<BaseRectItem*>{Add<ImageItem>({300, 300, 200, 150})};
         }},
        {"gif",
         [&] {
             return QList<BaseRectItem*>{
                 AddFromRecord<GifItem>(GifItem::CreateJsonFromLocalFile({}, test::MakeGif("clip.gif"), {300, 300}))};
         }},
        {"video",
         [&] {
             return QList<BaseRectItem*>{
                 AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, test::MakeVideo("clip.mp4"), {300, 300}))};
         }},
        {"mixed",
         [&] {
             return QList<BaseRectItem*>{Add<ImageItem>({300, 300, 100, 100}), AddBox({450, 300, 80, 80})};
         }},
        {"drawing", [&] { return QList<BaseRectItem*>{drawing}; }},
        {"todo",
         [&] {
             return QList<BaseRectItem*>{Add<TodoItem>({300, 300, 200, 150})};
         }},
        {"group",
         [&] {
             return QList<BaseRectItem*>{AddGroup({Add<ImageItem>({300, 300, 100, 100})})};
         }},
        {"edge",
         [&] {
             auto* edge = Add<EdgeItem>();
             return QList<BaseRectItem*>{edge};
         }},
        {"line",
         [&] {
             auto* line = Add<LineItem>();
             line->UpdateItemFromMouseDragPositions({300, 300}, {500, 350});
             return QList<BaseRectItem*>{line};
         }},
        {"note",
         [&] {
             return QList<BaseRectItem*>{Add<NoteItem>({300, 300, 200, 100})};
         }},
        {"weblink",
         [&] {
             return QList<BaseRectItem*>{Add<WebLinkItem>({300, 300, 240, 160})};
         }},
        {"swatch",
         [&] {
             return QList<BaseRectItem*>{Add<ColorSwatchItem>({300, 300, 120, 120})};
         }},
    };
    for (const auto& [name, make] : kinds) {
        const QList<BaseRectItem*> items = make();
        SelectAndFill(items);
        ASSERT_TRUE(Panel().isVisible()) << name;
        // The items lie at different places, and the panel has to fit into the canvas for each of
        // them.
        EXPECT_TRUE(canvas.rect().contains(Panel().geometry())) << name;

        int shown = 0;
        for (const QWidget* child : Panel().findChildren<QWidget*>()) {
            // isVisibleTo asks whether the child would show with the panel, whatever the state of
            // the windows above. Children that are windows of their own, such as popups, have
            // positions on the screen and cannot be measured against a parent.
            if (!child->isVisibleTo(&Panel()) || child->isWindow())
                continue;
            ++shown;
            // Nothing is cut off by its parent, and every icon button has its drawing.
            const QRect inParent = child->geometry();
            EXPECT_TRUE(child->parentWidget()->rect().contains(inParent))
                << name << ": " << child->metaObject()->className() << " " << child->objectName().toStdString();
            if (const auto* button = qobject_cast<const hx::ui::components::IconButton*>(child)) {
                EXPECT_FALSE(button->icon().pixmap(16).isNull()) << name << ": " << button->toolTip().toStdString();
            }
        }
        // Keeps an empty panel from passing, as the loop would then have checked nothing.
        EXPECT_GT(shown, 1) << name;
        test::SaveScreenshot(canvas.grab(Panel().geometry().adjusted(-8, -8, 8, 8)).toImage(),
                             QStringLiteral("panel-%1").arg(QLatin1String(name)));
        Select({});
    }
}

TEST(ItemEditorTexts, FollowALanguageSwitch)
{
    // The panels are built before any translator is installed, so a translated text can only come
    // from their reaction to the switch.
    ColorSwatchItemEditor swatch;
    NoteItemEditor note;
    GroupItemEditor group;
    EdgeItemsEditor edge;
    test::FewWords swatchWords("ColorSwatchItemEditor", {{"Hex", "Hexadezimal"}, {"Show Caption", "Beschriftung"}});
    test::FewWords noteWords("NoteItemEditor", {{"Edit note", "Notiz bearbeiten"}});
    // The group panel's toggle takes its text from the context "global" and not from one named
    // after its class, so it needs a translator of its own.
    test::FewWords globalWords("global", {{"Cycle Audio", "Reihum abspielen"}});
    test::FewWords edgeWords("EdgeItemsEditor", {{"Line direction", "Linienrichtung"}});
    for (QTranslator* words : std::initializer_list<QTranslator*>{&swatchWords, &noteWords, &globalWords, &edgeWords})
        QCoreApplication::installTranslator(words);

    // Widgets hear of a new language through the event loop. Once the first panel has changed, the
    // others are read without waiting.
    EXPECT_TRUE(test::WaitUntil([&] { return swatch.findChild<QComboBox*>()->itemText(0) == "Hexadezimal"; }));
    QStringList toggles;
    for (const QWidget* panel : std::initializer_list<const QWidget*>{&swatch, &group})
        toggles << panel->findChild<hx::ui::components::Toggle*>()->text();
    EXPECT_EQ(toggles, (QStringList{"Beschriftung", "Reihum abspielen"}));
    EXPECT_EQ(note.findChild<hx::ui::components::IconButton*>()->toolTip(), "Notiz bearbeiten");
    EXPECT_EQ(edge.findChild<hx::ui::components::Dropdown*>()->toolTip(), "Linienrichtung");

    for (QTranslator* words : std::initializer_list<QTranslator*>{&swatchWords, &noteWords, &globalWords, &edgeWords})
        QCoreApplication::removeTranslator(words);
    // Removing the translators has to bring the source texts back, so the switch works in both
    // directions.
    EXPECT_TRUE(test::WaitUntil([&] { return swatch.findChild<QComboBox*>()->itemText(0) == "Hex"; }));
}

TEST_F(ItemEditors, SettersShowSilentlyAndTheUserIsHeard)
{
    MixedItemsEditor mixed;
    QSignalSpy opacities(&mixed, &MixedItemsEditor::opacityChanged);
    QSignalSpy colours(&mixed, &MixedItemsEditor::colorChanged);
    auto* slider = mixed.findChild<hx::ui::widgets::OpacitySlider*>();
    mixed.SetOpacity(0.456f);
    mixed.SetColor(Qt::red);
    // The slider counts in hundredths and the setter rounds: 0.456 becomes 46.
    EXPECT_EQ(slider->value(), 46);
    EXPECT_EQ(mixed.findChild<hx::ui::widgets::ColorButton*>()->GetColor(), QColor(Qt::red));
    // Starts at 47, because a slider that is already at 46 would report nothing when set to 46
    // again.
    for (const int position : {47, 48})
        slider->setValue(position);
    // Two signals for two moves; a third would mean that SetOpacity had reported its own value.
    ASSERT_EQ(opacities.size(), 2);
    EXPECT_FLOAT_EQ(opacities[0][0].toFloat(), 0.47f);
    EXPECT_FLOAT_EQ(opacities[1][0].toFloat(), 0.48f);
    EXPECT_TRUE(colours.isEmpty());

    EdgeItemsEditor edge;
    QSignalSpy directions(&edge, &EdgeItemsEditor::directionChanged);
    auto* dropdown = edge.findChild<hx::ui::components::Dropdown*>();
    edge.SetDirection(edgeutils::EdgeDirection(2));
    EXPECT_EQ(dropdown->currentText(), "Both directions");
    // 5 is no direction the list has, so the choice stays at index 2.
    edge.SetDirection(edgeutils::EdgeDirection(5));
    EXPECT_EQ(dropdown->currentIndex(), 2);
    EXPECT_TRUE(directions.isEmpty());
    dropdown->setCurrentIndex(1);
    ASSERT_EQ(directions.size(), 1);
    EXPECT_EQ(edgeutils::EdgeDirection(directions[0][0].toInt()), edgeutils::EdgeDirection(1));

    // The swatch panel's setters report as well, the format once more when the box moves.
    ColorSwatchItemEditor swatch;
    QSignalSpy formats(&swatch, &ColorSwatchItemEditor::displayFormatChanged);
    QSignalSpy swatchColours(&swatch, &ColorSwatchItemEditor::colorChanged);
    swatch.SetDisplayFormat(hx::ui::colorutils::ColorDisplayFormat(2));
    // One signal comes from the setter and one from the box moving to index 2. Setting the same
    // format again leaves the box where it is, so only one more follows and the total is 3.
    EXPECT_EQ(formats.size(), 2);
    swatch.SetDisplayFormat(hx::ui::colorutils::ColorDisplayFormat(2));
    EXPECT_EQ(formats.size(), 3);
    EXPECT_EQ(formats[0][0].toInt(), 2);
    swatch.SetColor(Qt::blue);
    EXPECT_EQ(swatchColours.size(), 1);
    EXPECT_EQ(swatch.findChild<QComboBox*>()->currentText(), "HSL");
}

TEST_F(ItemEditors, PropertyEditorsWriteEachRunAsOneStepAndOnlyWhileTheItemLives)
{
    BaseRectItem* box = AddBox();
    box->setProperty("itemOpacity", 0.3f);
    bool found = false;
    // The creator returns a bare pointer, and the unique_ptr takes over the widget because it has
    // no parent here.
    std::unique_ptr<QWidget> created(box->GetEditorCreatorForProperty("itemOpacity", found)());
    ASSERT_TRUE(found);
    auto* opacity = qobject_cast<FloatPropertyEditorNormalized*>(created.get());
    ASSERT_TRUE(opacity);
    opacity->SetCanvas(&canvas);
    opacity->SetItemData(box->GetUID(), "itemOpacity");
    auto* slider = opacity->findChild<hx::ui::components::Slider*>();

    // Shown values are clamped and write nothing.
    for (const auto& [value, position] : {std::pair{1.5, 100}, {-0.2, 0}, {0.999, 99}, {0.3, 30}}) {
        opacity->SetEditorValueNoSignals(value);
        EXPECT_EQ(slider->value(), position) << value;
    }
    EXPECT_EQ(undoStack.count(), 0);
    // Seven moves from 20 to 80 make one run. They are merged into a single undo step, so one undo
    // goes back to 0.3, the value before the run, and not to 0.7.
    for (int position = 20; position <= 80; position += 10)
        slider->setValue(position);
    EXPECT_NEAR(box->opacity(), 0.8, 1e-6);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Set Property");
    undoStack.undo();
    EXPECT_NEAR(box->opacity(), 0.3, 1e-6);

    EnumPropertyEditor rating;
    rating.SetCanvas(&canvas);
    rating.SetItemData(box->GetUID(), "rating");
    // The names are given before the enum fills the list. 0 and 2 replace the enum's own names,
    // while 9 belongs to no value and must not create an entry.
    rating.SetDisplayNameOverride(0, "none");
    rating.SetDisplayNameOverride(2, "two");
    rating.SetDisplayNameOverride(9, "never");
    rating.SetEnum(QMetaEnum::fromType<Qt::ArrowType>());
    auto* dropdown = rating.findChild<hx::ui::components::Dropdown*>();
    QStringList texts;
    for (int index = 0; index < dropdown->count(); ++index) {
        texts << dropdown->itemText(index);
        // Each entry carries the enum's number as its data, which here equals its index because
        // the values run from 0 to 4 without a gap.
        EXPECT_EQ(dropdown->itemData(index).toInt(), index);
    }
    EXPECT_EQ(texts, (QStringList{"none", "UpArrow", "two", "LeftArrow", "RightArrow"}));
    rating.SetEditorValueNoSignals(3);
    EXPECT_EQ(dropdown->currentIndex(), 3);
    EXPECT_EQ(undoStack.count(), 1);
    dropdown->setCurrentIndex(4);
    EXPECT_EQ(box->GetRating(), 4);
    // Undo leaves the undone opacity step on the stack, and a push first drops undone steps. The
    // count therefore also reads 1 when the rating's step takes its place.
    EXPECT_EQ(undoStack.count(), 1);

    // An item that is gone takes nothing and reads as nothing.
    canvas.RemoveItem(box->GetUID());
    // The editor was given the item's UID and not a pointer, so a change after the removal finds
    // no item to write to and must add no step.
    dropdown->setCurrentIndex(1);
    EXPECT_FALSE(rating.ReadValue().isValid());
    EXPECT_EQ(undoStack.count(), 1);
}

} // namespace

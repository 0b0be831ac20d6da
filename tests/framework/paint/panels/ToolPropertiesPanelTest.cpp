/*
 * Checks the tool properties panel against a real document and an in-memory settings store, in
 * both directions: brush values shown on the controls, and control changes written to brush, store
 * or selection. Controls are found through their visible captions and texts, so the helpers follow
 * the layout of a row. The brush and the eraser share controls but store their choices under
 * separate keys. Attaching a document or giving the panel a store may itself alter the brush, by
 * applying a stored taper or replacing a hidden preset.
 */
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/panels/ToolPropertiesRows.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/curve/CurveEditor.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/WidgetInput.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace hx::paint {
namespace {

using ui::components::Slider;
using ui::components::Toggle;

/// The row layout below `layout` that holds `widget`.
QLayout* RowOf(QLayout* layout, const QWidget* widget)
{
    // Searches depth first through nested layouts but does not enter child widgets, so `widget`
    // has to be managed by this layout or one nested in it. Spacers yield neither a widget nor a
    // layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout* inner = item->layout()) {
            if (QLayout* row = RowOf(inner, widget))
                return row;
        }
    }
    return nullptr;
}

/// The control that a row's label names.
template <typename Widget>
Widget* Field(const QWidget& panel, const QString& label)
{
    for (QLabel* caption : panel.findChildren<QLabel*>()) {
        if (caption->text() != label)
            continue;
        // The row must hold its control directly after the caption, at index 1. A control of
        // another type gives null through the cast, and the search ends there without trying a
        // later caption of the same text.
        if (QLayout* row = RowOf(caption->parentWidget()->layout(), caption))
            return qobject_cast<Widget*>(row->itemAt(1)->widget());
    }
    return nullptr;
}

// Returns the first child of the given type whose text matches exactly, whatever page it sits on,
// hidden ones included. Null means that there is no such child, which some tests use as proof of
// absence.
template <typename Widget>
Widget* WithText(const QWidget& panel, const QString& text)
{
    for (Widget* child : panel.findChildren<Widget*>()) {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}

// Joins the item data in list order, so a single string comparison checks both which presets are
// there and how they are sorted.
QString PresetIds(const QComboBox& combo)
{
    QStringList ids;
    for (int i = 0; i < combo.count(); ++i)
        ids << combo.itemData(i).toString();
    return ids.join(',');
}

// The panel is declared last and so destroyed first, while the document and store it points to
// still exist. Attaching happens in the constructor body, once all three are built.
struct PanelFixture : ::testing::Test {
    PanelFixture() { panel.AttachDocument(&doc, nullptr); }

    Slider* SliderOf(const char* label) { return Field<Slider>(panel, label); }
    QComboBox* Presets() { return Field<QComboBox>(panel, "Brush"); }
    // Asks the document on each call, because choosing a preset or switching tools can put another
    // brush in place. A reference kept across such a step may no longer be the brush in use.
    Brush& StrokeBrush() { return *doc.StrokeBrush(); }

    TestDocument doc;
    MemorySettings settings;
    ToolPropertiesPanel panel{&settings};
};

// The opacity and spacing sliders count in thousandths, so 800 reads as 80%. A value of 5 is 0.5%
// and must show as 0%, not be rounded up to 1%.
TEST(ToolPropertiesRows, FormatsTruncateToWholePercent)
{
    using namespace toolrows;
    const struct {
        QString shown;
        QString expected;
    } cases[] = {
        {NumberFormat(40), "40"},        {OpacityPercentFormat(800), "80%"},
        {OpacityPercentFormat(5), "0%"}, {OpacityPercentFormat(1000), "100%"},
        {SpacingFormat(200), "20%"},     {SpacingFormat(1), "0%"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

TEST_F(PanelFixture, ShowsTheDocumentBrushOnItsSliders)
{
    StrokeBrush().SetDiameter(25);
    StrokeBrush().SetHardness(0.8);
    StrokeBrush().SetSpacing(0.2);
    StrokeBrush().SetOpacity(0.5);
    StrokeBrush().SetTaperSettings({.enabled = true, .length = 40, .startSize = 0.25});
    doc.SetStrokeStabilizerSettings({StabilizerMode::Smoothing, 70});
    // The values above were set on the brush and document directly; this signal is the panel's cue
    // to read them.
    emit doc.changed();

    // Half of 25 is 12.5, shown as 13. Writing that back would turn the diameter into 26, which is
    // why showing a brush must not count as an edit.
    EXPECT_EQ(SliderOf("Radius")->value(), 13);
    EXPECT_EQ(SliderOf("Hardness")->value(), 800);
    EXPECT_EQ(SliderOf("Spacing")->value(), 200);
    // The opacity slider is not linear: 0.5 sits at 730 of 1000, in line with 0.73 to the power of
    // 2.2, about 0.5004. The reverse direction is checked in the next test.
    EXPECT_EQ(Field<ui::widgets::OpacitySlider>(panel, "Opacity")->value(), 730);
    EXPECT_EQ(SliderOf("Fade length")->value(), 40);
    EXPECT_EQ(SliderOf("Start size")->value(), 250);
    EXPECT_TRUE(WithText<Toggle>(panel, "Fade in at stroke start")->isChecked());
    EXPECT_EQ(Field<QComboBox>(panel, "Smoothing")->currentText(), "Smoothing");
    EXPECT_EQ(test::ByToolTip<Slider>(panel, "Smoothing amount")->value(), 70);
    // Showing must not write back: the store stays untouched.
    EXPECT_TRUE(settings.values.isEmpty());
}

TEST_F(PanelFixture, WritesEachControlIntoTheBrushAndRemembersTheTaper)
{
    QSignalSpy changed(&doc, &PaintCanvas::changed);
    SliderOf("Radius")->setValue(13);
    EXPECT_EQ(StrokeBrush().Diameter(), 26);
    SliderOf("Radius")->setValue(200);
    EXPECT_EQ(StrokeBrush().Diameter(), 400);
    // A slider value of 1 would be 0.001 by the scale of the other tests, but spacing is held at a
    // minimum of 0.01.
    SliderOf("Spacing")->setValue(1);
    EXPECT_DOUBLE_EQ(StrokeBrush().Spacing(), 0.01);
    Field<ui::widgets::OpacitySlider>(panel, "Opacity")->setValue(730);
    EXPECT_NEAR(StrokeBrush().Opacity(), 0.5004, 1e-4);
    Field<QComboBox>(panel, "Shape")->setCurrentIndex(1);
    EXPECT_EQ(StrokeBrush().DabShape(), Brush::Shape::Square);
    SliderOf("Fade length")->setValue(120);
    EXPECT_DOUBLE_EQ(StrokeBrush().TaperSettings().length, 120);

    // One signal for each of the six edits: radius twice, then spacing, opacity, shape and fade
    // length. A control that reported twice, or a refresh that wrote back, would raise the count.
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(settings.values.value("brushShape").toInt(), 1);
    EXPECT_EQ(settings.values.value("taperLength").toDouble(), 120);
    // Moving the length alone must store the whole taper. The switch matters most, since a stored
    // length without `taperEnabled` is ignored on loading.
    for (const char* key : {"taperEnabled", "taperStart", "taperCurve"})
        EXPECT_TRUE(settings.values.contains(key)) << key;
    const auto curve = QJsonDocument::fromJson(settings.values.value("taperCurve").toString().toUtf8());
    EXPECT_EQ(ui::CurveProfile::FromJson(curve.object()), StrokeBrush().TaperSettings().curve);
}

TEST_F(PanelFixture, SmoothingChangesTheStabilizerOnly)
{
    QSignalSpy changed(&doc, &PaintCanvas::changed);
    Field<QComboBox>(panel, "Smoothing")->setCurrentIndex(3);
    test::ByToolTip<Slider>(panel, "Smoothing amount")->setValue(20);

    EXPECT_EQ(doc.StrokeStabilizerSettings(), (StabilizerSettings{StabilizerMode::Deferred, 20}));
    // The stabilizer belongs to the document's stroke settings, so changing it neither announces a
    // changed canvas nor touches the store.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(settings.values.isEmpty());

    // The amount is a bare slider under the mode: no caption of its own, and no number on it.
    EXPECT_EQ(WithText<QLabel>(panel, "Amount"), nullptr);
    Slider* amount = test::ByToolTip<Slider>(panel, "Smoothing amount");
    // A fixed size keeps the two pictures comparable. If the slider drew a number, clearing its
    // static text would change the second one.
    amount->resize(200, 24);
    const QImage shown = amount->grab().toImage();
    amount->SetStaticText(QString());
    EXPECT_EQ(amount->grab().toImage(), shown);
}

TEST_F(PanelFixture, ShowsThePageOfTheActiveTool)
{
    const struct {
        const char* tool;
        const char* shownText;
    } cases[] = {
        {"eraser", "Hardness"},
        {"ruler", "Hardness"},
        {"magicwand", "Grow/Shrink"},
        {"lasso", "Grow/Shrink"},
        {"move", "Drag on canvas to move."},
        {"text", "Select a tool to see its properties."},
        {"", "Select a tool to see its properties."},
    };
    auto* pages = panel.findChild<QStackedWidget*>();
    for (const auto& [tool, shownText] : cases) {
        panel.SetActiveTool(tool);
        QLabel* label = WithText<QLabel>(panel, shownText);
        ASSERT_TRUE(label) << tool;
        // The label search covers all pages, so finding the text is not enough; it must lie on the
        // page now in front.
        EXPECT_TRUE(pages->currentWidget()->isAncestorOf(label)) << tool;
    }
}

TEST_F(PanelFixture, BrushAndEraserKeepTheirOwnPresetAndShape)
{
    StrokeBrush().SetDiameter(30);
    panel.SetActiveTool("brush");
    EXPECT_EQ(settings.values.value("brushPreset").toString(), "round");

    // From here the same two controls write to the eraser's keys. Going back to the brush must
    // then bring back its round preset, circle shape and diameter of 30, untouched by the eraser's
    // choices.
    panel.SetActiveTool("eraser");
    Presets()->setCurrentIndex(Presets()->findData("soft"));
    Field<QComboBox>(panel, "Shape")->setCurrentIndex(1);
    EXPECT_EQ(settings.values.value("eraserPreset").toString(), "soft");
    EXPECT_EQ(settings.values.value("eraserShape").toInt(), 1);

    panel.SetActiveTool("brush");
    EXPECT_EQ(StrokeBrush().Id(), "round");
    EXPECT_EQ(StrokeBrush().DabShape(), Brush::Shape::Circle);
    EXPECT_EQ(StrokeBrush().Diameter(), 30);
    EXPECT_EQ(Presets()->currentData().toString(), "round");

    panel.SetActiveTool("eraser");
    EXPECT_EQ(StrokeBrush().Id(), "soft");
    EXPECT_EQ(StrokeBrush().DabShape(), Brush::Shape::Square);
    EXPECT_EQ(Field<QComboBox>(panel, "Shape")->currentIndex(), 1);
}

TEST(ToolPropertiesPresets, ListsTheBrushesThatAreNotHidden)
{
    ToolPropertiesPanel all(nullptr);
    auto* combo = Field<QComboBox>(all, "Brush");
    EXPECT_EQ(PresetIds(*combo), "round,soft,marker,airbrush,pen,square");
    EXPECT_EQ(combo->itemText(4), "Ink Pen");
    EXPECT_FALSE(combo->itemIcon(0).isNull());

    // The second argument lists the ids to leave out. The remaining four keep their order.
    ToolPropertiesPanel some(nullptr, {"airbrush", "square"});
    auto* fewer = Field<QComboBox>(some, "Brush");
    QStringList names;
    for (int i = 0; i < fewer->count(); ++i)
        names << fewer->itemText(i);
    EXPECT_EQ(names, QStringList({"Round Brush", "Soft Round", "Marker", "Ink Pen"}));
}

TEST_F(PanelFixture, ChoosingAPresetKeepsOnlyTheDiameter)
{
    StrokeBrush().SetDiameter(30);
    StrokeBrush().SetHardness(0.1);
    Brush* round = doc.StrokeBrush();

    // Choosing the brush already in use must be a no-op: the same object stays, with its altered
    // hardness, and no preset is stored.
    panel.ApplyPreset(Presets()->findData("round")); // The item of the brush in use.
    EXPECT_EQ(doc.StrokeBrush(), round);
    EXPECT_FALSE(settings.values.contains("brushPreset"));

    Presets()->setCurrentIndex(Presets()->findData("pen"));
    EXPECT_EQ(StrokeBrush().Id(), "pen");
    EXPECT_EQ(StrokeBrush().Diameter(), 30);
    // The 0.1 set above gives way to the pen's own hardness, while the diameter of 30 is carried
    // over.
    EXPECT_DOUBLE_EQ(StrokeBrush().Hardness(), 0.95);
    EXPECT_EQ(SliderOf("Hardness")->value(), 950);
    EXPECT_EQ(settings.values.value("brushPreset").toString(), "pen");

    // The document's erase flag alone decides which key is written, even though no tool was
    // activated here. Marker therefore goes to the eraser and the brush's stored pen survives.
    doc.SetStrokeErases(true);
    Presets()->setCurrentIndex(Presets()->findData("marker"));
    EXPECT_EQ(settings.values.value("eraserPreset").toString(), "marker");
    EXPECT_EQ(settings.values.value("brushPreset").toString(), "pen");
}

// Attaching is enough to replace the document's round brush when that preset is hidden. The first
// one listed, soft, takes over and inherits the diameter of 18.
TEST(ToolPropertiesPresets, AHiddenBrushGivesWayToTheFirstPreset)
{
    TestDocument doc;
    doc.StrokeBrush()->SetDiameter(18);
    ToolPropertiesPanel panel(nullptr, {"round"});
    panel.AttachDocument(&doc, nullptr);
    EXPECT_EQ(doc.StrokeBrush()->Id(), "soft");
    EXPECT_EQ(doc.StrokeBrush()->Diameter(), 18);
    EXPECT_EQ(Field<QComboBox>(panel, "Brush")->currentData().toString(), "soft");
}

TEST(ToolPropertiesTaper, ReadsTheStoredTaperOnlyWhenItsSwitchWasStored)
{
    const StrokeTaperSettings defaults;
    const ui::CurveProfile straight =
        ui::CurveProfile::FromJson(QJsonDocument::fromJson(R"({"points":[[0,0],[1,1]]})").object());
    // Keys missing from the store keep their defaults once the switch is present. Curve text that
    // is valid JSON but an array, or that breaks off midway, leaves the default curve in place
    // without discarding the rest of the taper.
    const struct {
        const char* name;
        QVariantHash stored;
        StrokeTaperSettings expected;
    } cases[] = {
        {"switch only", {{"taperEnabled", false}}, {.enabled = false}},
        {"no switch", {{"taperLength", 80.0}}, defaults},
        {"all", {{"taperEnabled", true}, {"taperLength", 80.0}, {"taperStart", 0.5}}, {.length = 80, .startSize = 0.5}},
        {"straight curve",
         {{"taperEnabled", true}, {"taperCurve", R"({"points":[[0,0],[1,1]]})"}},
         {.curve = straight}},
        {"curve not an object", {{"taperEnabled", true}, {"taperCurve", "[1,2]"}}, defaults},
        {"damaged curve", {{"taperEnabled", true}, {"taperCurve", "{\"points\":"}}, defaults},
    };
    for (const auto& [name, stored, expected] : cases) {
        // A new document, store and panel for each case keep one taper from leaking into the next.
        // The store is filled before the panel is built, so attaching must find the values there.
        TestDocument doc;
        doc.StrokeBrush()->SetTaperSettings(defaults);
        MemorySettings settings;
        settings.values = stored;
        ToolPropertiesPanel panel(&settings);
        panel.AttachDocument(&doc, nullptr);
        EXPECT_EQ(doc.StrokeBrush()->TaperSettings(), expected) << name;
        EXPECT_EQ(Field<Slider>(panel, "Fade length")->value(), qRound(expected.length)) << name;
    }
}

// Here the document comes first and the store second, so `SetSettings` itself has to push the
// stored taper into the attached brush and refresh the slider.
TEST(ToolPropertiesTaper, AStoreGivenLaterAppliesItsTaper)
{
    TestDocument doc;
    ToolPropertiesPanel panel(nullptr);
    panel.AttachDocument(&doc, nullptr);
    MemorySettings settings;
    settings.values = {{"taperEnabled", true}, {"taperLength", 90.0}};
    panel.SetSettings(&settings);
    EXPECT_DOUBLE_EQ(doc.StrokeBrush()->TaperSettings().length, 90);
    EXPECT_EQ(Field<Slider>(panel, "Fade length")->value(), 90);
}

TEST_F(PanelFixture, SelectionButtonsActOnTheDocument)
{
    panel.SetActiveTool("rectselect");
    WithText<QPushButton>(panel, "All")->click();
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(0, 0, 64, 48));
    WithText<QPushButton>(panel, "Clear")->click();
    EXPECT_FALSE(doc.IsSelectionActive());

    const int steps = doc.Steps();
    doc.SelectionState()->SetRect({10, 10, 8, 8});
    WithText<QPushButton>(panel, "Feather")->click(); // A feather of 0 is no change.
    EXPECT_EQ(doc.Steps(), steps);
    // Growing by 2 moves each edge outwards by 2: the origin goes from 10 to 8 and the side from 8
    // to 8 + 2 + 2 = 12.
    Field<QSpinBox>(panel, "Grow/Shrink")->setValue(2);
    WithText<QPushButton>(panel, "Grow")->click();
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(8, 8, 12, 12));
}

TEST_F(PanelFixture, PasteLandsCentredOnTheSelectionOrWhereItWasCopied)
{
    // Pasting once and undoing it leaves the pixel clear, yet the image and its position remain
    // available to the Paste button. With no selection it lands at 5, 5 again.
    ASSERT_TRUE(doc.PasteImageIntoActiveLayer(Solid({2, 2}, kRed), {5, 5}));
    doc.Undo();
    ASSERT_EQ(doc.At(5, 5), kClear);

    QPushButton* paste = WithText<QPushButton>(panel, "Paste");
    paste->click();
    EXPECT_EQ(doc.At(5, 5), kRed);

    // Centred on this selection, the 2 by 2 image would start at 10 + 29 / 2 = 24.5 across and 20
    // + 9 / 2 = 24.5 down. The two pixels checked show that it isn't rounded down on both axes.
    doc.SelectionState()->SetRect({10, 20, 31, 11});
    paste->click();
    EXPECT_EQ(doc.At(25, 25), kRed);
    EXPECT_EQ(doc.At(24, 24), kClear);
}

// With neither document nor store, edits and clicks must pass without effect. Activating a tool
// must not reset the slider either, since there is no brush to read from.
TEST(ToolPropertiesPanel, WithoutADocumentTheControlsChangeNothing)
{
    ToolPropertiesPanel panel(nullptr);
    Field<Slider>(panel, "Radius")->setValue(50);
    WithText<QPushButton>(panel, "All")->click();
    panel.SetActiveTool("brush");
    EXPECT_EQ(Field<Slider>(panel, "Radius")->value(), 50);
}

TEST_F(PanelFixture, TranslateShowsTheAdvancedControlsAgainAndKeepsThePage)
{
    panel.SetActiveTool("move");
    panel.SetAdvancedBrushVisible(false);
    panel.show();
    EXPECT_FALSE(SliderOf("Spacing")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.findChild<ui::widgets::CurveEditor*>()->isVisibleTo(&panel));

    panel.Translate();
    // Deferred deletions are not carried out by ordinary event processing here. Flushing them
    // keeps the lookups below from finding widgets that were replaced but not yet destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.findChild<QStackedWidget*>()->currentWidget()->isAncestorOf(
        WithText<QLabel>(panel, "Drag on canvas to move.")));
    // Controls on a page that is not in front count as hidden, so the brush page must be active
    // before their own visibility can be judged.
    panel.SetActiveTool("brush");
    EXPECT_TRUE(SliderOf("Spacing")->isVisibleTo(&panel));
    EXPECT_TRUE(WithText<Toggle>(panel, "Pen pressure")->isVisibleTo(&panel));
    EXPECT_EQ(SliderOf("Radius")->value(), DiameterToRadius(doc.StrokeBrush()->Diameter()));
    // Still six: rebuilding must neither lose the presets nor append them a second time.
    EXPECT_EQ(Presets()->count(), 6);

    panel.SetAdvancedBrushVisible(false);
    EXPECT_FALSE(WithText<Toggle>(panel, "Pen pressure")->isVisibleTo(&panel));
    EXPECT_TRUE(SliderOf("Radius")->isVisibleTo(&panel));
}

TEST_F(PanelFixture, EveryToolsPageFitsItsTexts)
{
    panel.resize(300, 760);
    panel.show();
    for (const QString& id : PaintRegistries::Get().Tools().Ids()) {
        panel.SetActiveTool(id);
        // Lets the layout of the new page settle, as the widths below would otherwise be those
        // from before the switch.
        QCoreApplication::processEvents();
        QWidget* page = panel.findChild<QStackedWidget*>()->currentWidget();
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (!child->isVisible() || !(qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)))
                continue;
            // Wrapped hints and picture-only buttons have no line of text to clip.
            if (auto* label = qobject_cast<QLabel*>(child); label && label->wordWrap())
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(child); button && button->text().isEmpty())
                continue;
            // A widget narrower than its size hint would cut off its text at the panel width of
            // 300 set above. The message names the tool and the widget class, as the loop goes
            // through all registered tools.
            EXPECT_GE(child->width(), child->sizeHint().width())
                << id.toStdString() << ": " << child->metaObject()->className();
        }
        test::SaveScreenshot(&panel, "tool-properties-" + id);
    }
}

} // namespace
} // namespace hx::paint

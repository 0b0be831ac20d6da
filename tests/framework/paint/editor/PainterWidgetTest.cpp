/*
 * Drives a whole editor widget through its public calls, its actions, its tab signals and
 * synthetic key presses, then checks what reached the document, its undo stack, the controls or
 * the stored settings. A test builds an editor over an in-memory settings store, adds documents,
 * which become current as they are added, and compares the state before and after a command. Undo
 * steps are counted as differences, because a new document's stack need not start empty. The
 * restart test at the end uses the editor's own settings file instead, so it has to prove first
 * that this file lies in the test sandbox.
 */
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/panels/CanvasAppearancePanel.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <sys/stat.h>

namespace hx::paint {

namespace ids = action_ids;

namespace {

// Sets the size and leaves the rest at its defaults. Tests rely on those defaults to give a new
// document an active paint layer.
PaintCanvasConfig Sized(int width, int height)
{
    PaintCanvasConfig config;
    config.size = {width, height};
    return config;
}

// Finds the status line by its content: the first label that mentions "Frame" or has no text. A
// status line that was cleared therefore reads as an empty string, and so does a bar where no
// label matches.
QString InfoText(const PainterWidget& editor)
{
    const QList<QLabel*> labels = editor.TopBar()->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        if (label->text().contains("Frame") || label->text().isEmpty())
            return label->text();
    return {};
}

} // namespace

TEST(PainterWidget, NamesClosesAndSwitchesDocuments)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    EXPECT_EQ(editor.NewDocument(Sized(32, 32))->Size(), QSize(32, 32));
    editor.NewDocument(Sized(32, 32));
    // The generated numbers start at 2 while the tab indexes start at 0, so the number in a name
    // is no index.
    EXPECT_EQ(editor.DocumentName(0), "Document 2");
    EXPECT_EQ(editor.DocumentName(1), "Document 3");
    // An index on either side of the range gives an empty name.
    EXPECT_EQ(editor.DocumentName(-1), "");
    EXPECT_EQ(editor.DocumentName(2), "");
    // Index 2 is one past the end, so the call changes nothing and the document added last, at
    // index 1, stays current.
    editor.SetCurrentDocument(2);
    EXPECT_EQ(editor.Tabs()->currentIndex(), 1);

    // The close button of a tab closes that tab, not the current one.
    PaintCanvas* third = editor.AddDocument("Third", Sized(16, 16));
    ASSERT_EQ(editor.ActiveCanvas(), third);
    // Closing index 0 moves the others down: "Document 3" goes from 1 to 0 and "Third" from 2 to
    // 1. The active canvas has to stay the same object although its index changed.
    emit editor.Tabs()->tabCloseRequested(0);
    EXPECT_EQ(editor.DocumentCount(), 2);
    EXPECT_EQ(editor.DocumentName(0), "Document 3");
    EXPECT_EQ(editor.ActiveCanvas(), third);

    // Undo follows the active document's stack.
    QAction* undo = editor.Action(ids::UNDO);
    third->AddPaintLayerUndoable("Ink");
    EXPECT_TRUE(undo->isEnabled());
    editor.SetCurrentDocument(0);
    EXPECT_FALSE(undo->isEnabled());
    // A push onto the stack of a document in the background must not enable Undo for the one in
    // front, which has no step of its own.
    third->AddPaintLayerUndoable("More");
    EXPECT_FALSE(undo->isEnabled());

    emit editor.Tabs()->tabCloseRequested(1);
    // This closes the last document, and one is still open afterwards. CloseAllDocuments below is
    // the call that leaves the editor empty.
    emit editor.Tabs()->tabCloseRequested(0);
    EXPECT_EQ(editor.DocumentCount(), 1);

    // The spy is attached only now, so that the tab closes above do not count.
    QSignalSpy changed(&editor, &PainterWidget::activeDocumentChanged);
    editor.CloseAllDocuments();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor.DocumentCount(), 0);
    EXPECT_EQ(editor.ActiveCanvas(), nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(editor.Action(ids::REDO)->isEnabled());
    editor.Undo(); // nothing to act on
}

TEST(PainterWidget, ShowsTheDocumentInTheStatusLine)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(1920, 1080));
    EXPECT_EQ(InfoText(editor), "1920x1080  |  Frame 0  |  Layer: " + canvas->ActiveLayer()->Name());
    // A document may have no active layer, and the status line then says "none" where the name
    // would be.
    canvas->SetActiveLayer(nullptr);
    editor.UpdateStatus();
    EXPECT_EQ(InfoText(editor), "1920x1080  |  Frame 0  |  Layer: none");
}

TEST(PainterWidget, TheStatusLineFollowsTheActiveLayerAndShowsItsNameAsTyped)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(64, 48));
    PaintLayer* first = canvas->ActiveLayer();
    // The new layer becomes active at once. Its name holds a line break tag and bold tags, so
    // rendering it as rich text would change both the height and the width measured below.
    PaintLayer* marked = canvas->AddPaintLayerUndoable("<b>Ink</b><br>two");
    const QString prefix = "64x48  |  Frame 0  |  Layer: ";
    EXPECT_EQ(InfoText(editor), prefix + marked->Name());

    // Choosing a layer, as the layer panel does, is no change of the document.
    canvas->SetActiveLayer(first);
    EXPECT_EQ(InfoText(editor), prefix + first->Name());
    canvas->SetActiveLayer(marked);
    EXPECT_EQ(InfoText(editor), prefix + marked->Name());

    // The name shows as typed, on one line.
    const auto* label = editor.TopBar()->findChild<QLabel*>("TopBarInfo");
    ASSERT_NE(label, nullptr);
    // Less than two lines of height shows that the break tag did not start a second line.
    EXPECT_LT(label->sizeHint().height(), 2 * label->fontMetrics().lineSpacing());
    // Rich text would swallow the tags and come out narrower. The text measured leaves out the end
    // of the name, so it is a lower bound and not the exact width.
    EXPECT_GT(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(prefix + "<b>Ink</b>"));
}

// The top bar's tips named the default keys, "Color (C)", which no longer worked once the user had bound others.
TEST(PainterWidget, TheTopBarsTipsNameTheKeysTheActionsHaveNow)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    const EditorTopBar* bar = editor.TopBar();
    const struct {
        const QString& id;
        const QWidget* button;
        const char* tip;
    } rows[] = {
        {action_ids::COLOR_POPUP, bar->ColorButton(), "Color"},
        {action_ids::BRUSH_SETTINGS, bar->Button(EditorTopBar::BrushSettings), "Brush settings"},
        {action_ids::LAYERS, bar->Button(EditorTopBar::Layers), "Layers"},
    };
    // Each row goes through the default key, a new key and no key. The tip has to follow at once,
    // as no events are processed between the change and the check.
    for (const auto& [id, button, tip] : rows) {
        QAction* action = editor.ActionSet()->Action(id);
        ASSERT_TRUE(action) << id.toStdString();
        EXPECT_EQ(button->toolTip(), QString("%1 (%2)").arg(tip, action->shortcut().toString())) << tip;
        action->setShortcut(QKeySequence("Ctrl+J"));
        EXPECT_EQ(button->toolTip(), QString(tip) + " (Ctrl+J)");
        // Without a key the tip drops the parentheses too. Clearing it also frees Ctrl+J before
        // the next row's action takes it, so two actions never share the key here.
        action->setShortcut({});
        EXPECT_EQ(button->toolTip(), tip);
    }
}

// The braces stepped the brush only while the canvas had the keyboard, where the brackets work from anywhere in the
// editor: after a click on the top bar or the timeline they did nothing.
TEST(PainterWidget, BracesStepTheBrushFromAnywhereInTheEditor)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(32, 32));
    canvas->StrokeBrush()->SetDiameter(30);
    // A button of the top bar gets the keys, which puts the focus target outside the canvas.
    QWidget* elsewhere = editor.TopBar()->Button(EditorTopBar::Fit);
    QTest::keyClick(elsewhere, Qt::Key_BraceRight, Qt::ShiftModifier);
    EXPECT_EQ(canvas->StrokeBrushDiameter(), 40);
    QTest::keyClick(elsewhere, Qt::Key_BraceLeft, Qt::ShiftModifier);
    EXPECT_EQ(canvas->StrokeBrushDiameter(), 30);
    // Control with a brace is no brush step, so the diameter stays at 30.
    QTest::keyClick(elsewhere, Qt::Key_BraceLeft, Qt::ControlModifier);
    EXPECT_EQ(canvas->StrokeBrushDiameter(), 30) << "with Control";
}

TEST(PainterWidget, CachesOneToolPerIdAndIgnoresUnknownOnes)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    editor.AddDocument("Doc", Sized(32, 32));
    // An unknown id leaves the current tool as it was, which is none at this point, hence the
    // empty id.
    editor.SelectTool("nothing");
    EXPECT_EQ(editor.CurrentToolId(), "");
    editor.SelectTool("text");
    PaintTool* text = editor.ActiveTool("text");
    editor.SelectTool("brush");
    editor.SelectTool("text");
    // Comparing pointers shows that going to the brush and back reuses the first text tool. A new
    // object would lose whatever state the tool had gathered.
    EXPECT_EQ(editor.ActiveTool("text"), text);
    EXPECT_EQ(editor.CurrentToolId(), "text");
    EXPECT_EQ(editor.ActiveTool(""), nullptr);
}

TEST(PainterWidget, StepsTheBrushInRadiusAndPerceptualOpacity)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(32, 32));
    Brush* brush = canvas->StrokeBrush();
    ASSERT_TRUE(brush);
    // The step is taken on the radius, so diameters change by even amounts. The rows fit a tenth
    // of the radius rounded down, but at least 1: 18 has radius 9 and goes to 10 or 8, 50 has
    // radius 25 and goes to 27 or 23. At 400 the size is capped, while a step down takes 20 off
    // the radius of 200. At 2 the radius is already the smallest, 1.
    const struct {
        int diameter;
        int up;
        int down;
    } steps[] = {
        {18, 20, 16},
        {50, 54, 46},
        {400, 400, 360},
        {2, 4, 2},
    };
    for (const auto& [diameter, up, down] : steps) {
        brush->SetDiameter(diameter);
        editor.IncreaseBrushSize();
        EXPECT_EQ(brush->Diameter(), up) << diameter;
        // The step up changed the brush, so the start value is set again before the step down.
        brush->SetDiameter(diameter);
        editor.DecreaseBrushSize();
        EXPECT_EQ(brush->Diameter(), down) << diameter;
    }
    brush->SetOpacity(1.0);
    editor.DecreaseBrushOpacity();
    // The step is 5 points on the slider's scale, from 100 to 95, and OpacityFromSlider turns that
    // position into the opacity. The slider's number is thus not simply a percentage of the
    // brush's opacity.
    EXPECT_NEAR(brush->Opacity(), OpacityFromSlider(0.95), 1e-9);
    EXPECT_EQ(editor.BrushOpacitySlider()->value(), 95);

    // The size slider holds the radius: 25 on it means a diameter of 50.
    editor.BrushSizeSlider()->setValue(25);
    EXPECT_EQ(brush->Diameter(), 50);
    brush->SetDiameter(51);
    // Emitted by hand so that the slider reads the brush again. Diameter 51 is a radius of 25.5,
    // which the slider rounds up to 26.
    emit canvas->strokeBrushChanged();
    EXPECT_EQ(editor.BrushSizeSlider()->value(), 26);
}

TEST(PainterWidget, DropsImagesCentredOnThePoint)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(200, 120));

    const QString wide = test::ScratchPath("drops/wide.png");
    const QString odd = test::ScratchPath("drops/odd.png");
    const QString text = test::WriteFile("drops/notes.txt", "not an image");
    Solid({100, 50}, kRed).save(wide);
    Solid({101, 51}, kBlue).save(odd);
    const int before = canvas->GetUndoStack()->count();
    // The text file sits between the two images to show that an unreadable file is passed over
    // without ending the import. Three files make two undo steps, one for each image.
    editor.ImportImageFilesIntoDocument({wide, text, odd}, canvas, QPointF(60, 40));
    EXPECT_EQ(canvas->GetUndoStack()->count(), before + 2);
    // Halves round away from zero: the odd image goes to (10, 15) as well and reaches one pixel further.
    const QImage frame = canvas->RenderFrame();
    // The wide image covers x 10 to 109 and y 15 to 64, the odd one x 10 to 110 and y 15 to 65.
    // Blue at (10, 15) shows that the later file lies on top, and only the odd image reaches (110,
    // 65).
    EXPECT_EQ(frame.pixel(10, 15), kBlue);
    EXPECT_EQ(frame.pixel(110, 65), kBlue);
    EXPECT_EQ(qAlpha(frame.pixel(9, 14)), 0);
    EXPECT_EQ(qAlpha(frame.pixel(111, 66)), 0);

    PaintCanvas* second = editor.AddDocument("Second", Sized(200, 120));
    editor.ImportImageFilesIntoDocument({odd}, second, QPointF(10, 10));
    // 10 - 50.5 is -40.5 and rounds to -41, and 10 - 25.5 is -15.5 and rounds to -16. The last
    // pixel of the 101x51 image is then at -41 + 100 = 59 and -16 + 50 = 34.
    EXPECT_EQ(second->RenderFrame().pixel(59, 34), kBlue); // from (-41, -16)
    EXPECT_EQ(qAlpha(second->RenderFrame().pixel(60, 35)), 0);
}

TEST(PainterWidget, KeepsOnlyTheDocumentsPartOfALargeDroppedImage)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(200, 120));
    const QString large = test::ScratchPath("drops/large.png");
    Solid({4000, 3000}, kRed).save(large);
    const QString outside = test::ScratchPath("drops/outside.png");
    Solid({20, 20}, kBlue).save(outside);

    const int before = canvas->GetUndoStack()->count();
    // Centred on (100, 60), the picture runs from (-1900, -1440) far past the document on every
    // side. Only the 200x120 part inside may end up in the layer.
    editor.ImportImageFilesIntoDocument({large}, canvas, QPointF(100, 60));
    EXPECT_EQ(canvas->GetUndoStack()->count(), before + 1);
    const PaintLayer* layer = canvas->ActiveLayer();
    EXPECT_TRUE(QRect(QPoint(), canvas->Size()).contains(layer->ContentRectAtFrame(canvas->CurrentFrame())))
        << "the layer does not grow to hold the whole picture";
    const QImage frame = canvas->RenderFrame();
    EXPECT_EQ(frame.pixel(0, 0), kRed);
    EXPECT_EQ(frame.pixel(199, 119), kRed);

    // A picture that lands wholly beside the document pastes nothing.
    editor.ImportImageFilesIntoDocument({outside}, canvas, QPointF(-100, -100));
    EXPECT_EQ(canvas->GetUndoStack()->count(), before + 1);
}

// A dropped pipe held the editor in open() until something wrote to it.
TEST(PainterWidget, ADroppedFileThatIsNoRegularFilePastesNothing)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(200, 120));
    const QString pipe = test::ScratchPath("drops/pipe.png");
    // Nothing ever writes to this pipe, so opening it for reading would block and the test would
    // hang instead of failing. The file's kind has to be checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int before = canvas->GetUndoStack()->count();
    // /dev/zero opens at once but never ends, so reading it to its end would not return either.
    editor.ImportImageFilesIntoDocument({pipe, QStringLiteral("/dev/zero")}, canvas, QPointF(100, 60));
    EXPECT_EQ(canvas->GetUndoStack()->count(), before);
}

TEST(PainterWidget, AppliesAndRemembersTheCanvasAppearanceAndPixelPerfect)
{
    MemorySettings settings;
    // Neither stored value is usable: 7 is no border style and the text is no colour. The panel
    // has to fall back to its defaults for both.
    settings.values = {{"canvasBorderStyle", 7}, {"canvasBackgroundColor", "no colour"}};
    PainterWidget editor(&settings, {});
    CanvasAppearancePanel* panel = editor.AppearancePanel();
    EXPECT_EQ(panel->BorderStyle(), PaintCanvasView::CanvasBorderStyle::Dashed);
    EXPECT_TRUE(panel->IsCheckerBackground());
    EXPECT_EQ(panel->BorderColor(), QColor("#e6e6e6"));
    EXPECT_EQ(settings.values.value("canvasBorderStyle").toInt(), 7); // loading writes nothing back

    // One change writes the whole appearance. The style that was stored as 7 becomes 2, the dashed
    // style the panel really shows, and the checker and background are stored along with it.
    emit panel->borderColorChanged(Qt::red);
    EXPECT_EQ(settings.values.value("canvasBorderStyle").toInt(), 2);
    EXPECT_TRUE(settings.values.value("canvasChecker").toBool());
    EXPECT_EQ(QColor(settings.values.value("canvasBackgroundColor").toString()), panel->BackgroundColor());

    editor.AddDocument("A", Sized(8, 8));
    editor.AddDocument("B", Sized(8, 8));
    editor.Action(ids::PIXEL_PERFECT)->setChecked(true);
    EXPECT_TRUE(settings.values.value("pixelPerfect").toBool());
    editor.Action(ids::PIXEL_PERFECT)->setChecked(false);
    EXPECT_FALSE(settings.values.value("pixelPerfect").toBool());
}

TEST(PainterWidget, BuildsOnlyWhatItsConfigurationOffers)
{
    MemorySettings settings;
    PainterWidgetConfig config;
    config.allowLayers = false;
    config.allowAnimation = false;
    config.showToolSelector = false;
    config.showBrushSliders = false;
    config.showNavigationHints = true;
    PainterWidget editor(&settings, config);
    // What the configuration rules out entirely is not built, so callers must expect null here.
    // The top bar's buttons do exist in any case and are only hidden.
    EXPECT_EQ(editor.Timeline(), nullptr);
    EXPECT_EQ(editor.QuickToolsOverlay(), nullptr);
    EXPECT_TRUE(editor.TopBar()->Button(EditorTopBar::Layers)->isHidden());
    EXPECT_TRUE(editor.TopBar()->Button(EditorTopBar::Timeline)->isHidden());
    EXPECT_FALSE(editor.TopBar()->Button(EditorTopBar::BrushSettings)->isHidden());
    EXPECT_TRUE(editor.HintBar());

    // The widget's own action list is what the user is offered. Action() still finds the commands
    // left out of it, which is why they can be looked up here.
    const QList<QAction*> offered = editor.actions();
    EXPECT_FALSE(offered.contains(editor.Action(ids::ADD_LAYER)));
    EXPECT_FALSE(offered.contains(editor.Action(ids::PLAY_PAUSE)));
    EXPECT_TRUE(offered.contains(editor.Action(ids::EDIT_TEXT)));
    EXPECT_TRUE(offered.contains(editor.Action(ids::NAVIGATION_HINTS)));

    // Layer commands and text layers still work on the document: only the offer is switched off.
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(64, 32));
    TextContent content;
    content.text = "<p>Hi</p>";
    TextLayer* text = canvas->AddTextLayerUndoable(0, content, "Label");
    ASSERT_TRUE(text);
    canvas->SetActiveLayer(text);
    // Brings the actions' enabled state in line with the text layer just made active.
    editor.UpdateActiveDocument();
    EXPECT_TRUE(editor.Action(ids::RASTERIZE_TEXT)->isEnabled());
    editor.Action(ids::RASTERIZE_TEXT)->trigger();
    // Rasterizing keeps the same layer object and only changes its state, so the pointer stays
    // usable. Editing its text is then switched off.
    EXPECT_TRUE(text->IsRasterized());
    EXPECT_FALSE(editor.Action(ids::EDIT_TEXT)->isEnabled());
}

TEST(PainterWidget, RemovingALayerActivatesTheFirstTopLevelPaintLayerOrNone)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    PaintCanvas* canvas = editor.AddDocument("Doc", Sized(16, 16));
    PaintLayer* background = canvas->ActiveLayer();
    GroupLayer* group = canvas->AddGroupLayerUndoable("Group");
    PaintLayer* nested = canvas->AddPaintLayerUndoable("Nested", group);
    PaintLayer* ink = canvas->AddPaintLayerUndoable("Ink");

    // Not the layer next to the removed one, nor one inside a group: the first paint layer of the top level.
    canvas->SetActiveLayer(ink);
    editor.RemoveActiveLayer();
    EXPECT_EQ(canvas->ActiveLayer(), background);
    canvas->SetActiveLayer(nested);
    editor.RemoveActiveLayer();
    EXPECT_EQ(canvas->ActiveLayer(), background);
    // Gives the group a child again, so that the last case can show that a layer inside a group is
    // not chosen. Adding it also made it active, hence the next line.
    canvas->AddPaintLayerUndoable("Hidden away", group);
    canvas->SetActiveLayer(background);

    // A document that refuses the removal keeps its active layer.
    canvas->SetEditable(false);
    editor.RemoveActiveLayer();
    EXPECT_EQ(canvas->ActiveLayer(), background);
    canvas->SetEditable(true);

    // With only a group left at the top level no layer is active, though the group holds one.
    editor.RemoveActiveLayer();
    EXPECT_EQ(canvas->RootLayers(), QList<Layer*>{group});
    EXPECT_EQ(canvas->ActiveLayer(), nullptr);
    editor.RemoveActiveLayer(); // nothing left to remove
    EXPECT_EQ(canvas->RootLayers().size(), 1);
}

TEST(PainterWidget, DeletesKeysWhenTheTimelineHasFocusAndPixelsOtherwise)
{
    MemorySettings settings;
    PainterWidget editor(&settings, {});
    editor.resize(900, 600);
    // Keyboard focus needs a window that is really shown, so the test waits for it to be exposed.
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Keys belong to animation, so the feature is switched on explicitly.
    PaintCanvasConfig config = PaintCanvasConfig::AdvancedPreset({16, 16});
    config.SetFeature(PaintFeature::Animation, true);
    PaintCanvas* canvas = editor.AddDocument("Doc", config);
    PaintLayer* layer = canvas->ActiveLayer();
    canvas->InsertKeyUndoable(layer, 0);
    ASSERT_TRUE(layer->HasKeyAt(0));
    canvas->PasteImageIntoActiveLayer(Solid({16, 16}, kRed), {0, 0});
    // Deleting pixels needs a selection. With everything selected, any pixel can serve for the
    // check at the end.
    canvas->SelectAllUndoable();

    editor.Timeline()->setFocus();
    editor.Timeline()->activateWindow();
    // Focus arrives through the event loop. Without the wait, the deletion could still see the old
    // focus and clear pixels instead of the key.
    ASSERT_TRUE(test::WaitUntil([&] { return editor.Timeline()->HasTimelineFocus(); }));
    // The same call serves both cases: with the focus in the timeline it removes the key and not
    // the pixels.
    editor.DeleteSelectedPixels();
    EXPECT_FALSE(layer->HasKeyAt(0));

    // Puts the key back, so that the second deletion has both a key and pixels to choose from.
    canvas->GetUndoStack()->undo();
    ASSERT_TRUE(layer->HasKeyAt(0));
    editor.ActiveView()->setFocus();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor.Timeline()->HasTimelineFocus(); }));
    editor.DeleteSelectedPixels();
    EXPECT_TRUE(layer->HasKeyAt(0));
    EXPECT_EQ(qAlpha(canvas->RenderFrame().pixel(4, 4)), 0);
}

TEST(PainterWidget, KeepsItsStateInPainterIniAcrossARestart)
{
    // The editor's own store lives in the configuration folder, which must be the test's and not the user's.
    const QString path = QSettingsPainterSettings::DefaultSettingsFilePath();
    const QString sandbox = qEnvironmentVariable("TESSARY_TEST_SANDBOX");
    // Without a sandbox the test stops before it removes anything.
    ASSERT_FALSE(sandbox.isEmpty());
    // The added slash keeps a neighbouring folder from passing: with the sandbox /tmp/a, a path
    // below /tmp/ab is refused.
    ASSERT_TRUE(path.startsWith(sandbox + '/')) << path.toStdString();
    QFile::remove(path);
    {
        // The inner block destroys this editor before the next one reads the store, as a restart
        // would.
        PainterWidget editor;
        editor.AddDocument("Doc", Sized(16, 16));
        editor.ActiveCanvas()->StrokeBrush()->SetDiameter(30);
        editor.Action(ids::PIXEL_PERFECT)->setChecked(true);
        editor.QuickToolsOverlay()->SetPinned(true);
        // Emitted by hand, so that storing the pin does not depend on SetPinned announcing the
        // change itself.
        emit editor.QuickToolsOverlay()->pinChanged(true);
        editor.Settings()->Save("color", "#336699");
    }
    PainterWidget restarted;
    EXPECT_TRUE(restarted.Action(ids::PIXEL_PERFECT)->isChecked());
    EXPECT_TRUE(restarted.QuickToolsOverlay()->IsPinned());
    // The colour is not applied by the test. A new document takes it from the store as its stroke
    // colour.
    EXPECT_EQ(restarted.AddDocument("Doc", Sized(16, 16))->StrokeColor(), QColor("#336699"));

    MemorySettings own;
    PainterWidget hosted(&own, {});
    hosted.Action(ids::PIXEL_PERFECT)->setChecked(false);
    // An editor given its own store leaves the shared file alone: the value saved there before the
    // restart is still true.
    EXPECT_TRUE(QSettingsPainterSettings().Load("pixelPerfect", false).toBool());
    EXPECT_FALSE(own.values.value("pixelPerfect").toBool());
}

} // namespace hx::paint

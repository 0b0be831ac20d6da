/*
 * Drives a shown painter editor through key, mouse, tablet and action events and checks what
 * reaches the canvas, the chrome and the stored settings. EditorRig gives each test an editor with
 * one fitted document, backed by settings kept in memory, so a test can seed a remembered value
 * and read back what the editor wrote. Positions are worked out from the view's zoom and one known
 * point, then sent as widget coordinates. Checks follow an event directly where the state must
 * change at once, and go through WaitUntil where windows or slides need the event loop.
 */
#include "framework/input/ShortcutHintBar.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/TextInputDialog.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "framework/ui/widgets/color/ColorSampler.h"
#include "tests/framework/paint/MemorySettings.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>
#include <optional>

namespace hx::paint {

namespace ids = action_ids;
using ui::widgets::EdgeOverlayToolbar;

namespace {

constexpr QSize kDocumentSize{64, 48};

PaintCanvasConfig Sized(const QSize& size)
{
    PaintCanvasConfig config;
    config.size = size;
    return config;
}

// Fills the settings and hands back the same pointer, so that EditorRig can seed them inside its
// initialiser list, before the editor's constructor runs.
MemorySettings* Seeded(MemorySettings* settings, const QVariantHash& values)
{
    settings->values = values;
    return settings;
}

/// A shown editor with one document, fitted into its view.
struct EditorRig {
    // Shows the editor before the document is added, so the view is fitted at its real size. Tests
    // read the zoom straight after construction, which is why the constructor waits for the fit.
    explicit EditorRig(const QVariantHash& stored = {}, const PainterWidgetConfig& config = {})
        : editor(Seeded(&settings, stored), config)
    {
        editor.resize(900, 640);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        canvas = editor.AddDocument("Doc", Sized(kDocumentSize));
        view = editor.ActiveView();
        EXPECT_TRUE(test::WaitUntil([&] { return view->Zoom() > 1.0; })) << "the new document is fitted";
    }

    // Must stay declared before the editor: members are built in this order and destroyed in
    // reverse, so the settings exist before the editor gets their address and outlive it.
    MemorySettings settings;
    PainterWidget editor;
    // Borrowed from the editor, not deleted here. They refer to the first document, even after a
    // test adds another.
    PaintCanvas* canvas = nullptr;
    PaintCanvasView* view = nullptr;
};

// Delivers the event before returning, so the result can be checked on the next line. `held` is
// the state after the event: a left press holds Left, a move has no button of its own but still
// holds Left, and a release holds none.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

/// Whether the editor took the key.
bool SendKey(QWidget* widget, QEvent::Type type, int key, bool repeat = false)
{
    // A press carries the Alt modifier and a release carries none, which suits Alt, the one key
    // the tests send through here.
    QKeyEvent event(type, key, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Looks among the top-level windows, because the tests get no pointer to a sampler the editor
// opens. Hidden ones are left out, so a closed sampler that still awaits deletion does not count.
QList<ColorSampler*> Samplers()
{
    QList<ColorSampler*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* sampler = qobject_cast<ColorSampler*>(widget); sampler && sampler->isVisible())
            found << sampler;
    return found;
}

} // namespace

// Runs each of the two ways to paste against each of the three selections and expects the same
// place and a single undo step from both.
TEST(PainterWidgetInput, PasteFromTheKeysAndFromThePanelLandsInOnePlace)
{
    EditorRig rig;
    // Qt matches shortcuts against the active window, so Ctrl+V needs this one active.
    rig.editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.editor));
    PaintCanvas* canvas = rig.canvas;
    const QRect copied(10, 10, 8, 8);
    // Copies a red 8 x 8 square and then deletes it. The canvas is empty again before the first
    // paste, so the bounds measured later are those of the pasted pixels alone.
    canvas->PasteImageIntoActiveLayer(Solid(copied.size(), kRed), copied.topLeft());
    canvas->SelectionState()->SetRect(copied);
    canvas->CopySelectionToClipboard();
    canvas->DeleteSelectedPixelsUndoable();
    // Found by its text; the check after the loop stops the test before a null button could be
    // clicked.
    QPushButton* panelPaste = nullptr;
    for (QPushButton* button : rig.editor.ToolPanel()->findChildren<QPushButton*>())
        if (button->text() == "Paste")
            panelPaste = button;
    ASSERT_TRUE(panelPaste);

    const struct {
        const char* entry;
        std::function<void()> paste;
    } entries[] = {
        {"Ctrl+V",
         [&] {
             rig.view->setFocus();
             QTest::keyClick(rig.view, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the panel's Paste", [&] { panelPaste->click(); }},
    };
    // Centred on the selection, so that the pixels go back where they were copied from; without one, there too.
    const struct {
        // A 12 x 12 selection at (30, 20) leaves (12 - 8) / 2 = 2 pixels on each side of the 8 x 8
        // square, hence (32, 22). The empty rectangle stands for no selection.
        QRect selection;
        QRect pasted;
    } cases[] = {
        {copied, copied},
        {{30, 20, 12, 12}, {32, 22, 8, 8}},
        {{}, copied},
    };
    for (const auto& [entry, paste] : entries) {
        for (const auto& [selection, pasted] : cases) {
            SCOPED_TRACE(testing::Message() << entry << " with a selection of " << selection.width());
            canvas->SelectionState()->SetRect(selection);
            // Read after the selection is set, so that the difference counts the paste alone.
            const int steps = canvas->GetUndoStack()->index();
            paste();
            EXPECT_EQ(selectiontools::MaskBounds(selectiontools::MaskFromAlpha(canvas->RenderFrame())), pasted);
            EXPECT_EQ(canvas->GetUndoStack()->index(), steps + 1);
            // Undoes the paste, so the next case starts from an empty canvas again.
            canvas->GetUndoStack()->setIndex(steps);
        }
    }
}

// Moves a text layer with the move tool, then clicks with the text tool at its new and its old
// place. The text must be found at the new place, and the old one must open an empty dialog.
TEST(PainterWidgetInput, TheTextToolEditsATextLayerWhereItWasMovedTo)
{
    EditorRig rig;
    const TextContent content{.text = "<p style=\"font-size:8pt\">Hi</p>", .background = Qt::red, .position = {2, 2}};
    ASSERT_TRUE(rig.canvas->AddTextLayerUndoable(0, content, "Text"));
    // Bounds of everything that is not transparent. The text layer is the only content, and its
    // red background makes the box solid rather than just the letters.
    const auto shown = [&] {
        return selectiontools::MaskBounds(selectiontools::MaskFromAlpha(rig.canvas->RenderFrame()));
    };
    const QRect placed = shown();
    // One known pair of points, the middle of the view and the document point under it, turns
    // document positions into view positions. At zoom 10, a point 3 pixels right of `held` lies 30
    // right of the middle.
    const QPointF middle = QPointF(rig.view->width(), rig.view->height()) / 2;
    const QPointF held = rig.view->MapToDocument(middle);
    const auto at = [&](QPointF document) { return middle + (document - held) * rig.view->Zoom(); };
    // This `held` is the button state for the release and hides the document point of the same
    // name.
    const auto click = [&](QPointF document, Qt::MouseButtons held) {
        SendMouse(rig.view, QEvent::MouseButtonPress, at(document), Qt::LeftButton, Qt::LeftButton);
        SendMouse(rig.view, QEvent::MouseButtonRelease, at(document), Qt::LeftButton, held);
    };

    const QPoint shift(30, 20);
    rig.editor.Action(ids::ToolActionId("move"))->trigger();
    SendMouse(rig.view, QEvent::MouseButtonPress, at(placed.center()), Qt::LeftButton, Qt::LeftButton);
    SendMouse(rig.view, QEvent::MouseMove, at(placed.center() + shift), Qt::NoButton, Qt::LeftButton);
    SendMouse(rig.view, QEvent::MouseButtonRelease, at(placed.center() + shift), Qt::LeftButton, Qt::NoButton);
    // Stops here on a failure, since the clicks below aim at the moved box.
    ASSERT_EQ(shown(), placed.translated(shift));

    rig.editor.Action(ids::ToolActionId("text"))->trigger();
    // What the dialog that the click opens starts with, before it is cancelled.
    const auto opened = [&](QPointF document) {
        // Stays empty until a dialog has been read, which tells a dialog with no text, as expected
        // at the old place, from no dialog at all.
        std::optional<QString> text;
        QTimer poll;
        // A modal dialog may run its own event loop inside the click, so code after the click
        // could not close it. The timer fires in that loop too; it reads the text and then
        // cancels, which leaves the layer unchanged for the next call.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<TextInputDialog*>(QApplication::activeModalWidget())) {
                // The content is HTML, so the paragraph markup is stripped before the comparison
                // with "Hi".
                text = QTextDocumentFragment::fromHtml(dialog->Content().text).toPlainText();
                dialog->GetButton(QMessageBox::Cancel)->click();
            }
        });
        poll.start(1);
        click(document, Qt::NoButton);
        // Also covers a dialog that opens after the click has returned.
        EXPECT_TRUE(test::WaitUntil([&] { return text.has_value(); }));
        return text.value_or("(no dialog)");
    };
    EXPECT_EQ(opened(placed.center() + shift), "Hi");
    EXPECT_EQ(opened(placed.center()), "");
}

// Draws the same document line at several zooms and pans, by mouse and by pen, and expects the
// same pixels each time. A fresh rig per case keeps zoom, pan and ink from adding up.
TEST(PainterWidgetInput, StrokesLandOnTheDocumentPixelsAfterTheEditorsZoomAndAPan)
{
    const struct {
        int zoomSteps; ///< Zoom In (positive) or Zoom Out (negative) through the editor's actions.
        QPointF panDrag;
        bool pen;
    } cases[] = {
        {0, {0, 0}, false}, {2, {-70, 40}, false}, {-1, {50, -20}, false}, {1, {35, 25}, true}, {-2, {-20, -30}, true},
    };
    for (const auto& [zoomSteps, panDrag, pen] : cases) {
        EditorRig rig;
        // A hard, untapered brush 6 pixels wide gives full black on the line and edges about 3
        // pixels from it, so the ink can be bounded by fixed rectangles.
        rig.canvas->StrokeBrush()->SetHardness(1.0);
        rig.canvas->StrokeBrush()->SetDiameter(6);
        rig.canvas->StrokeBrush()->SetTaperSettings({.enabled = false});
        rig.editor.Action(ids::ToolActionId("brush"))->trigger();
        const double fitted = rig.view->Zoom();
        // Fitting centres the document in the room the floating chrome leaves, not always in the view.
        const QPointF middle = QPointF(rig.view->width(), rig.view->height()) / 2;
        // Taken before any zooming or panning, as the mapping below starts from the fitted state.
        const QPointF held = rig.view->MapToDocument(middle);
        for (int step = 0; step < std::abs(zoomSteps); ++step)
            rig.editor.Action(zoomSteps > 0 ? ids::ZOOM_IN : ids::ZOOM_OUT)->trigger();
        // The start point does not matter, only the distance dragged; the first case drags by
        // nothing.
        test::DragMouse(rig.view, {300, 300}, QPointF(300, 300) + panDrag, Qt::MiddleButton);

        // Worked out apart from the view: zooming keeps the point in the middle, panning moves it.
        const double zoom = fitted * std::pow(1.25, zoomSteps);
        // Checked before drawing, because `at` uses the computed zoom and a difference would send
        // the stroke elsewhere.
        ASSERT_NEAR(rig.view->Zoom(), zoom, 1e-9);
        const auto at = [&](QPointF document) { return middle + panDrag + (document - held) * zoom; };
        if (pen) {
            test::SendTablet(rig.view, QEvent::TabletPress, at({20, 20}));
            test::SendTablet(rig.view, QEvent::TabletMove, at({40, 20}));
            test::SendTablet(rig.view, QEvent::TabletRelease, at({40, 20}));
        } else {
            SendMouse(rig.view, QEvent::MouseButtonPress, at({20, 20}), Qt::LeftButton, Qt::LeftButton);
            SendMouse(rig.view, QEvent::MouseMove, at({40, 20}), Qt::NoButton, Qt::LeftButton);
            SendMouse(rig.view, QEvent::MouseButtonRelease, at({40, 20}), Qt::LeftButton, Qt::NoButton);
        }
        const QImage frame = rig.canvas->RenderFrame();
        // The line runs from (20, 20) to (40, 20), so with a radius of 3 the ink spans about 17 to
        // 43 across and 17 to 23 down. The outer rectangle, 16 to 44 by 16 to 24, leaves a pixel
        // of slack; the inner one, 20 to 40 by 19 to 20, is the core that must be covered.
        const QRect ink = selectiontools::MaskBounds(selectiontools::MaskFromAlpha(frame));
        EXPECT_EQ(frame.pixel(30, 20), kBlack) << zoomSteps << pen;
        EXPECT_TRUE(QRect(16, 16, 29, 9).contains(ink)) << zoomSteps << pen;
        EXPECT_TRUE(ink.contains(QRect(20, 19, 21, 2))) << zoomSteps << pen;
    }
}

// Follows one Alt press from opening the sampler to its release, where the colour must reach the
// canvas, the settings and documents made later.
TEST(PainterWidgetInput, AltWithTheBrushSamplesTheScreenAndRemembersTheColour)
{
    EditorRig rig;
    // One colour over the whole document, so the sample does not depend on which canvas pixel lies
    // under the cursor.
    rig.canvas->PasteImageIntoActiveLayer(Solid(kDocumentSize, 0xff2080c0), {0, 0});
    // Paints at once, since the colour is taken from the screen and not from the canvas.
    rig.editor.repaint();
    const QPoint overCanvas = rig.view->mapToGlobal(rig.view->rect().center());

    // Not with a tool that does not paint: the key goes on unused.
    rig.editor.SelectTool("fill");
    EXPECT_FALSE(SendKey(&rig.editor, QEvent::KeyPress, Qt::Key_Alt));
    EXPECT_TRUE(Samplers().isEmpty());

    rig.editor.SelectTool("brush");
    QCursor::setPos(overCanvas);
    EXPECT_TRUE(SendKey(&rig.editor, QEvent::KeyPress, Qt::Key_Alt));
    SendKey(&rig.editor, QEvent::KeyPress, Qt::Key_Alt, true);
    ASSERT_EQ(Samplers().size(), 1) << "held keys repeat, and only the first press starts a sampler";
    // Set again with the sampler open, and the events are processed, before the release takes the
    // colour.
    QCursor::setPos(overCanvas);
    QCoreApplication::processEvents();

    EXPECT_TRUE(SendKey(&rig.editor, QEvent::KeyRelease, Qt::Key_Alt));
    // QColor built from an RGB number is opaque, so this equals the 0xff2080c0 that was pasted.
    EXPECT_EQ(rig.canvas->StrokeColor(), QColor(0x2080c0));
    EXPECT_EQ(rig.settings.values.value("color").toString(), "#2080c0");
    EXPECT_TRUE(Samplers().isEmpty());

    // Pressed again at once, before the closed sampler is gone.
    EXPECT_TRUE(SendKey(&rig.editor, QEvent::KeyPress, Qt::Key_Alt));
    EXPECT_EQ(Samplers().size(), 1);
    // Cancelled, so the second sampler picks nothing and the new document's colour comes from the
    // first pick.
    Samplers().constFirst()->CancelAndExit();
    EXPECT_EQ(rig.editor.NewDocument(Sized({8, 8}))->StrokeColor(), QColor(0x2080c0));

    // Without a document Alt does nothing, whatever the tool.
    rig.editor.CloseAllDocuments();
    EXPECT_FALSE(SendKey(&rig.editor, QEvent::KeyPress, Qt::Key_Alt));
    EXPECT_TRUE(Samplers().isEmpty());
}

// Ctrl+Alt+C and Ctrl+Alt+V with the brush opened the sampler, which took the key and set the colour on its release.
TEST(PainterWidgetInput, AChordWithAltRunsItsActionAndLeavesTheColourAlone)
{
    EditorRig rig;
    rig.editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.editor));
    rig.canvas->PasteImageIntoActiveLayer(Solid(kDocumentSize, 0xff2080c0), {0, 0});
    rig.editor.SelectTool("brush");
    const QColor colour = rig.canvas->StrokeColor();
    // If the brush already had the canvas colour, an unwanted sample would go unnoticed in the
    // last check.
    ASSERT_NE(colour, QColor(0x2080c0));
    QAction* copyKey = rig.editor.Action(ids::COPY_KEY);
    ASSERT_NE(copyKey, nullptr);
    // Counts over the whole test, so the two chords must add up to 2.
    QSignalSpy copied(copyKey, &QAction::triggered);
    rig.view->setFocus();
    QCursor::setPos(rig.view->mapToGlobal(rig.view->rect().center()));

    // Control first: Alt comes with Control held, which is no sampling.
    QTest::keyClick(rig.view, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // keyClick sends the modifiers as key presses of their own before the C, so the editor does
    // see an Alt press here.
    EXPECT_EQ(copied.count(), 1);
    EXPECT_TRUE(Samplers().isEmpty());

    // Alt first: the sampler shows, and the next key of the chord closes it without a colour.
    QTest::keyPress(rig.view, Qt::Key_Alt);
    ASSERT_EQ(Samplers().size(), 1);
    QTest::keyClick(rig.view, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyRelease(rig.view, Qt::Key_Alt);
    EXPECT_EQ(copied.count(), 2);
    // Waits, as the sampler may need the event loop to close.
    EXPECT_TRUE(test::WaitUntil([] { return Samplers().isEmpty(); }));
    EXPECT_EQ(rig.canvas->StrokeColor(), colour);
}

// Keeps the action, the top bar button, the overlay and the stored value in step, whichever of the
// two controls is used.
TEST(PainterWidgetInput, TheTimelineFollowsItsActionAndButtonAndIsRemembered)
{
    EditorRig rig({{"timelineVisible", true}});
    EdgeOverlayToolbar* overlay = rig.editor.TimelineOverlay();
    QAction* action = rig.editor.Action(ids::TIMELINE);
    ui::components::IconButton* button = rig.editor.TopBar()->Button(EditorTopBar::Timeline);
    ASSERT_TRUE(test::WaitUntil([&] { return overlay->isVisible() && !overlay->IsSlidOut(); }));
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(button->isChecked());

    // Changed minds while the overlay is still moving: it ends where the last request sent it.
    const struct {
        const char* how;
        std::function<void(bool)> ask;
    } ways[] = {
        {"action", [&](bool visible) { action->setChecked(visible); }},
        {"button",
         [&](bool visible) {
             // A click flips the button whatever its state, while setChecked on the action names
             // the state wanted. The test makes both mean "be visible or not".
             if (button->isChecked() != visible)
                 button->click();
         }},
    };
    for (const auto& [how, ask] : ways) {
        // No wait follows, so the request to show comes while the slide out may still be running.
        // The action, button and setting must change without waiting for it.
        ask(false);
        EXPECT_FALSE(action->isChecked()) << how;
        EXPECT_FALSE(button->isChecked()) << how;
        EXPECT_FALSE(rig.settings.values.value("timelineVisible").toBool()) << how;
        ask(true);
        // Offset 0 is the resting place of a shown overlay, so this waits for the end of the
        // slide.
        ASSERT_TRUE(test::WaitUntil([&] { return overlay->GetSlideOffset() == 0; })) << how;
        EXPECT_TRUE(overlay->isVisible() && !overlay->IsSlidOut()) << how;
        EXPECT_TRUE(action->isChecked() && button->isChecked()) << how;
        EXPECT_TRUE(rig.settings.values.value("timelineVisible").toBool()) << how;
    }
    action->setChecked(false);
    // Left alone, the overlay ends up hidden once it has gone.
    EXPECT_TRUE(test::WaitUntil([&] { return overlay->isHidden(); }));
    EXPECT_FALSE(rig.settings.values.value("timelineVisible").toBool());
}

// Turns the mode on and off twice: first with all the chrome showing and the timeline pinned, then
// with the timeline and the hints already away.
TEST(PainterWidgetInput, NonDistractionModeSendsAwayOnlyTheUnpinnedChromeThatShowed)
{
    PainterWidgetConfig config;
    config.showNavigationHints = true;
    EditorRig rig({{"timelineVisible", true}, {"TimelineOverlayPinned", true}}, config);
    EdgeOverlayToolbar* tools = rig.editor.QuickToolsOverlay();
    EdgeOverlayToolbar* timeline = rig.editor.TimelineOverlay();
    ui::widgets::ShortcutHintBar* hints = rig.editor.HintBar();
    // Without animation the overlays reach their place at once, so the checks after each toggle
    // need no wait.
    tools->SetSlideAnimationEnabled(false);
    timeline->SetSlideAnimationEnabled(false);
    ASSERT_TRUE(test::WaitUntil([&] { return timeline->isVisible() && !timeline->IsSlidOut(); }));
    ASSERT_TRUE(tools->isVisible() && hints->isVisible());
    QAction* calm = rig.editor.Action(ids::NON_DISTRACTION);

    calm->setChecked(true);
    EXPECT_TRUE(rig.editor.IsNonDistractionMode());
    EXPECT_TRUE(tools->IsSlidOut());
    EXPECT_FALSE(hints->isVisible());
    EXPECT_FALSE(timeline->IsSlidOut()) << "pinned";
    calm->setChecked(false);
    EXPECT_FALSE(tools->IsSlidOut());
    EXPECT_TRUE(hints->isVisible());
    EXPECT_FALSE(timeline->IsSlidOut());

    // What was away before the mode stays away after it; a direct toggle and the action agree on the mode.
    timeline->SetPinned(false);
    rig.editor.SetNavigationHintsVisible(false);
    rig.editor.ToggleTimelineVisibility(false);
    rig.editor.ToggleNonDistractionMode();
    // Had the action not followed the direct call, this would switch the mode off again and the
    // next line would fail.
    calm->setChecked(true); // already on: no second toggle
    EXPECT_TRUE(rig.editor.IsNonDistractionMode());
    rig.editor.ToggleNonDistractionMode();
    // Only the quick tools showed before the mode, so they alone come back.
    EXPECT_FALSE(tools->IsSlidOut());
    EXPECT_TRUE(timeline->IsSlidOut());
    EXPECT_FALSE(hints->isVisible());
}

// Separates where the timeline is from what is remembered about it: the mode may slide it out, but
// the stored value changes only when the user toggles it.
TEST(PainterWidgetInput, NonDistractionModeLeavesTheRememberedTimelineAlone)
{
    EditorRig rig({{"timelineVisible", true}});
    EdgeOverlayToolbar* timeline = rig.editor.TimelineOverlay();
    timeline->SetSlideAnimationEnabled(false);
    ASSERT_TRUE(test::WaitUntil([&] { return timeline->isVisible() && !timeline->IsSlidOut(); }));

    // The mode sends the timeline away for a while; a restart in the middle of it brings the timeline back.
    rig.editor.Action(ids::NON_DISTRACTION)->setChecked(true);
    ASSERT_TRUE(timeline->IsSlidOut());
    // The overlay is out while the setting still says visible, which is what a new editor would
    // read.
    EXPECT_TRUE(rig.settings.values.value("timelineVisible").toBool());
    rig.editor.Action(ids::NON_DISTRACTION)->setChecked(false);
    EXPECT_FALSE(timeline->IsSlidOut());
    EXPECT_TRUE(rig.settings.values.value("timelineVisible").toBool());

    // What the user does outside the mode is remembered as before.
    rig.editor.Action(ids::TIMELINE)->setChecked(false);
    EXPECT_TRUE(test::WaitUntil([&] { return timeline->IsSlidOut(); }));
    EXPECT_FALSE(rig.settings.values.value("timelineVisible").toBool());
}

// A timeline shown or hidden with its key in non-distraction mode was not remembered, and leaving the mode undid it.
TEST(PainterWidgetInput, ATimelineToggledInNonDistractionModeIsTheUsersChoice)
{
    // Starts hidden to match the first case below.
    EditorRig rig({{"timelineVisible", false}});
    EdgeOverlayToolbar* timeline = rig.editor.TimelineOverlay();
    timeline->SetSlideAnimationEnabled(false);
    QAction* calm = rig.editor.Action(ids::NON_DISTRACTION);
    QAction* toggle = rig.editor.Action(ids::TIMELINE);
    ASSERT_TRUE(test::WaitUntil([&] { return timeline->IsSlidOut(); }));

    // The order matters: the first case ends with the timeline shown, which is the state the
    // second one starts from.
    const struct {
        bool visibleBefore;
        bool chosen;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& [visibleBefore, chosen] : cases) {
        ASSERT_EQ(!timeline->IsSlidOut(), visibleBefore);
        calm->setChecked(true);
        ASSERT_TRUE(timeline->IsSlidOut());
        // setChecked does nothing when the state is already the one asked for. Going through true
        // first makes the later false a real change.
        if (visibleBefore)
            toggle->setChecked(true); // the mode slid it out; the key first brings it back
        toggle->setChecked(chosen);
        EXPECT_EQ(rig.settings.values.value("timelineVisible").toBool(), chosen) << chosen;
        calm->setChecked(false);
        // Leaving the mode must keep the choice, not restore the state from before it, and the
        // stored value must survive as well.
        EXPECT_TRUE(test::WaitUntil([&] { return timeline->IsSlidOut() == !chosen; })) << chosen;
        EXPECT_EQ(rig.settings.values.value("timelineVisible").toBool(), chosen) << chosen;
    }
}

} // namespace hx::paint

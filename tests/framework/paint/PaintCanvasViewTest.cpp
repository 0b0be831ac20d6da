/*
 * Drives a canvas view with synthetic mouse, pen, wheel, key and drop events and checks what
 * reaches the tool, the document and the screen. Most tests build a rig that joins a test document
 * to a view of 200 by 150. Events are sent straight to the widget and handled before the call
 * returns, so a check can follow at once. A recording tool stands in for a real one where the
 * order of calls matters, while grabbed pixels show what was painted. At zoom 1 the document's
 * origin starts at widget position (10, 10), and many expected numbers below rest on that.
 */
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/DropOffers.h"
#include "tests/support/WidgetInput.h"

#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <cmath>

namespace hx::paint {

namespace {

/// Records what the view hands to it.
class RecordingTool : public PaintTool
{
public:
    // The id matters to the view: a tool called "brush" gets a preview rectangle sized by the
    // brush, the default "probe" gets the crosshair's.
    explicit RecordingTool(const QString& id = "probe")
        : PaintTool(id)
    {
    }

    void BeginStroke(PaintCanvas*, const PaintStrokePoint& point) override { Record("begin", point); }
    void StrokePoint(PaintCanvas*, const PaintStrokePoint& point) override { Record("move", point); }
    void EndStroke(PaintCanvas*, const PaintStrokePoint& point) override { Record("end", point); }
    void HoverPoint(PaintCanvas*, const PaintStrokePoint& point) override { Record("hover", point); }
    // The call is recorded before the answer, so keys that the tool declines count too. With
    // takesKey left at 0 the tool declines the keys that these tests send.
    bool HandleKey(PaintCanvas*, int key, Qt::KeyboardModifiers) override
    {
        calls.append("key");
        return key == takesKey;
    }
    bool HandleRightClick(PaintCanvas*, const PaintStrokePoint& point) override
    {
        Record("right", point);
        return takesRightClick;
    }
    void Deactivate(PaintCanvas*) override { calls.append("deactivate"); }

    // Key and deactivate calls add no point, and the tests clear calls without clearing points. An
    // index into one list therefore need not fit the other, which is why a later check reads
    // points.last().
    QStringList calls;
    QList<PaintStrokePoint> points;
    bool takesRightClick = false;
    int takesKey = 0;

private:
    void Record(const QString& call, const PaintStrokePoint& point)
    {
        calls.append(call);
        points.append(point);
    }
};

// As in Qt, held is the state after the event: a press includes its own button, a release leaves
// it out. The event lives on the stack, which works because sendEvent delivers it before
// returning.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

void Move(QWidget* widget, QPointF position, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, held);
}

void Click(QWidget* widget, QPointF position, Qt::MouseButton button)
{
    SendMouse(widget, QEvent::MouseButtonPress, position, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, position, button, Qt::NoButton);
}

// A real keyboard repeats a key that is held down; repeat marks the event as such a repetition,
// which the view treats differently from a fresh press.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QCoreApplication::sendEvent(widget, &event);
}

/// The view at a known size, with the document's origin where it starts.
struct ViewRig {
    explicit ViewRig(TestDocument::Kind kind = TestDocument::Still, const QSize& size = {64, 48})
        : doc(kind, size)
        , view(&doc)
    {
        view.resize(200, 150);
    }

    // The conversion to RGB32 makes every pixel opaque, so that shots can be compared with qRgb
    // values and with other images of the same format.
    QImage Shot() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The document is declared before the view because the view is built with a pointer to it.
    // Members are destroyed in reverse order, so the view also goes first.
    TestDocument doc;
    PaintCanvasView view;
};

} // namespace

TEST(PaintCanvasView, BoundsTheZoomAndFitsTheCanvasInTheMiddle)
{
    TestDocument doc(TestDocument::Still, {1920, 1080});
    PaintCanvasView view(&doc);
    view.resize(800, 600);
    // The zoom is held between 0.02 and 64; a value inside that range is taken as it is.
    for (const auto& [asked, given] : {std::pair{1000.0, 64.0}, {0.001, 0.02}, {2.5, 2.5}}) {
        view.SetZoom(asked);
        EXPECT_DOUBLE_EQ(view.Zoom(), given) << asked;
    }

    // A margin of 16 leaves 768 by 568 pixels. The width allows 768 / 1920 = 0.4 and the height
    // about 0.53, so the smaller wins. The canvas is then 768 by 432 pixels, which puts its top
    // left corner at x = 16 and y = (600 - 432) / 2 = 84.
    view.FitContent(16);
    EXPECT_DOUBLE_EQ(view.Zoom(), 0.4);
    EXPECT_EQ(view.MapToDocument({16, 84}), QPointF(0, 0));

    // The centre stays put when zooming, and a resize keeps zoom and pan.
    const QPointF centre = view.MapToDocument({400, 300});
    view.SetZoom(1.6);
    EXPECT_NEAR(view.MapToDocument({400, 300}).x(), centre.x(), 1e-9);
    EXPECT_NEAR(view.MapToDocument({400, 300}).y(), centre.y(), 1e-9);
    // The point (400, 300) now lies outside the widget, but the mapping needs just zoom and pan.
    // It gives the same document point as before, which shows that the resize moved neither.
    view.resize(300, 200);
    EXPECT_DOUBLE_EQ(view.Zoom(), 1.6);
    EXPECT_NEAR(view.MapToDocument({400, 300}).x(), centre.x(), 1e-9);
}

TEST(PaintCanvasView, TheWheelZoomsAboutThePointerOrStepsTheBrushWithControl)
{
    ViewRig rig;
    const QPointF pointer(50, 40);
    const QPointF under = rig.view.MapToDocument(pointer);

    test::TurnWheel(&rig.view, pointer, 0);
    EXPECT_EQ(rig.view.Zoom(), 1.0) << "a sideways turn only";

    // The zoom grows by a factor of 1.0015 for each unit of turn, so 120 units give about 1.2. The
    // document point under the pointer has to stay there, so the pan changes along with the zoom.
    test::TurnWheel(&rig.view, pointer, 120);
    EXPECT_NEAR(rig.view.Zoom(), std::pow(1.0015, 120), 1e-9);
    EXPECT_NEAR(rig.view.MapToDocument(pointer).x(), under.x(), 1e-9);
    EXPECT_NEAR(rig.view.MapToDocument(pointer).y(), under.y(), 1e-9);

    const double zoom = rig.view.Zoom();
    test::TurnWheel(&rig.view, pointer, 720, Qt::ControlModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 7);
    // A turn of 30 is a quarter of the usual 120, yet it still takes one off the diameter: small
    // turns are not lost. The zoom is compared afterwards because a turn with Control must leave
    // it alone.
    test::TurnWheel(&rig.view, pointer, -30, Qt::ControlModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 6);
    EXPECT_EQ(rig.view.Zoom(), zoom);
}

TEST(PaintCanvasView, MouseAndPenStrokesLandOnTheDocumentPixelsUnderZoomAndPan)
{
    const struct {
        double zoom;
        QPointF panDrag; ///< A middle-button drag before the stroke.
        bool pen;
    } cases[] = {
        {1.0, {0, 0}, false}, {3.0, {-40, 25}, false}, {0.5, {30, -10}, false},
        {1.0, {0, 0}, true},  {2.5, {-60, 5}, true},
    };
    for (const auto& [zoom, panDrag, pen] : cases) {
        ViewRig rig;
        rig.view.SetCurrentTool(rig.doc.Tool("brush"));
        rig.view.SetZoom(zoom);
        // The pan comes after the zoom, so the drag counts in screen pixels and is added unscaled
        // in the sum below. A drag of (0, 0) presses and releases in place and moves nothing.
        test::DragMouse(&rig.view, {100, 100}, QPointF(100, 100) + panDrag, Qt::MiddleButton);

        // Worked out apart from the view: the origin starts at (10, 10) and zooming keeps the centre in place.
        const QPointF centre(100, 75);
        // With zoom 3 and a drag of (-40, 25), x is 100 - 90 * 3 - 40 = -210 and y is 75 - 65 * 3
        // + 25 = -95. Document point (20, 20) then falls on (-150, -35), outside the widget, but
        // the event still arrives because it is sent to the widget directly.
        const QPointF pan = centre - (centre - QPointF(10, 10)) * zoom + panDrag;
        const auto at = [&](QPointF document) { return pan + document * zoom; };

        if (pen) {
            EXPECT_TRUE(test::SendTablet(&rig.view, QEvent::TabletPress, at({20, 20}), 1.0));
            EXPECT_TRUE(test::SendTablet(&rig.view, QEvent::TabletMove, at({40, 20}), 1.0));
            EXPECT_TRUE(test::SendTablet(&rig.view, QEvent::TabletRelease, at({40, 20}), 1.0));
        } else {
            SendMouse(&rig.view, QEvent::MouseButtonPress, at({20, 20}), Qt::LeftButton, Qt::LeftButton);
            Move(&rig.view, at({40, 20}), Qt::LeftButton);
            SendMouse(&rig.view, QEvent::MouseButtonRelease, at({40, 20}), Qt::LeftButton, Qt::NoButton);
        }
        // The ink is bounded from both sides. It may reach at most four pixels beyond the line
        // from (20, 20) to (40, 20), and it must cover at least x 20 to 40 in the rows 19 and 20.
        // That leaves room for soft edges and still catches a stroke that is off by a few pixels.
        const QRect ink = rig.doc.Ink();
        EXPECT_EQ(rig.doc.At(30, 20), kBlack) << zoom << pen;
        EXPECT_TRUE(QRect(16, 16, 29, 9).contains(ink)) << zoom << pen;
        EXPECT_TRUE(ink.contains(QRect(20, 19, 21, 2))) << zoom << pen;
        EXPECT_EQ(rig.doc.Steps(), 1);
    }
}

TEST(PaintCanvasView, ThePenReachesTheToolWithItsPressureAndWithoutMouseEvents)
{
    ViewRig rig;
    RecordingTool tool;
    rig.view.SetCurrentTool(&tool);
    // Widget position (30, 30) is document point (20, 20) with the origin at (10, 10). The exact
    // list of three calls also shows that the pen's events were not followed by mouse events for
    // the same stroke.
    test::SendTablet(&rig.view, QEvent::TabletPress, {30, 30}, 0.25);
    test::SendTablet(&rig.view, QEvent::TabletMove, {40, 30}, 1.5);
    test::SendTablet(&rig.view, QEvent::TabletRelease, {40, 30}, 0);
    EXPECT_EQ(tool.calls, (QStringList{"begin", "move", "end"}));
    EXPECT_EQ(tool.points[0].position, QPointF(20, 20));
    EXPECT_DOUBLE_EQ(tool.points[0].pressure, 0.25);
    EXPECT_DOUBLE_EQ(tool.points[1].pressure, 1.0) << "bounded";
    EXPECT_GT(tool.points[0].time, 0);

    rig.doc.SetEditable(false);
    tool.calls.clear();
    test::SendTablet(&rig.view, QEvent::TabletPress, {30, 30}, 1);
    Click(&rig.view, {30, 30}, Qt::LeftButton);
    EXPECT_TRUE(tool.calls.isEmpty()) << "a read-only document takes no strokes";
}

TEST(PaintCanvasView, TheCachedFrameMatchesAFreshRenderAfterPartialRepaints)
{
    ViewRig rig;
    // Shown and fresh pixels are compared for equality, so nothing may differ by design: nearest
    // filtering keeps document pixels as they are at zoom 1, and the tool preview would be painted
    // over the picture.
    rig.view.SetFilter(RenderFilter::Nearest);
    rig.view.SetToolPreviewVisible(false);
    rig.doc.Block({0, 0, 64, 48}, 0xff3080c0);
    rig.doc.SetStrokeColor(Qt::yellow);
    rig.view.SetCurrentTool(rig.doc.Tool("brush"));
    (void)rig.Shot(); // The cache is now valid, so the stroke below only marks its region dirty.

    // The spy guards the test itself. If the stroke announced no region, the view would not be
    // repainting in parts and the comparisons below would say nothing about it.
    QSignalSpy regions(&rig.doc, &PaintCanvas::contentRegionChanged);
    SendMouse(&rig.view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    Move(&rig.view, {50, 40}, Qt::LeftButton);
    ASSERT_FALSE(regions.isEmpty());
    const auto matches = [&] {
        // At zoom 1 the 64 by 48 document sits at (10, 10), so this crop is the document alone,
        // without the widget around it.
        const QImage shown = rig.Shot().copy(10, 10, 64, 48);
        const QImage fresh = rig.doc.RenderFrame().convertToFormat(QImage::Format_RGB32);
        return shown == fresh;
    };
    EXPECT_TRUE(matches()) << "in the middle of the stroke";
    Move(&rig.view, {70, 25}, Qt::LeftButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {70, 25}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(matches()) << "after the stroke";
    rig.doc.Undo();
    EXPECT_TRUE(matches()) << "after undo";
}

TEST(PaintCanvasView, RoutesButtonsToStrokesRightClicksAndPanning)
{
    ViewRig rig;
    RecordingTool tool;
    rig.view.SetCurrentTool(&tool);

    SendMouse(&rig.view, QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(tool.calls.isEmpty()) << "a release without a press";

    Move(&rig.view, {30, 30});
    EXPECT_EQ(tool.calls, QStringList{"hover"});
    EXPECT_EQ(tool.points.last().position, QPointF(20, 20));

    // A right click that the tool takes does not pan.
    tool.calls.clear();
    tool.takesRightClick = true;
    // The document learns the modifiers of the press even though this is a right click and no
    // stroke begins.
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::RightButton, Qt::AltModifier);
    EXPECT_EQ(rig.doc.LastStrokeModifiers(), Qt::AltModifier);
    // Once the tool has taken the click no gesture is running, so this move reaches the tool as a
    // plain hover although the right button is still down.
    Move(&rig.view, {50, 30}, Qt::RightButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {50, 30}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(rig.view.MapToDocument({10, 10}), QPointF(0, 0));
    EXPECT_EQ(tool.calls, (QStringList{"right", "hover"}));

    // One it declines pans, and the release of another button ends the pan.
    tool.takesRightClick = false;
    // The drag from (30, 30) to (50, 20) carries the origin from (10, 10) to (30, 0).
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::RightButton);
    Move(&rig.view, {50, 20}, Qt::RightButton);
    EXPECT_EQ(rig.view.MapToDocument({30, 0}), QPointF(0, 0));
    // The left button is released here while the right one is still held, and that is enough to
    // stop the pan. Were it still running, the move to (80, 80) would carry the origin on to (60,
    // 60).
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {50, 20}, Qt::LeftButton, Qt::RightButton);
    Move(&rig.view, {80, 80});
    EXPECT_EQ(rig.view.MapToDocument({30, 0}), QPointF(0, 0)) << "the pan ended";

    // Changing tools deactivates the old one and clears the document's previews.
    rig.doc.SetAuxPreviewPath(QPainterPath(QPointF(1, 1)));
    rig.doc.SetSelectionOutlinePreview(QPainterPath(QPointF(1, 1)));
    // A null tool is allowed and leaves the view without one. The old tool is told before it is
    // let go, so its last recorded call is the deactivation.
    rig.view.SetCurrentTool(nullptr);
    EXPECT_EQ(tool.calls.last(), "deactivate");
    EXPECT_TRUE(rig.doc.AuxPreviewPath().isEmpty());
    EXPECT_TRUE(rig.doc.SelectionOutlinePreview().isEmpty());
}

// A middle-button pan in the middle of a stroke used to swallow the stroke's release: the stroke never ended, and the
// next press went on with it, joining the two strokes into one undo step. One gesture runs at a time.
TEST(PaintCanvasView, APanAndAStrokeNeverRunAtOnce)
{
    ViewRig rig;
    RecordingTool tool;
    rig.view.SetCurrentTool(&tool);

    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
    // The middle press comes during a stroke and is ignored. The stroke goes on with the move,
    // although both buttons are held, and ends with the left release; the later middle release has
    // nothing to end.
    SendMouse(&rig.view, QEvent::MouseButtonPress, {40, 30}, Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton);
    Move(&rig.view, {60, 40}, Qt::LeftButton | Qt::MiddleButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {60, 40}, Qt::LeftButton, Qt::MiddleButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {60, 40}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(tool.calls, (QStringList{"begin", "move", "end"}));
    EXPECT_EQ(rig.view.MapToDocument({10, 10}), QPointF(0, 0)) << "the stroke did not pan";

    tool.calls.clear();
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::MiddleButton, Qt::MiddleButton);
    // Now the other way round: the pan came first, so the left press starts no stroke. The move by
    // (20, 10) carries the origin from (10, 10) to (30, 20), and the left release after the pan is
    // ignored too.
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton | Qt::MiddleButton);
    Move(&rig.view, {50, 40}, Qt::LeftButton | Qt::MiddleButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {50, 40}, Qt::MiddleButton, Qt::LeftButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {50, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(rig.view.MapToDocument({30, 20}), QPointF(0, 0)) << "the pan went on";
    EXPECT_FALSE(tool.calls.contains("begin")) << tool.calls.join(' ').toStdString();

    // The next stroke is a stroke of its own.
    tool.calls.clear();
    Click(&rig.view, {70, 70}, Qt::LeftButton);
    EXPECT_EQ(tool.calls, (QStringList{"begin", "end"}));

    // A stroke that the document stops taking in its middle still ends with its release, and pans work again.
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
    rig.doc.SetEditable(false);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton);
    // Panning works on a read-only document. The drag of ten pixels to the right takes the origin
    // from (30, 20), where the earlier pan left it, to (40, 20). If the stroke were still open,
    // this press would be ignored.
    SendMouse(&rig.view, QEvent::MouseButtonPress, {30, 30}, Qt::MiddleButton, Qt::MiddleButton);
    Move(&rig.view, {40, 30}, Qt::MiddleButton);
    SendMouse(&rig.view, QEvent::MouseButtonRelease, {40, 30}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(rig.view.MapToDocument({40, 20}), QPointF(0, 0));
}

// A brace with Shift held used to step nothing, yet that is how a US or UK keyboard types it: there the keys never
// worked. Shift and AltGr are part of typing the brace; Control or Alt still leave the brush alone.
TEST(PaintCanvasView, KeysGoToTheToolFirstAndBracesStepTheBrushAsTheyAreTyped)
{
    ViewRig rig;
    RecordingTool tool;
    rig.view.SetCurrentTool(&tool);
    rig.doc.StrokeBrush()->SetDiameter(30);

    // A brace changes the diameter by ten. The recording tool sees the key first and declines it,
    // which lets the view use it.
    Key(&rig.view, Qt::Key_BraceRight);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 40);
    Key(&rig.view, Qt::Key_BraceLeft);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 30);
    Key(&rig.view, Qt::Key_BraceRight, Qt::ShiftModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 40) << "typed with Shift";
    Key(&rig.view, Qt::Key_BraceLeft, Qt::GroupSwitchModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 30) << "typed with AltGr";
    // None of these three presses may step the brush. The first two still go to the tool, which
    // makes six recorded keys with the four above; the repeated one stops in the view.
    Key(&rig.view, Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier);
    Key(&rig.view, Qt::Key_BraceLeft, Qt::AltModifier);
    Key(&rig.view, Qt::Key_BraceLeft, {}, true);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 30) << "with Control or Alt, or repeated";
    EXPECT_EQ(tool.calls.count("key"), 6) << "the repeated key never reaches the tool";

    tool.takesKey = Qt::Key_BraceLeft;
    Key(&rig.view, Qt::Key_BraceLeft);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 30) << "the tool took it";

    // The tool would still take this key, so the step from 30 to 20 proves that it was not asked.
    // The brush can be changed although the document cannot.
    rig.doc.SetEditable(false);
    Key(&rig.view, Qt::Key_BraceLeft);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 20) << "a read-only document keeps its keys from the tool";
}

TEST(PaintCanvasView, BracesAndTheWheelGrowTheBrushNoFurtherThanTheEditorsControls)
{
    ViewRig rig;
    // From 395 a step of ten would give 405, so it is cut to 400. At 400 neither a brace nor the
    // wheel moves it further.
    rig.doc.StrokeBrush()->SetDiameter(395);
    Key(&rig.view, Qt::Key_BraceRight);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 400);
    Key(&rig.view, Qt::Key_BraceRight);
    test::TurnWheel(&rig.view, {50, 40}, 120, Qt::ControlModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 400);

    // A larger brush, set otherwise, only shrinks.
    rig.doc.StrokeBrush()->SetDiameter(500);
    test::TurnWheel(&rig.view, {50, 40}, 120, Qt::ControlModifier);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 500);
    Key(&rig.view, Qt::Key_BraceLeft);
    EXPECT_EQ(rig.doc.StrokeBrushDiameter(), 490);
}

TEST(PaintCanvasView, TheAdjustGestureChangesTheRadiusOrOpacityByHorizontalMovement)
{
    ViewRig rig;
    Brush* brush = rig.doc.StrokeBrush();
    brush->SetDiameter(20);

    Key(&rig.view, Qt::Key_F);
    // The key press brings no pointer position, so the first move after it is the reference for
    // the ones that follow. Without this the brush would jump by wherever the pointer happened to
    // be.
    Move(&rig.view, {100, 50});
    EXPECT_EQ(brush->Diameter(), 20) << "the first move sets the anchor";
    // Moving 50 pixels right adds 50 / 5 = 10 to the radius of 10, so the diameter goes from 20 to
    // 40.
    Move(&rig.view, {150, 50});
    EXPECT_EQ(brush->Diameter(), 40) << "five pixels per radius pixel";
    // The result is bounded at both ends: 2 for the diameter when the movement would take the
    // radius far below zero, and 400, the same limit as for braces and the wheel, at the other
    // end.
    Move(&rig.view, {-2000, 50});
    EXPECT_EQ(brush->Diameter(), 2);
    Move(&rig.view, {5000, 50});
    EXPECT_EQ(brush->Diameter(), 400);
    Click(&rig.view, {5000, 50}, Qt::LeftButton);
    EXPECT_EQ(brush->Diameter(), 400) << "a left click keeps it";
    Move(&rig.view, {0, 50});
    EXPECT_EQ(brush->Diameter(), 400) << "the gesture ended";

    // An odd diameter comes back rounded up to an even one after a cancel.
    const struct {
        // A key of 0 means that the case cancels with the button instead.
        int key;
        Qt::MouseButton button; ///< Or Qt::NoButton for the key.
    } cancels[] = {{Qt::Key_Escape, Qt::NoButton}, {0, Qt::RightButton}};
    for (const auto& [key, button] : cancels) {
        brush->SetDiameter(5);
        Key(&rig.view, Qt::Key_F);
        Move(&rig.view, {100, 50});
        // 80 pixels add 16 to the radius: 2.5 + 16 = 18.5, rounded to 19, gives a diameter of 38.
        // The cancel puts the starting radius back rounded as well, so 2.5 returns as 3 and the
        // diameter as 6 instead of 5.
        Move(&rig.view, {180, 50});
        EXPECT_EQ(brush->Diameter(), 38) << "radius 2.5 + 16, rounded";
        if (key)
            Key(&rig.view, key);
        else
            Click(&rig.view, {180, 50}, button);
        EXPECT_EQ(brush->Diameter(), 6);
    }

    brush->SetOpacity(1.0);
    QSignalSpy announced(&rig.doc, &PaintCanvas::strokeBrushChanged);
    // With Shift the gesture moves an opacity slider whose full length is 200 pixels. The opacity
    // is the slider's value to the power of 2.2, so half the slider gives about 0.22 and not 0.5.
    Key(&rig.view, Qt::Key_F, Qt::ShiftModifier);
    Move(&rig.view, {100, 50});
    Move(&rig.view, {0, 50});
    EXPECT_NEAR(brush->Opacity(), std::pow(0.5, 2.2), 1e-9) << "100 pixels are half the slider";
    Move(&rig.view, {-500, 50});
    EXPECT_EQ(brush->Opacity(), 0.0);
    // The two moves that changed the opacity each announced it once; the key press and the move
    // that set the anchor announced nothing.
    EXPECT_EQ(announced.count(), 2);
    rig.view.setFocus();
    rig.view.clearFocus();
    // The view is not shown in this test, so the loss of focus is sent to it by hand instead of
    // being left to the window system.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&rig.view, &focusOut);
    // With the gesture still running, this move to the right would raise the opacity above 0.
    Move(&rig.view, {300, 50});
    EXPECT_EQ(brush->Opacity(), 0.0) << "losing focus keeps the value and ends the gesture";
}

TEST(PaintCanvasView, OnlyAPlainOrShiftedFreshFStartsTheGesture)
{
    ViewRig rig;
    RecordingTool tool;
    rig.view.SetCurrentTool(&tool);
    Brush* brush = rig.doc.StrokeBrush();
    brush->SetDiameter(20);
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool repeat;
    } others[] = {{Qt::ControlModifier, false}, {Qt::AltModifier, false}, {{}, true}};
    for (const auto& [modifiers, repeat] : others) {
        // The two moves are the ones that took a brush of 20 to 40 in the test above, so a gesture
        // started by mistake would show in the diameter.
        Key(&rig.view, Qt::Key_F, modifiers, repeat);
        Move(&rig.view, {100, 50});
        Move(&rig.view, {150, 50});
        EXPECT_EQ(brush->Diameter(), 20) << int(modifiers) << repeat;
    }

    // Shown for the host's own sliders: moves are swallowed but change nothing, and a cancel writes nothing back.
    rig.view.SetBrushAdjustCentered(true);
    // Setting the mode from outside starts no drag of its own. The preview is centred in the view
    // of 200 by 150, at (100, 75), and not at the pointer.
    rig.view.SetBrushAdjustMode(PaintCanvasView::BrushAdjustMode::Radius);
    EXPECT_EQ(rig.view.AdjustPreviewRect(), QRect(100 - 100, 75 - 100, 201, 201)) << "radius 10, centred";
    tool.calls.clear();
    Move(&rig.view, {10, 50});
    Move(&rig.view, {190, 50});
    EXPECT_TRUE(tool.calls.isEmpty());
    EXPECT_EQ(brush->Diameter(), 20);
    // The host changes the brush while the preview is up. Escape must not bring back the 20 from
    // before, and since 33 is odd, even writing back the current radius would show, as rounding
    // would make it 34.
    brush->SetDiameter(33);
    Key(&rig.view, Qt::Key_Escape);
    EXPECT_EQ(brush->Diameter(), 33);
}

TEST(PaintCanvasView, DropsHandOverLocalFilesOnAnEditableDocument)
{
    ViewRig rig;
    QSignalSpy dropped(&rig.view, &PaintCanvasView::imageFilesDropped);
    // Sends an enter and then a drop, as a real drag would, and returns whether the drop was
    // taken.
    const auto drop = [&](const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter({30, 50}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.view, &enter);
        QDropEvent event({30, 50}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.view, &event);
        // If the first URL is a local file the enter must be accepted, even where the drop is then
        // refused because the document is read-only. Otherwise both events must get the same
        // answer: yes for the web address followed by local files, no for the web address alone.
        EXPECT_EQ(enter.isAccepted(), event.isAccepted() || urls.first().isLocalFile());
        return event.isAccepted();
    };

    EXPECT_TRUE(drop(
        {QUrl("https://example.org/a.png"), QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/notes.txt")}));
    // The web address is left out and the local files keep their order. The text file is handed
    // over as well, so whoever receives the signal has to sort out what is a picture. The position
    // comes in document coordinates: (30, 50) less the origin (10, 10).
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].toStringList(), (QStringList{"/tmp/a.png", "/tmp/notes.txt"}));
    EXPECT_EQ(dropped[0][1].toPointF(), QPointF(20, 40));

    EXPECT_FALSE(drop({QUrl("https://example.org/a.png")}));
    rig.doc.SetEditable(false);
    EXPECT_FALSE(drop({QUrl::fromLocalFile("/tmp/a.png")}));
    EXPECT_EQ(dropped.count(), 1);
}

// A dropped file was taken as whatever its source proposed, a move too: a file manager that honours a move would
// delete the picture that the editor only reads. The view takes a copy, or a link, and refuses a move alone.
TEST(PaintCanvasView, AFileDropIsTakenAsACopyNeverAsAMove)
{
    ViewRig rig;
    QSignalSpy dropped(&rig.view, &PaintCanvasView::imageFilesDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
    // Each entry pairs the actions that a source offers with the one the view should take;
    // Qt::IgnoreAction stands for a refusal.
    for (const auto& [offered, taken] : test::kDropOffers) {
        SCOPED_TRACE(int(offered));
        // The spy keeps counting over the whole loop, so each round compares with the count at its
        // start.
        const qsizetype before = dropped.count();
        QDragEnterEvent enter({30, 50}, offered, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&rig.view, &enter);
        QDragMoveEvent move({30, 50}, offered, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&rig.view, &move);
        QDropEvent drop({30, 50}, offered, &mime, Qt::NoButton, {});
        QCoreApplication::sendEvent(&rig.view, &drop);
        // The enter and move events both derive from QDropEvent, so one loop can check the three.
        // The casts give the list a single pointer type. The drop action is read for accepted
        // events, since a refused one takes none.
        for (const QDropEvent* event : {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
            EXPECT_EQ(event->isAccepted(), taken != Qt::IgnoreAction);
            if (event->isAccepted()) {
                EXPECT_EQ(event->dropAction(), taken);
            }
        }
        EXPECT_EQ(dropped.count(), before + (taken == Qt::IgnoreAction ? 0 : 1));
    }
}

TEST(PaintCanvasView, ThePreviewRectanglesCoverTheCrosshairOrTheBrushRing)
{
    ViewRig rig;
    RecordingTool probe;
    rig.view.SetCurrentTool(&probe);
    rig.doc.StrokeBrush()->SetDiameter(40);
    // Document point (5.5, 5.5) is widget position 15.5, thus pixel 15. The crosshair needs ten
    // pixels to each side, 21 in all, and takes no notice of the brush diameter of 40.
    EXPECT_EQ(rig.view.ToolPreviewRect({5.5, 5.5}), QRect(15 - 10, 15 - 10, 21, 21));

    RecordingTool brushTool("brush");
    rig.view.SetCurrentTool(&brushTool);
    // The ring has a radius of 20 plus a margin of 3, so 23 to each side and 47 in all.
    EXPECT_EQ(rig.view.ToolPreviewRect({5.5, 5.5}), QRect(15 - 23, 15 - 23, 47, 47));
    rig.view.SetZoom(2);
    // At zoom 2 the radius doubles but the margin does not: 20 * 2 + 3 = 43 to each side. The
    // margin is in screen pixels.
    EXPECT_EQ(rig.view.ToolPreviewRect(rig.view.MapToDocument({15, 15})).width(), 2 * 43 + 1);

    // The crosshair follows the pointer and goes when it leaves.
    rig.view.SetBackgroundMode(PaintCanvasView::CanvasBackground::SolidColor);
    // This pixel lies six to the right of where the pointer will be, on the crosshair's arm. Its
    // colour without the crosshair is kept for the comparisons below.
    const QRgb plain = rig.Shot().pixel(106, 75);
    Move(&rig.view, {100, 75});
    EXPECT_NE(rig.Shot().pixel(106, 75), plain);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&rig.view, &leave);
    EXPECT_EQ(rig.Shot().pixel(106, 75), plain);

    // It stayed while another window had the focus, when the keyboard's focus was on a panel beside the view.
    QWidget window;
    auto* panel = new QLineEdit(&window);
    // The guard below is declared after the window, so it runs before the window is destroyed,
    // also when an ASSERT leaves the test early. Otherwise the window would delete its child,
    // which is a member of the rig.
    rig.view.setParent(&window);
    // The view is the rig's, not the window's to delete.
    const auto giveBack = qScopeGuard([&rig] { rig.view.setParent(nullptr); });
    rig.view.move(0, 30);
    window.resize(200, 180);
    window.show();
    window.activateWindow();
    // Activation is up to the window system and takes effect later, so the test has to wait for it
    // before it relies on focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With the focus on the panel, the view gets no focus-out event of its own when the other
    // window is activated. It has to notice the change of window in another way to drop the
    // crosshair.
    panel->setFocus();
    Move(&rig.view, {100, 75});
    // The crosshair must be there first, or its absence at the end would prove nothing.
    ASSERT_NE(rig.Shot().pixel(106, 75), plain);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(rig.Shot().pixel(106, 75), plain);
}

// The picture

TEST(PaintCanvasView, TheCheckerboardZoomsWithTheDocumentUntilItsSquaresVanish)
{
    ViewRig rig(TestDocument::Still, {400, 400});
    rig.view.resize(400, 400);
    QImage shot = rig.Shot();
    // At zoom 1 a square is 16 pixels wide and the pattern starts at the document's origin: light
    // at (10, 10), dark one square to the right, light again on the diagonal.
    EXPECT_EQ(shot.pixel(10, 10), qRgb(120, 120, 120));
    EXPECT_EQ(shot.pixel(10 + 16, 10), qRgb(100, 100, 100));
    EXPECT_EQ(shot.pixel(10 + 16, 10 + 16), qRgb(120, 120, 120));
    EXPECT_EQ(shot.pixel(5, 5), qRgb(120, 120, 120)) << "the widget around the canvas";

    rig.view.SetBackgroundColor(QColor(20, 30, 40));
    // An invalid colour is ignored, so the one set just before still shows.
    rig.view.SetBackgroundColor(QColor());
    rig.view.SetBackgroundMode(PaintCanvasView::CanvasBackground::SolidColor);
    EXPECT_EQ(rig.Shot().pixel(30, 30), qRgb(20, 30, 40));

    rig.view.SetBackgroundMode(PaintCanvasView::CanvasBackground::Checker);
    // A square of 16 is 0.8 of a pixel wide at zoom 0.05, which is too small to show, so one flat
    // grey is painted. At 0.0625 it is exactly one pixel wide and the pattern is still drawn.
    for (const auto& [zoom, flat] : {std::pair{0.05, true}, {0.0625, false}}) {
        rig.view.FitContent(0);
        rig.view.SetZoom(zoom);
        // MapToDocument gives (position - pan) / zoom. For position (0, 0), multiplying by -zoom
        // leaves the pan, which is where the canvas starts on screen.
        const QPointF origin = rig.view.MapToDocument({0, 0}) * -zoom;
        shot = rig.Shot();
        const QPoint inside = (origin + QPointF(3, 3)).toPoint();
        EXPECT_EQ(shot.pixel(inside) == qRgb(96, 96, 96), flat) << zoom;
    }
}

TEST(PaintCanvasView, TheBoundaryIsOneScreenPixelInEveryStyleButNone)
{
    ViewRig rig;
    // The size is chosen so that a margin of 20 leaves exactly four screen pixels for each
    // document pixel, with the canvas corner at (20, 20).
    rig.view.resize(64 * 4 + 40, 48 * 4 + 40);
    rig.view.FitContent(20);
    ASSERT_EQ(rig.view.Zoom(), 4);
    const QPoint corner(20, 20);
    const QColor red(255, 0, 0);
    rig.view.SetBorderColor(red);
    EXPECT_NE(rig.Shot().pixel(corner + QPoint(0, 40)), red.rgb()) << "style None";

    rig.view.SetBorderStyle(PaintCanvasView::CanvasBorderStyle::Dashed);
    QImage shot = rig.Shot();
    int onEdge = 0;
    for (int y = corner.y() + 1; y < corner.y() + 48 * 4 - 1; ++y) {
        onEdge += shot.pixel(corner.x(), y) == red.rgb();
        // The column next to the edge must stay free of red. A border that grew with the zoom
        // would be four pixels wide here and would fill it.
        EXPECT_NE(shot.pixel(corner.x() + 1, y), red.rgb()) << y;
    }
    EXPECT_GT(onEdge, 48) << "dashes";
    EXPECT_LT(onEdge, 48 * 4) << "gaps";

    rig.view.SetBorderStyle(PaintCanvasView::CanvasBorderStyle::Solid);
    shot = rig.Shot();
    EXPECT_EQ(shot.pixel(corner + QPoint(0, 40)), red.rgb());
    // The right edge is drawn on the canvas's last column, 20 + 256 - 1 = 275, and not on the one
    // after it.
    EXPECT_EQ(shot.pixel(corner + QPoint(64 * 4 - 1, 40)), red.rgb());
}

TEST(PaintCanvasView, AntsFollowTheBorderCellsOfTheSelectionAndOfThePathAboutToBeSelected)
{
    ViewRig rig;
    rig.view.SetBackgroundMode(PaintCanvasView::CanvasBackground::SolidColor);
    rig.view.resize(64 * 8 + 40, 48 * 8 + 40);
    rig.view.FitContent(20);
    ASSERT_EQ(rig.view.Zoom(), 8);
    const QPointF origin(20, 20);
    // At zoom 8 each document pixel is a block of 8 by 8 screen pixels; this cuts out the block
    // for one of them.
    const auto cell = [&](int x, int y) {
        return rig.Shot().copy(QRectF(origin + QPointF(x, y) * 8, QSizeF(8, 8)).toRect());
    };
    // Ants alternate within a cell, so two pixels of its top row, four apart, must differ, and the
    // first must be pure black or white. The solid background set above keeps the checkerboard
    // from being mistaken for them.
    const auto hasAnts = [&](int x, int y) {
        const QImage image = cell(x, y);
        return image.pixelColor(0, 0) != image.pixelColor(4, 0) &&
               (image.pixel(0, 0) == qRgb(0, 0, 0) || image.pixel(0, 0) == qRgb(255, 255, 255));
    };

    QImage mask = selectiontools::EmptyMask(rig.doc.Size());
    // The mask has one byte for each pixel, and 255 selects it, so the selection is the single
    // pixel (5, 5).
    mask.scanLine(5)[5] = 255;
    rig.doc.CommitSelectionOperation(mask, SelectionOp::Replace);
    ASSERT_TRUE(rig.doc.IsSelectionActive());
    // The expected cells follow one rule: ants run where a cell's state differs from that of its
    // left or upper neighbour. So (6, 5) and (5, 6), just past the selection, carry its right and
    // lower edge, while (6, 6) and (4, 5) stay plain.
    for (const auto& [x, y, ants] : {std::tuple{5, 5, true}, {6, 5, true}, {5, 6, true}, {6, 6, false}, {4, 5, false}})
        EXPECT_EQ(hasAnts(x, y), ants) << x << "," << y;

    // A changed mask of the same size is drawn anew.
    rig.doc.SelectAllUndoable();
    EXPECT_FALSE(hasAnts(5, 5));
    EXPECT_TRUE(hasAnts(0, 20));
    rig.doc.ClearSelectionUndoable();
    EXPECT_FALSE(hasAnts(0, 20));

    // The selection was cleared just before, so these ants can come from the preview alone. The
    // path covers x 20 to 29, which puts its edges in the cells 20 and 30, with 25 inside and 31
    // beyond.
    rig.doc.PreviewSelectionPath(
        [] {
            QPainterPath path;
            path.addRect(20, 10, 10, 10);
            return path;
        }(),
        SelectionOp::Replace);
    EXPECT_TRUE(hasAnts(20, 15));
    EXPECT_TRUE(hasAnts(30, 15));
    EXPECT_FALSE(hasAnts(25, 15));
    EXPECT_FALSE(hasAnts(31, 15));
}

TEST(PaintCanvasView, OnionSkinsShowNeighbouringKeysOnlyWhenEnabledAndDrawingIsAnimated)
{
    ViewRig rig(TestDocument::Animated);
    rig.view.SetBackgroundMode(PaintCanvasView::CanvasBackground::SolidColor);
    // This is document point (30, 20) at zoom 1, inside the block that is painted further down.
    const QPoint probe(10 + 30, 10 + 20);
    const QRgb empty = rig.Shot().pixel(probe);

    rig.view.SetOnionEnabled(true);
    EXPECT_EQ(rig.Shot().pixel(probe), empty) << "no drawing keys yet";

    PaintLayer* layer = rig.doc.ActiveLayer();
    rig.doc.InsertKeyUndoable(layer, 0);
    rig.doc.InsertKeyUndoable(layer, 1);
    rig.doc.SetCurrentFrame(0);
    // The block goes on the key at frame 0, and frame 1 stays empty at the probed point. Red seen
    // there on frame 1 must therefore come from the neighbouring key.
    rig.doc.Block({20, 10, 20, 20}, kRed);
    rig.doc.SetCurrentFrame(1);
    ASSERT_EQ(rig.doc.At(30, 20), kClear);

    const QRgb shown = rig.Shot().pixel(probe);
    EXPECT_GT(qRed(shown), qRed(empty));
    // The red block has no green, so fading it over the background leaves the background's green
    // times (1 - opacity). A tinted skin would give another value. The tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(qGreen(shown), qGreen(empty) * (1 - rig.view.OnionOpacity()), 1) << "a plain fade, no tint";

    // The timeline drives the view's onion settings.
    TimelineWidget timeline;
    // The timeline gets both the document and the view, since its ghost settings are passed on to
    // the view.
    timeline.AttachDocument(&rig.doc, &rig.view);
    timeline.SetGhostOpacity(0.8);
    EXPECT_EQ(rig.view.OnionOpacity(), 0.8);
    timeline.SetGhostRange(3, 2);
    EXPECT_EQ(rig.view.OnionBefore(), 3);
    EXPECT_EQ(rig.view.OnionAfter(), 2);
    timeline.SetGhostEnabled(false);
    EXPECT_FALSE(rig.view.IsOnionEnabled());
    EXPECT_EQ(rig.Shot().pixel(probe), empty);

    // Values out of range are bounded and not refused: negative counts become 0 and an opacity of
    // 3 becomes 1.
    rig.view.SetOnionRange(-2, -1);
    rig.view.SetOnionOpacity(3);
    EXPECT_EQ(rig.view.OnionBefore(), 0);
    EXPECT_EQ(rig.view.OnionAfter(), 0);
    EXPECT_EQ(rig.view.OnionOpacity(), 1.0);
}

} // namespace hx::paint

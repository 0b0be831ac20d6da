/*
 * Drives the view with wheel, keys and simulated touches and checks where it ends up and at what
 * scale. The fixture sends two-finger gestures through the viewport and stamps them with a clock
 * of its own, so speed and rest do not depend on the machine. Touch helpers process no events,
 * which lets a test read the view before a glide has started; waiting then lets the timers run. A
 * gesture must go in the order down, move, lift, because it is recognised from the distance
 * travelled since the fingers came down.
 */
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/CanvasFixture.h"

#include <QTouchEvent>

#include <cmath>

class CanvasNavigation : public test::CanvasFixture
{
protected:
    CanvasNavigation() { canvas.viewport()->installEventFilter(&m_clock); }

    // Panning moves the scene rectangle, so its centre is the scene point in the middle of the
    // view.
    QPointF ViewCenter() const { return canvas.sceneRect().center(); }

    // Two fingers side by side. No events are processed, so no timer fires in between.
    void PutFingersDown(const QPoint& center) { Fingers(&QTest::QTouchEventWidgetSequence::press, center, 40); }
    // A changed midpoint makes a pan and a changed distance makes a pinch.
    void MoveFingers(const QPoint& center, int distance = 40)
    {
        Fingers(&QTest::QTouchEventWidgetSequence::move, center, distance);
    }
    void LiftFingers(const QPoint& center, int afterMs = 0)
    {
        // Moves the clock on before the release is stamped, which looks like fingers resting on
        // the screen.
        m_clock.nowMs += afterMs;
        Fingers(&QTest::QTouchEventWidgetSequence::release, center, 40);
    }

    // Moves 30 px to the right in five steps of 6 px, then lifts after the given rest.
    void Flick(int restMs)
    {
        PutFingersDown({400, 300});
        for (int x = 406; x <= 430; x += 6)
            MoveFingers({x, 300});
        LiftFingers({430, 300}, restMs);
    }

    std::unique_ptr<QPointingDevice> m_screen{QTest::createTouchDevice()};

private:
    /// Stamps the touch events 10 ms apart, however slow the machine.
    struct Clock : QObject {
        quint64 nowMs = 1000;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Not the override, which detaches the points and so loses their grab.
            if (auto* touch = dynamic_cast<QTouchEvent*>(event))
                touch->QInputEvent::setTimestamp(nowMs += 10);
            // Lets the event go on to the canvas; the filter changes nothing but the time.
            return false;
        }
    };

    using Step = QTest::QTouchEventWidgetSequence& (QTest::QTouchEventWidgetSequence::*)(int, const QPoint&, QWidget*);
    void Fingers(Step step, const QPoint& center, int distance)
    {
        // Without automatic commit both points go out in one event. Sent one by one, they would
        // look like a single finger at a time.
        auto sequence = QTest::touchEvent(&canvas, m_screen.get(), false);
        (sequence.*step)(0, center - QPoint(distance / 2, 0), canvas.viewport());
        (sequence.*step)(1, center + QPoint(distance / 2, 0), canvas.viewport());
        sequence.commit(false);
    }

    Clock m_clock;
};

TEST_F(CanvasNavigation, ABurstOfWheelEventsIsOneZoomAboutThePointer)
{
    const QSignalSpy zoomed(&canvas, &Canvas::viewScaleChanged);
    for (int notch = 0; notch < 3; ++notch)
        mouse.Wheel({100, 500}, 120);
    // The zoom comes some time after the wheel events, and the first change of scale must already
    // hold all three notches.
    ASSERT_TRUE(test::WaitUntil([&] { return zoomed.count() > 0; }));

    // Three notches of 120 make 360, at 0.002 each an exponent of 0.72, or a scale of about 2.05.
    EXPECT_NEAR(canvas.ViewScale(), std::exp(0.72), 1e-4);
    // At the start scene and view coordinates agree, so the scene point under the pointer must
    // still map to 100, 500, give or take rounding to whole pixels.
    EXPECT_LE((canvas.mapFromScene(100, 500) - QPoint(100, 500)).manhattanLength(), 2);
}

TEST_F(CanvasNavigation, ZoomStaysWithinItsLimitsAndSetsTheLevelOfDetail)
{
    // Scale is held between 0.001 and 30. The first level of detail reaches down to 0.1 inclusive,
    // 0.0999 already has the second, and a factor that is not a number leaves the scale alone.
    const struct {
        float factor;
        float scale;
        int level;
    } cases[] = {
        {100, 30, 1}, {0.1f, 0.1f, 1}, {0.0999f, 0.0999f, 2}, {0.02f, 0.02f, 2}, {0.0001f, 0.001f, 3}, {NAN, 1, 1},
    };
    for (const auto& [factor, scale, level] : cases) {
        // The factor multiplies the current scale, so each row has to start from 1.
        canvas.resetTransform();
        canvas.ZoomCentered(factor);
        EXPECT_EQ(canvas.ViewScale(), scale) << factor;
        EXPECT_EQ(canvas.GetLODLevel(), level) << factor;
        EXPECT_EQ(ViewCenter(), QPointF(400, 300)) << factor;
    }
}

TEST_F(CanvasNavigation, DragZoomDependsOnTheWholeDragOnly)
{
    canvas.BeginZoomAnchor({200, 100});
    canvas.ZoomAnchoredDiff({200, 100}, 900);
    canvas.ZoomAnchoredDiff({200, 100}, 100);
    // The distance counts from the anchor at 0.01 per unit, so 100 gives e whatever came before.
    // The detour to 900 would exceed the largest scale, and that clamp must not stick.
    EXPECT_NEAR(canvas.ViewScale(), std::exp(1.0), 1e-4);
    EXPECT_LE((canvas.mapFromScene(200, 100) - QPoint(200, 100)).manhattanLength(), 2);
}

TEST_F(CanvasNavigation, SpaceFramesTheSelectionAndReturns)
{
    ProbeState::Enter(canvas, stateids::IDLE);
    const QRect home = canvas.GetViewportSceneRect();
    // With no items on the board this must neither move the view nor store one to return to, or
    // the later press would return instead of framing.
    canvas.OnFrameSelectedItems();
    Select({AddBox({1000, 1000, 192, 100})});
    // Neither a press with Shift nor one while UI actions are disabled may frame the selection.
    QTest::keyClick(&canvas, Qt::Key_Space, Qt::ShiftModifier);
    canvas.SetUIActionsDisabled(true);
    QTest::keyClick(&canvas, Qt::Key_Space);
    canvas.SetUIActionsDisabled(false);
    EXPECT_EQ(canvas.GetViewportSceneRect(), home);

    QTest::keyClick(&canvas, Qt::Key_Space);
    // The view keeps its proportions, so 200 by 150 units around the box's centre at 1096, 1050
    // leave 4 units free at the left and right.
    EXPECT_EQ(canvas.GetViewportSceneRect(), QRect(996, 975, 200, 150));

    // A view to return to is already stored, and framing again must not replace it with the framed
    // one.
    canvas.FrameItemsAndStoreTempBookmark(canvas.GetCanvasItems(true), {50, 50, 50, 50});
    QTest::keyClick(&canvas, Qt::Key_Space);
    EXPECT_EQ(canvas.GetViewportSceneRect(), home);
    EXPECT_FALSE(canvas.IsTempBookmarkStored());

    // A view of a board that was cleared or opened again is nothing to return to.
    QTest::keyClick(&canvas, Qt::Key_Space);
    // Checked first, so that its absence after loading is due to the load.
    ASSERT_TRUE(canvas.IsTempBookmarkStored());
    Load(canvas.Serialize(false, false));
    EXPECT_FALSE(canvas.IsTempBookmarkStored());
}

TEST_F(CanvasNavigation, FramingKeepsTheItemsOutOfTheStripTheWindowBarsCover)
{
    canvas.SetWindowTitleBarOffset(150);
    Select({AddBox({1000, 1000, 192, 100})});
    canvas.OnFrameSelectedItems();
    const QRect onScreen = canvas.mapFromScene(QRectF(1000, 1000, 192, 100)).boundingRect();
    EXPECT_GE(onScreen.top(), 150);
    EXPECT_LE(onScreen.bottom(), 600);
    // The free part of the view runs from 150 to 600, with its middle at 375 instead of 300.
    EXPECT_NEAR(onScreen.center().y(), 375, 2);
    EXPECT_NEAR(onScreen.center().x(), 400, 2);
}

TEST_F(CanvasNavigation, TwoFingersPanOnceTheyHaveTravelledAndAFlickGlides)
{
    // The first 12 px decide the gesture; the other 18 count sixfold.
    Flick(0);
    // Fingers going right bring the centre to the left by 18 times 6, or 108. It is read before
    // any timer could add a glide.
    EXPECT_EQ(ViewCenter(), QPointF(400 - 108, 300));

    mouse.Wheel(ViewCenter(), 120);
    // Reaching below zero takes 292 units more than the fingers gave, which the glide alone can
    // supply. The wheel turned meanwhile must not have zoomed.
    ASSERT_TRUE(test::WaitUntil([&] { return ViewCenter().x() < 0; }));
    EXPECT_EQ(canvas.ViewScale(), 1.0f);
    // The glide ends by itself, and the wheel works again.
    EXPECT_TRUE(test::WaitUntil([&] {
        // Turned again on every try, since notches that arrive during the glide are dropped.
        mouse.Wheel(ViewCenter(), 120);
        return canvas.ViewScale() > 1;
    }));
}

TEST_F(CanvasNavigation, FingersThatRestBeforeLiftingDoNotGlide)
{
    SetPreference(Settings::Categories::INPUT, Settings::Input::TRACKPAD_INVERT_PAN, true);
    // A rest of 100 ms before lifting leaves no speed to glide with.
    Flick(100);
    mouse.Wheel(ViewCenter(), 120);
    ASSERT_TRUE(test::WaitUntil([&] { return canvas.ViewScale() > 1; }));
    // The preference turns the direction round, hence plus 108. A zoom at the centre keeps the
    // centre in place, so a glide would show as drift.
    EXPECT_NEAR(ViewCenter().x(), 400 + 108, 1);
}

TEST_F(CanvasNavigation, APinchZoomsFromWhereItWasRecognisedUnlessTheStateForbidsIt)
{
    ProbeState& state = ProbeState::Enter(canvas, "probe");
    state.SetFlag(CanvasStateFlag::BlocksPan);
    Flick(0);
    // The same flick that pans elsewhere must leave the view alone in a state that blocks panning.
    EXPECT_EQ(ViewCenter(), QPointF(400, 300));

    PutFingersDown({400, 300});
    MoveFingers({400, 300}, 100);
    // Spreading from 40 to 100 is what gets the pinch recognised, and 100 becomes the distance
    // that later ones are divided by: 110 gives 1.1.
    EXPECT_EQ(canvas.ViewScale(), 1.0f);
    MoveFingers({400, 300}, 110);
    EXPECT_NEAR(canvas.ViewScale(), 1.1, 1e-4);
    // A quick spread zooms by its ratio: the ratio less one, taken as a logarithm, overshot to e for a doubling.
    MoveFingers({400, 300}, 220);
    EXPECT_NEAR(canvas.ViewScale(), 2.2, 1e-4);

    // Set in the middle of the gesture, the flag must stop it at once; a distance of 300 would
    // otherwise give 3.
    state.SetFlag(CanvasStateFlag::BlocksZoom);
    MoveFingers({400, 300}, 300);
    EXPECT_NEAR(canvas.ViewScale(), 2.2, 1e-4);
}

// A finger lifted from a pan and put down elsewhere once moved the view by six times the leap of the midpoint.
TEST_F(CanvasNavigation, AFingerPutDownAgainDoesNotMakeTheViewLeap)
{
    PutFingersDown({400, 300});
    for (int x = 406; x <= 430; x += 6)
        MoveFingers({x, 300});
    const QPointF before = ViewCenter();
    // The pan has to be under way, or the gesture would have had nothing to leap from.
    ASSERT_NE(before, QPointF(400, 300));

    auto lift = QTest::touchEvent(&canvas, m_screen.get(), false);
    lift.stationary(0).release(1, {450, 300}, canvas.viewport());
    lift.commit(false);
    auto putBack = QTest::touchEvent(&canvas, m_screen.get(), false);
    // The midpoint goes from 430, 300 to 530, 400 without any finger having travelled there.
    putBack.stationary(0).press(1, {650, 500}, canvas.viewport());
    putBack.commit(false);
    auto nudge = QTest::touchEvent(&canvas, m_screen.get(), false);
    // Both fingers move by 2 px, less than the 12 px that start a pan, so the view must stay
    // exactly where it was.
    nudge.move(0, {412, 302}, canvas.viewport()).move(1, {652, 502}, canvas.viewport());
    nudge.commit(false);
    EXPECT_EQ(ViewCenter(), before);
}

// A third finger put down during a pan, and one of the first two lifted, once moved the view by six times the leap from
// the first pair's midpoint to that of the two fingers left.
TEST_F(CanvasNavigation, AFingerMoreOrLessDoesNotMakeTheViewLeap)
{
    PutFingersDown({400, 300});
    for (int x = 406; x <= 430; x += 6)
        MoveFingers({x, 300});
    const QPointF before = ViewCenter();
    ASSERT_NE(before, QPointF(400, 300));

    auto third = QTest::touchEvent(&canvas, m_screen.get(), false);
    third.stationary(0).stationary(1).press(2, {650, 500}, canvas.viewport());
    third.commit(false);
    auto lift = QTest::touchEvent(&canvas, m_screen.get(), false);
    // Lifting the first finger leaves the pair at 450, 300 and 650, 500, whose midpoint lies 120
    // px right of and 100 px below the old one.
    lift.release(0, {410, 300}, canvas.viewport()).stationary(1).stationary(2);
    lift.commit(false);
    auto nudge = QTest::touchEvent(&canvas, m_screen.get(), false);
    nudge.move(1, {452, 302}, canvas.viewport()).move(2, {652, 502}, canvas.viewport());
    nudge.commit(false);
    EXPECT_EQ(ViewCenter(), before);
}

TEST_F(CanvasNavigation, ADoubleClickDoesWhatThePreferenceSays)
{
    using boardtypes::EDoubleClickAction;
    // The second press of a double click counts as a press of its own when it stands for the right
    // button. The framing row is last because it leaves a stored view behind, which the other rows
    // expect not to find.
    const struct {
        EDoubleClickAction action;
        int presses;
        bool frames;
    } cases[] = {
        {EDoubleClickAction::None, 1, false},
        {EDoubleClickAction::RightMouseButton, 2, false},
        {EDoubleClickAction::FocusOnItem, 1, true},
    };
    ProbeState::Enter(canvas, "probe");
    AddBox();
    for (const auto& [action, presses, frames] : cases) {
        SetPreference(Settings::Categories::INPUT, Settings::Input::DOUBLE_CLICK_ACTION, int(action));
        // Made anew for each row, so that the presses of earlier rows are not counted.
        const QSignalSpy clicked(&canvas, &Canvas::canvasClicked);
        mouse.DoubleClick({50, 50});
        EXPECT_EQ(clicked.count(), presses) << int(action);
        EXPECT_EQ(canvas.IsTempBookmarkStored(), frames) << int(action);
    }
}

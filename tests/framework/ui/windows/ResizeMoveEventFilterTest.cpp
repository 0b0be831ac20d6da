/*
 * Drives a ResizeMoveEventFilter on a frameless window with simulated pointer input, and reads the
 * outcome from the window's geometry, its cursor and the filter's signals. Each test gets a new
 * window at kStart. MoveTo() places the pointer and reports the move, and Send() then presses,
 * releases or double-clicks wherever the pointer stands, so the place has to be set before the
 * button. A drag is a press followed by moves.
 */
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr QRect kStart(100, 100, 400, 300);

class ResizeMove : public testing::Test
{
protected:
    ResizeMove()
    {
        window.installEventFilter(&filter);
        window.setGeometry(kStart);
        window.show();
        test::FlushEvents();
    }

    /// `point` is relative to where the window started.
    void MoveTo(QPoint point)
    {
        // Points stay tied to kStart after the window has moved, while the event's local position
        // follows the window: with the left edge dragged to x = 400, `{305, 316}` is (405, 416) on
        // the screen and (5, 316) in the window.
        QCursor::setPos(kStart.topLeft() + point);
        test::FlushEvents();
        // The offscreen platform has no pointer grab, so it reports no moves outside the window.
        QMouseEvent move(QEvent::MouseMove, window.mapFromGlobal(QCursor::pos()), QCursor::pos(), Qt::NoButton,
                         QGuiApplication::mouseButtons(), Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }

    void Send(QTest::MouseAction action, Qt::MouseButton button)
    {
        // Sent through the native window, so that QGuiApplication::mouseButtons() changes too:
        // MoveTo() reads it to report the button as held.
        QTest::mouseEvent(action, window.windowHandle(), button, {}, window.mapFromGlobal(QCursor::pos()));
    }

    QWidget window{nullptr, Qt::FramelessWindowHint};
    ResizeMoveEventFilter filter{&window};
};

TEST_F(ResizeMove, GripsShowTheirCursorWithCornersFirst)
{
    // The pairs at 7 and 8, and at 292 and 291, pin the grips' depth at 8 pixels: 0 to 7 on the
    // left, 292 to 299 at the bottom of the 300 high window.
    const std::pair<QPoint, Qt::CursorShape> cases[] = {
        {{4, 4}, Qt::SizeFDiagCursor},     {{396, 4}, Qt::SizeBDiagCursor}, {{4, 296}, Qt::SizeBDiagCursor},
        {{396, 296}, Qt::SizeFDiagCursor}, {{7, 100}, Qt::SizeHorCursor},   {{8, 100}, Qt::ArrowCursor},
        {{200, 292}, Qt::SizeVerCursor},   {{200, 291}, Qt::ArrowCursor},
    };
    for (const auto& [point, shape] : cases) {
        MoveTo(point);
        EXPECT_EQ(window.cursor().shape(), shape) << point.x() << ',' << point.y();
    }
}

TEST_F(ResizeMove, AGripResizesDownToTheLimitsWithoutPushingTheWindow)
{
    const QSignalSpy finished(&filter, &ResizeMoveEventFilter::ResizeFinished);
    MoveTo({4, 296});
    Send(QTest::MousePress, Qt::LeftButton);

    MoveTo({304, 316});
    EXPECT_EQ(window.geometry(), QRect(400, 100, 100, 320));
    MoveTo({305, 316});
    // The right edge stays at 500, so a left edge at 401 would leave a width of 99. Left edge and
    // width return to their starting values instead, while the height still follows the pointer.
    EXPECT_EQ(window.geometry(), QRect(100, 100, 400, 320));
    window.setMinimumWidth(350);
    MoveTo({204, 316});
    // The pointer asks for a width of 200; the minimum of 350 stops the left edge at 500 - 350 =
    // 150.
    EXPECT_EQ(window.geometry(), QRect(150, 100, 350, 320));

    Send(QTest::MouseRelease, Qt::LeftButton);
    MoveTo({50, 200});
    EXPECT_EQ(window.geometry(), QRect(150, 100, 350, 320));
    EXPECT_EQ(finished.size(), 1);
}

// A click on a grip started the window manager's resize at the press; the manager, which missed the release, went on
// resizing until the next click, and the next drag anywhere resized the window.
TEST_F(ResizeMove, AClickOnAGripStartsNoResize)
{
    const QSignalSpy started(&filter, &ResizeMoveEventFilter::ResizeStarted);
    MoveTo({396, 296});
    Send(QTest::MousePress, Qt::LeftButton);
    Send(QTest::MouseRelease, Qt::LeftButton);
    MoveTo({200, 150});
    EXPECT_EQ(started.size(), 0);
    EXPECT_EQ(window.geometry(), kStart);

    // A drag from the grip still resizes, from where it was pressed.
    MoveTo({396, 296});
    Send(QTest::MousePress, Qt::LeftButton);
    MoveTo({406, 306});
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(window.geometry(), QRect(100, 100, 410, 310));
    Send(QTest::MouseRelease, Qt::LeftButton);
}

TEST_F(ResizeMove, TheMoveBindingDragsOnlyPastTheThreshold)
{
    MoveTo({200, 150});
    Send(QTest::MousePress, Qt::RightButton);
    MoveTo({215, 155});
    EXPECT_EQ(window.geometry(), kStart);
    EXPECT_FALSE(filter.WasWindowJustDragged());

    MoveTo({216, 155});
    MoveTo({218, 156});
    // The offset counts from the press, (218 - 200, 156 - 150), so the distance spent on passing
    // the threshold is not lost.
    EXPECT_EQ(window.geometry(), kStart.translated(18, 6));
    EXPECT_TRUE(filter.WasWindowJustDragged());

    Send(QTest::MouseRelease, Qt::RightButton);
    MoveTo({300, 200});
    EXPECT_EQ(window.geometry(), kStart.translated(18, 6));
    EXPECT_FALSE(filter.WasWindowJustDragged());
}

TEST_F(ResizeMove, ADoubleClickStretchesAGripOrMaximisesNearTheTop)
{
    MoveTo({396, 150});
    Send(QTest::MouseDClick, Qt::LeftButton);
    EXPECT_EQ(window.geometry().topLeft(), kStart.topLeft());
    EXPECT_EQ(window.geometry().right(), window.screen()->availableGeometry().right());

    // 30 goes first, since the window must not be maximised yet when that row is tried.
    for (const int y : {30, 29}) {
        MoveTo({200, y});
        Send(QTest::MouseDClick, Qt::LeftButton);
        EXPECT_EQ(window.isMaximized(), y == 29);
    }
}

} // namespace

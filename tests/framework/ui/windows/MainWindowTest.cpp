/*
 * Checks the main windows from their stored state to their title bar. A restored state is tested
 * by letting one process close a window and a second run of the same test read what it left in the
 * settings. What depends on a real window manager or pointer needs the xcb platform, and on any
 * other platform such a test runs itself on a virtual display and returns. Window managers answer
 * late, so those tests wait for a geometry or state before they take the next step.
 */
#include "framework/ui/windows/AlwaysOnTopButton.h"
#include "framework/ui/windows/ModernMainWindow.h"
#include "framework/ui/windows/WindowButtons.h"
#include "framework/ui/windows/WindowTitleBar.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include <ios>

namespace {

using hx::ui::components::WindowButtons;

// Allows for an opacity rounded to one of 255 levels, since 1/255 is about 0.0039, and is still
// far smaller than the 0.05 of the faintest step.
constexpr double kOpacityTolerance = 0.005;

TEST(BaseWindow, ANewProcessRestoresItsStateButNeverFullScreen)
{
    const QRect geometry(120, 90, 500, 320);
    BaseWindow window(nullptr);
    // The second process comes here first and checks what the code below stored. The size is the
    // one from before full screen, and the position is not compared.
    if (test::IsSecondProcess()) {
        window.RestoreWindowStateFromSettings();
        EXPECT_EQ(window.size(), geometry.size());
        EXPECT_TRUE(window.IsFrameless());
        EXPECT_TRUE(window.IsAlwaysOnTop());
        EXPECT_FALSE(window.IsFullScreen());
        EXPECT_NEAR(window.windowOpacity(), 0.8, kOpacityTolerance);
        // Going from 0.8 to 0.7 shows that the step was restored along with the opacity, not just
        // the look of the window.
        window.DecreaseWindowOpacity();
        EXPECT_NEAR(window.windowOpacity(), 0.7, kOpacityTolerance);
        return;
    }
    window.setGeometry(geometry);
    window.show();
    window.SetFrameless(true);
    window.SetAlwaysOnTop(true);
    // Qt hides a widget when its window flags change, so both setters above have to show the
    // window again.
    EXPECT_TRUE(window.isVisible());
    // Two steps down from 1.0 give the 0.8 that the second process expects.
    window.DecreaseWindowOpacity();
    window.DecreaseWindowOpacity();
    window.SetFullScreen(true);
    window.close();
    EXPECT_TRUE(test::RunSecondProcess());
}

TEST(BaseWindow, ARestoredWindowStaysWithinItsScreen)
{
    // State left by another test would otherwise decide the geometry.
    QSettings().clear();
    BaseWindow window(nullptr);
    const QRect available = window.screen()->availableGeometry();
    // The first window is twice the screen's size and shrinks to it. The second has just its first
    // 100 by 100 pixels on the screen and is pushed back until it ends in the corner; QRect counts
    // its last pixel as inside, so a width of 300 starts 299 before the right edge. The third fits
    // and must not move.
    const struct {
        QRect geometry;
        QRect expected;
    } cases[] = {
        {QRect(available.topLeft(), available.size() * 2), available},
        {QRect(available.bottomRight() - QPoint(99, 99), QSize(300, 200)),
         QRect(available.bottomRight() - QPoint(299, 199), QSize(300, 200))},
        {QRect(available.topLeft() + QPoint(10, 20), QSize(300, 200)),
         QRect(available.topLeft() + QPoint(10, 20), QSize(300, 200))},
    };
    for (const auto& [geometry, expected] : cases) {
        window.setGeometry(geometry);
        window.RestoreWindowStateFromSettings();
        EXPECT_EQ(window.geometry(), expected) << testing::PrintToString(geometry);
    }

    // Also when its minimum is larger than the screen.
    window.setMinimumSize(available.size() + QSize(200, 100));
    window.RestoreWindowStateFromSettings();
    EXPECT_EQ(window.geometry(), available);
}

TEST(BaseWindow, AFramelessWindowFollowsARealPointerAndComesBackWhereItWasLeft)
{
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    // The goal of both drags: the window starts 100 to the left of and 60 above `moved`, is
    // dragged there, and is then widened by 90 to `resized`.
    const QRect moved(330, 220, 500, 360);
    const QRect resized = moved.adjusted(0, 0, 90, 0);
    BaseWindow window(nullptr);
    if (test::IsSecondProcess()) {
        window.RestoreWindowStateFromSettings();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
        // The window manager may place the window after it is first shown, so the geometry is
        // waited for.
        EXPECT_TRUE(test::WaitUntil([&] { return window.geometry() == resized; }))
            << testing::PrintToString(window.geometry());
        EXPECT_NEAR(window.windowOpacity(), 0.8, kOpacityTolerance);
        return;
    }

    window.SetFrameless(true);
    window.setGeometry(moved.translated(-100, -60));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
    // The drag below starts from the window's geometry, which has to be settled by then.
    ASSERT_TRUE(test::WaitUntil([&] { return window.geometry() == moved.translated(-100, -60); }));

    // Anywhere in a frameless window the right button drags it.
    const QPoint middle = window.geometry().center();
    // Button 3 is the right one and button 1, used below, the left.
    test::DragRealPointer(middle, middle + QPoint(100, 60), 3);
    EXPECT_TRUE(test::WaitUntil([&] { return window.geometry() == moved; }))
        << testing::PrintToString(window.geometry());

    // Two pixels inside the window still count as its edge, so the left button resizes there
    // instead of moving.
    const QPoint rightEdge(moved.right() - 2, moved.center().y());
    test::DragRealPointer(rightEdge, rightEdge + QPoint(90, 0), 1);
    EXPECT_TRUE(test::WaitUntil([&] { return window.geometry() == resized; }))
        << testing::PrintToString(window.geometry());

    window.DecreaseWindowOpacity();
    window.DecreaseWindowOpacity();
    window.close();
    EXPECT_TRUE(test::RunSecondProcess());
}

TEST(BaseWindow, OpacityStepsStopAtBothEndsWhateverWasStored)
{
    // Among them a hand-edited word, which reads as step 0 unless it is refused.
    for (const QVariant& stored : {QVariant(-7), QVariant(11), QVariant(1'000'000), QVariant("half")}) {
        QSettings().setValue("BaseWindow/opacityIndex", stored);
        BaseWindow window(nullptr);
        window.RestoreWindowStateFromSettings();
        // Each stored value has to be read as fully opaque. The step up then changes nothing, and
        // the step down gives 0.9; had a value been read as the faintest step, the result would be
        // far lower.
        window.IncreaseWindowOpacity();
        window.DecreaseWindowOpacity();
        EXPECT_NEAR(window.windowOpacity(), 0.9, kOpacityTolerance) << stored.toString().toStdString();

        // Nine steps of a tenth from 0.9 would already reach zero, so twelve show that the opacity
        // stops at 0.05. Twelve steps up likewise have to stop at exactly 1.0.
        for (int i = 0; i < 12; ++i)
            window.DecreaseWindowOpacity();
        EXPECT_NEAR(window.windowOpacity(), 0.05, kOpacityTolerance);
        for (int i = 0; i < 12; ++i)
            window.IncreaseWindowOpacity();
        EXPECT_EQ(window.windowOpacity(), 1.0);
    }
}

// A hand-edited opacity of 0.0001 left the window wholly transparent, where the user could not find it.
TEST(BaseWindow, AStoredOpacityIsNoFainterThanTheFaintestStep)
{
    // A value below the faintest step is raised to it, one in range is kept, and zero is read as
    // fully opaque.
    for (const auto& [stored, read] : {std::pair(0.0001, 0.05), std::pair(0.3, 0.3), std::pair(0.0, 1.0)}) {
        QSettings().setValue("BaseWindow/opacity", stored);
        BaseWindow window(nullptr);
        window.RestoreWindowStateFromSettings();
        EXPECT_NEAR(window.windowOpacity(), read, kOpacityTolerance) << stored;
    }
}

TEST(BaseWindow, StaysMaximisedThroughFramelessModeAndFullScreen)
{
    BaseWindow window(nullptr);
    window.showMaximized();
    window.SetFrameless(true);
    EXPECT_TRUE(window.menuBar()->isHidden());
    // Twice, so the window goes into full screen and comes back, and has to be maximised as
    // before.
    window.ToggleFullScreen();
    window.ToggleFullScreen();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(window.isFullScreen());
}

TEST(ModernMainWindow, LeavingFramelessModeBringsBackOnlyItsOwnKindOfFrame)
{
    for (const auto style : {ModernMainWindow::Custom, ModernMainWindow::Native}) {
        ModernMainWindow window(nullptr, nullptr, style, true);
        window.show();
        // Into frameless mode and out again. The custom style draws its own frame, so it keeps
        // Qt's frameless flag and gets its title bar back; the native style must end with neither.
        window.ToggleFrameless();
        window.ToggleFrameless();
        const bool custom = style == ModernMainWindow::Custom;
        EXPECT_EQ(window.TitleBar() != nullptr, custom);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), custom);
    }
}

TEST(ModernMainWindow, AMaximisedWindowPutOnTopStillRestoresToItsOwnSize)
{
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    const QRect normal(200, 150, 600, 400);
    ModernMainWindow window(nullptr, nullptr, ModernMainWindow::Custom, false);
    window.setGeometry(normal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
    ASSERT_TRUE(test::WaitUntil([&] { return window.geometry() == normal; }));

    window.ToggleMaximized();
    // The maximised state can be reported before the window has grown, so the width is checked
    // too.
    ASSERT_TRUE(test::WaitUntil([&] { return window.isMaximized() && window.width() > normal.width(); }));
    // Changing this flag while maximised must not make the maximised size the one to restore to.
    window.SetAlwaysOnTop(true);
    ASSERT_TRUE(test::WaitUntil([&] { return window.isMaximized() && window.width() > normal.width(); }));
    window.ToggleMaximized();
    EXPECT_TRUE(test::WaitUntil([&] { return !window.isMaximized() && window.geometry() == normal; }))
        << testing::PrintToString(window.geometry());
}

TEST(ModernMainWindow, ItsToolWindowsStayInFrontOfItWhenItIsPutOnTop)
{
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    ModernMainWindow window(nullptr, nullptr, ModernMainWindow::Custom, false);
    window.setGeometry(100, 100, 700, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
    QWidget tool(&window, Qt::Tool);
    tool.setGeometry(300, 200, 200, 150);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool, test::kDefaultTimeoutMs));

    // The window manager's stacking order, bottom first.
    QByteArray stacking;
    const auto toolIsInFront = [&] {
        // The window numbers follow the "#" in xprop's line, in hexadecimal. Without a "#" the
        // list is empty and both searches fail.
        stacking = test::RunProcess("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).output.split('#').value(1);
        const auto position = [&](const QWidget& widget) {
            return stacking.indexOf(QByteArray::number(qulonglong(widget.windowHandle()->winId()), 16));
        };
        // A later place in the text is further in front. An absent window gives -1, so the first
        // condition also rules out a tool window that is not listed.
        return position(window) >= 0 && position(tool) > position(window);
    };
    // Put on top and back a few times: a window manager that is behind drops the tool window only now and then.
    for (const bool onTop : {true, false, true, false, true, false}) {
        // The window may be shown anew by this call, so it has to be exposed before it is raised.
        window.SetAlwaysOnTop(onTop);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kDefaultTimeoutMs));
        window.raise();
        window.activateWindow();
        // A tool window that the window manager no longer manages is missing from the stacking order altogether.
        EXPECT_TRUE(test::WaitUntil(toolIsInFront))
            << onTop << " stacking" << stacking.toStdString() << " window " << std::hex
            << window.windowHandle()->winId() << " tool " << tool.windowHandle()->winId();
    }
}

class CustomChrome : public testing::Test
{
protected:
    CustomChrome()
    {
        window.setWindowTitle("Title");
        window.setGeometry(0, 0, 700, 400);
        window.show();
        test::FlushEvents();
    }

    ModernMainWindow window{nullptr, nullptr, ModernMainWindow::Custom, true};
    // Refers to the bar that the window made on construction, so `window` has to stay declared
    // first. Tests go on using it after frameless mode, so the window has to keep the same bar
    // object throughout.
    hx::ui::components::WindowTitleBar& bar = *window.TitleBar();
};

TEST_F(CustomChrome, TheTitleBarFollowsThePointerAlsoAfterFramelessMode)
{
    int offset = -1;
    QObject::connect(&window, &ModernMainWindow::TitleBarOffsetChanged, [&](int changed) { offset = changed; });
    // Moves the pointer to a height in the window and waits until the last reported offset and the
    // bar's place agree. The shown bar starts at y = 1, so its bottom() equals its height; hidden,
    // its bottom() is 0, just above the content.
    const auto slidesTo = [&](int pointerY, int expected) {
        QCursor::setPos(window.mapToGlobal(QPoint(300, pointerY)));
        return test::WaitUntil([&] { return offset == expected && bar.geometry().bottom() == expected; });
    };
    window.activateWindow();
    window.SetTitleBarAutoHideEnabled(true);
    // A pointer at 100 still brings the bar out, and one at 101 sends it away.
    EXPECT_TRUE(slidesTo(100, bar.height()));
    EXPECT_TRUE(slidesTo(101, 0));
    EXPECT_TRUE(slidesTo(10, bar.height()));

    window.SetFrameless(true);
    // In frameless mode the bar stays hidden even with the pointer near the top.
    EXPECT_TRUE(slidesTo(10, 0));
    window.SetFrameless(false);
    EXPECT_TRUE(slidesTo(10, bar.height()));

    // Starts to hide the bar and at once turns hiding off: the bar has to be in its place
    // immediately, without a wait for the animation. Its place is one pixel in from the window's
    // left and top.
    window.AnimateTitleBarVisibility(false);
    window.SetTitleBarAutoHideEnabled(false);
    EXPECT_EQ(bar.pos(), QPoint(1, 1));
}

TEST_F(CustomChrome, OnlyThePassivePartsOfTheBarDragAndMaximise)
{
    const QWidget* passive = bar.AddHeaderWidget(new QLabel("Header"));
    const QWidget* excluded = bar.AddLeftWidget(new QLabel("Menu"));
    // The new widgets need their layout before their centres can be computed.
    test::FlushEvents();
    const auto centre = [&](const QWidget* part) { return part->mapTo(&bar, part->rect().center()); };
    EXPECT_TRUE(bar.IsInDragRegion(centre(passive)));
    EXPECT_FALSE(bar.IsInDragRegion(centre(excluded)));
    EXPECT_FALSE(bar.IsInDragRegion(centre(bar.GetWindowButtons())));

    QCursor::setPos(bar.mapToGlobal(centre(passive)));
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, centre(passive));
    EXPECT_TRUE(window.isMaximized());

    window.SetFullScreen(true);
    EXPECT_FALSE(bar.GetWindowButtons()->isVisible());
    // In full screen a click on a passive part of the bar leaves that mode, which also brings the
    // window buttons back.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, centre(passive));
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(bar.GetWindowButtons()->isVisible());
}

TEST_F(CustomChrome, ButtonsActOnTheWindowInEitherManner)
{
    const auto button = [&](const char* name) { return bar.findChild<QAbstractButton*>(name); };
    auto* pin = bar.findChild<hx::ui::widgets::AlwaysOnTopButton*>();
    // The button and the window have to agree in both directions: a click changes the window, and
    // a change of the window by other means changes the button.
    pin->click();
    EXPECT_TRUE(window.IsAlwaysOnTop());
    EXPECT_TRUE(pin->isChecked());
    window.SetAlwaysOnTop(false);
    EXPECT_FALSE(pin->isChecked());
    // Without a main window around it the button has nothing to put on top, so a click must not
    // leave it checked.
    hx::ui::widgets::AlwaysOnTopButton orphan;
    orphan.click();
    EXPECT_FALSE(orphan.isChecked());

    button("maximizeButton")->click();
    EXPECT_TRUE(window.isMaximized());

    // Hidden before the change of style, so the maximise button of the other style has to stay
    // hidden as well.
    bar.GetWindowButtons()->SetMaximizeButtonVisible(false);
    WindowButtons::SetUseWindowsStyleButtons();
    EXPECT_FALSE(button("closeButton")->isVisible());
    EXPECT_FALSE(button("maximizeButtonWindows")->isVisible());
    EXPECT_TRUE(button("closeButtonWindows")->isVisible());
    button("closeButtonWindows")->click();
    EXPECT_FALSE(window.isVisible());
    // The style is set through static calls and would outlast this test. The checks above do not
    // end the test on failure, so this line is reached.
    WindowButtons::SetUseMacOSStyleButtons();
}

TEST_F(CustomChrome, ANewCentralWidgetReplacesTheContentAndKeepsTheChrome)
{
    // The QPointer turns null when the widget is deleted, which shows below that the replaced
    // content was destroyed.
    const QPointer first = new QWidget;
    auto* second = new QWidget;
    // Setting `second` again must not treat it as replaced content and delete it.
    for (QWidget* content : {first.data(), second, second})
        window.setCentralWidget(content);
    test::FlushEvents();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->parentWidget(), window.ClientWidget());
    // The window of 700 by 400 less one pixel on each side. The title bar takes nothing off the
    // content's height.
    EXPECT_EQ(second->size(), QSize(698, 398));
}

} // namespace

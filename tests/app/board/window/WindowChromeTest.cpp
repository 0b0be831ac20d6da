/*
 * Drives a whole board window and reads back what its user would see of the frame, the focus and
 * the viewport. The settings test writes preferences and reads the window's getters, the
 * preferences test follows activation from the window to the editor and back, and the last two
 * tests open a first board with an OpenGL viewport asked for. Those two split on whether the
 * platform's windows can host such a viewport, so on a given platform one of them skips. Both must
 * set the viewport override before the project opens and take it back afterwards, as it is not
 * tied to the window.
 */
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "framework/input/InputManager.h"
#include "framework/platform/Viewport.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowTitleBar.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"

#include <QAction>
#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace {

using WindowChrome = test::BoardWindowFixture;
using test::SaveScreenshot;
using test::WaitUntil;

TEST_F(WindowChrome, WindowSettingsTakeEffectAtOnce)
{
    using namespace Settings::Window;
    // A row pairs a setting with a value the window does not start with and a getter that shows
    // what the window itself uses, not what the preferences store.
    const struct {
        QString key;
        QVariant value;
        std::function<QVariant(const BoardWindow&)> applied;
    } cases[] = {
        {MOVE_WINDOW_THRESHOLD, 33, [](const BoardWindow& w) { return QVariant(w.GetWindowMoveTreshold()); }},
        {RESIZE_BORDER_WIDTH, 17,
         [](const BoardWindow& w) { return QVariant(w.GetResizeMoveFilter()->GetGripSize()); }},
        {TITLE_BAR_AUTO_HIDE, true, [](const BoardWindow& w) { return QVariant(w.IsTitleBarAutoHideEnabled()); }},
    };
    for (const auto& [key, value, applied] : cases) {
        // Without this check a default equal to the test value would let the comparison below pass
        // with nothing applied.
        EXPECT_NE(applied(window), value) << key;
        SetPreference(Settings::Categories::WINDOW, key, value);
        // No events are processed between the write and this read, so a setting applied by a
        // queued call or a timer would fail.
        EXPECT_EQ(applied(window), value) << key;
    }
}

TEST_F(WindowChrome, ClosingThePreferencesGivesTheKeysBackToTheBoard)
{
    window.NewBoard();
    ASSERT_EQ(CurrentPage(), &ActiveCanvas());
    hx::input::InputManager::Get()->GetAction(actions::ACTION_PREFERENCES)->trigger();
    QWidget* editor = window.EnsureSettingsEditor();
    // The editor has to be the active window first, or the check after closing would pass without
    // activation ever having moved.
    ASSERT_TRUE(WaitUntil([&] { return editor->isVisible() && editor->isActiveWindow(); }));

    editor->close();
    // An active window is not enough for shortcuts typed on the board: the canvas must hold the
    // keyboard focus too.
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window && ActiveCanvas().hasFocus(); }));
}

// The first OpenGL widget in a window that shows already makes the platform window anew.
TEST_F(WindowChrome, OpenGLViewportOfAFirstBoardLeavesTheWindowAsItWas)
{
    // Runs where the windows can show it, as with TESSARY_TEST_PLATFORM=xcb on a display.
    if (!hx::platform::CanHostOpenGLViewport())
        GTEST_SKIP() << "The windows of this platform cannot show OpenGL.";
    // The context lives for this if statement alone, so the probe leaves no context behind for the
    // viewport to meet.
    if (QOpenGLContext context; !context.create())
        GTEST_SKIP() << "This platform draws no OpenGL.";
    hx::platform::OverridePreferredViewportKind(hx::platform::ViewportKind::OpenGL);
    // The guard runs on early returns too, so a failed ASSERT does not leave the override to later
    // tests.
    const auto restore = qScopeGuard([] { hx::platform::OverridePreferredViewportKind(std::nullopt); });
    window.SetFrameless(true);
    window.SetAlwaysOnTop(true);
    window.setGeometry(120, 90, 900, 640);
    // A window system may apply geometry late. The snapshot below must hold the settled values, or
    // the comparison at the end would blame the viewport for a move asked for here.
    ASSERT_TRUE(WaitUntil([&] { return window.geometry() == QRect(120, 90, 900, 640); }));
    // A window without a title bar gives null, which the checks count as a bar that is not shown.
    const auto* titleBar = window.TitleBar();
    const struct {
        QRect geometry;
        Qt::WindowFlags flags;
        Qt::WindowStates state;
        bool titleBarShown;
    } before{window.geometry(), window.windowFlags(), window.windowState(), titleBar && titleBar->isVisible()};

    OpenNewProject("gl");
    ASSERT_TRUE(WaitUntil([&] { return CurrentPage() == &ActiveCanvas() && ActiveCanvas().isVisible(); }));
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible() && window.isActiveWindow(); }));
    SaveScreenshot(&window, "board-with-opengl-viewport");

    const Canvas& canvas = ActiveCanvas();
    const QWidget* viewport = canvas.viewport();
    EXPECT_TRUE(qobject_cast<const QOpenGLWidget*>(viewport));
    EXPECT_TRUE(viewport->testAttribute(Qt::WA_AcceptTouchEvents));
    // The board's buttons and panels stay over the board.
    const QObjectList& layers = canvas.children();
    // Qt keeps child widgets in stacking order, lowest first, so the children before the
    // viewport's index are those it would cover.
    for (qsizetype index = 0; index < layers.indexOf(viewport); ++index) {
        const auto* below = qobject_cast<const QWidget*>(layers[index]);
        // Children that are no widgets give null and pass. The message reads through the pointer
        // on failure alone, when it cannot be null.
        EXPECT_FALSE(below && below->isVisible()) << below->metaObject()->className();
    }

    EXPECT_EQ(window.geometry(), before.geometry);
    EXPECT_EQ(window.windowFlags(), before.flags);
    EXPECT_EQ(window.windowState(), before.state);
    EXPECT_TRUE(window.IsFrameless());
    EXPECT_EQ(titleBar && titleBar->isVisible(), before.titleBarShown);
}

// An OpenGL viewport on a platform whose windows cannot show it painted nothing and brought the window down at its
// next flush.
TEST_F(WindowChrome, AnOpenGLViewportWhereTheWindowsCannotShowItIsPlain)
{
    if (hx::platform::CanHostOpenGLViewport())
        GTEST_SKIP() << "The windows of this platform show OpenGL.";
    hx::platform::OverridePreferredViewportKind(hx::platform::ViewportKind::OpenGL);
    const auto restore = qScopeGuard([] { hx::platform::OverridePreferredViewportKind(std::nullopt); });
    window.resize(900, 640);
    OpenNewProject("gl");
    ASSERT_TRUE(WaitUntil([&] { return CurrentPage() == &ActiveCanvas() && ActiveCanvas().isVisible(); }));
    EXPECT_FALSE(qobject_cast<const QOpenGLWidget*>(ActiveCanvas().viewport()));
    // Repainting paints at once, and the flush of events after it lets the window bring the result
    // to the screen, which are the two moments this test is about.
    ActiveCanvas().viewport()->repaint();
    test::FlushEvents();
    EXPECT_FALSE(ActiveCanvas().viewport()->grab().isNull());
}

} // namespace

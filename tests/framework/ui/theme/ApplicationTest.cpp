/*
 * Checks the process-wide application object: what it has set up at start, that Run() hands back
 * the event loop's exit code, and that plain widgets paint the theme's background. The tests share
 * that object and the global ThemeManager, so a colour set here stays set for whatever runs later
 * in the process.
 */
#include "framework/Application.h"

#include "framework/input/InputManager.h"
#include "framework/ui/style/CustomStyle.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace hx {

TEST(Application, StartsWithItsStyleAndInputManager)
{
    ASSERT_EQ(Application::Get(), qApp);
    EXPECT_TRUE(qobject_cast<ui::CustomStyle*>(QApplication::style()));
    EXPECT_EQ(Application::Get()->GetInputManager()->parent(), qApp);
    EXPECT_EQ(Application::Get()->GetUserPreferences(), nullptr);
    EXPECT_EQ(QImageReader::allocationLimit(), 2048);
}

TEST(Application, RunShowsTheMainWindowAndReturnsTheExitCode)
{
    QMainWindow window;
    Application::Get()->SetMainWindow(&window);
    // The timer can fire only once Run() is processing events, so it sees whether the window was
    // shown by then: 7 if so, 1 if not.
    QTimer::singleShot(0, &window, [&] { QCoreApplication::exit(window.isVisible() ? 7 : 1); });
    EXPECT_EQ(Application::Get()->Run(), 7);
}

TEST(Application, PlainWidgetsFollowTheTheme)
{
    QLabel label;
    label.resize(20, 20);
    label.show();
    EXPECT_EQ(label.grab().toImage().pixelColor(5, 5).name(), "#111111");

    ui::ThemeManager::Get()->SetColor(ui::BACKGROUND, Qt::darkBlue);
    test::FlushEvents();
    EXPECT_EQ(label.grab().toImage().pixelColor(5, 5), QColor(Qt::darkBlue));
}

} // namespace hx

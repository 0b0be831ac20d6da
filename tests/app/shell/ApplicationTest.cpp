/*
 * Checks what the application sets up for the whole process: the start-up splash, the default font
 * and palette, file-open events, decoding variables and the log filter. The tests read this state
 * through Qt's global accessors, so they see what any widget would. The application object, the
 * palette and the environment outlive a single test, and what one test changes is there for the
 * next.
 */
#include "app/TessaryApplication.h"

#include "app/shell/ProcessSetup.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>

namespace {

QList<QWidget*> VisibleSplashes()
{
    // A closed splash may still be among the top-level widgets until it is deleted, so hidden ones
    // are dropped as well as other window types.
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* w) { return w->windowType() != Qt::SplashScreen || !w->isVisible(); });
    return windows;
}

} // namespace

TEST(Application, ShowsOneCentredSplashUntilItIsClosed)
{
    TessaryApplication* application = TessaryApplication::Get();
    application->ShowStartupSplash();
    application->ShowStartupSplash();
    ASSERT_EQ(VisibleSplashes().size(), 1);
    QWidget* splash = VisibleSplashes().first();
    // rect().center() is relative to the splash, so adding pos() gives screen coordinates; a 400
    // by 300 splash at (760, 390) has its centre at (959, 539).
    EXPECT_EQ(splash->pos() + splash->rect().center(), QApplication::primaryScreen()->availableGeometry().center());
    test::SaveScreenshot(splash, "splash");

    application->CloseStartupSplash();
    application->CloseStartupSplash();
    EXPECT_TRUE(VisibleSplashes().isEmpty());
    EXPECT_EQ(application->Run(), 1) << "there is no main window";
}

// The font configuration is read on a thread of its own while start-up goes on; the interface font must still be the
// one that every widget gets.
TEST(Application, GivesEveryWidgetTheInterfaceFontWhereTheSystemHasIt)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Inter")))
        GTEST_SKIP() << "The system lacks the Inter font";
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Inter"));
    const QLabel label(QStringLiteral("Loading workspace..."));
    // QFont::family() only repeats the name asked for; QFontInfo tells which font was really
    // matched.
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Inter"));
}

// The theme's palette, applied at start and again whenever the theme changes, used to replace the application's own
// selection colours.
TEST(Application, KeepsItsOwnSelectionColoursWhateverTheThemeDoes)
{
    const auto expectOwnColours = [](const char* when) {
        const QPalette palette = QApplication::palette();
        EXPECT_EQ(palette.color(QPalette::Highlight), hx::ui::ThemeColor(hx::ui::BORDER)) << when;
        EXPECT_EQ(palette.color(QPalette::HighlightedText), hx::ui::ThemeColor(hx::ui::TEXT)) << when;
    };
    expectOwnColours("at start");
    // Emits the change without choosing another theme, which is enough to make the listeners apply
    // their palettes again.
    hx::ui::ThemeManager::Get()->EmitCurrentThemeChanged();
    expectOwnColours("after a change of theme");
}

TEST(Application, TakesARequestToOpenAFileEvenWithoutAWindow)
{
    QFileOpenEvent named(QStringLiteral("/nowhere/board.tessary"));
    // sendEvent returns what the receiver's handler returned, so true means that the application
    // took the event.
    EXPECT_TRUE(QCoreApplication::sendEvent(TessaryApplication::Get(), &named));
    QFileOpenEvent empty(QString{});
    EXPECT_FALSE(QCoreApplication::sendEvent(TessaryApplication::Get(), &empty)) << "left to Qt";
}

TEST(Application, KeepsDecodingChoicesOfTheEnvironment)
{
    qputenv("QT_DISABLE_HW_TEXTURES_CONVERSION", "");
    qputenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES", "vaapi");
    PrepareVideoDecoding();
    EXPECT_EQ(qgetenv("QT_DISABLE_HW_TEXTURES_CONVERSION"), "1");
    EXPECT_EQ(qgetenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES"), "vaapi");
}

TEST(Application, LogDropsOnlyKnownNoise)
{
    testing::internal::CaptureStderr();
    // The two messages differ in letter case: the filter matches the first, while the second must
    // reach stderr with nothing added but a newline.
    qWarning("style: QCssParser::parseHexColor: unknown colour");
    qWarning("qcssparser::parsehexcolor");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qcssparser::parsehexcolor\n");
}

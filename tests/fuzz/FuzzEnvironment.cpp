/*
 * Sets up a throwaway home and a headless environment, then builds the application inside them.
 * The environment has to come first, because Qt picks its platform plugin from QT_QPA_PLATFORM
 * when the application object is constructed. The temporary folder hangs on a file-wide pointer,
 * and an exit handler deletes that object, which removes the folder from disk.
 */
#include "tests/fuzz/FuzzEnvironment.h"

#include "app/TessaryApplication.h"
#include "app/shell/ProcessSetup.h"
#include "framework/platform/Fonts.h"
#include "tests/support/LoopbackOnlyProxies.h"
#include "tests/support/PrivateHome.h"

#include <QDir>
#include <QNetworkProxyFactory>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzzing {
namespace {

QTemporaryDir* g_root = nullptr;

void RemoveRoot()
{
    delete g_root;
}

void MakeHome()
{
    g_root = new QTemporaryDir(QDir::tempPath() + "/tessary-fuzz-XXXXXX");
    if (!g_root->isValid())
        qFatal("Cannot create the fuzzing home: %s", qPrintable(g_root->errorString()));
    std::atexit(RemoveRoot);

    const QDir root(g_root->path());
    test::PointHomeInto(root);
    qputenv("TESSARY_CREDENTIAL_STORE", "file");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "DISPLAY", "LANGUAGE"})
        qunsetenv(variable);
}

} // namespace

QApplication* CreateApplication(char* programPath)
{
    MakeHome();
    QNetworkProxyFactory::setApplicationProxyFactory(new test::LoopbackOnlyProxies);
    PrepareProcess();

    // Static because QApplication refers to argc and argv for as long as it lives, so both must
    // outlast this call.
    static int argc = 1;
    static char* argv[] = {programPath, nullptr};
    auto* application = new TessaryApplication(argc, argv);
    application->InitializeServices();
    // As in the program before its first text: the readers lay out text, and the fonts were being read meanwhile.
    hx::platform::WaitForPreparedFonts();
    // Messages about the damaged inputs would drown the fuzzer's own.
    qSetMessagePattern(QString());
    // Installed last, so start-up messages still appear; from here on only fatal ones are printed
    // before the process aborts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            fprintf(stderr, "%s\n", qPrintable(message));
            abort();
        }
    });
    return application;
}

} // namespace fuzzing

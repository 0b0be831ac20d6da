/*
 * Moves the test process into a temporary home with fixed environment settings, which child
 * processes inherit along with a marker variable that makes them keep the same folders.
 */
#include "tests/support/Sandbox.h"

#include "framework/platform/Media.h"
#include "tests/support/LoopbackOnlyProxies.h"
#include "tests/support/PrivateHome.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxyFactory>

namespace test {

// The path is made absolute before the working folder changes; a relative one such as "./tests"
// would no longer resolve afterwards.
Sandbox::Sandbox(char*& programPath)
    : m_programPath(QFile::encodeName(QFileInfo(QFile::decodeName(programPath)).absoluteFilePath()))
{
    // The caller's pointer now refers to this object's buffer, so it is valid only while the
    // Sandbox lives.
    programPath = m_programPath.data();
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnlyProxies);
    // The proxy factory belongs to one process, so it is set before this return.
    if (qEnvironmentVariableIsSet("TESSARY_TEST_SANDBOX"))
        return;

    m_root.emplace(QDir::tempPath() + "/tessary-test-XXXXXX");
    if (!m_root->isValid())
        qFatal("Cannot create the sandbox: %s", qPrintable(m_root->errorString()));
    const QDir root(QDir(m_root->path()).canonicalPath());

    PointHomeInto(root);
    root.mkpath("work");
    qputenv("PWD", QFile::encodeName(root.filePath("work")));
    QDir::setCurrent(root.filePath("work"));

    qputenv("TESSARY_TEST_SANDBOX", QFile::encodeName(root.path()));
    qputenv("TESSARY_CREDENTIAL_STORE", "file");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TESSARY_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "LANGUAGE", "QT_SCALE_FACTOR"})
        qunsetenv(variable);
    for (const char* variable : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy"})
        qunsetenv(variable);
    hx::platform::ConfigureMediaBackend();
}

QString Sandbox::OwnFolder() const
{
    return m_root ? QDir(m_root->path()).canonicalPath() : QString();
}

Sandbox::~Sandbox()
{
    // Members are destroyed after this body, so the process leaves the folder before m_root goes.
    if (m_root)
        QDir::setCurrent(QDir::rootPath());
}

} // namespace test

#include "framework/platform/CredentialStore.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <optional>

namespace hx::platform::credentials {
namespace {

constexpr int kSystemStoreTimeoutMs = 3000;

bool g_system_store_silent = false;

bool HasSystemStore()
{
    if (g_system_store_silent || qEnvironmentVariable("TESSARY_CREDENTIAL_STORE") == u"file")
        return false;
    // Looking for the Secret Service without a session bus would start one.
    return kIsMacOS || qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

struct StoreAnswer {
    bool succeeded = false;
    QString secret;
};

template <typename Job>
StoreAnswer AskSystemStore(const QString& name, const QString& secret = {})
{
    if (!HasSystemStore())
        return {};

    // The job deletes itself when it ends, which may be long after we stopped waiting.
    auto* job = new Job(QCoreApplication::applicationName());
    job->setKey(name);
    if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
        job->setTextData(secret);

    std::optional<StoreAnswer> answer;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        answer = StoreAnswer{job->error() == QKeychain::NoError};
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            answer->secret = job->textData();
        loop.quit();
    });
    QTimer::singleShot(kSystemStoreTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    g_system_store_silent = !answer;
    return answer.value_or(StoreAnswer{});
}

QJsonObject ReadFallbackFile()
{
    QFile file(FallbackFilePath());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool WriteFallbackFile(const QJsonObject& secrets)
{
    const QString path = FallbackFilePath();
    if (secrets.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);

    // The private folder shields the new file until it has permissions of its own.
    const QString folder = QFileInfo(path).path();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    return QDir().mkpath(folder) && QFile::setPermissions(folder, ownerOnly | QFile::ExeOwner) &&
           fileutils::WriteFileAtomically(path, QJsonDocument(secrets).toJson()) &&
           QFile::setPermissions(path, ownerOnly);
}

bool SetFallbackEntry(const QString& name, const QJsonValue& value)
{
    QJsonObject secrets = ReadFallbackFile();
    if (secrets.value(name) == value)
        return true;
    secrets.insert(name, value);
    return WriteFallbackFile(secrets);
}

} // namespace

QString Read(const QString& name)
{
    // An entry in the file was made while the system's store was out of reach, so it is the newer of the two.
    const QJsonValue entry = ReadFallbackFile().value(name);
    return entry.isString() ? entry.toString() : AskSystemStore<QKeychain::ReadPasswordJob>(name).secret;
}

bool Write(const QString& name, const QString& secret)
{
    if (secret.isEmpty())
        return Delete(name);
    const bool stored = AskSystemStore<QKeychain::WritePasswordJob>(name, secret).succeeded;
    return SetFallbackEntry(name, stored ? QJsonValue(QJsonValue::Undefined) : QJsonValue(secret));
}

bool Delete(const QString& name)
{
    AskSystemStore<QKeychain::DeletePasswordJob>(name);
    // An empty entry hides the copy that a silent store may still hold.
    return SetFallbackEntry(name, g_system_store_silent ? QJsonValue(QString("")) : QJsonValue(QJsonValue::Undefined));
}

QString FallbackFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/credentials/secrets.json";
}

} // namespace hx::platform::credentials

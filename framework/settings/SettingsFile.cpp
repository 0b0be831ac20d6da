#include "framework/settings/SettingsFile.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>

namespace hx::ui {
namespace {

std::atomic<quint64> g_writes{0};

/// Another running copy of the program holds the lock only while it writes the file.
constexpr int kWriterLockWaitMs = 1000;

bool FailBecause(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

/// Why the lock beside `path` could not be taken.
QString LockFailure(const QLockFile& lock, const QString& path)
{
    if (lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("hx::ui::SettingsFile", "Another copy of the program is writing the file");
    // QLockFile keeps the system's reason to itself; an attempt to write in its place gives it.
    QSaveFile probe(path + QStringLiteral(".lock"));
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return QCoreApplication::translate("hx::ui::SettingsFile", "The file could not be written");
}

/// Whether `bytes` hold every one of `keys`. QSettings does not notice when the disk cuts its write short, which
/// leaves out the keys after the cut.
bool HoldsEveryKey(const QByteArray& bytes, QStringList keys, const QTemporaryDir& scratch)
{
    // Read under another name: QSettings would answer from what it keeps of the file it wrote.
    const QString copy = scratch.filePath(QStringLiteral("read.ini"));
    if (!fileutils::WriteFileAtomically(copy, bytes))
        return false;
    QStringList read = QSettings(copy, QSettings::IniFormat).allKeys();
    read.sort();
    keys.sort();
    return read == keys;
}

/// Every QSettings of the process answers from one copy of the file, which it reads again only when the file's time
/// or size differs from what it read: a file written past it, of the same size within the same millisecond, would
/// leave them all answering from the old one.
void TellQSettingsOfTheNewFile(const QString& path, const QDateTime& stampBefore)
{
    if (QFile file(path);
        stampBefore.isValid() && QFileInfo(path).lastModified() <= stampBefore && file.open(QIODevice::ReadWrite))
        file.setFileTime(stampBefore.addMSecs(1), QFileDevice::FileModificationTime);
    // Reads the file again into that copy, which the QSettings of the program share.
    QSettings(path, QSettings::IniFormat).sync();
}

void RemoveLeftDrafts(const QDir& folder, const QString& prefix)
{
    for (const QString& name : folder.entryList({prefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(folder.filePath(name)).removeRecursively();
}

bool WriteChanged(const QString& path, const std::function<void(QSettings&)>& change, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lock that QSettings takes, so that no other copy of the program writes between the read and the write.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kWriterLockWaitMs))
        return FailBecause(error, LockFailure(lock, path));

    const QFileInfo stamped(path);
    const QDateTime stampBefore = stamped.exists() ? stamped.lastModified() : QDateTime();
    QByteArray before;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return FailBecause(error, file.errorString());
        before = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return FailBecause(error, file.errorString());
    }

    // QSettings writes the file format; here it writes a draft, which is checked before it goes in the file's place.
    // Beside the file, on the disk that must hold it anyway: a full temporary folder would refuse every write. A draft
    // of this file that is there already was left by a write that was killed, as only the holder of the lock writes
    // one.
    const QString draftPrefix = QStringLiteral(".%1.draft-").arg(QFileInfo(path).fileName());
    RemoveLeftDrafts(QFileInfo(path).absoluteDir(), draftPrefix);
    const QTemporaryDir scratch(QFileInfo(path).absolutePath() + '/' + draftPrefix + QStringLiteral("XXXXXX"));
    if (!scratch.isValid())
        return FailBecause(error, scratch.errorString());
    const QString draftPath = scratch.filePath(QStringLiteral("draft.ini"));
    if (!fileutils::WriteFileAtomically(draftPath, before, error))
        return false;
    QStringList keys;
    bool drafted = false;
    {
        QSettings draft(draftPath, QSettings::IniFormat);
        change(draft);
        // Out of every group that `change` left open, so that the keys are whole.
        while (!draft.group().isEmpty())
            draft.endGroup();
        draft.sync();
        // Where QSettings does notice a write that failed, it leaves the draft as it was, which would read as no
        // change.
        drafted = draft.status() == QSettings::NoError;
        keys = draft.allKeys();
    }
    QFile draftFile(draftPath);
    if (!draftFile.open(QIODevice::ReadOnly))
        return FailBecause(error, draftFile.errorString());
    const QByteArray after = draftFile.readAll();
    // Every line that QSettings writes ends in a line break, so that a write cut inside the last line shows too.
    const bool unchanged = after == before;
    if (!drafted || (!unchanged && !after.isEmpty() && !after.endsWith('\n')) || !HoldsEveryKey(after, keys, scratch))
        return FailBecause(
            error, QCoreApplication::translate("hx::ui::SettingsFile",
                                               "The settings could not be put together in the temporary folder"));

    if (unchanged && QFileInfo::exists(path))
        return true;
    if (!fileutils::WriteFileAtomically(path, after, error))
        return false;
    ++g_writes;
    TellQSettingsOfTheNewFile(path, stampBefore);
    return true;
}

} // namespace

bool ChangeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error)
{
    QString reason;
    if (WriteChanged(path, change, &reason))
        return true;
    qWarning() << "[Settings] Cannot write" << path << reason;
    return FailBecause(error, reason);
}

bool ChangeSettings(const std::function<void(QSettings&)>& change, QString* error)
{
    if constexpr (platform::kNativeSettingsAreIniFiles) {
        return ChangeSettingsFile(QSettings().fileName(), change, error);
    } else {
        QSettings settings;
        change(settings);
        settings.sync();
        ++g_writes;
        if (settings.status() == QSettings::NoError)
            return true;
        qWarning() << "[Settings] Cannot write" << settings.fileName();
        return FailBecause(error, QCoreApplication::translate("hx::ui::SettingsFile", "The file could not be written"));
    }
}

quint64 SettingsFileWrites()
{
    return g_writes;
}

} // namespace hx::ui

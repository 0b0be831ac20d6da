#include "framework/settings/SettingsLock.h"

#include <QLockFile>

namespace hx::ui {
namespace {

/// A process names itself in its lock right after making it, so a lock without a name that is older than this was
/// left by one that ended. Qt takes away only a lock that no process holds open, whatever its age.
constexpr int kNamelessLockAgeMs = 100;
/// Another running copy of the program holds the lock only while it writes the file.
constexpr int kLockWaitMs = 1000;

} // namespace

bool ReleaseAbandonedLock(const QString& settingsFile)
{
    // The name QSettings gives its lock.
    QLockFile lock(settingsFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(kNamelessLockAgeMs);
    if (!lock.tryLock(kLockWaitMs))
        return false;
    lock.unlock();
    return true;
}

} // namespace hx::ui

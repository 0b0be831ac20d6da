#include "framework/platform/FolderLock.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN

namespace hx::platform {

// Windows locks only files, not folders, and a lock file of our own would sit beside the user's. The folder is never
// held there: nobody removes another's copy, and no save waits.
FolderLock::FolderLock(const QString&, EMode) {}

FolderLock::~FolderLock() = default;

void FolderLock::Share() {}

} // namespace hx::platform

#else

#include <chrono>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hx::platform {
namespace {

/// Exclusive holders only look through the folder, but one that is stopped must not stop every save with it.
constexpr auto kLongestSharedWait = std::chrono::seconds(2);
constexpr auto kSharedRetry = std::chrono::milliseconds(2);

bool Lock(int descriptor, int operation)
{
    int result = 0;
    do
        result = ::flock(descriptor, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool LockShared(int descriptor)
{
    const auto deadline = std::chrono::steady_clock::now() + kLongestSharedWait;
    while (!Lock(descriptor, LOCK_SH)) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kSharedRetry);
    }
    return true;
}

} // namespace

FolderLock::FolderLock(const QString& folder, EMode mode)
    : m_descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // flock() rather than fcntl() locks: those belong to the process and vanish when any descriptor of the folder in it
    // closes, and two threads of one process would never exclude each other.
    if (m_descriptor >= 0)
        m_held = mode == EMode::Shared ? LockShared(m_descriptor) : Lock(m_descriptor, LOCK_EX);
}

FolderLock::~FolderLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void FolderLock::Share()
{
    if (m_descriptor >= 0)
        m_held = LockShared(m_descriptor);
}

} // namespace hx::platform

#endif

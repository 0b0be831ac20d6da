/*
 * Makes disks that are really full or read-only by means of Linux mounts, in a second process that
 * has a mount namespace of its own. RunWithOwnMounts() starts that process; the other methods
 * belong inside it, with MountSmallDisk() before FillDisk(), which writes until the disk that
 * holds the folder has no room.
 */
#include "tests/support/FailingDisks.h"

#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace test {
namespace {

// A user namespace as well, so that this also works without root.
const QStringList kOwnMounts{"unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"};
// The first piece that FillDisk() tries; 16 halvings bring it to 1 byte, and the next one to 0,
// which ends the loop.
constexpr qint64 kFillChunkBytes = 64 * 1024;

// Reads errno, so it has to be called straight after the system call that failed.
testing::AssertionResult Failed(const char* what, const QString& folder)
{
    return testing::AssertionFailure() << what << " " << folder.toStdString() << ": " << std::strerror(errno);
}

} // namespace

void FailingDisks::RunWithOwnMounts()
{
    // Tries the namespace with a command that does nothing, so that a refusal by the system skips
    // the test instead of failing it.
    const ProcessResult probe = RunProcess(kOwnMounts.first(), kOwnMounts.mid(1) + QStringList{"true"});
    if (probe.exitCode != 0)
        GTEST_SKIP() << "This machine gives a test no mounts of its own: " << probe.errors.toStdString();
    EXPECT_TRUE(RunSecondProcessThrough(kOwnMounts));
}

testing::AssertionResult FailingDisks::MountSmallDisk(const QString& folder, qint64 bytes)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        return Failed("Cannot mount a disk on", folder);
    return testing::AssertionSuccess();
}

testing::AssertionResult FailingDisks::FillDisk(const QString& folder)
{
    // The file stays behind when this returns, and it is what keeps the disk full. Unbuffered, so
    // that a lack of room shows in the write itself and not in a later flush.
    QFile filler(QDir(folder).filePath(".filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return testing::AssertionFailure() << filler.errorString().toStdString();
    const QByteArray chunk(kFillChunkBytes, 'x');
    // Smaller and smaller pieces, down to a byte, until not even that fits.
    for (qint64 size = chunk.size(); size > 0;) {
        // A short write keeps the bytes that did fit; only the size of the next attempt shrinks.
        if (filler.write(chunk.constData(), size) != size) {
            filler.unsetError();
            size /= 2;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult FailingDisks::MakeReadOnly(const QString& folder)
{
    // Binding the folder onto itself makes it a mount point, which the remount below needs. It
    // takes two calls because Linux ignores the read-only flag while it creates a bind mount.
    const QByteArray path = QFile::encodeName(folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
        return Failed("Cannot bind", folder);
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return Failed("Cannot make read-only", folder);
    return testing::AssertionSuccess();
}

} // namespace test

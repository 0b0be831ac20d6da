#pragma once

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace test {

/// One system call of one thread, as strace prints it with every file descriptor followed by the path it leads to.
struct SystemCall {
    QString name;
    QString line;

    /// The absolute paths that its arguments name, directly or through descriptors; not the working directory that
    /// AT_FDCWD leads to.
    QStringList Paths() const;
    /// Whether strace's -P counts it as a call on `path` for certain: its first path is that. strace looks at the later
    /// ones of some calls only, such as the new name of renameat2 but not that of rename.
    bool Names(const QString& path) const;
    /// Whether one of its paths is `folder` or lies below it.
    bool ReachesInto(const QString& folder) const;
    /// Whether it may change what is on the disk, or what the next call that does leaves there.
    bool Changes() const;
    /// Its name and paths, with what differs between two runs of the same calls masked: numbers, as in the names that
    /// files without a name are shown by, identifiers, and the random letters of temporary names.
    QString Shape() const;
};

/// Drives strace on a running program, which must be ours to trace (as it is when the tests run it, or run as
/// root). Every call is counted per thread and per name, as strace counts them for its injections.
class Strace
{
public:
    /// Whether strace runs on this machine.
    static bool Available();

    /// Records every call of every thread of process `pid` until Finish().
    static std::unique_ptr<Strace> Record(qint64 pid);
    /// Stops the whole process `pid` with SIGSTOP right after the `count`-th call `name` on `path` of one of its
    /// threads. ThreadThatStopped() then tells which.
    static std::unique_ptr<Strace> StopAfter(qint64 pid, const QString& name, const QString& path, int count);
    /// The same for thread `thread` alone, counting its calls from now on: ThreadThatStopped() then tells it.
    static std::unique_ptr<Strace> StopThreadAfter(qint64 thread, const QString& name, const QString& path, int count);
    /// Kills process `pid` at the `count`-th call `name` on `path` of one of its threads, before the call takes effect.
    static std::unique_ptr<Strace> KillAt(qint64 pid, const QString& name, const QString& path, int count);
    /// Kills the process of thread `thread` at that thread's `count`-th call `name` from now on, counting only calls on
    /// `path` unless it is empty. Only that thread is traced.
    static std::unique_ptr<Strace> KillThreadAt(qint64 thread, const QString& name, const QString& path, int count);

    ~Strace();
    Strace(const Strace&) = delete;
    Strace& operator=(const Strace&) = delete;

    /// Whether it is attached to the threads it traces.
    bool IsAttached() const { return m_attached; }
    /// What strace said when it could not attach or ended early.
    QString Errors();

    /// After StopAfter(): waits for the stop and returns the thread whose call stopped the process, or 0 when none did
    /// before the process ended or the time ran out. Leaves the process stopped and untraced.
    qint64 ThreadThatStopped();
    /// Detaches from the program, which goes on, and returns each thread's calls in order.
    QMap<qint64, QList<SystemCall>> Finish();
    /// After KillThreadAt() and the program's end: the call that the kill came at, or nothing.
    std::optional<SystemCall> KilledCall();

private:
    Strace(const QStringList& arguments, const QList<qint64>& traced);
    /// Waits for strace to end by itself, or ends it.
    void Detach();

    QTemporaryDir m_folder;
    QString m_output;
    /// The one thread traced, when strace traces one alone and so names none in what it prints.
    qint64 m_thread = 0;
    QProcess m_strace;
    bool m_attached = false;
};

/// Every thread of process `pid`.
QList<qint64> ThreadsOf(qint64 pid);

} // namespace test

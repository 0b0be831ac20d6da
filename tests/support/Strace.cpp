#include "tests/support/Strace.h"

#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>

namespace test {
namespace {

/// A path that strace prints for a descriptor whose file has no name any more.
constexpr QLatin1StringView kDeleted(" (deleted)");

/// Every line of a call, with descriptors as paths and no data, which would only make the record long.
const QStringList kCommonOptions = {"-qq", "-y", "-s", "0"};

/// The thread of a process that traces it, or 0.
qint64 TracerOf(qint64 thread)
{
    static const QRegularExpression kTracer(QStringLiteral("TracerPid:\\s+(\\d+)"));
    const QByteArray status = ReadFile(QStringLiteral("/proc/%1/status").arg(thread));
    return kTracer.match(QString::fromLatin1(status)).captured(1).toLongLong();
}

/// Whether the thread is stopped by a signal, or gone.
bool IsStopped(qint64 thread)
{
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(thread));
    // The state follows the name in parentheses, which may itself hold them.
    const qsizetype end = stat.lastIndexOf(')');
    return stat.isEmpty() || (end > 0 && end + 2 < stat.size() && stat[end + 2] == 'T');
}

QString Injection(const QString& name, const char* signal, int count)
{
    return QStringLiteral("inject=%1:signal=%2:when=%3").arg(name, QLatin1String(signal)).arg(count);
}

} // namespace

QStringList SystemCall::Paths() const
{
    // A path argument in quotes, or a descriptor's path in angle brackets, which strace follows with "(deleted)" for a
    // file that has lost its name.
    static const QRegularExpression kPath(QStringLiteral("\"(/[^\"]*)\"|\\d<(/[^>]*)>(\\(deleted\\))?"));
    // Not the descriptor that it returns, which a call killed before it returns lacks.
    const qsizetype result = line.lastIndexOf(QLatin1String(" = "));
    QStringList paths;
    for (auto match = kPath.globalMatch(result < 0 ? line : line.first(result)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.hasCaptured(1))
            paths << found.captured(1);
        else
            paths << found.captured(2) + (found.hasCaptured(3) ? QString(kDeleted) : QString());
    }
    return paths;
}

bool SystemCall::Names(const QString& path) const
{
    const QStringList paths = Paths();
    return !paths.isEmpty() && paths.first() == path;
}

bool SystemCall::ReachesInto(const QString& folder) const
{
    const QStringList paths = Paths();
    return std::any_of(paths.begin(), paths.end(),
                       [&](const QString& path) { return path == folder || path.startsWith(folder + '/'); });
}

bool SystemCall::Changes() const
{
    static const QSet<QString> kChanging = {
        "write",     "pwrite64",        "writev",   "pwritev",  "pwritev2",  "rename",    "renameat", "renameat2",
        "link",      "linkat",          "unlink",   "unlinkat", "mkdir",     "mkdirat",   "rmdir",    "fsync",
        "fdatasync", "ftruncate",       "truncate", "fchmod",   "chmod",     "fchmodat",  "fchown",   "chown",
        "fallocate", "copy_file_range", "sendfile", "symlink",  "symlinkat", "utimensat",
    };
    static const QRegularExpression kWriting(QStringLiteral("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE"));
    if (kChanging.contains(name))
        return true;
    return (name == "open" || name == "openat" || name == "creat") && kWriting.match(line).hasMatch();
}

QString SystemCall::Shape() const
{
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    static const QRegularExpression kIdentifier(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // As Qt names its temporary files and folders: "name.Ab12Cd", "name.Ab12Cd.part", "name-Ab12Cd/draft.ini".
    static const QRegularExpression kRandomName(QStringLiteral("([.-])[A-Za-z0-9]{6}(?=$|/|\\.part$| )"));
    QStringList paths = Paths();
    for (QString& path : paths)
        path.replace(kIdentifier, "ID").replace(kRandomName, "\\1XXXXXX").replace(kNumber, "N");
    return name + '(' + paths.join(", ") + ')';
}

bool Strace::Available()
{
    return !QStandardPaths::findExecutable("strace").isEmpty();
}

QList<qint64> ThreadsOf(qint64 pid)
{
    QList<qint64> threads;
    for (const QString& name :
         QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        threads << name.toLongLong();
    return threads;
}

Strace::Strace(const QStringList& arguments, const QList<qint64>& traced)
{
    m_output = m_folder.filePath("calls");
    m_strace.setProcessChannelMode(QProcess::SeparateChannels);
    m_strace.start("strace", kCommonOptions + QStringList{"-o", m_output} + arguments);
    if (!m_strace.waitForStarted())
        return;
    const qint64 tracer = m_strace.processId();
    m_attached = WaitUntil(
        [&] {
            return m_strace.state() != QProcess::NotRunning &&
                   std::all_of(traced.begin(), traced.end(), [&](qint64 thread) {
                       return TracerOf(thread) == tracer || !QFile::exists(QStringLiteral("/proc/%1").arg(thread));
                   });
        },
        kProgramStepTimeoutMs);
}

Strace::~Strace()
{
    Detach();
}

std::unique_ptr<Strace> Strace::Record(qint64 pid)
{
    return std::unique_ptr<Strace>(
        new Strace({"-f", "-ff", "-e", "signal=none", "-p", QString::number(pid)}, ThreadsOf(pid)));
}

std::unique_ptr<Strace> Strace::StopAfter(qint64 pid, const QString& name, const QString& path, int count)
{
    // A signal that comes with a call, and no fault, is sent as the call returns.
    return std::unique_ptr<Strace>(new Strace(
        {"-f", "-e", "trace=" + name, "-P", path, "-e", Injection(name, "STOP", count), "-p", QString::number(pid)},
        ThreadsOf(pid)));
}

std::unique_ptr<Strace> Strace::StopThreadAfter(qint64 thread, const QString& name, const QString& path, int count)
{
    std::unique_ptr<Strace> stopper(new Strace(
        {"-e", "trace=" + name, "-P", path, "-e", Injection(name, "STOP", count), "-p", QString::number(thread)},
        {thread}));
    stopper->m_thread = thread;
    return stopper;
}

std::unique_ptr<Strace> Strace::KillAt(qint64 pid, const QString& name, const QString& path, int count)
{
    // SIGKILL is sent as the call starts, so that it never takes effect.
    return std::unique_ptr<Strace>(new Strace(
        {"-f", "-e", "trace=" + name, "-P", path, "-e", Injection(name, "KILL", count), "-p", QString::number(pid)},
        ThreadsOf(pid)));
}

std::unique_ptr<Strace> Strace::KillThreadAt(qint64 thread, const QString& name, const QString& path, int count)
{
    QStringList arguments = {"-e", Injection(name, "KILL", count), "-p", QString::number(thread)};
    if (!path.isEmpty())
        arguments << "-P" << path;
    return std::unique_ptr<Strace>(new Strace(arguments, {thread}));
}

QString Strace::Errors()
{
    return QString::fromLocal8Bit(m_strace.readAllStandardError());
}

void Strace::Detach()
{
    if (m_strace.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_strace.processId()), SIGINT);
    if (!m_strace.waitForFinished())
        m_strace.kill();
    m_strace.waitForFinished();
}

qint64 Strace::ThreadThatStopped()
{
    // The thread that the signal was sent to says where it came from; the others only that they stopped.
    static const QRegularExpression kStopped(QStringLiteral("^(\\d+\\s+)?--- SIGSTOP \\{[^}]*si_code=SI_KERNEL"),
                                             QRegularExpression::MultilineOption);
    qint64 thread = 0;
    (void)WaitUntil(
        [&] {
            const QRegularExpressionMatch stop = kStopped.match(QString::fromUtf8(ReadFile(m_output)));
            thread = !stop.hasMatch() ? 0 : m_thread != 0 ? m_thread : stop.captured(1).trimmed().toLongLong();
            return thread != 0 || m_strace.state() == QProcess::NotRunning;
        },
        kProgramStepTimeoutMs);
    if (thread == 0)
        return 0;
    // Every thread stops once strace has seen them all stop. Detaching wakes each to stop again by itself, which under
    // load it may not have done yet when looked at: it runs none of its own code before it does.
    Detach();
    const bool stopped = WaitUntil(
        [&] {
            const QList<qint64> threads = ThreadsOf(thread);
            return std::all_of(threads.begin(), threads.end(), IsStopped);
        },
        kProgramStepTimeoutMs);
    return stopped ? thread : 0;
}

QMap<qint64, QList<SystemCall>> Strace::Finish()
{
    static const QRegularExpression kCall(QStringLiteral("^([a-z0-9_]+)\\("));
    Detach();
    QMap<qint64, QList<SystemCall>> threads;
    const QDir folder(m_folder.path());
    for (const QString& name : folder.entryList({"calls.*"}, QDir::Files)) {
        QList<SystemCall>& calls = threads[name.section('.', 1).toLongLong()];
        for (const QString& line : QString::fromUtf8(ReadFile(folder.filePath(name))).split('\n')) {
            if (const QRegularExpressionMatch call = kCall.match(line); call.hasMatch())
                calls.append({call.captured(1), line});
        }
    }
    return threads;
}

std::optional<SystemCall> Strace::KilledCall()
{
    static const QRegularExpression kCall(QStringLiteral("^([a-z0-9_]+)\\(.* = \\?$"));
    Detach();
    std::optional<SystemCall> killed;
    for (const QString& line : QString::fromUtf8(ReadFile(m_output)).split('\n')) {
        if (const QRegularExpressionMatch call = kCall.match(line); call.hasMatch())
            killed = SystemCall{call.captured(1), line};
    }
    return killed;
}

} // namespace test

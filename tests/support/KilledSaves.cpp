#include "tests/support/KilledSaves.h"

#include "tests/support/Files.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/Strace.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace test {
namespace {

/// How often a kill is tried that comes at another call than the recording's.
constexpr int kAttempts = 3;

/// What a path in a recording stands for in the next run: itself, or a temporary file whose name differs each time.
enum class Passing {
    No,
    /// "folder/#123 (deleted)": a file without a name, as the atomic writer makes first.
    Nameless,
    /// "file.Ab12Cd", or "file.Ab12Cd.part" from the archive library, or "folder/qt_temp.Ab12Cd" from Qt's copy.
    Copy,
    /// "/proc/self/fd/12", by which a nameless file is given its name.
    Descriptor,
    /// One of the save's fresh names, which the program makes anew each time, as with a random identifier.
    Fresh,
};

/// Call it once the save is done, when its copies are gone.
Passing PassingKind(const QString& path)
{
    static const QRegularExpression kNameless(QStringLiteral("/#\\d+ \\(deleted\\)$"));
    static const QRegularExpression kCopy(QStringLiteral("(\\.|/qt_temp\\.)[A-Za-z0-9]{6}(\\.part)?$"));
    if (path.startsWith("/proc/self/fd/"))
        return Passing::Descriptor;
    if (kNameless.match(path).hasMatch())
        return Passing::Nameless;
    return kCopy.match(path).hasMatch() && !QFileInfo::exists(path) ? Passing::Copy : Passing::No;
}

/// The same temporary file among the paths that the descriptors of process `pid` lead to now, as their links read;
/// empty unless there is one.
QString LivePath(qint64 pid, const QString& recorded, Passing kind)
{
    static const QRegularExpression kRandom(QStringLiteral("[A-Za-z0-9]{6}(?=(\\.part)?$)"));
    static const QRegularExpression kNumber(QStringLiteral("#\\d+ "));
    QString pattern = QRegularExpression::escape(recorded);
    if (kind == Passing::Nameless)
        pattern = QRegularExpression::escape(QString(recorded).replace(kNumber, "#0 ")).replace("\\#0", "\\#\\d+");
    else if (kind == Passing::Copy)
        pattern = QRegularExpression::escape(QString(recorded).replace(kRandom, "RANDOM"))
                      .replace("RANDOM", "[A-Za-z0-9]{6}");
    const QRegularExpression same(QRegularExpression::anchoredPattern(pattern));
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    QStringList found;
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // As the link reads, with " (deleted)", which QFile::symLinkTarget() would take away.
        char link[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(descriptor)).constData(), link, sizeof(link));
        const QString path = length > 0 ? QFile::decodeName(QByteArray(link, int(length))) : QString();
        if (same.match(path).hasMatch())
            found << (kind == Passing::Descriptor ? "/proc/self/fd/" + descriptor : path);
    }
    return found.size() == 1 ? found.first() : QString();
}

/// One of the save's calls, and how strace finds it again in the next run. At or before it is a landmark, a call of the
/// save that no other thread makes: the save's origin, or the `landmarkCount`-th call of its name on `landmarkPath` in
/// the save's thread after the origin.
struct KillPoint {
    SystemCall call;
    SystemCall landmark;
    QString landmarkPath;
    int landmarkCount = 0;
    bool landmarkIsOrigin = false;
    /// For a call after its landmark: the `count`-th call of its name in the thread from the landmark on, counting only
    /// calls on `path` unless that is empty.
    QString path;
    int count = 0;
    /// When `path` is a temporary file's: its name in the recording, and that of the file that a descriptor path leads
    /// to, which the next run names otherwise.
    Passing passing = Passing::No;
    QString passingTarget;

    bool IsLandmark() const { return count == 0; }
};

/// The calls of one save, from the thread that made it.
struct SaveCalls {
    /// The last call that the save makes on a file of its own before it takes the folder's lock: the `originCount`-th
    /// call of its name on `originPath` in the program. Every kill point is counted from it, within the save's thread,
    /// so that what the program does on the folder besides the save, as a clean-up a moment after a board opens, moves
    /// none of them, whether it comes before the save or not. Empty when the save has none.
    SystemCall origin;
    QString originPath;
    int originCount = 0;
    QList<KillPoint> points;
    /// The calls on the folder before the first kill, which change nothing: a kill there leaves what that one does.
    qsizetype before = 0;
    QString error;
};

/// Finds the save's calls in what a recording saw: those of the thread that changed something in `folder`, from the
/// first that changes something there or takes its lock, after the save's origin if it has one, to the last change. The
/// origin is the thread's last call on `file` before the save takes the folder's lock, else its first before any
/// change, else one on another file in the folder. Files named as `fresh` names them are found by the count of calls
/// alone.
SaveCalls FindSaveCalls(const QMap<qint64, QList<SystemCall>>& threads, const QString& folder, const QString& file,
                        const QRegularExpression& fresh)
{
    // A fresh name anywhere below the folder counts: the files in a draft folder that is named anew each time are
    // found by the count of their calls as well.
    const auto kindOf = [&](const QString& path) {
        const QStringList below =
            path.startsWith(folder + '/') ? path.mid(folder.size() + 1).split('/') : QStringList{path.section('/', -1)};
        const bool isFresh =
            !fresh.pattern().isEmpty() &&
            std::any_of(below.begin(), below.end(), [&](const QString& name) { return fresh.match(name).hasMatch(); });
        return isFresh ? Passing::Fresh : PassingKind(path);
    };
    SaveCalls save;
    QList<qint64> writers;
    QStringList changes;
    for (auto thread = threads.cbegin(); thread != threads.cend(); ++thread) {
        const auto change = std::find_if(thread->begin(), thread->end(), [&](const SystemCall& call) {
            return call.Changes() && call.ReachesInto(folder);
        });
        if (change != thread->end()) {
            writers << thread.key();
            changes << change->line;
        }
    }
    if (writers.size() != 1) {
        save.error = QStringLiteral("Not one thread changed %1, but %2: %3")
                         .arg(folder)
                         .arg(writers.size())
                         .arg(changes.join(", "));
        return save;
    }
    const QList<SystemCall>& calls = threads[writers.first()];
    const auto reaches = [&](const SystemCall& call) { return call.ReachesInto(folder); };
    const auto alikeElsewhere = [&](const SystemCall& call, const QString& path) {
        const auto alike = [&](const SystemCall& other) { return other.name == call.name && other.Names(path); };
        for (auto thread = threads.cbegin(); thread != threads.cend(); ++thread) {
            if (thread.key() != writers.first() && std::any_of(thread->begin(), thread->end(), alike))
                return true;
        }
        return false;
    };
    // How many calls like the one at `to` there are in (from, to]: of its name, and on `path` unless that is empty.
    const auto countAlike = [&](qsizetype from, qsizetype to, const QString& path) {
        return int(std::count_if(calls.begin() + from + 1, calls.begin() + to + 1, [&](const SystemCall& call) {
            return call.name == calls[to].name && (path.isEmpty() || call.Names(path));
        }));
    };

    // The origin comes from the step that sets the save going, and no other thread makes its like: what the program
    // does by itself on the folder, as looking through it, names the folder and not the save's file.
    const qsizetype firstChange =
        std::find_if(calls.begin(), calls.end(),
                     [&](const SystemCall& call) { return call.Changes() && reaches(call); }) -
        calls.begin();
    // The thread may look at the file before the step that sets the save going, as an editor does when a stroke ends,
    // sooner or later than strace attaches; and between a save's first look and its lock it may run events, in which
    // the program does what it does besides the save on the folder. So the origin is the last look before the save
    // takes the folder's lock, else its first call on the file before it changes anything.
    const qsizetype firstLock = std::find_if(calls.begin(), calls.end(),
                                             [&](const SystemCall& call) {
                                                 return reaches(call) && (call.Changes() || call.name == "flock");
                                             }) -
                                calls.begin();
    const auto isOrigin = [&](qsizetype i, const std::function<bool(const QString&)>& of) {
        const QString path = calls[i].Paths().value(0);
        return !path.isEmpty() && of(path) && kindOf(path) == Passing::No && !alikeElsewhere(calls[i], path);
    };
    const auto originAmong = [&](const std::function<bool(const QString&)>& of) {
        for (qsizetype i = firstLock - 1; i >= 0; --i) {
            if (isOrigin(i, of))
                return i;
        }
        for (qsizetype i = firstLock; i <= firstChange; ++i) {
            if (isOrigin(i, of))
                return i;
        }
        return qsizetype(-1);
    };
    qsizetype origin = originAmong([&](const QString& path) { return path == file; });
    if (origin < 0)
        origin = originAmong([&](const QString& path) { return path.startsWith(folder + '/'); });
    // Without one, as in a save that makes a draft folder before it names a file, the count runs from the recording's
    // start, and no landmark may have its like before the save.
    if (origin >= 0) {
        save.origin = calls[origin];
        save.originPath = calls[origin].Paths().value(0);
        save.originCount = countAlike(-1, origin, save.originPath);
    }
    const qsizetype from = std::max(origin, qsizetype(0));

    const qsizetype begin = std::find_if(calls.begin() + from, calls.end(),
                                         [&](const SystemCall& call) {
                                             return reaches(call) && (call.Changes() || call.name == "flock");
                                         }) -
                            calls.begin();
    qsizetype end = calls.size();
    while (!(calls[end - 1].Changes() && reaches(calls[end - 1])))
        --end;
    save.before = std::count_if(calls.begin() + from, calls.begin() + begin, reaches);

    // Counted from the origin in the save's thread alone, a landmark's count holds however often other threads make
    // its like; but strace stops a whole process, and each thread's calls count apart, so no other thread may make it.
    // Nor may the save's thread after the save: what it does besides the save it may do more or less often each time.
    // For the same reason the folder itself is no landmark but by its lock.
    const auto isLandmark = [&](const SystemCall& call) {
        const QString path = call.Paths().value(0);
        if (path.isEmpty() || kindOf(path) != Passing::No || (path == folder && call.name != "flock"))
            return false;
        const auto alike = [&](const SystemCall& other) { return other.name == call.name && other.Names(path); };
        return !alikeElsewhere(call, path) && std::none_of(calls.begin() + end, calls.end(), alike) &&
               (origin >= 0 || std::none_of(calls.begin(), calls.begin() + begin, alike));
    };
    // Where a temporary file comes into being, after which the next run can tell its name: the call that gives the
    // descriptor that a descriptor path is, or the first that names the file.
    const auto made = [&](const QString& path, qsizetype at) {
        if (PassingKind(path) == Passing::Descriptor) {
            const QString returned = " = " + path.section('/', -1) + '<';
            while (at > begin && !calls[at].line.contains(returned))
                --at;
            return at;
        }
        const QString name = QString(path).remove(" (deleted)");
        qsizetype first = begin;
        while (first < at && !calls[first].line.contains(name))
            ++first;
        return first;
    };
    const auto descriptorTarget = [&](const QString& path, qsizetype at) {
        const QString number = path.section('/', -1);
        for (qsizetype i = at; i >= 0; --i) {
            for (const QString& named : calls[i].Paths()) {
                if (calls[i].line.contains(number + '<' + QString(named).remove(" (deleted)") + '>'))
                    return named;
            }
        }
        return QString();
    };

    QList<qsizetype> landmarks;
    if (origin >= 0)
        landmarks << origin;
    for (qsizetype i = begin; i < end; ++i) {
        if (!reaches(calls[i]))
            continue;
        if (i != origin && isLandmark(calls[i]))
            landmarks << i;
        if (landmarks.isEmpty()) {
            ++save.before;
            continue;
        }
        KillPoint point;
        point.call = calls[i];
        const QString path = calls[i].Paths().value(0);
        point.passing = path.isEmpty() ? Passing::No : kindOf(path);
        if (point.passing == Passing::Fresh)
            point.passing = Passing::No;
        // A temporary file is found by its name once it has one: from the nearest landmark after that, if any.
        qsizetype landmark = landmarks.last();
        if (point.passing != Passing::No) {
            const qsizetype since = made(path, i);
            const auto after =
                std::find_if(landmarks.begin(), landmarks.end(), [&](qsizetype at) { return at >= since; });
            if (after == landmarks.end())
                point.passing = Passing::No;
            else
                landmark = *after;
        }
        point.landmark = calls[landmark];
        point.landmarkPath = calls[landmark].Paths().value(0);
        point.landmarkIsOrigin = landmark == origin;
        point.landmarkCount =
            point.landmarkIsOrigin ? save.originCount : countAlike(origin, landmark, point.landmarkPath);
        if (landmark < i) {
            point.path = point.passing != Passing::No || kindOf(path) == Passing::No ? path : QString();
            point.count = countAlike(landmark, i, point.path);
            if (point.passing == Passing::Descriptor) {
                point.passingTarget = descriptorTarget(path, i);
                if (point.passingTarget.isEmpty() || kindOf(point.passingTarget) == Passing::Fresh) {
                    point.passing = Passing::No;
                    point.path.clear();
                    point.count = countAlike(landmark, i, {});
                }
            }
        }
        save.points << point;
    }
    if (save.points.isEmpty())
        save.error = "No call of the save can be told from those of other threads";
    return save;
}

/// Starts the program and drives it to the save; false, with a failure, when it did not get there.
bool Reach(RunningProgram& program, const SaveCase& save)
{
    if (!program.Start(save.prepare())) {
        ADD_FAILURE() << "The program did not start: " << program.Log().toStdString();
        return false;
    }
    if (!save.reach(program)) {
        ADD_FAILURE() << "The program did not get to saving: " << program.Log().toStdString();
        program.Kill();
        return false;
    }
    return true;
}

bool AwaitEnd(RunningProgram& program)
{
    return WaitUntil([&] { return !program.IsRunning(); }, kProgramStepTimeoutMs);
}

/// Kills the program at the call of `point`, before it takes effect. Returns what went otherwise when the kill did not
/// come there: the program may do what it does besides the save on its files more or less often each time.
QString KillAt(RunningProgram& program, const SaveCase& save, const SaveCalls& calls, const KillPoint& point)
{
    const qint64 pid = program.ProcessId();
    const auto awaitKill = [&](Strace& killer) {
        ::kill(pid_t(pid), SIGCONT);
        if (!AwaitEnd(program))
            return QStringLiteral("The kill never came");
        const std::optional<SystemCall> killed = killer.KilledCall();
        if (!killed)
            return QStringLiteral("The program ended otherwise");
        return killed->Shape() == point.call.Shape() ? QString() : "The kill came at " + killed->line;
    };
    // Counted in the whole program from now on: the origin, or the landmark of a save without one.
    const bool fromOrigin = !calls.originPath.isEmpty();
    const SystemCall& first = fromOrigin ? calls.origin : point.landmark;
    const QString& firstPath = fromOrigin ? calls.originPath : point.landmarkPath;
    const int firstCount = fromOrigin ? calls.originCount : point.landmarkCount;
    if (point.IsLandmark() && (point.landmarkIsOrigin || !fromOrigin)) {
        const auto killer = Strace::KillAt(pid, first.name, firstPath, firstCount);
        if (!killer->IsAttached())
            return "strace did not attach: " + killer->Errors();
        save.start(program);
        return AwaitEnd(program) ? QString() : "The kill never came";
    }

    // The save's thread is stopped there, so that only its own calls count from there.
    qint64 thread = 0;
    {
        const auto stopper = Strace::StopAfter(pid, first.name, firstPath, firstCount);
        if (!stopper->IsAttached())
            return "strace did not attach: " + stopper->Errors();
        save.start(program);
        thread = stopper->ThreadThatStopped();
    }
    if (thread == 0)
        return "The save never came to " + first.line;
    if (fromOrigin && !point.landmarkIsOrigin) {
        if (point.IsLandmark()) {
            const auto killer =
                Strace::KillThreadAt(thread, point.landmark.name, point.landmarkPath, point.landmarkCount);
            if (!killer->IsAttached())
                return "strace did not attach: " + killer->Errors();
            return awaitKill(*killer);
        }
        // Then at the landmark, from which a temporary file of the save has the name that the next call takes.
        const auto stopper =
            Strace::StopThreadAfter(thread, point.landmark.name, point.landmarkPath, point.landmarkCount);
        if (!stopper->IsAttached())
            return "strace did not attach: " + stopper->Errors();
        ::kill(pid_t(pid), SIGCONT);
        if (stopper->ThreadThatStopped() == 0)
            return "The save never came to " + point.landmark.line;
    }
    QString path = point.path;
    if (point.passing == Passing::Descriptor) {
        const QString target = LivePath(pid, point.passingTarget, PassingKind(point.passingTarget));
        path = target.isEmpty() ? QString() : LivePath(pid, target, Passing::Descriptor);
    } else if (point.passing != Passing::No) {
        // strace's -P leaves " (deleted)" out, as its -y does.
        path = LivePath(pid, point.path, point.passing).remove(" (deleted)");
    }
    if (path.isEmpty() && !point.path.isEmpty())
        return "No file of the save is open as " + point.path;
    const auto killer = Strace::KillThreadAt(thread, point.call.name, path, point.count);
    if (!killer->IsAttached())
        return "strace did not attach: " + killer->Errors();
    return awaitKill(*killer);
}

} // namespace

std::optional<QByteArray> Contents(const QString& path)
{
    return QFileInfo::exists(path) ? std::optional(ReadFile(path)) : std::nullopt;
}

QStringList CopiesBeside(const QString& file)
{
    const QFileInfo info(file);
    const QRegularExpression copy(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName()) +
                                                                      "\\.[A-Za-z0-9]{6}(\\.part)?"));
    return ListFiles(info.path()).filter(copy);
}

/// Records the save once, then kills the program at each of its calls in turn and checks what it left.
void KillAtEveryCall(const SaveCase& save)
{
    // The kill is counted in calls of one kind, and the sanitizer's runtime makes writes of its own in between (to a
    // pipe, as it tests whether memory can be read while it takes a stack), as many as its stacks take each time.
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer's own writes move the call that the kill is counted to";
    ASSERT_TRUE(Strace::Available()) << "strace is missing: scripts/setup --tests installs it";
    const QString folder = save.folder.isEmpty() ? QFileInfo(save.file).absolutePath() : save.folder;
    RunningProgram program;

    if (!Reach(program, save))
        return;
    const std::optional<QByteArray> old = Contents(save.file);
    const auto recording = Strace::Record(program.ProcessId());
    ASSERT_TRUE(recording->IsAttached()) << recording->Errors().toStdString();
    save.start(program);
    const auto finished = [&] {
        const std::optional<QByteArray> now = Contents(save.file);
        return now && now != old && CopiesBeside(save.file).isEmpty();
    };
    if (!WaitUntil(finished, kProgramStepTimeoutMs)) {
        SaveScreenshot(program.Screenshot(), "kill-while-saving-unfinished");
        ADD_FAILURE() << "The save did not finish";
        return;
    }
    const QMap<qint64, QList<SystemCall>> threads = recording->Finish();
    const SaveCalls calls = FindSaveCalls(threads, folder, QFileInfo(save.file).absoluteFilePath(), save.freshNames);
    if (qEnvironmentVariableIsSet("TESSARY_KILL_CALLS")) {
        QFile out(qEnvironmentVariable("TESSARY_KILL_CALLS"));
        (void)out.open(QIODevice::WriteOnly);
        for (auto thread = threads.cbegin(); thread != threads.cend(); ++thread)
            for (const auto& call : *thread)
                out.write(QByteArray::number(thread.key()) + " " + call.line.toUtf8() + "\n");
    }
    program.Kill();
    ASSERT_TRUE(calls.error.isEmpty()) << calls.error.toStdString();
    const QByteArray saved = ReadFile(save.file);
    save.check(old, saved);

    std::printf("%s: %lld calls to kill at; %lld on the folder before them change nothing\n", save.name,
                calls.points.size(), calls.before);
    std::fflush(stdout);
    qsizetype retried = 0;
    for (const KillPoint& point : calls.points) {
        SCOPED_TRACE(QStringLiteral("killed at %1, found as call %2 of its kind after %3, the %4th of its kind %5")
                         .arg(point.call.line)
                         .arg(point.count)
                         .arg(point.landmark.line)
                         .arg(point.landmarkCount)
                         .arg(point.landmarkIsOrigin || calls.originPath.isEmpty()
                                  ? QStringLiteral("in the program")
                                  : "in its thread after " + calls.origin.line)
                         .toStdString());
        // A kill that came elsewhere is tried again; what it left is checked all the same.
        QStringList misses;
        for (int attempt = 0; attempt < kAttempts && misses.size() == attempt; ++attempt) {
            if (!Reach(program, save))
                return;
            // What the steps up to the save wrote, which they may write otherwise each time, as a drawn line.
            const std::optional<QByteArray> before = Contents(save.file);
            if (const QString miss = KillAt(program, save, calls, point); !miss.isEmpty())
                misses << miss;
            program.Kill();
            save.check(before, saved);
            if (testing::Test::HasFailure())
                return;
        }
        if (misses.size() == kAttempts) {
            ADD_FAILURE() << "The save went otherwise each time: " << misses.join("; ").toStdString();
            return;
        }
        retried += misses.size();
    }
    std::printf("%s: the old or the new file after each of the %lld kills (%lld came elsewhere and were tried again)\n",
                save.name, calls.points.size(), retried);
    std::fflush(stdout);
}

} // namespace test

#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace test {

class RunningProgram;

/// One kind of save, set going through the program's windows as a user would. Every start lays out the same files and
/// drives the program the same way, so that the save makes the same calls each time.
struct SaveCase {
    const char* name;
    /// The file that the save puts in place.
    QString file;
    /// Lays out the files, and returns what the program is started with.
    std::function<QStringList()> prepare;
    /// Drives the started program up to the one step that sets the save going; false when it did not get there.
    std::function<bool(RunningProgram&)> reach;
    /// That step.
    std::function<void(RunningProgram&)> start;
    /// Checks what a killed save left, given what was there before the save and what a whole save wrote.
    std::function<void(const std::optional<QByteArray>& old, const QByteArray& saved)> check;
    /// The folder that the save writes in: the file's own unless given.
    QString folder = {};
    /// The names of files in it that the save names anew each time, as a random identifier in them: their calls are
    /// found again in the next run by their count alone.
    QRegularExpression freshNames = {};
};

/// Records the save once with strace, then starts the program again for each of the save's calls on its folder and
/// kills it just before that call, every one in turn, and checks what each kill left. A call is found again in the
/// next run from the save's origin, its last call on the file it saves before it takes the folder's lock (else its
/// first before it changes anything, else one on another file in the folder), at which
/// the save's thread is stopped, so that only that thread's calls count from there: strace counts each thread's calls,
/// and each kind of call, apart. What the program does on the folder besides the save, as a clean-up a moment after a
/// board opens, then moves no kill point. Past a temporary file's making, it is found from the nearest call after it
/// that only the save makes. A save that changes the folder before it names a file there, as one that makes a draft
/// folder first, has no origin: its calls are counted from that nearest call alone, in the whole program.
/// Setting TESSARY_KILL_CALLS to a file writes there every call that the recording saw.
void KillAtEveryCall(const SaveCase& save);

/// What a file holds, or nothing when there is none.
std::optional<QByteArray> Contents(const QString& path);

/// The unfinished copies beside `file` that killed saves left: named as saves name them, also by the archive library.
QStringList CopiesBeside(const QString& file);

} // namespace test

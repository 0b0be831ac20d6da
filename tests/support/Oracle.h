#pragma once

#include "tests/support/BoardPicture.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class BoardWindow;
class QUndoCommand;

namespace test {

/// What must hold after any step, whatever the step was.
enum class Invariant {
    /// Undoing every step that a step pushed gives back the picture before it; redoing them gives the one after it.
    UndoGivesBack,
    /// A step that changed the record pushed an undo step, one that changed nothing pushed nothing; a change marks the
    /// board modified, and a board back at its saved state is not.
    ChangeRecorded,
    /// A board saved and opened again in a fresh canvas holds what it held.
    SaveKeeps,
    /// A read-only board's record and files do not change, and no tool is offered whose work would be thrown away.
    ReadOnlyStays,
    /// The content folder holds only files that something names; the temporary folder keeps nothing of what has ended;
    /// a gesture writes no settings file until it ends.
    NothingLeftBehind,
    /// A key that opens a panel closes it again, and the panel lets through the keys it does not use.
    PanelKeys,
    /// A step destroys no unsaved work that no answer let go; a step whose questions were answered and a later one
    /// cancelled leaves every board as it was.
    QuestionsDestroyNothing,
};
const char* Name(Invariant invariant);

/// One thing that should have held and did not.
struct Finding {
    Invariant invariant;
    QString what;
};
/// "change recorded: ..." for a failure message, one finding to a line.
QString Describe(const QList<Finding>& findings);

/// A message box that a step opened, and how it was closed.
struct Answer {
    QString title;
    /// The button clicked; `NoButton` for Escape.
    int button = 0;
    /// Whether it went on: any button but Cancel, and not Escape.
    bool wentOn = false;
};

/// What a step did, as the invariants see it.
struct StepRecord {
    QString description;
    /// The id of the window action that the step triggered, if it was one.
    QString action;
    Picture before;
    Picture after;
    /// The commands that the step put on the stack of the board that was active.
    int pushed = 0;
    /// Those commands themselves, valid while the step is checked.
    QList<const QUndoCommand*> commands;
    /// Whether it changed the command on top of that stack instead (a merge).
    bool merged = false;
    /// Whether it took the command on top of that stack away, pushing none: a change merged into it that took its
    /// change back, which leaves a step that changes nothing, and the stack drops that.
    bool droppedTop = false;
    /// Settings files written during the step while a pointer button was held.
    quint64 writesInGesture = 0;
    /// The message boxes that the step opened, in the order they closed.
    QList<Answer> answers;
    /// The file dialogs that the step opened and that were answered with a choice.
    int fileAnswers = 0;
    /// The settings files as each question of the step was answered, a message box closed or a file dialog answered or
    /// cancelled, in turn: what each answer set going lies between its picture and the next one.
    QList<OutsidePicture> settingsAtAnswers;
    /// For a double-click that pushed two commands of a kind: the record of the active board after the first alone.
    std::optional<QJsonObject> betweenTwo;
    /// The record of each board, by tab, when the oracle last saw it not marked modified.
    QHash<QUuid, QJsonObject> saved;
    /// The items of each board in `saved` that have played since that record was taken, by uid.
    QHash<QUuid, QSet<QString>> playedSinceSaved;
    /// The files of the temporary folder that a row kept after the step before, relative to it: each must still be
    /// kept, or be gone.
    QSet<QString> keptTemporary;
    /// The pictures of the active board whose file changed on disk since they read it, by uid, as the step began.
    QSet<QString> changedOnDisk;
    /// For a step that merged into the command on top of the stack: the board before the step that pushed that
    /// command, when the oracle saw it pushed and the board has changed since only by merges into it; null otherwise.
    const BoardPicture* mergedInto = nullptr;
    /// The items that a tool at work on a board works on, by tab (the uids of the pictures cropped, the item whose text
    /// is typed): only they may show the tool's work before its step comes.
    QHash<QUuid, QSet<QString>> toolItems;
    /// For each piece of work outside the boards that was unsaved before the step and is gone or saved after it, by
    /// its id: the hash of its store once the step has ended.
    QHash<QString, QByteArray> storedAfter;
    /// The note files that their editor windows wrote since the step began, its check included, by absolute path,
    /// each with the hash of what its window wrote last; valid while the step is checked.
    const QHash<QString, QByteArray>* notesWritten = nullptr;
};

/// Parts of one board that a row leaves out of what a walk over a step compares.
struct BoardParts {
    /// The names of properties, by the uid of the item whose record holds them.
    QHash<QString, QStringList> properties;
    /// Files of the content folder, relative to it.
    QStringList files;
};

/// A behaviour by design that an invariant would otherwise report. Either it leaves members of the board's record out
/// of what the invariant compares, or `applies` excuses what one step did to one board.
struct Exception {
    Invariant invariant;
    const char* name;
    const char* reason;
    /// Members of the board's record that the invariant does not compare.
    QStringList members;
    /// Folders of the content folder, relative to it, whose files the invariant does not look at.
    QStringList folders;
    /// Sees the step and the pictures of one board before and after it; null for a row of `members` alone.
    std::function<bool(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)> applies;
    /// Above 0: two records whose numbers differ by no more than this part of their size, or of the size of the place
    /// they are kept relative to (the item's place on the board), are the same.
    double tolerance = 0;
    /// For `NothingLeftBehind`: whether a file new in the temporary folder after the step (relative to it) may stay.
    std::function<bool(const StepRecord& step, const QString& file)> keeps;
    /// For `UndoGivesBack`: whether a content file (relative to the folder) that the step took away from the board
    /// `before` may stay away after the step's undo.
    std::function<bool(const StepRecord& step, const BoardPicture& before, const BoardPicture& after,
                       const QString& file)>
        staysGone;
    /// For `UndoGivesBack`: whether a content file (relative to the folder) that an undo or redo of the step does not
    /// give back was written apart from the board's history, as the board `now` holds it.
    std::function<bool(const StepRecord& step, const BoardPicture& now, const QString& file)> writtenApart;
    /// For `UndoGivesBack`: what of the board that the undo and redo of the step need not give back, for the step and
    /// the pictures of the board on either side of it.
    std::function<BoardParts(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)>
        walkLeavesOut;
    /// For `NothingLeftBehind`: how many times the step may write each settings entry, where that is more than once:
    /// once for each of its answers. Where the whole step writes more, as when a later answer puts back what an earlier
    /// one wrote while another entry stays changed, the writes between each two answers are counted instead.
    std::function<int(const StepRecord& step)> writesOfAnEntry;
};
/// Every exception, a named row with its reason.
const QList<Exception>& Exceptions();

/// The invariants that need nothing but the pictures, each less its exceptions. Oracle::End runs them all.
QList<Finding> CheckChangeRecorded(const StepRecord& step);
QList<Finding> CheckReadOnlyStays(const StepRecord& step);
QList<Finding> CheckNothingLeftBehind(const StepRecord& step);
QList<Finding> CheckQuestionsDestroyNothing(const StepRecord& step);

/// `record` without what the new videos that took their file's size between `earlier` and `later` took, and without
/// the places and sizes of what follows them: by design that comes whenever the file first tells it, whatever the step.
QJsonObject WithoutSizesTakenBetween(const QJsonObject& record, const QJsonObject& earlier, const QJsonObject& later);

/// Checks the invariants around each step that a driver takes on a window:
///
///     test::Oracle oracle(window);
///     const auto findings = oracle.Check("menu entry Paste", [&] { paste->trigger(); }, ACTION_PASTE);
///     EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
///
/// Before and after the step it waits for the program to settle (`Settle`). To check the undo of a step it undoes and
/// redoes it, so the program is left as the step left it.
class Oracle
{
public:
    explicit Oracle(BoardWindow& window);
    ~Oracle();

    /// Settles and takes the picture before a step.
    void Begin(const QString& description, const QString& action = {});
    /// Settles, takes the picture after the step begun last, and checks every invariant but `SaveKeeps` on it.
    QList<Finding> End();
    /// Begin, `step`, End.
    QList<Finding> Check(const QString& description, const std::function<void()>& step, const QString& action = {});

    /// `SaveKeeps` on the active board, which must have a file: saves it, opens the file in a fresh canvas of the
    /// same project and compares the records. The board is left saved.
    QList<Finding> SaveAndReopen();

    /// The picture that the last Begin or End took.
    const Picture& Last() const;
    /// How many findings each exception row has spared so far, by name.
    const QMap<QString, int>& Spared() const;

    Camera& GetCamera();

private:
    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace test

#pragma once

#include "app/projects/Project.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class BoardCanvas;
class NoteStorage;

/// One open board of the main window.
struct BoardTab {
    Q_DECLARE_TR_FUNCTIONS(BoardTab)

public:
    BoardTab();
    ~BoardTab();

    QString Title() const;
    QString ToolTip() const;
    QDir NotesDir() const;
    /// Where the notes of boards outside any project are kept.
    static QDir SharedNotesDir();
    /// Whether nothing would be lost if another board took the tab.
    bool IsBlank() const;
    /// Whether the board holds what its file does not: its undo stack is away from the saved state, or a change
    /// was made that the stack does not tell of.
    bool IsModified() const;
    void MarkSaved();
    /// Turns a drawing or a text that is still open into an undo step, and leaves the canvas idle. Ends the held step
    /// too (see EndHeldStep()).
    void CommitOpenEdits() const;
    /// Puts a step that a gesture still holds off the stack, such as a turn of the wheel inside a picture that has not
    /// come to rest, onto the stack: until then the board does not count as modified, and a save that came first would
    /// be followed by it. Whatever asks whether the board is modified, or writes it, ends it first.
    void EndHeldStep() const;
    /// Whether a drawing or a text is still open.
    bool HasOpenEdits() const;

    const QUuid id = QUuid::createUuid();
    /// Empty for a board that was never saved.
    QString filePath;
    /// Not valid for a board outside any project.
    Project project{QDir(QString())};
    /// Never null.
    std::unique_ptr<NoteStorage> notes;
    /// Never null once the tab is in the window, whose page stack owns it.
    BoardCanvas* canvas = nullptr;
    bool readOnly = false;
    /// The project's folder is to be tidied as soon as the board is writable (see
    /// BoardWindow::TidyProjectFolderIfWritable()).
    bool tidyWhenWritable = false;
    /// The version of the board file as it was opened.
    int fileVersion = 0;
    /// The canvas does not hold the whole board, and so must not be saved.
    bool loading = false;
    /// A change that the undo stack's clean state does not tell of: one made without a step, or a save of another
    /// state than the one that the stack calls clean. Undoing back to the saved state does not clear it.
    bool changedWithoutStep = false;
    /// Counts the changes, so that a save can tell whether the board has moved on since its snapshot.
    quint64 revision = 0;
    /// What a save wrote while an undo step was open on the board's stack, which cannot be called clean until the
    /// step closes; the closing step is also counted as a change.
    std::optional<QJsonObject> writtenInStep;
    /// The reason of the last failed save that the user was told of, until a save succeeds: an autosave that fails for
    /// it again says nothing.
    std::optional<QString> reportedSaveFailure;
    QPixmap thumbnail;
    bool thumbnailLoaded = false;
    /// The items that Delete with File took away: an undo brings them back without their files in any case, so their
    /// places in the undo history keep no file.
    QSet<QUuid> deletedWithFiles;
    /// The files that the undone steps of the board's history name, as of its last change of place in the history:
    /// see BoardWindow::OnCanvasUndoIndexChanged().
    QSet<QString> redoBranchFiles;
    /// Files of undone steps that a new step dropped for good while the board's file still named them, or while the
    /// board was read-only: the file needs them until the board is saved again, and a read-only board's folder stays
    /// as it is until the board is writable again.
    QSet<QString> keptForSavedBoard;
};

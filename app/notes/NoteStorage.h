#pragma once

#include "framework/notes/NoteDocument.h"

#include <QList>
#include <QString>
#include <QUuid>

/// The notes of one board: a folder with one JSON file for each note. Nothing is cached.
///
/// A folder named "notes" is taken to lie in a content folder. Media inside that content folder are stored by relative
/// path, so that the project can move; documents always hold absolute paths.
class NoteStorage
{
public:
    /// The folder is made by the first note saved into it.
    explicit NoteStorage(const QString& notesDir);

    void SetNotesDir(const QString& notesDir);
    QString GetNotesDir() const { return m_notesDir; }
    QString NoteFilePath(const QUuid& id) const;

    /// Gives a new id even when the file cannot be written.
    QUuid CreateNote(const QString& title);
    /// On false the note's file is as it was.
    bool SaveNote(const QUuid& id, const hx::ui::widgets::NoteDocument& document, QString* error = nullptr);
    /// A missing file gives the default document; a corrupt one, or one that is no regular file, an empty document
    /// without a title. What cut-off saves left beside the note stays: see RemoveUnfinishedCopies().
    hx::ui::widgets::NoteDocument LoadNote(const QUuid& id) const;
    /// Removes what cut-off saves of any note left in the folder. Reading leaves it, so that a board that is only
    /// looked at, as a read-only one is, leaves its project as it is; the board calls this once it is writable.
    void RemoveUnfinishedCopies() const;
    /// Whether the note has a file whose content LoadNote() cannot give.
    bool IsNoteUnreadable(const QUuid& id) const;
    bool DeleteNote(const QUuid& id);

    QList<QUuid> ListNoteIds() const;
    QString GetNoteTitle(const QUuid& id) const;

private:
    QString m_notesDir;
};

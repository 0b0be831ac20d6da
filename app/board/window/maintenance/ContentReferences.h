#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

struct BoardTab;
class BaseRectItem;
class Canvas;
class NoteStorage;
class QDir;

// Which files a board uses. The lists hold one entry for each reference, as it is stored, and no empty ones.

/// The member of a note block's data that names its file.
inline constexpr QStringView kNoteBlockFileKey = u"file";

/// The item properties that may hold a path into the content folder.
const QList<const char*>& ContentPathPropertyNames();

/// Absolute and cleaned; a relative path starts at the content folder, and an empty one stays empty.
QString ResolveContentPath(const QString& path, const QDir& contentFolder);

/// The file that a symbolic link at `resolvedPath` leads to, absolute and cleaned; empty for anything else. A
/// reference through a link uses that file as much as the link.
QString LinkTargetOf(const QString& resolvedPath);

/// The file that the item shows, and its annotation.
QList<QString> OwnFilesOfItem(const BaseRectItem& item);
/// Those of every item and of the records kept as they are, the pictures of link cards and the files of all note
/// blocks.
QList<QString> FilesUsedByBoard(const Canvas& canvas, const NoteStorage& notes);

/// What a check of an open board's files takes into account.
enum class BoardReferences {
    /// What the board and its notes name as stored.
    Stored,
    /// Also what may come to be stored again: the blocks of its open note windows, which write their own documents
    /// back, and what an undo or redo of the board would bring back.
    AlsoWhatMayReturn,
};

/// The files that an open board names, resolved against its content folder, one entry for each reference. An undo or
/// redo that brings back an item of `leftOut`, or one that Delete with File took, is not counted.
QList<QString> FilesNamedByBoard(const BoardTab& tab, BoardReferences references, const QSet<QUuid>& leftOut = {});

/// Moves a file to the trash, or deletes it where there is none. Leaves anything outside the content folder alone.
void DiscardContentFile(const QString& path, const QDir& contentFolder);

#pragma once

#include <QList>
#include <QString>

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
/// Those of every item, the pictures of link cards and the files of all note blocks.
QList<QString> FilesUsedByBoard(const Canvas& canvas, const NoteStorage& notes);

/// Moves a file to the trash, or deletes it where there is none. Leaves anything outside the content folder alone.
void DiscardContentFile(const QString& path, const QDir& contentFolder);

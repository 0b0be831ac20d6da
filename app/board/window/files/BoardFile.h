#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

/// The file that holds one board, and what the dialogs that ask for one share. BoardLoader reads it.
namespace boardfile {

inline constexpr QLatin1String kVersionKey("file_version");
inline constexpr QLatin1String kBoardKey("board");
inline constexpr QLatin1String kThumbnailKey("thumbnail");
/// The picture the thumbnail was framed from.
inline constexpr QLatin1String kThumbnailSourceKey("thumbnail_source");

int CurrentVersion();

/// The version that a file's "file_version" names: 0 when it is missing or no number, and a number beyond what an
/// int holds counts as the largest one, so that a file of a far newer program is still taken for newer.
int StoredVersion(const QJsonValue& value);

/// A canvas's board as the content of a file.
QJsonObject WrapBoardSnapshot(const QJsonObject& board);

/// `document` with the thumbnail of the board file at `path` and the picture it was framed from, if that has them.
QJsonObject WithThumbnailOf(QJsonObject document, const QString& path);

/// Whether the board file at `path` was written by a newer program, in a version above the current one.
bool IsOfNewerVersion(const QString& path);

/// Replaces the file, whole or not at all, and keeps its thumbnail. Refuses a file of a newer version. Safe on any
/// thread. On failure `error`, when given, says why.
[[nodiscard]] bool Write(const QString& path, const QJsonObject& document, QString* error = nullptr);

/// Puts `entry`, one entry of an item record's properties, into the record of the item `uid` in the board file at
/// `path`, in place of the entries of its name, and leaves the rest of the file as it was. False, with the file
/// untouched, when the file cannot be read or written, is of a newer version, or holds no such item.
[[nodiscard]] bool WriteItemProperty(const QString& path, const QUuid& uid, const QJsonObject& entry,
                                     QString* error = nullptr);

/// Case-sensitive.
bool HasExtension(const QString& path);
QString AddFileExtensionIfNeeded(const QString& path);

QString DialogFilter();
/// Where the last board was saved, or the nearest folder above it that is still there; at first, and when none is, the
/// documents folder.
QString DialogFolder();
void SetDialogFolder(const QString& folder);

} // namespace boardfile

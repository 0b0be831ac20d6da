#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// Far more than the largest board needs, and still a size that memory holds beside what it is parsed into.
inline constexpr qint64 kMaxJsonFileBytes = qint64{2} << 30;

/// None when the file cannot be read, is not a regular file of at most kMaxJsonFileBytes, or holds anything but a
/// JSON object.
std::optional<QJsonObject> ReadJsonObjectFile(const QString& path);

/// Writes indented JSON; the file is replaced whole or not at all.
bool WriteJsonObjectFile(const QString& path, const QJsonObject& object, QString* error = nullptr);

/// A free name beside `path` under which a file of that name that could not be read is kept, out of the way of the
/// next write: "<path>.unreadable", or "<path>.unreadable-2" and on when that is taken.
QString UnreadableFileAsideName(const QString& path);

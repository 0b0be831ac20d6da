#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

/// The one way to write a user's file: the target is either the whole new file or untouched, and a failure gives its
/// reason through `error`. Safe on any thread.
namespace hx::fileutils {

/// The folder of `path` must exist.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// For content that is streamed. `write` returns false to give up; a failed write is noticed even if it ignores it.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                                       QString* error = nullptr);

/// Copies `source` to `target`, replacing what is there.
[[nodiscard]] bool CopyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

/// Moves `source` to `target`, replacing what is there, also across volumes. On failure both are as they were.
[[nodiscard]] bool ReplaceFile(const QString& source, const QString& target, QString* error = nullptr);

/// Whether both names lead to one file: a name that differs only in case on a disk that ignores case, or a hard link.
[[nodiscard]] bool IsSameFile(const QString& path, const QString& other);

} // namespace hx::fileutils

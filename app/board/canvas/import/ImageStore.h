#pragma once

#include <QSet>
#include <QString>

class QDir;
class QImage;

/// Keeps `image` in `folder` as a PNG named by its fingerprint, and gives the absolute path. A file that shows the same
/// pixels is reused; another picture with that fingerprint gets a numbered name. A name in `namesInUse` (in lower case)
/// whose file is missing is never written: an item still names it, and would show the new picture as its own. Empty
/// for a null image or when the file cannot be written. Safe on any thread. `written`, if given, tells whether the file
/// was written anew rather than reused.
QString StoreImageAsPng(const QImage& image, const QDir& folder, const QSet<QString>& namesInUse = {},
                        bool* written = nullptr);

/// Writes the whole file or none of it. Safe on any thread.
[[nodiscard]] bool WritePng(const QImage& image, const QString& path);

/// What came of writing a file that has to stay within a size.
enum class EBoundedWrite { Written, TooLarge, Failed };

/// As `WritePng`, in a lossy `format` ("JPEG" or "WEBP"), for a photograph whose copy would be many times its size as a
/// PNG. A copy larger than `maxBytes` is encoded again at a lower quality, a few steps down to one that still shows the
/// photograph as it was; when even that one is larger, nothing is written.
[[nodiscard]] EBoundedWrite WriteLossyWithin(const QImage& image, const QString& path, const char* format,
                                             qint64 maxBytes);

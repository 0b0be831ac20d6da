#pragma once

#include <QString>

class QFileInfo;
class QImage;

// Short lower-case hexadecimal names for things. Stored files are named by them, so the digests must never change.
// All are safe on any thread.

inline constexpr int kImageFingerprintLength = 12;
inline constexpr int kFileFingerprintBlockBytes = 65536;

/// MD5 of the text's UTF-8 bytes.
QString FastHash(const QString& text);

/// MD5 of the file's absolute path; its content plays no part.
QString FastHash(const QFileInfo& info);

/// MD5 of the first `maxBytes` bytes, or of all when that is not positive. Empty for empty data.
QString FastHash(const QByteArray& data, int maxBytes);

/// A fingerprint of 64 sampled pixels. Different pictures do share one (all plain colours, for a start), so compare
/// the pixels before taking a file of this name for the picture.
QString FastHash(const QImage& image, int length = kImageFingerprintLength);

/// MD5 of a file's size and its first and last block. Empty for an empty or unreadable file.
/// It ignores the middle of the file: equal fingerprints do not prove equal content.
QString FastHashFileContent(const QString& path, int blockSize = kFileFingerprintBlockBytes);

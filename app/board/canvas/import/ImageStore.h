#pragma once

#include <QString>

class QDir;
class QImage;

/// Keeps `image` in `folder` as a PNG named by its fingerprint, and gives the absolute path. A file that shows the same
/// pixels is reused; another picture with that fingerprint gets a numbered name. Empty for a null image or when the
/// file cannot be written. Safe on any thread.
QString StoreImageAsPng(const QImage& image, const QDir& folder);

/// Writes the whole file or none of it. Safe on any thread.
[[nodiscard]] bool WritePng(const QImage& image, const QString& path);

#pragma once

#include <QColor>
#include <QPixmap>

/// The SVG file stretched to `size` pixels and, when `tint` is valid, recoloured. It is rendered once and then comes
/// from the pixmap cache, so painting may ask for it. Null when the file is missing.
QPixmap CachedSvgPixmap(const QString& path, const QSize& size, const QColor& tint = {});

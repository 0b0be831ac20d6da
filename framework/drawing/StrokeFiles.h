#pragma once

#include "framework/drawing/DrawStroke.h"

#include <QColor>
#include <QRectF>
#include <QString>

/// Freehand drawings as SVG files with one `path` element for each stroke. Nothing here keeps state or shows a message.
namespace hx::drawing {

// Reading (StrokeFileReading.cpp). Any SVG document will do, but only its paths and their own or inherited stroke and
// fill attributes count: no transforms, no style sheets. What was read before an XML error is kept. A path, size or
// stroke width beyond a hundred million pixels counts as missing.

QList<DrawStroke> ParseSvgFile(const QString& path);
/// Of the view box, else the declared width and height in pixels. Invalid when the document gives neither.
QSizeF SvgFileSize(const QString& path);
/// The colour, with its opacity, of the first stroke that can be seen; white when there is none.
QColor SvgFileStrokeColor(const QString& path);

// Writing (StrokeFileWriting.cpp). A file is replaced whole or not at all, and never with what reading counts as
// missing.

/// Moves the strokes to the origin and returns their former bounds. Empty when nothing was written.
[[nodiscard]] QRectF WriteSvgFile(const QString& path, const QList<DrawStroke>& strokes, QString* error = nullptr);
/// Leaves the strokes where they are, in the view box `anchor`. Returns that, or a null rectangle on failure.
[[nodiscard]] QRectF WriteSvgFileAnchored(const QString& path, const QList<DrawStroke>& strokes, const QRectF& anchor,
                                          QString* error = nullptr);
[[nodiscard]] bool WriteEmptySvgFile(const QString& path, QString* error = nullptr);
/// Gives every stroke the colour. Their opacities change only if its alpha differs from SvgFileStrokeColor()'s.
[[nodiscard]] bool RecolorSvgFile(const QString& path, const QColor& color);

} // namespace hx::drawing

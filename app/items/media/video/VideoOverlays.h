#pragma once

#include <QRectF>
#include <QString>

class QPainter;

/// What a video item shows in place of its picture. `frame` is the item's rectangle, and `scale` the screen pixels
/// per item unit: texts and controls keep their size on screen.
namespace videooverlays {

void DrawNotice(QPainter* painter, const QRectF& frame, qreal scale, const QString& text);
void DrawLoading(QPainter* painter, const QRectF& frame, qreal scale, const QString& text);

/// A notice with a progress bar and a cancel button. Returns the button's rectangle in item coordinates, which is
/// empty when the item is too small on screen for them.
QRectF DrawProgress(QPainter* painter, const QRectF& frame, qreal scale, const QString& text, int percent);

} // namespace videooverlays

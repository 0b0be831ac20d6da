#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace fileplaceholder {

/// Fills `rect` and writes in it, at a size that suits it on screen, that the file at `path` is missing or cannot be
/// shown, so that an item without its picture can still be seen, relinked or removed.
void Draw(QPainter* painter, const QRectF& rect, const QString& path, bool missing);

} // namespace fileplaceholder

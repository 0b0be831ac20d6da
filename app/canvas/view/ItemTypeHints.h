#pragma once

#include <QSize>
#include <QStringList>

class BaseRectItem;
class QPainter;
class QPointF;

/// The labels that name each item's type while the hint key is held.
namespace itemtypehints {

/// What is known of a video. Whatever is left at its default is not shown.
struct VideoDetails {
    QString codec;
    QSize size;
    double framesPerSecond = 0;
    qint64 frameCount = 0;
    qint64 durationMs = 0;
    qint64 bitsPerSecond = 0;
};

/// The translated name of the item's type, or its class name if the type has none.
QString TypeName(const BaseRectItem& item);
QStringList DetailLines(const VideoDetails& video);

/// Paints the item's label around `center`, with `details` below it. The painter works in screen pixels.
void Draw(QPainter* painter, const QPointF& center, const BaseRectItem& item, const QStringList& details = {});

} // namespace itemtypehints

/*
 * Renders SVG files to pixmaps and keeps them in Qt's global pixmap cache, under a key made of
 * path, size and tint.
 */
#include "app/items/structure/SvgPixmap.h"

#include "framework/ui/theme/SvgRendererFactory.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStringBuilder>
#include <QSvgRenderer>

QPixmap CachedSvgPixmap(const QString& path, const QSize& size, const QColor& tint)
{
    const QString key = path % u'@' % QString::number(size.width()) % u'x' % QString::number(size.height()) % u'#' %
                        (tint.isValid() ? QString::number(tint.rgba(), 16) : QString());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer* renderer = hx::ui::SvgRendererFactory::Get()->GetRenderer(path);
    // A failure is not cached, so the next call asks for the renderer again.
    if (!renderer || size.isEmpty())
        return {};

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter, pixmap.rect());
    if (tint.isValid()) {
        // SourceIn keeps the alpha already drawn and replaces only the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), tint);
    }
    // Painting must end before the cache takes its copy.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

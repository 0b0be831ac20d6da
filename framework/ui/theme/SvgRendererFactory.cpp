#include "framework/ui/theme/SvgRendererFactory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>

namespace hx::ui {
namespace {

QString TintedPixmapKey(const QString& path, const QColor& tint, float rotationDegrees)
{
    const QString tintName = tint.isValid() ? tint.name(QColor::HexArgb) : QStringLiteral("none");
    return QStringLiteral("%1_tint[%2]_rotation[%3]").arg(path, tintName, QString::number(rotationDegrees));
}

QPixmap RenderTinted(QSvgRenderer& renderer, const QColor& tint, float rotationDegrees)
{
    QPixmap pixmap(renderer.viewBox().size());
    pixmap.fill(Qt::transparent);
    const QRectF bounds = pixmap.rect();

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!qFuzzyIsNull(rotationDegrees)) {
        painter.translate(bounds.center());
        painter.rotate(rotationDegrees);
        painter.translate(-bounds.center());
    }
    renderer.render(&painter, bounds);

    if (tint.isValid()) {
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(bounds, tint);
    }
    painter.end();
    return pixmap;
}

} // namespace

SvgRendererFactory* SvgRendererFactory::Get()
{
    static SvgRendererFactory instance;
    return &instance;
}

QSvgRenderer* SvgRendererFactory::GetRenderer(const QString& path, QObject* parent)
{
    // The entry reads null once the renderer's parent has deleted it.
    if (QSvgRenderer* cached = m_renderers.value(path))
        return cached;
    if (!QFileInfo::exists(path))
        return nullptr;

    auto* renderer = new QSvgRenderer(path, parent ? parent : QCoreApplication::instance());
    m_renderers.insert(path, renderer);
    return renderer;
}

void SvgRendererFactory::Invalidate(const QString& path)
{
    delete m_renderers.take(path).data();
}

QPixmap SvgRendererFactory::RenderToPixmap(const QString& path, const QColor& tint, const QString& cacheKey,
                                           float rotationDegrees, bool force)
{
    const QString key = cacheKey.isEmpty() ? TintedPixmapKey(path, tint, rotationDegrees) : cacheKey;
    QPixmap pixmap;
    if (!force && QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer* renderer = GetRenderer(path);
    if (!renderer || renderer->viewBox().isEmpty())
        return {};

    pixmap = RenderTinted(*renderer, tint, rotationDegrees);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace hx::ui

#include "framework/ui/theme/SvgRendererFactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>

#include <zlib.h>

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

constexpr QByteArrayView kGzipMagic("\x1f\x8b");
constexpr int kInflateChunkBytes = 256 * 1024;
/// zlib's window size, plus 32: read the gzip or zlib header, whichever the data has.
constexpr int kAnyZlibHeader = MAX_WBITS + 32;

/// The document of a compressed file, or nothing when it is corrupt or inflates to more than `maxBytes`.
QByteArray Inflate(QByteArray compressed, qsizetype maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, kAnyZlibHeader) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_in = uInt(compressed.size());

    QByteArray document;
    int status = Z_OK;
    while (status == Z_OK && document.size() <= maxBytes) {
        const qsizetype filled = document.size();
        document.resize(filled + kInflateChunkBytes);
        stream.next_out = reinterpret_cast<Bytef*>(document.data() + filled);
        stream.avail_out = kInflateChunkBytes;
        status = inflate(&stream, Z_NO_FLUSH);
        document.resize(filled + kInflateChunkBytes - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && document.size() <= maxBytes ? document : QByteArray();
}

/// A renderer that draws nothing when the file cannot be read or is too large to parse without holding up the
/// interface. A compressed file is inflated here, where its size can be bounded.
QSvgRenderer* LoadRenderer(const QString& path, QObject* parent)
{
    auto* renderer = new QSvgRenderer(parent);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return renderer;
    if (file.size() > SvgRendererFactory::kMaxDocumentBytes) {
        qWarning() << "SvgRendererFactory: not drawing a file this large:" << path << file.size();
        return renderer;
    }
    if (!file.peek(kGzipMagic.size()).startsWith(kGzipMagic)) {
        // From the file itself, so that the pictures it names beside it are found.
        renderer->load(path);
        return renderer;
    }
    const QByteArray document = Inflate(file.readAll(), SvgRendererFactory::kMaxDocumentBytes);
    // The renderer would inflate a document compressed twice without any bound.
    if (document.isEmpty() || document.startsWith(kGzipMagic))
        qWarning() << "SvgRendererFactory: not drawing a compressed file that is corrupt or this large:" << path;
    else
        renderer->load(document);
    return renderer;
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
    // A pipe would hold the board until a writer came.
    if (!QFileInfo(path).isFile())
        return nullptr;

    // Taken before the file is read: a change made while it is read shows at the next check.
    m_stamps.insert(path, StampOf(path));
    QSvgRenderer* renderer = LoadRenderer(path, parent ? parent : QCoreApplication::instance());
    m_renderers.insert(path, renderer);
    return renderer;
}

void SvgRendererFactory::Invalidate(const QString& path)
{
    m_stamps.remove(path);
    delete m_renderers.take(path).data();
}

void SvgRendererFactory::InvalidateIfChanged(const QString& path)
{
    if (m_renderers.value(path) && m_stamps.value(path) != StampOf(path))
        Invalidate(path);
}

SvgRendererFactory::FileStamp SvgRendererFactory::StampOf(const QString& path)
{
    const QFileInfo file(path);
    return {file.lastModified(), file.exists() ? file.size() : -1};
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

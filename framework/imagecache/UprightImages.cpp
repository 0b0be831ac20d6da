/*
 * Sizes and decodes pictures through QImageReader with their orientation tag applied. The
 * overloads for paths and bytes only set up a reader and hand it to the overload that takes one.
 * Measuring swaps width and height for a quarter turn and decoding swaps a requested size back, so
 * both speak of upright sizes.
 */
#include "framework/imagecache/UprightImages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace hx::upright {
namespace {

bool TurnsByAQuarter(const QImageReader& reader)
{
    // Also set for 270 degrees, which Qt composes of this bit and both mirrorings; a half turn
    // lacks it and keeps width and height.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

/// Such images are decoded in their palette, so scaling while decoding dithers what falls between its colours.
bool DecodesToAPalette(const QImageReader& reader)
{
    switch (reader.imageFormat()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return true;
    default:
        return false;
    }
}

} // namespace

QSize ImageSize(QImageReader& reader)
{
    const QSize stored = reader.size();
    // Stored 4000x3000 with a quarter turn gives 3000x4000.
    return stored.isValid() && TurnsByAQuarter(reader) ? stored.transposed() : stored;
}

QSize ImageSize(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    return ImageSize(reader);
}

QImage ReadImage(QImageReader& reader, QSize size)
{
    reader.setAutoTransform(true);
    if (size.isValid() && DecodesToAPalette(reader)) {
        const QImage image = reader.read();
        // The image is already turned here, so it compares with the upright size directly.
        if (image.isNull() || image.size() == size)
            return image;
        const QImage::Format full =
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        return image.convertToFormat(full).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The reader scales first and turns afterwards.
    if (size.isValid())
        reader.setScaledSize(TurnsByAQuarter(reader) ? size.transposed() : size);
    return reader.read();
}

QImage ReadImage(const QString& path, QSize size)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    return ReadImage(reader, size);
}

QImage DecodeImage(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadImage(reader);
}

} // namespace hx::upright

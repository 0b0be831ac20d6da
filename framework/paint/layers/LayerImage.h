#pragma once

#include <QImage>
#include <QPainter>

namespace hx::paint {

/// The format of every image in a painting document.
inline constexpr QImage::Format kLayerFormat = QImage::Format_ARGB32_Premultiplied;

inline QImage TransparentImage(const QSize& size)
{
    QImage image(size, kLayerFormat);
    image.fill(Qt::transparent);
    return image;
}

/// The image in the layer format, with one pixel to one canvas pixel. Shares the data when nothing has to change.
inline QImage ToLayerImage(const QImage& image)
{
    QImage converted = image.convertToFormat(kLayerFormat);
    converted.setDevicePixelRatio(1.0);
    return converted;
}

/// A rectangle inside a layer image as an image of its own that shares the pixels. A painter on it stays inside the
/// rectangle and costs the same however large the whole image is. It must not outlive the next change to `image`.
inline QImage PartOf(QImage& image, const QRect& rect)
{
    uchar* const first = image.scanLine(rect.top()) + rect.left() * qsizetype(sizeof(QRgb));
    return {first, rect.width(), rect.height(), image.bytesPerLine(), image.format()};
}

/// The red, green and blue of `rgb` at the given alpha, each rounded to the nearest.
inline QRgb PremultipliedPixel(QRgb rgb, int alpha)
{
    const auto scale = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    return qRgba(scale(qRed(rgb)), scale(qGreen(rgb)), scale(qBlue(rgb)), alpha);
}

inline void DrawImageInto(QImage& target, const QPoint& at, const QImage& image,
                          QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    QPainter painter(&target);
    painter.setCompositionMode(mode);
    painter.drawImage(at, image);
}

inline QSize AtLeastOnePixel(const QSize& size)
{
    return size.isEmpty() ? QSize(1, 1) : size;
}

} // namespace hx::paint

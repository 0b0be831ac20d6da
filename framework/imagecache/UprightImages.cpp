#include "framework/imagecache/UprightImages.h"

#include <QBuffer>
#include <QImageReader>

namespace hx::upright {
namespace {

bool TurnsByAQuarter(const QImageReader& reader)
{
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

QSize ImageSize(QImageReader& reader)
{
    const QSize stored = reader.size();
    return stored.isValid() && TurnsByAQuarter(reader) ? stored.transposed() : stored;
}

QSize ImageSize(const QString& path)
{
    QImageReader reader(path);
    return ImageSize(reader);
}

QImage ReadImage(QImageReader& reader, QSize size)
{
    reader.setAutoTransform(true);
    // The reader scales first and turns afterwards.
    if (size.isValid())
        reader.setScaledSize(TurnsByAQuarter(reader) ? size.transposed() : size);
    return reader.read();
}

QImage ReadImage(const QString& path, QSize size)
{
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

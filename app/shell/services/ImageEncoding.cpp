#include "app/shell/services/ImageEncoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>

QList<QString> GetSupportedImageExtensions()
{
    const auto list = [] {
        QList<QString> extensions;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            extensions.append(QString::fromLatin1(format));
        return extensions;
    };
    // Asked once for each file of an import, and the plugins' list comes from their loader each time. Before the
    // application exists the loader may not know every plugin folder yet.
    if (!QCoreApplication::instance())
        return list();
    static const QList<QString> extensions = list();
    return extensions;
}

QPixmap ConvertPixmapToGrayscale(const QPixmap& pixmap)
{
    return QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_Grayscale8));
}

QString PixmapToBase64(const QPixmap& pixmap)
{
    QBuffer png;
    if (pixmap.isNull() || !png.open(QIODevice::WriteOnly) || !pixmap.save(&png, "PNG"))
        return {};
    return QString::fromLatin1(png.data().toBase64());
}

QPixmap Base64ToPixmap(const QString& text)
{
    QPixmap pixmap;
    pixmap.loadFromData(QByteArray::fromBase64(text.toLatin1()));
    return pixmap;
}

#pragma once

#include <QList>
#include <QString>

class QPixmap;

/// Lower-case suffixes, without a dot, of the image formats that the installed plug-ins can read.
QList<QString> GetSupportedImageExtensions();

/// Drops colour and transparency.
QPixmap ConvertPixmapToGrayscale(const QPixmap& pixmap);

/// The picture as Base64 text of its PNG bytes, the form thumbnails take in board files. Empty for a null pixmap.
QString PixmapToBase64(const QPixmap& pixmap);

/// A null pixmap when the text holds no picture.
QPixmap Base64ToPixmap(const QString& text);

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

/// Image files as they are meant to be seen. A camera stores its pixels as the sensor saw them and tags the file with
/// the turn that stands the picture upright (every phone photo has one); Qt's reader ignores that tag unless asked,
/// and its size and scaled decoding always count in stored pixels. Whatever measures or decodes a user's picture goes
/// through these, so that sizes and pixels agree. By path they read only a regular file: opening a pipe would wait for
/// a writer, for good when none comes.
namespace hx::upright {

/// The size of the picture upright; invalid when the reader cannot tell.
QSize ImageSize(QImageReader& reader);
QSize ImageSize(const QString& path);

/// Decodes the picture upright. A valid `size` is the upright size to scale to while decoding.
QImage ReadImage(QImageReader& reader, QSize size = {});
QImage ReadImage(const QString& path, QSize size = {});
/// The same for the bytes of an image file, such as those of a data URI.
QImage DecodeImage(const QByteArray& bytes);

} // namespace hx::upright

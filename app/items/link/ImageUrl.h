#pragma once

#include <QList>
#include <QString>
#include <QUrl>

/// Addresses of images, above all on the image hosts whose addresses name the size of the image.
namespace imageurl {

/// Whether `url` is an image on one of those hosts.
bool IsSupportedImageUrl(const QUrl& url);

/// The addresses to try, from the largest variant down to `url` itself.
QList<QUrl> GetDownloadCandidates(const QUrl& url);

/// Lower case and without a dot, from the path or else the "format" query item. Empty unless it is fit for a file name.
QString FileSuffixForUrl(const QUrl& url);

} // namespace imageurl

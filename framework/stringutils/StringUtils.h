#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

/// Text helpers without state, safe on any thread.
namespace hx::stringutils {

// Images in dropped or pasted HTML, which may arrive escaped as a JSON string

/// The best source of every img tag that is not inline data, in document order: the largest of its srcset, unless
/// that is relative and its src is not. Relative addresses are resolved against the HTML's base, when it gives one.
QList<QUrl> FetchUrlsFromHtml(const QString& html);
/// The images embedded as Base64 data; one that does not decode is a null image in the list.
QList<QImage> FetchImageFromUrlBase64(const QString& html);
bool HtmlHasBase64Image(const QString& html);
/// The data addresses of the images embedded in the HTML, as written.
QStringList FetchInlineImageSources(const QString& html);
/// The image address that an image search's result URL carries in its query, or an empty URL.
QUrl ExtractImageUrlFromQuery(const QUrl& url);

// Names and search

/// How well `text` matches `query`, from 0 to 1, ignoring case and accents.
float TokenBasedSimilarity(const QString& query, const QString& text);
/// The initials of the words that begin with a letter, at most `maxLength` of them.
QString GetAbbreviation(const QString& text, int maxLength);

// Numbers

/// A size of a file or a download, in powers of 1024 and in the words and digits of the interface's language:
/// "1.5 MB", "1,5 МБ". Every size the program shows goes through this.
QString FormatDataSize(qint64 bytes);
/// The length of a recording in whole seconds, as every media item shows it: "0:05", "12:34", "1:15:00".
QString FormatMediaDuration(qint64 milliseconds);

} // namespace hx::stringutils

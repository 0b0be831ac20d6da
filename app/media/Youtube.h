#pragma once

#include <QMap>
#include <QSet>
#include <QString>

#include <functional>

class QUrl;

enum class YTThumbnailSize { Default, Medium, High, Standard, MaxRes };

struct YoutubeVideoInfo {
    QString id; ///< Not filled by FetchVideoInfo().
    QString channelId;
    QString channelTitle;
    QString title;
    QString description;
    QSet<QString> tags;
    QMap<YTThumbnailSize, QString> thumbnails; ///< Addresses.
};

/// True for any address on the main site or the short-link host.
bool IsYoutubeVideoUrl(const QUrl& url);

/// On the main site the value of the first query item, whatever its name; in a short link the last path segment.
QString GetVideoIdFromUrl(const QUrl& url);

/// Asks the YouTube Data API. Without an id, an API key or an answer in JSON, `onInfo` is never called; an unknown
/// video or a refusal gives it an empty record.
void FetchVideoInfo(const QUrl& url, std::function<void(const YoutubeVideoInfo&)> onInfo);

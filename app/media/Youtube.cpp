/*
 * Recognises YouTube addresses, takes the video id out of them and asks the YouTube Data API for
 * that video's snippet. FetchVideoInfo() runs the whole path: it needs an id and the service
 * settings before it sends a request, and the handler of the reply later parses the JSON and
 * passes a YoutubeVideoInfo on. Nothing is kept between calls.
 */
#include "app/media/Youtube.h"

#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

namespace {

constexpr char kYoutubeDomain[] = "youtube.com";
constexpr char kYoutubeShortDomain[] = "youtu.be";

constexpr std::pair<const char*, YTThumbnailSize> kThumbnailSizeNames[] = {
    {"default", YTThumbnailSize::Default},   {"medium", YTThumbnailSize::Medium}, {"high", YTThumbnailSize::High},
    {"standard", YTThumbnailSize::Standard}, {"maxres", YTThumbnailSize::MaxRes},
};

bool IsInDomain(const QUrl& url, const QString& domain)
{
    // The added dot makes the match begin at a whole label: subdomains pass, but a longer name
    // that merely ends in the same letters does not.
    return url.host() == domain || url.host().endsWith('.' + domain);
}

YoutubeVideoInfo ReadVideoSnippet(const QJsonObject& snippet)
{
    YoutubeVideoInfo info;
    info.channelId = snippet["channelId"].toString();
    info.channelTitle = snippet["channelTitle"].toString();
    info.title = snippet["title"].toString();
    info.description = snippet["description"].toString();

    const QJsonArray tags = snippet["tags"].toArray();
    for (const auto& tag : tags)
        info.tags.insert(tag.toString());

    const QJsonObject thumbnails = snippet["thumbnails"].toObject();
    for (auto thumbnail = thumbnails.begin(); thumbnail != thumbnails.end(); ++thumbnail) {
        // A key that matches no name in the table is dropped, so `thumbnails` holds only known
        // sizes that the answer offers.
        for (const auto& [name, size] : kThumbnailSizeNames) {
            if (thumbnail.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                info.thumbnails.insert(size, thumbnail->toObject().value("url").toString());
        }
    }
    return info;
}

} // namespace

bool IsYoutubeVideoUrl(const QUrl& url)
{
    return IsInDomain(url, kYoutubeDomain) || IsInDomain(url, kYoutubeShortDomain);
}

QString GetVideoIdFromUrl(const QUrl& url)
{
    // `v=abc&t=10` is cut to `v=abc` and then to `abc`. An item without `=` comes back whole.
    if (IsInDomain(url, kYoutubeDomain))
        return url.query().section('&', 0, 0).section('=', -1);
    // The path `/abc` gives `abc`. After a slash at the end the last segment is empty, and so is
    // the id.
    if (IsInDomain(url, kYoutubeShortDomain))
        return url.path().section('/', -1);
    return {};
}

void FetchVideoInfo(const QUrl& url, std::function<void(const YoutubeVideoInfo&)> onInfo)
{
    const QString id = GetVideoIdFromUrl(url);
    const ServiceAddresses services = ServiceAddresses::Current();
    if (id.isEmpty() || services.youtubeApi.isEmpty() || services.youtubeApiKey.isEmpty())
        return;

    QUrl address(services.youtubeApi + "/youtube/v3/videos");
    address.setQuery(QUrlQuery{{"id", id}, {"part", "snippet"}, {"key", services.youtubeApiKey}});
    // One video's snippet.
    constexpr qint64 kMaxAnswerBytes = qint64{1} << 20;
    constexpr int kAnswerDeadlineMs = 30'000;
    hx::net::NetworkRequest request(address);
    request.setMaxReplyBytes(kMaxAnswerBytes);
    request.setDeadline(kAnswerDeadlineMs);
    hx::net::NetworkReply* reply = GetNetworkAccessManager()->get(request);
    // With the reply as context object, the handler cannot run once the reply is destroyed.
    QObject::connect(reply, &hx::net::NetworkReply::finished, reply, [reply, onInfo = std::move(onInfo)] {
        QJsonParseError error;
        const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            qDebug() << error.errorString();
            return;
        }
        // Missing members and an empty `items` read as undefined, which toObject() turns into an
        // empty object, so every field is then left empty.
        onInfo(ReadVideoSnippet(answer["items"][0]["snippet"].toObject()));
    });
}

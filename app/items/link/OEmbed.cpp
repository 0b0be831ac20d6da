/*
 * Asks a provider's oEmbed endpoint about a link and turns the JSON answer into LinkMetadata.
 * ProviderFor picks the table row, Fetch puts the link into the endpoint's query, FetchJson
 * collects and parses the answer within its bounds, and MetadataFromAnswer maps its members.
 * Failures along the way end in the error callback, so a caller can turn to the page itself.
 */
#include "app/items/link/OEmbed.h"

#include "app/items/link/LinkMetadataParser.h"
#include "app/items/link/LinkPreviewNetwork.h"
#include "app/media/Youtube.h"
#include "app/shell/ServiceAddresses.h"
#include "framework/network/NetworkReply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>

namespace oembed_detail {
namespace {

bool IsInDomain(const QUrl& url, const QString& domain)
{
    // The dot put before both sides makes whole labels match: "m.example.com" is in "example.com",
    // "notexample.com" is not, and the bare domain is. An empty domain matches nothing.
    return !domain.isEmpty() && (u'.' + url.host()).endsWith(u'.' + domain, Qt::CaseInsensitive);
}

bool IsYouTubeLinkWithId(const QUrl& url)
{
    return IsYoutubeVideoUrl(url) && !GetVideoIdFromUrl(url).isEmpty();
}

bool IsTwitterStatusUrl(const QUrl& url)
{
    const ServiceAddresses addresses = ServiceAddresses::Current();
    // Only links to single posts qualify; a profile's address is left to the HTML path.
    return (IsInDomain(url, addresses.twitterDomain) || IsInDomain(url, addresses.xDomain)) &&
           url.path().contains(u"/status/");
}

bool IsVimeoVideoUrl(const QUrl& url)
{
    // Rules out just the bare home page, whose path is empty or "/".
    return IsInDomain(url, ServiceAddresses::Current().vimeoDomain) && url.path().size() > 1;
}

// `endpoint` is a member pointer, so the table can be constant while the address itself is read
// from the current settings at each use.
struct Provider {
    LinkProvider id;
    const char* name;
    bool (*serves)(const QUrl&);
    QString ServiceAddresses::*endpoint;
};

constexpr Provider kProviders[] = {
    {LinkProvider::YouTube, "YouTube", IsYouTubeLinkWithId, &ServiceAddresses::youtubeOEmbed},
    {LinkProvider::Twitter, "Twitter", IsTwitterStatusUrl, &ServiceAddresses::twitterOEmbed},
    {LinkProvider::Vimeo, "Vimeo", IsVimeoVideoUrl, &ServiceAddresses::vimeoOEmbed},
};

/// A provider whose endpoint has been switched off serves nothing.
const Provider* ProviderFor(const QUrl& link)
{
    // The first row that fits wins.
    for (const Provider& provider : kProviders) {
        if (provider.serves(link) && !(ServiceAddresses::Current().*provider.endpoint).isEmpty())
            return &provider;
    }
    return nullptr;
}

LinkMetadata MetadataFromAnswer(const QJsonObject& answer, const QUrl& link, const Provider& provider)
{
    // A member that is missing or no string reads as empty, which the fallbacks below rely on.
    const auto text = [&answer](const char* member) { return answer.value(QLatin1String(member)).toString(); };

    LinkMetadata metadata;
    metadata.url = link;
    metadata.provider = provider.id;
    metadata.canonicalUrl = text("url").isEmpty() ? link : QUrl(text("url"));
    // The table's name steps in only when the member is missing or no string; an empty string is
    // kept.
    metadata.siteName = answer.value(u"provider_name").toString(QLatin1String(provider.name));
    // An answer without a title is headed by its author.
    metadata.title = text("title").isEmpty() ? text("author_name") : text("title");
    metadata.description = text("description");
    // Tags first: a post's own "<" and ">" come escaped, and decoded first they would be taken for a tag's.
    if (const QString html = text("html"); metadata.description.isEmpty() && html.contains(u'<'))
        metadata.description = LinkMetadataParser::DecodeHtmlEntities(LinkMetadataParser::StripTagsAndCollapse(html));
    // Without a base, a relative address resolves to an invalid one, which means no image.
    metadata.imageUrl = linkmeta_detail::Resolve(text("thumbnail_url"), {});
    return metadata;
}

// Calls exactly one of the two callbacks, when the reply finishes.
void FetchJson(const QUrl& address, const std::function<void(const QJsonObject&)>& onObject,
               const oembed::ErrorCallback& onError)
{
    // Far more than any provider's answer; the reply would otherwise hold whatever a redirect leads to.
    constexpr qint64 kMaxAnswerBytes = 1 << 20;
    // For the whole answer, which a server could otherwise trickle for ever; the page is asked for then.
    constexpr int kAnswerDeadlineMs = 20'000;

    hx::net::NetworkReply* reply = linkpreview_detail::GetDocument(address, "application/json");
    qCInfo(lcLinkPreview) << "oEmbed GET" << address.toDisplayString();
    // Shared, because both handlers below need the same buffer and it has to outlive this
    // function.
    const auto body = std::make_shared<QByteArray>();
    QObject::connect(reply, &hx::net::NetworkReply::readyRead, reply, [reply, body] {
        *body += reply->readAll();
        // Tested after appending, so the buffer can pass the bound by the last chunk. The abort
        // ends in onError: unlike a page, JSON cut short is of no use.
        if (body->size() > kMaxAnswerBytes)
            reply->abort();
    });
    // With the reply as context, the timer does nothing once the reply is gone.
    QTimer::singleShot(kAnswerDeadlineMs, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &hx::net::NetworkReply::finished, reply, [reply, address, onObject, onError, body] {
        // Takes the rest that no readyRead announced, unless an abort has closed the reply.
        if (reply->isOpen())
            *body += reply->readAll();
        qCInfo(lcLinkPreview) << "oEmbed finished:" << address.toDisplayString() << "status" << reply->httpStatus()
                              << "error" << reply->error() << reply->errorString() << "bytes" << body->size();
        if (reply->error() != hx::net::NetworkReply::NoError) {
            onError(reply->errorString());
            return;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*body, &error);
        // A valid array or an empty body is refused here too, as the members are read from an
        // object.
        if (!document.isObject()) {
            qCWarning(lcLinkPreview) << "oEmbed JSON parse error:" << error.errorString();
            onError(error.errorString());
            return;
        }
        onObject(document.object());
    });
}

} // namespace
} // namespace oembed_detail

namespace oembed {

bool IsSupportedProvider(const QUrl& link)
{
    return link.isValid() && oembed_detail::ProviderFor(link);
}

void Fetch(const QUrl& link, const MetadataCallback& onSuccess, const ErrorCallback& onError)
{
    // Copies the callback, since the answer comes after Fetch has returned. The two checks below
    // call it before that.
    const auto fail = [onError](const QString& message) {
        if (onError)
            onError(message);
    };
    if (!link.isValid())
        return fail(QStringLiteral("invalid url"));
    const oembed_detail::Provider* provider = oembed_detail::ProviderFor(link);
    if (!provider)
        return fail(QStringLiteral("unsupported provider"));

    QUrl address(ServiceAddresses::Current().*provider->endpoint);
    // Encoded in full, so the link's own separators stay inside this one parameter: "?a=1&b=2"
    // becomes "%3Fa%3D1%26b%3D2".
    address.setQuery(QString::fromLatin1("url=" + QUrl::toPercentEncoding(link.toString())));
    // The provider pointer may be kept, as it points into the static table.
    const auto succeed = [link, provider, onSuccess](const QJsonObject& answer) {
        if (onSuccess)
            onSuccess(oembed_detail::MetadataFromAnswer(answer, link, *provider));
    };
    oembed_detail::FetchJson(address, succeed, fail);
}

} // namespace oembed

/*
 * Recognises images on two hosts, whose names come from ServiceAddresses, and derives the
 * addresses of their larger variants. One host names the size in the first folder of the path, the
 * other in a query item. Any other address passes through GetDownloadCandidates() unchanged, as
 * its only candidate.
 */
#include "app/items/link/ImageUrl.h"

#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/platform/Desktop.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace {

constexpr int kMaxImageSuffixLength = 10;
constexpr QLatin1String kFormatQueryKey("format");
constexpr QLatin1String kSizeQueryKey("name");

bool IsSupportedImageExtension(const QString& suffix)
{
    return !suffix.isEmpty() && GetSupportedImageExtensions().contains(suffix.toLower());
}

bool IsOnImageHost(const QUrl& url, const QString& host)
{
    return !host.isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0;
}

/// The path after the size folder, which names the same image in every size. Empty for any other address.
QString PinterestImageRestPath(const QUrl& url)
{
    static const QRegularExpression sizedPath(QStringLiteral(R"(^/(?:originals?|\d+x(?:\d+)?)/(.+)$)"));
    if (!IsOnImageHost(url, ServiceAddresses::Current().pinterestImageHost))
        return {};
    // Path "/236x/ab/cd.jpg" leaves "ab/cd.jpg". Without a match this is empty, has no suffix and
    // so fails the check below.
    const QString rest = sizedPath.match(url.path()).captured(1);
    const bool isImage = !rest.startsWith(u"videos/") && IsSupportedImageExtension(QFileInfo(rest).suffix());
    return isImage ? rest : QString();
}

QUrl PinterestSizedUrl(QUrl url, const QString& rest, const QString& size)
{
    // QUrl::path() gave the rest in decoded form, so it must be set as decoded; otherwise a
    // literal percent sign would be read as the start of an escape.
    url.setPath(u'/' + size + u'/' + rest, QUrl::DecodedMode);
    return url;
}

bool IsTwitterImageUrl(const QUrl& url)
{
    return IsOnImageHost(url, ServiceAddresses::Current().twitterImageHost) &&
           (IsSupportedImageExtension(QFileInfo(url.path()).suffix()) ||
            IsSupportedImageExtension(QUrlQuery(url).queryItemValue(kFormatQueryKey)));
}

QUrl TwitterOriginalUrl(QUrl url)
{
    QUrlQuery query(url);
    // Adding an item does not replace one of the same name, so the old size goes first:
    // "format=jpg&name=small" becomes "format=jpg&name=orig".
    query.removeQueryItem(kSizeQueryKey);
    query.addQueryItem(kSizeQueryKey, QStringLiteral("orig"));
    url.setQuery(query);
    return url;
}

} // namespace

namespace imageurl {

bool IsSupportedImageUrl(const QUrl& url)
{
    return hx::platform::IsWebUrl(url) && (!PinterestImageRestPath(url).isEmpty() || IsTwitterImageUrl(url));
}

QList<QUrl> GetDownloadCandidates(const QUrl& url)
{
    QList<QUrl> candidates;
    const auto add = [&candidates](const QUrl& candidate) {
        // Drops repeats, such as an address that already names the original size and would come up
        // again as the last candidate.
        if (candidate.isValid() && !candidates.contains(candidate))
            candidates.append(candidate);
    };
    if (hx::platform::IsWebUrl(url)) {
        if (const QString rest = PinterestImageRestPath(url); !rest.isEmpty()) {
            add(PinterestSizedUrl(url, rest, QStringLiteral("originals")));
            add(PinterestSizedUrl(url, rest, QStringLiteral("736x")));
        } else if (IsTwitterImageUrl(url)) {
            add(TwitterOriginalUrl(url));
        }
    }
    // Comes last, as the fallback when no larger variant can be had. An invalid address leaves the
    // list empty.
    add(url);
    return candidates;
}

QString FileSuffixForUrl(const QUrl& url)
{
    QString suffix = QFileInfo(url.path()).suffix();
    if (suffix.isEmpty())
        suffix = QUrlQuery(url).queryItemValue(kFormatQueryKey);
    // An empty suffix passes this test and is returned as it is. "JPG" gives "jpg", while a suffix
    // with a hyphen or of 11 characters gives nothing.
    const bool isPlain = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    return isPlain && suffix.size() <= kMaxImageSuffixLength ? suffix.toLower() : QString();
}

} // namespace imageurl

#include "framework/stringutils/StringUtils.h"

#include "framework/imagecache/UprightImages.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace hx::stringutils {
namespace {

/// What a density of 1x is worth against a width in pixels.
constexpr double kScorePerDensity = 1000.0;

/// Undoes the escaping of HTML that arrives as a JSON string.
QString CleanHtml(const QString& html)
{
    return html.simplified().remove(QLatin1String("\\n")).remove(u'\\');
}

bool IsDataUrl(const QString& url)
{
    return url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

/// The attributes with a quoted value, by lower-case name.
QHash<QString, QString> ParseAttributes(const QString& tag)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([a-zA-Z_:][-a-zA-Z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    QHash<QString, QString> attributes;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(tag))
        attributes.insert(match.captured(1).toLower(), match.captured(match.capturedLength(2) > 0 ? 2 : 3));
    return attributes;
}

double DescriptorScore(const QString& descriptor)
{
    if (descriptor.endsWith(u'w', Qt::CaseInsensitive))
        return descriptor.chopped(1).toDouble();
    if (descriptor.endsWith(u'x', Qt::CaseInsensitive))
        return descriptor.chopped(1).toDouble() * kScorePerDensity;
    return 0;
}

/// A relative address against `base`; as it is when there is no base.
QString Resolved(const QString& address, const QUrl& base)
{
    const QUrl url(address, QUrl::TolerantMode);
    return base.isValid() && url.isRelative() ? base.resolved(url).toString() : address;
}

bool IsRelative(const QString& address)
{
    return QUrl(address, QUrl::TolerantMode).isRelative();
}

/// `absoluteOnly` leaves out the candidates that stay relative.
QString BestSrcsetUrl(const QString& srcset, const QUrl& base, bool absoluteOnly)
{
    // As in a browser, a URL runs to the next white space, so the commas inside one (every data URL has one) do not
    // end it. A comma directly after it, or after its descriptor, ends the candidate.
    static const QRegularExpression candidate(QStringLiteral(R"re(([^\s,](?:\S*[^\s,])?)(?:\s+([^\s,]+)[^,]*)?)re"));

    QString best;
    double bestScore = -1;
    for (const QRegularExpressionMatch& match : candidate.globalMatch(srcset)) {
        const QString url = Resolved(match.captured(1), base);
        if (IsDataUrl(url) || (absoluteOnly && IsRelative(url)))
            continue;
        if (url.contains(QLatin1String("/originals/"), Qt::CaseInsensitive))
            return url;
        if (const double score = DescriptorScore(match.captured(2)); score > bestScore) {
            best = url;
            bestScore = score;
        }
    }
    return best;
}

QStringList InlineImageSources(const QString& html)
{
    static const QRegularExpression imageSource(QStringLiteral(R"re(<img[^>]*src="([^"?]*)[^>])re"),
                                                QRegularExpression::MultilineOption);
    const QString cleaned = CleanHtml(html);
    QStringList sources;
    for (const QRegularExpressionMatch& match : imageSource.globalMatch(cleaned)) {
        if (match.capturedView(1).startsWith(QLatin1String("data:image")))
            sources.append(match.captured(1));
    }
    return sources;
}

} // namespace

QList<QUrl> FetchUrlsFromHtml(const QString& html)
{
    static const QRegularExpression imageTag(QStringLiteral(R"(<img\b[^>]*>)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression baseTag(QStringLiteral(R"(<base\b[^>]*>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString cleaned = CleanHtml(html);
    const QUrl given(ParseAttributes(baseTag.match(cleaned).captured()).value(QStringLiteral("href")).trimmed(),
                     QUrl::TolerantMode);
    const QUrl base = given.isValid() && !given.isRelative() ? given : QUrl();
    QList<QUrl> urls;
    for (const QRegularExpressionMatch& match : imageTag.globalMatch(cleaned)) {
        const QHash<QString, QString> attributes = ParseAttributes(match.captured());
        const QString src = Resolved(attributes.value(QStringLiteral("src")).trimmed(), base);
        // A browser makes src absolute in the HTML of a drag, and leaves srcset as the page wrote it: a candidate
        // that no base makes absolute is of no use beside an absolute src.
        const bool srcIsAbsolute = !src.isEmpty() && !IsRelative(src);
        QString source = BestSrcsetUrl(attributes.value(QStringLiteral("srcset")), base, srcIsAbsolute);
        if (source.isEmpty())
            source = src;
        if (const QUrl url(source, QUrl::TolerantMode); url.isValid() && !IsDataUrl(source))
            urls.append(url);
    }
    return urls;
}

QList<QImage> FetchImageFromUrlBase64(const QString& html)
{
    QList<QImage> images;
    for (const QString& source : InlineImageSources(html))
        images.append(upright::DecodeImage(QByteArray::fromBase64(source.section(u',', 1).toUtf8())));
    return images;
}

QStringList FetchInlineImageSources(const QString& html)
{
    return InlineImageSources(html);
}

bool HtmlHasBase64Image(const QString& html)
{
    return !InlineImageSources(html).isEmpty();
}

QUrl ExtractImageUrlFromQuery(const QUrl& url)
{
    if (!url.isValid())
        return {};
    const QUrlQuery query(url);
    for (const char* key : {"imgurl", "mediaurl", "cdnurl"}) {
        QString address = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        // Some engines encode the address twice. One that already shows its scheme keeps its own escapes.
        if (QUrl(address).isRelative())
            address = QUrl::fromPercentEncoding(address.toUtf8());
        if (QUrl image(address, QUrl::TolerantMode); image.isValid())
            return image;
    }
    return {};
}

} // namespace hx::stringutils

/*
 * Turns the bytes of a web page into a LinkMetadata by pattern matching, without building a
 * document tree. Parse() first decodes the bytes to text, then collects the meta elements into a
 * table and picks each text field from it by order of preference, with other parts of the page as
 * fallbacks. Addresses are gathered as the page writes them and only at the end decoded and
 * resolved against the page's base. What cannot be found or resolved is left empty or invalid, so
 * a broken page is no error.
 */
#include "app/items/link/LinkMetadataParser.h"

#include "framework/platform/Desktop.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>

namespace linkmeta_detail {
namespace {

/// From lower-case names to values: a tag's attributes, or the contents of a page's meta elements.
using ValuesByName = QHash<QString, QString>;
using Names = std::initializer_list<const char*>;

constexpr int kTouchIconPriority = 30;
constexpr int kPlainIconPriority = 10;
/// Far more than a real page has of any one kind. A page of nothing but tags still costs only milliseconds.
constexpr qsizetype kMaxTagsOfAKind = 4096;

// The patterns never give back what they have read, and match an unfinished construct instead of failing on it.
// Otherwise a page full of unclosed tags would be scanned again from each of them.

QRegularExpression TagRegex(const QString& element)
{
    return QRegularExpression(QStringLiteral(R"(<%1\b[^>]*+>?)").arg(element),
                              QRegularExpression::CaseInsensitiveOption);
}

ValuesByName ParseAttributes(const QString& tag)
{
    enum Group { Name = 1, DoubleQuoted, SingleQuoted, Unquoted };
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*+)(?:\s*+=\s*+(?:"([^"]*+)"|'([^']*+)'|([^\s"'>]++)))?)re"));

    ValuesByName attributes;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(tag)) {
        // The last group that took part tells which form of value was matched. A name without a
        // value ends at group 1 and is dropped, and so is the tag's own name, which the pattern
        // also finds.
        const int group = match.lastCapturedIndex();
        if (group == Name)
            continue;
        QString value = match.captured(group);
        // The slash of a self-closing tag.
        while (group == Unquoted && value.endsWith(u'/'))
            value.chop(1);
        // Names are lower-cased for lookup, and a repeated attribute overwrites the earlier one.
        attributes.insert(match.captured(Name).toLower(), value);
    }
    return attributes;
}

/// The attributes of the start tags of `element`, in document order.
QList<ValuesByName> StartTags(const QString& page, const QString& element)
{
    QList<ValuesByName> tags;
    for (const QRegularExpressionMatch& match : TagRegex(element).globalMatch(page)) {
        if (tags.size() == kMaxTagsOfAKind)
            break;
        // A match without the closing bracket has run to the end of the page, so the tag is cut
        // off and its attributes may be incomplete.
        if (match.capturedView().endsWith(u'>'))
            tags.append(ParseAttributes(match.captured()));
    }
    return tags;
}

// The order of `names` is the order of preference. Blank values are passed over, but the value
// found is returned untrimmed.
QString FirstNonBlank(const ValuesByName& values, Names names)
{
    for (const char* name : names) {
        if (QString value = values.value(QLatin1String(name)); !value.trimmed().isEmpty())
            return value;
    }
    return {};
}

QString TrimmedValue(const ValuesByName& values, const char* name)
{
    return values.value(QLatin1String(name)).trimmed();
}

ValuesByName ReadMetaElements(const QString& page)
{
    ValuesByName meta;
    for (const ValuesByName& tag : StartTags(page, QStringLiteral("meta"))) {
        // Lower-casing lets Parse() look up "thumbnailurl" however the page spells it. The first
        // element with a given key wins, and one with empty content does not claim the key.
        const QString key = FirstNonBlank(tag, {"property", "name", "itemprop"}).trimmed().toLower();
        const QString content = tag.value(QStringLiteral("content"));
        if (!key.isEmpty() && !content.isEmpty() && !meta.contains(key))
            meta.insert(key, content);
    }
    return meta;
}

QString ReadTitleElement(const QString& page)
{
    const qsizetype tag = page.indexOf(u"<title", 0, Qt::CaseInsensitive);
    // Zero stands for "no title": a missing tag gives it directly, and a missing bracket gives -1
    // + 1. A real start always lies after the tag.
    const qsizetype start = tag < 0 ? 0 : page.indexOf(u'>', tag) + 1;
    const qsizetype end = start == 0 ? -1 : page.indexOf(u"</title>", start, Qt::CaseInsensitive);
    return end < 0 ? QString() : page.mid(start, end - start);
}

QString CleanText(const QString& html)
{
    // Tags go before entities are decoded, so that an escaped "&lt;b&gt;" stays as visible text
    // instead of being stripped as a tag. Decoding can bring in new white space, such as a line
    // feed from "&#10;", hence the second clean-up.
    return LinkMetadataParser::DecodeHtmlEntities(LinkMetadataParser::StripTagsAndCollapse(html)).simplified();
}

bool IsFetchable(const QString& link)
{
    // A "data:" address carries its content within itself, so there is nothing to download.
    return !link.isEmpty() && !link.startsWith(u"data:", Qt::CaseInsensitive);
}

/// Addresses as the page writes them.
struct AddressCandidates {
    QString image;
    QString canonical;
    QString icon;
};

// Canonical and image address are only filled in where they are still empty, so what the caller
// has put there before takes precedence.
void ReadLinkElements(const QString& page, AddressCandidates& candidates)
{
    int iconPriority = -1;
    for (const ValuesByName& tag : StartTags(page, QStringLiteral("link"))) {
        const QString rel = TrimmedValue(tag, "rel").toLower();
        const QString href = TrimmedValue(tag, "href");
        if (!IsFetchable(href))
            continue;
        if (rel == u"canonical" && candidates.canonical.isEmpty()) {
            candidates.canonical = href;
        } else if (rel == u"image_src" && candidates.image.isEmpty()) {
            candidates.image = href;
        } else if (rel.contains(u"icon")) {
            const int priority = rel.contains(u"apple-touch-icon") ? kTouchIconPriority : kPlainIconPriority;
            // Strictly greater, so the first of several equal icons stays. A touch icon replaces a
            // plain one wherever it stands in the page, and the initial -1 lets either kind in.
            if (priority > iconPriority) {
                candidates.icon = href;
                iconPriority = priority;
            }
        }
    }
}

bool LooksLikeTrackingPixel(const QString& source, const ValuesByName& attributes)
{
    const Names telltales = {"sprite", "pixel", "spacer", "blank.gif", "1x1", "transparent"};
    // A width or height of 1 is enough by itself; otherwise any of the words anywhere in the
    // address counts.
    return attributes.value(QStringLiteral("width")) == u"1" || attributes.value(QStringLiteral("height")) == u"1" ||
           std::ranges::any_of(telltales, [&source](const char* word) {
               return source.contains(QLatin1String(word), Qt::CaseInsensitive);
           });
}

QString FirstContentImage(const QString& page)
{
    for (const ValuesByName& tag : StartTags(page, QStringLiteral("img"))) {
        // The later names are where lazily loading pages keep the real address. If all are blank
        // the srcset serves: "a.jpg 1x, b.jpg 2x" yields "b.jpg".
        QString source = FirstNonBlank(tag, {"src", "data-src", "data-original", "data-lazy-src"}).trimmed();
        // The last of a set is usually the largest.
        if (source.isEmpty())
            source = TrimmedValue(tag, "srcset").section(u',', -1).trimmed().section(u' ', 0, 0);
        if (IsFetchable(source) && !LooksLikeTrackingPixel(source, tag))
            return source;
    }
    return {};
}

QUrl BaseUrlOf(const QString& page, const QUrl& pageUrl)
{
    // Without a base element value(0) is an empty table, the link is empty and Resolve() gives an
    // invalid address, so the page's own is used. A relative base is itself resolved against the
    // page.
    const QUrl declared = Resolve(TrimmedValue(StartTags(page, QStringLiteral("base")).value(0), "href"), pageUrl);
    return declared.isValid() ? declared : pageUrl;
}

/// The character that `reference`, the text between "&" and ";", stands for; 0 for none.
char32_t ReferencedCharacter(const QString& reference)
{
    static const QHash<QString, char32_t> named = {
        {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},      {"quot", U'"'},     {"apos", U'\''},
        {"nbsp", U' '},    {"mdash", 0x2014}, {"ndash", 0x2013}, {"hellip", 0x2026}, {"lsquo", 0x2018},
        {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"copy", 0xA9},     {"reg", 0xAE},
        {"trade", 0x2122}, {"middot", 0xB7},  {"bull", 0x2022},  {"times", 0xD7},    {"divide", 0xF7},
        {"laquo", 0xAB},   {"raquo", 0xBB},   {"deg", 0xB0},     {"euro", 0x20AC},   {"pound", 0xA3},
        {"yen", 0xA5},     {"cent", 0xA2},    {"sect", 0xA7},
    };
    const QString name = reference.toLower();
    if (!name.startsWith(u'#'))
        return named.value(name);
    // A number that does not fit gives 0 from toUInt(), and one beyond the last Unicode code point
    // is turned into 0 here; the caller then leaves the reference as it stands. "#x41" is 65, the
    // letter A.
    const uint code = name.startsWith(u"#x") ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    return code <= QChar::LastValidCodePoint ? code : 0;
}

} // namespace

QUrl Resolve(const QString& link, const QUrl& base)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return {};
    // On a page at "/news/today" the link "img/a.png" leads to "/news/img/a.png". Without a valid
    // base only an absolute link can pass the check below.
    const QUrl url = base.isValid() ? base.resolved(QUrl(trimmed)) : QUrl(trimmed);
    return hx::platform::IsWebUrl(url) ? url : QUrl();
}

QString SiteDomain(const QUrl& url)
{
    constexpr QStringView kPrefix = u"www.";
    const QString host = url.host();
    return host.startsWith(kPrefix) ? host.mid(kPrefix.size()) : host;
}

} // namespace linkmeta_detail

namespace linkmeta_detail {
namespace {

// Pages name their character set near the top; this much is read for it.
constexpr qsizetype kCharsetScanBytes = 64 * 1024;

/// The label that a "charset=" in `text` names, lower-cased; empty when there is none.
QByteArray CharsetLabel(QByteArrayView text, const QRegularExpression& pattern)
{
    // Latin-1 maps each byte to one character, so this cannot fail on bytes whose encoding is not
    // known yet.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QByteArray DeclaredCharset(const QByteArray& body, const QByteArray& contentType)
{
    static const QRegularExpression kInHeader(QStringLiteral(R"(charset\s*=\s*["']?\s*([-\w.:]+))"),
                                              QRegularExpression::CaseInsensitiveOption);
    // <meta charset=...> and <meta http-equiv=Content-Type content="text/html; charset=...">
    static const QRegularExpression kInMeta(QStringLiteral(R"(<meta\b[^>]*?charset\s*=\s*["']?\s*([-\w.:]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The HTTP header outranks the page's own declaration, which is searched only when the header
    // names no character set.
    if (QByteArray label = CharsetLabel(contentType, kInHeader); !label.isEmpty())
        return label;
    // A view must not be cut longer than the body, hence the minimum for pages below 64 KiB.
    return CharsetLabel(QByteArrayView(body).first(std::min(body.size(), kCharsetScanBytes)), kInMeta);
}

/// The labels that browsers read as windows-1252, as the web's encoding standard lists them.
bool IsWindows1252(const QByteArray& label)
{
    static const QByteArrayList kLabels = {
        "windows-1252", "cp1252",          "x-cp1252", "iso-8859-1", "iso8859-1",     "iso88591",
        "iso_8859-1",   "iso_8859-1:1987", "latin1",   "l1",         "cp819",         "ibm819",
        "iso-ir-100",   "csisolatin1",     "us-ascii", "ascii",      "ansi_x3.4-1968"};
    // The comparison is exact and relies on CharsetLabel() having lower-cased the label.
    return kLabels.contains(label);
}

/// Its own decoder, since not every platform's Qt brings one for it.
QString DecodeWindows1252(const QByteArray& body)
{
    // 0x80 to 0x9F; the rest is Latin-1.
    static constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    constexpr uchar kFirstHigh = 0x80;
    constexpr uchar kLastHigh = 0x9F;
    // Each byte becomes exactly one character, so the size is known beforehand and the loop
    // overwrites all of the uninitialised text.
    QString text(body.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : body) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and miss the
        // range check.
        const auto code = uchar(byte);
        *out++ = code >= kFirstHigh && code <= kLastHigh ? QChar(kHigh[code - kFirstHigh]) : QChar(code);
    }
    return text;
}

} // namespace

QString DecodePage(const QByteArray& body, const QByteArray& contentType)
{
    // A byte-order mark outweighs any declaration.
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.sliced(3));
    const QByteArray charset = DeclaredCharset(body, contentType);
    if (IsWindows1252(charset))
        return DecodeWindows1252(body);
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        // A label that Qt has no decoder for falls through to UTF-8, as does a page that declares
        // nothing.
        if (QStringDecoder decoder(charset.constData()); decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

} // namespace linkmeta_detail

LinkMetadata LinkMetadataParser::Parse(const QByteArray& body, const QUrl& finalUrl, const QUrl& requestedUrl,
                                       const QByteArray& contentType)
{
    using namespace linkmeta_detail;
    const QString page = DecodePage(body, contentType);
    const ValuesByName meta = ReadMetaElements(page);

    LinkMetadata result;
    result.url = requestedUrl;
    result.title = CleanText(FirstNonBlank(meta, {"og:title", "twitter:title", "title", "name"}));
    if (result.title.isEmpty())
        result.title = CleanText(ReadTitleElement(page));
    result.description = CleanText(FirstNonBlank(meta, {"og:description", "twitter:description", "description"}));
    result.siteName = CleanText(FirstNonBlank(meta, {"og:site_name", "application-name"}));
    // The domain of the requested address stands in, so a page without any metadata still gets a
    // site name.
    if (result.siteName.isEmpty())
        result.siteName = SiteDomain(requestedUrl);

    AddressCandidates candidates;
    candidates.image = FirstNonBlank(meta, {"og:image:secure_url", "og:image:url", "og:image", "twitter:image:src",
                                            "twitter:image", "image", "thumbnailurl", "thumbnail"});
    candidates.canonical = FirstNonBlank(meta, {"og:url", "twitter:url"});
    // Has to follow the two assignments above, which it must not override, and to precede the
    // search for a content image, the last resort.
    ReadLinkElements(page, candidates);
    if (candidates.image.isEmpty())
        candidates.image = FirstContentImage(page);

    // Relative links count from where the redirects ended, not from where the request began.
    const QUrl base = BaseUrlOf(page, finalUrl.isValid() ? finalUrl : requestedUrl);
    // Entities are decoded first, since an "&amp;" between query items would otherwise become part
    // of the address.
    const auto resolve = [&base](const QString& link) { return Resolve(DecodeHtmlEntities(link), base); };
    const QUrl canonical = resolve(candidates.canonical);
    // Only the canonical address has a substitute; image and icon stay invalid when they cannot be
    // resolved.
    result.canonicalUrl = canonical.isValid() ? canonical : requestedUrl;
    result.imageUrl = resolve(candidates.image);
    result.faviconUrl = resolve(candidates.icon);
    return result;
}

QString LinkMetadataParser::DecodeHtmlEntities(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[xX][0-9A-Fa-f]++|#[0-9]++|[A-Za-z][A-Za-z0-9]*+);"));

    QString decoded;
    qsizetype copiedUpTo = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        const char32_t character = linkmeta_detail::ReferencedCharacter(match.captured(1));
        // An unknown reference is not copied yet but stays in the pending stretch, which the next
        // hit or the final append copies verbatim: "a &amp; b &foo; c" becomes "a & b &foo; c".
        if (character == 0)
            continue;
        decoded += QStringView(text).mid(copiedUpTo, match.capturedStart() - copiedUpTo);
        decoded += QStringView(QChar::fromUcs4(character));
        copiedUpTo = match.capturedEnd();
    }
    // Decoded text is not scanned again, so "&amp;lt;" comes out as "&lt;" and not as a bracket.
    return decoded.append(QStringView(text).mid(copiedUpTo));
}

QString LinkMetadataParser::StripTagsAndCollapse(const QString& text)
{
    QString plain;
    QStringView rest = text;
    for (;;) {
        // Each round copies the text before a tag and continues after it. An opening bracket that
        // is never closed is kept with all that follows: "a <b>c</b> < d" gives "a c < d".
        const qsizetype open = rest.indexOf(u'<');
        const qsizetype close = open < 0 ? -1 : rest.indexOf(u'>', open);
        if (close < 0)
            return plain.append(rest).simplified();
        plain += rest.first(open);
        rest = rest.sliced(close + 1);
    }
}

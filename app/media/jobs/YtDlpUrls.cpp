// Which links go to yt-dlp.

#include "app/media/jobs/YtDlp.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/platform/Desktop.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

/// Their links are left to the image download.
constexpr const char* kImageSiteHosts[] = {"giphy.com", "pinterest."};

QList<QRegularExpression> LoadExtractorPatterns()
{
    QFile file(QStringLiteral(":/resources/ytdlp/extractors.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject extractors = QJsonDocument::fromJson(file.readAll()).object();

    QList<QRegularExpression> patterns;
    for (const auto& value : extractors) {
        const QRegularExpression pattern(value.toString().replace("(?P<", "(?<"));
        if (!pattern.pattern().isEmpty() && pattern.isValid())
            patterns.append(pattern);
    }
    return patterns;
}

bool MatchesAnExtractor(const QString& text)
{
    static const QList<QRegularExpression> kPatterns = LoadExtractorPatterns();

    // A match must begin where a link does, which may be inside another. Some patterns also accept a bare id, and
    // searched for freely they would claim every address with, say, "LL" in it.
    for (qsizetype start = 0; start >= 0; start = text.indexOf(QLatin1String("http"), start + 1)) {
        const auto matches = [&](const QRegularExpression& pattern) {
            return pattern
                .match(text, start, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch();
        };
        if (std::any_of(kPatterns.begin(), kPatterns.end(), matches))
            return true;
    }
    return false;
}

bool IsLinkToPicture(const QUrl& url)
{
    const QString name = url.fileName();
    const QList<QString> formats = GetSupportedImageExtensions();
    return name.endsWith(".gif") ||
           std::any_of(formats.begin(), formats.end(),
                       [&](const QString& format) { return name.endsWith(format, Qt::CaseInsensitive); }) ||
           std::any_of(std::begin(kImageSiteHosts), std::end(kImageSiteHosts),
                       [&](const char* site) { return url.host().contains(QLatin1String(site), Qt::CaseInsensitive); });
}

} // namespace

bool IsYTDlpUrl(const QUrl& url)
{
    if (!hx::platform::IsWebUrl(url) || IsLinkToPicture(url))
        return false;

    // A drag asks about the same link at every move.
    static QHash<QString, bool> answers;
    const QString text = url.toString();
    if (!answers.contains(text))
        answers.insert(text, MatchesAnExtractor(text));
    return answers.value(text);
}

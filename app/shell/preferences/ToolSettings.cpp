// The preference category "Tools".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"

namespace {

constexpr QLatin1String kDownloaderPage("https://github.com/yt-dlp/yt-dlp");
constexpr QLatin1String kCookieHelpPage("https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies");

/// The help text of one downloader option, as rich text.
QString DownloaderHelp(const QString& opening, const char* example)
{
    return opening + QStringLiteral("<a href=\"%1\">yt-dlp</a>").arg(kDownloaderPage) +
           TessaryApplication::tr(" e.g. ") + QLatin1String(example);
}

QString CookieWarning()
{
    return QStringLiteral("<br><span style=\"color:red;\"><a style=\"color:red;\" href=\"%1\">%2<br>%3</a></span>")
        .arg(kCookieHelpPage, TessaryApplication::tr("Warning: Using cookies may risk your account being blocked."),
             TessaryApplication::tr("Only pass cookies if you know what you are doing."));
}

} // namespace

void TessaryApplication::BuildToolsCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Tools;
    using schema::Row;
    using Drop = boardtypes::EWebUrlAction;

    const auto rows = {
        Row::FreeText(SOCIAL_MEDIA_DOWNLOADER_PROXY, QT_TR_NOOP("Social media downloader proxy"),
                      [] { return DownloaderHelp(tr("Proxy server for "), "socks5://user:pass@127.0.0.1:1080"); }),
        Row::FreeText(SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS, QT_TR_NOOP("Social media downloader extra arguments"),
                      [] {
                          return DownloaderHelp(tr("Extra arguments for "), "--cookies-from-browser chrome") +
                                 CookieWarning();
                      }),
        Row::FreeText(SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS,
                      QT_TR_NOOP("Social media downloader format selection arguments"),
                      [] { return DownloaderHelp(tr("Format selection arguments for "), "bestvideo+bestaudio"); }),
        Row::FreeText(SOCIAL_MEDIA_DOWNLOADER_FORMAT_SORTING_ARGS,
                      QT_TR_NOOP("Social media downloader format sorting arguments"),
                      [] { return DownloaderHelp(tr("Format sorting arguments for "), "res,vcodec:h264:h265:vp9"); }),
        Row::Choice(DEFAULT_URL_DROP_ACTION, Drop::YtdlpDownload,
                    {{Drop::YtdlpDownload, QT_TR_NOOP("Download media (yt-dlp)")},
                     {Drop::LinkCard, QT_TR_NOOP("Create link card")}},
                    QT_TR_NOOP("Default action for dropped web links"),
                    QT_TR_NOOP("What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while "
                               "dropping to choose per drop.")),
    };
    schema::AddRows(category, rows);
}

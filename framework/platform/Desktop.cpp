/*
 * Checks addresses and paths, then hands them to the system to open. RevealInFileBrowser() falls
 * back on OpenLocalPath() outside macOS. True means that the request was handed over, not that
 * anything appeared.
 */
#include "framework/platform/Desktop.h"

#include "framework/platform/Platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace hx::platform {

bool IsWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool OpenWebUrl(const QUrl& url)
{
    return IsWebUrl(url) && QDesktopServices::openUrl(url);
}

bool OpenLocalPath(const QString& path)
{
    const QFileInfo info(path);
    // Made absolute first, because a relative path would give a URL without the file scheme.
    return info.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool RevealInFileBrowser(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if constexpr (kIsMacOS)
        return QProcess::startDetached("/usr/bin/open", {"-R", info.absoluteFilePath()});
    // For /a/b.txt this opens /a; a folder is opened itself.
    return OpenLocalPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

bool OpenMicrophoneSettings()
{
    if (!kIsMacOS)
        return false;
    // The page of System Settings, then the pane of the System Preferences that it replaced.
    for (const char* link :
         {"x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?Privacy_Microphone",
          "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"}) {
        if (QDesktopServices::openUrl(QUrl(QString::fromLatin1(link))))
            return true;
        qWarning("Failed to open microphone settings URL %s", link);
    }
    return false;
}

} // namespace hx::platform

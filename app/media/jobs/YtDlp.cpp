#include "app/media/jobs/YtDlp.h"

#include "app/identifiers/Settings.h"
#include "app/media/SupportedFormats.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/projects/Project.h"
#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Tools.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

using namespace std::chrono_literals;

namespace {

// A long film at a high quality; a stream that never ends is stopped by the time limit.
const QString kMaxDownloadSize = QStringLiteral("8G");
constexpr std::chrono::milliseconds kDownloadTimeLimit = 3h;

QStringList DownloadArguments(const QUrl& url, QString outputStem)
{
    const auto setting = [](const QString& key) {
        return hx::ui::PreferenceValue(Settings::Categories::TOOLS, key).toString();
    };
    QStringList arguments = {"--no-warnings",      "--newline",     "--no-colors", "--ignore-errors",
                             "--force-overwrites", "--no-playlist", "--progress"};
    const auto addOption = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            arguments << name << value;
    };
    addOption("--ffmpeg-location", FFMpegPath());
    addOption("-f", setting(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS));
    addOption("-S", setting(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_FORMAT_SORTING_ARGS));
    addOption("--merge-output-format", GetPreferredVideoContainerExtension());
    addOption("--proxy", setting(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_PROXY));
    // Before the user's own options, which may raise it.
    addOption("--max-filesize", kMaxDownloadSize);
    arguments << setting(Settings::Tools::SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS).split(' ', Qt::SkipEmptyParts);
    // The whole path is a template, in which a folder's percent sign would start a field.
    addOption("-o", outputStem.replace('%', "%%") + ".%(ext)s");
    return arguments << "--" << url.toString();
}

/// Output without a figure, such as the merge that follows a download, leaves `percent` as the last figure set it.
void ReportDownloadOutput(const QString& text, const std::function<void(int, const QString&)>& onProgress, int& percent)
{
    static const QRegularExpression kPercentage(R"(\[download\]\s+(\d+\.?\d*)%)");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (const QRegularExpressionMatch figure = kPercentage.match(text); figure.hasMatch())
        percent = int(std::min(figure.captured(1).toDouble(), 100.0));
    mediajob::Notify(onProgress, percent, trimmed);
}

QString DescribeDownloadFailure(const ToolOutcome& outcome, bool outputWasShown)
{
    if (outcome.status == ToolOutcome::EStatus::Cancelled)
        return QCoreApplication::translate("QObject", "Download cancelled");
    if (outcome.status == ToolOutcome::EStatus::TimedOut)
        return QCoreApplication::translate("QObject", "The download did not end in the time allowed");
    if (outcome.status == ToolOutcome::EStatus::NotStarted)
        return QStringLiteral("Process error: %1").arg(int(QProcess::FailedToStart));
    if (QString text = outcome.standardError.trimmed(); !text.isEmpty())
        return text;
    if (QString text = outcome.standardOutput.trimmed(); !text.isEmpty() && !outputWasShown)
        return text;
    return QStringLiteral("Download failed with exit code %1").arg(outcome.exitCode);
}

/// Returns the file's new path, or nothing and the reason.
QString CollectDownload(const QString& workingFolder, const QDir& destination, QString& error)
{
    const QString produced = findMediaFile(workingFolder);
    if (produced.isEmpty()) {
        error = QStringLiteral("Download completed but no media file found");
        return {};
    }
    QString target = destination.absoluteFilePath(QFileInfo(produced).fileName());
    if (!hx::fileutils::ReplaceFile(produced, target)) {
        error = "Failed to copy file to: " + target;
        return {};
    }
    return target;
}

} // namespace

QString FindEarlierYtDlpDownload(const QUrl& url, const QDir& destination)
{
    // The unfinished output of a re-encode of an earlier download is hidden, and so not listed. Only the destination
    // counts: a file of another board's folder is not one that the board asking names.
    // An empty file, as a cut-off or empty answer leaves, holds no download.
    const QString key = FastHash(url.toString());
    for (const QFileInfo& file : destination.entryInfoList({key, key + ".*"}, QDir::Files, QDir::Unsorted)) {
        if (file.size() > 0)
            return file.absoluteFilePath();
    }
    return {};
}

QString YTDLPath()
{
    const QString found = hx::platform::YtDlpPath();
    return found.isEmpty() ? hx::platform::BundledYtDlpPath() : found;
}

void DownloadMediaWithYtDlpAsync(const QUrl& url, const QDir& destination, const mediajob::OnFile& onDone,
                                 const mediajob::OnError& onError,
                                 const std::function<void(int, const QString&)>& onProgress,
                                 mediajob::IsCancelled isCancelled)
{
    if (!hx::platform::IsWebUrl(url))
        return mediajob::Notify(onError,
                                QCoreApplication::translate("QObject", "Only http and https links can be downloaded"));

    const QString key = FastHash(url.toString());
    if (const QString earlier = FindEarlierYtDlpDownload(url, destination); !earlier.isEmpty())
        return mediajob::Notify(onDone, earlier);

    const QString program = YTDLPath();
    if (!QFileInfo::exists(program))
        return mediajob::Notify(onError, QString("yt-dlp executable not found at: " + program));

    // Hidden, so that the clean-up of empty folders that follows a board's load leaves it alone: yt-dlp makes it again
    // if it is missing, but it may be taken between then and yt-dlp's first write into it.
    const auto workingFolder = std::make_shared<QTemporaryDir>(destination.absolutePath() + '/' +
                                                               kYtDlpWorkingFolderPrefix + QStringLiteral("XXXXXX"));
    if (!workingFolder->isValid())
        return mediajob::Notify(onError, QStringLiteral("Failed to create temporary directory"));

    const auto onFinished = [=, outputWasShown = bool(onProgress)](const ToolOutcome& outcome) {
        QString path;
        QString error;
        if (outcome.Succeeded())
            path = CollectDownload(workingFolder->path(), destination, error);
        else
            error = DescribeDownloadFailure(outcome, outputWasShown);
        workingFolder->remove();

        if (path.isEmpty())
            mediajob::Notify(onError, error);
        else
            mediajob::Notify(onDone, path);
    };
    RunTool({
        .program = program,
        .arguments = DownloadArguments(url, workingFolder->filePath(key)),
        .partialOutput = workingFolder->path(),
        .onOutput = [onProgress, percent = 0](const QString& text,
                                              auto) mutable { ReportDownloadOutput(text, onProgress, percent); },
        .isCancelled = std::move(isCancelled),
        .timeLimit = kDownloadTimeLimit,
        .onFinished = onFinished,
    });
}

QString findMediaFile(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    if (files.isEmpty())
        return {};

    const QList<QString> containers = GetSupportedVideoFormats();
    for (const QFileInfo& file : files) {
        for (const QString& container : containers) {
            if (container.endsWith(file.suffix(), Qt::CaseInsensitive) ||
                file.fileName().contains(container, Qt::CaseInsensitive))
                return file.absoluteFilePath();
        }
    }

    const auto smaller = [](const QFileInfo& a, const QFileInfo& b) { return a.size() < b.size(); };
    const auto older = [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); };
    const auto largest = std::max_element(files.begin(), files.end(), smaller);
    return (largest->size() > 0 ? largest : std::max_element(files.begin(), files.end(), older))->absoluteFilePath();
}

#include "app/media/jobs/VideoJobs.h"

#include "app/media/VideoUtilsSubsystem.h"
#include "app/media/jobs/FfmpegJob.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/media/jobs/VideoUtils.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "framework/platform/Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kDefaultGifWidthPx = 480;

/// A second run on one video would only make a second copy of it.
QSet<QString> g_reencoding_paths;
/// What running re-encodes will write, which no file has yet: two videos of one name may be re-encoded together.
QSet<QString> g_reencoded_outputs;

QString LowerSuffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

/// Whether the suffix names a container that ffmpeg writes H.264 into.
bool IsWrittenVideoContainer(const QString& suffix)
{
    static const QSet<QString> kSuffixes = {"3g2", "3gp",  "asf", "avi", "f4v", "flv", "m2ts", "m4v", "mkv",  "mov",
                                            "mp4", "mpeg", "mpg", "mts", "ogg", "ogv", "ts",   "vob", "webm", "wmv"};
    return kSuffixes.contains(suffix);
}

/// Whether the streams that are usual in one container cannot be copied into the other.
bool NeedsReencode(const QString& inputSuffix, const QString& outputSuffix)
{
    // Nothing tells what such an input holds, nor whether the output's container takes it.
    if (!IsWrittenVideoContainer(inputSuffix))
        return true;
    if (inputSuffix == "webm" || inputSuffix == "flv")
        return outputSuffix != inputSuffix;
    static const QMap<QString, QStringList> kUnfitOutputs = {
        {"mkv", {"mp4", "mov"}}, {"avi", {"mp4"}}, {"ogv", {"mp4"}},
        {"ogg", {"mp4"}},        {"wmv", {"mp4"}}, {"asf", {"mp4"}},
    };
    return kUnfitOutputs.value(inputSuffix).contains(outputSuffix);
}

/// H.264 that plays wherever H.264 plays, for `outputPath`, at `width` when that is not 0.
QStringList H264Arguments(const QString& outputPath, int width)
{
    // The encoder keeps the source's pixel format where it can: a phone's 10-bit video would come out in the High 10
    // profile, and one of 4:2:2 or 4:4:4 in a profile of its own, which most players and hardware decoders refuse.
    QStringList arguments = {"-c:v", "libx264", "-pix_fmt", "yuv420p"};
    // H.264 refuses an odd width, and half or a quarter of many a video's width is odd.
    if (width != 0)
        arguments << "-vf" << QStringLiteral("scale=%1:-2").arg(std::max(2, width - width % 2));
    // These containers refuse H.264. Players go by a file's content, so it can keep the suffix all the same.
    if (QStringList{"webm", "ogv", "ogg"}.contains(LowerSuffixOf(outputPath)))
        arguments << "-f"
                  << "matroska";
    return arguments;
}

/// `job` holds the input arguments. A first run computes the palette with which a second one encodes.
void ExportGif(FfmpegJob job, int width)
{
    // At its end the rate filter keeps the last frame, which is the only one of a range shorter than a GIF's frame.
    const QString filter =
        QStringLiteral("fps=10:eof_action=pass,scale=%1:-1:flags=lanczos").arg(width > 0 ? width : kDefaultGifWidthPx);
    // Removed with the job at the latest, should the application end first.
    const std::shared_ptr<QFile> palette(
        new QFile(QDir::tempPath() + "/tessary_palette_" + QUuid::createUuid().toString() + ".png"), [](QFile* file) {
            file->remove();
            delete file;
        });
    const auto removingPalette = [palette](const std::function<void(const QString&)>& report) {
        return [palette, report](const QString& text) {
            palette->remove();
            mediajob::Notify(report, text);
        };
    };

    FfmpegJob encode = job;
    ChooseWorkingPath(encode);
    encode.arguments << "-i" << palette->fileName() << "-filter_complex" << filter + "[x];[x][1:v]paletteuse";
    encode.progress = {.totalSecs = job.progress.totalSecs, .offset = 50, .scale = 50};
    encode.onDone = removingPalette(job.onDone);
    encode.onError = removingPalette(job.onError);

    job.arguments << "-vf" << filter + ",palettegen";
    job.outputPath = palette->fileName();
    // Worked on where the GIF is: for a palette in the temporary folder, the board in view would choose the place, and
    // that need not be the GIF's board.
    job.workingPath = QFileInfo(encode.workingPath)
                          .dir()
                          .filePath(kPartialFilePrefix + QUuid::createUuid().toString(QUuid::Id128) + ".png");
    job.progress.scale = job.progress.limit = 50;
    job.onProgress = [onProgress = job.onProgress](int percent) { mediajob::Notify(onProgress, qMin(percent, 50)); };
    job.onDone = [encode](const QString&) { RunFfmpegJob(encode); };
    job.onError = [onError = job.onError](const QString& message) {
        const bool cancelled = message == VideoUtils::CancelledMessage();
        mediajob::Notify(onError, cancelled ? message : VideoUtils::tr("Palette generation failed: %1").arg(message));
    };
    RunFfmpegJob(std::move(job));
}

/// A name that no file beside `input` has. Empty when the folder cannot be written to.
QString FreeNameForResized(const QFileInfo& input)
{
    QTemporaryFile file(input.absolutePath() + "/temp_downscale_XXXXXX." + VideoContainerSuffixFor(input.filePath()));
    return file.open() ? file.fileName() : QString();
}

/// "clip.webm" gives "clip.mp4", or a numbered form of it that no file beside it has nor a running re-encode will
/// write. Empty when every number is taken.
QString FreeNameForReencoded(const QFileInfo& input)
{
    const QDir folder = input.absoluteDir();
    const QString name = input.completeBaseName() + '.' + GetPreferredVideoContainerExtension();
    for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
        const QString candidate = folder.filePath(contentfileutils::FileNameWithSuffix(name, number));
        if (!QFileInfo::exists(candidate) && !g_reencoded_outputs.contains(candidate))
            return candidate;
    }
    return {};
}

} // namespace

QString FFMpegPath()
{
    const QString found = hx::platform::FfmpegPath();
    return found.isEmpty() ? hx::platform::BundledToolsFolder() + "/ffmpeg" : found;
}

QString GetPreferredVideoContainerExtension()
{
    return QStringLiteral("mp4");
}

QString VideoContainerSuffixFor(const QString& path)
{
    const QString suffix = LowerSuffixOf(path);
    return IsWrittenVideoContainer(suffix) ? suffix : GetPreferredVideoContainerExtension();
}

void ExtractRangeAsync(const QString& inputPath, const QString& outputPath, double startMs, double endMs,
                       mediajob::OnFile onDone, mediajob::OnError onError, mediajob::OnProgress onProgress,
                       const QString& format, int width, mediajob::IsCancelled isCancelled)
{
    // ffmpeg takes a length of 0 for the whole file, and an unknown one comes as 0 or less.
    if (!(startMs >= 0 && endMs > startMs))
        return mediajob::Notify(onError, VideoUtils::tr("The range to trim is empty"));
    const double lengthSecs = (endMs - startMs) / 1000;
    FfmpegJob job{
        .arguments = {"-ss", QString::number(startMs / 1000, 'f', 3), "-t", QString::number(lengthSecs, 'f', 3), "-i",
                      FfmpegFileArgument(inputPath)},
        .outputPath = outputPath,
        .progress = {.totalSecs = lengthSecs},
        .onDone = std::move(onDone),
        .onError = std::move(onError),
        .onProgress = std::move(onProgress),
        .isCancelled = std::move(isCancelled),
    };
    if ((format.isEmpty() ? LowerSuffixOf(inputPath) : format.toLower()) == "gif")
        return ExportGif(std::move(job), width);

    if (width > 0 || NeedsReencode(LowerSuffixOf(inputPath), LowerSuffixOf(outputPath)))
        job.arguments << H264Arguments(outputPath, qMax(0, width)) << "-c:a"
                      << "aac";
    else
        job.arguments << "-c"
                      << "copy";
    RunFfmpegJob(std::move(job));
}

void ResizeVideoToWidthAsync(const QString& inputPath, const QString& outputPath, int width,
                             mediajob::OnProgress onProgress, mediajob::OnFile onDone, mediajob::OnError onError,
                             mediajob::IsCancelled isCancelled)
{
    const QFileInfo input(inputPath);
    const bool inPlace = input.absoluteFilePath() == QFileInfo(outputPath).absoluteFilePath();
    const QString target = inPlace ? FreeNameForResized(input) : outputPath;
    if (inPlace && target.isEmpty())
        return mediajob::Notify(onError, VideoUtils::tr("Could not create temporary file for in-place processing"));
    auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!service)
        return mediajob::Notify(onError, VideoUtils::NoServiceMessage());

    FfmpegJob job{
        .arguments = QStringList{"-i", FfmpegFileArgument(inputPath)} + H264Arguments(target, width) +
                     QStringList{"-crf", "23", "-c:a", "copy"},
        .outputPath = target,
        .onDone = std::move(onDone),
        .onError = onError,
        .onProgress = std::move(onProgress),
        .isCancelled = std::move(isCancelled),
    };
    ChooseWorkingPath(job);
    service->ExtractVideoDuration(
        inputPath,
        [job](double durationSecs) mutable {
            if (durationSecs <= 0)
                return mediajob::Notify(job.onError, VideoUtils::tr("Could not determine video duration"));
            job.progress.totalSecs = durationSecs;
            RunFfmpegJob(job);
        },
        [onError = std::move(onError)](const QString& message) {
            mediajob::Notify(onError, VideoUtils::tr("Failed to get video duration: %1").arg(message));
        });
}

void ReencodeVideoToH264Async(const QString& path, mediajob::OnFile onDone, mediajob::OnError onError,
                              mediajob::OnProgress onProgress, mediajob::IsCancelled isCancelled)
{
    const QString video = FfmpegFileArgument(path);
    if (g_reencoding_paths.contains(video)) {
        QTimer::singleShot(0, qApp, [onError = std::move(onError)] {
            mediajob::Notify(onError, VideoUtils::tr("The video is already being re-encoded"));
        });
        return;
    }
    const QString output = FreeNameForReencoded(QFileInfo(video));
    if (output.isEmpty()) {
        QTimer::singleShot(0, qApp, [onError = std::move(onError), video] {
            mediajob::Notify(onError,
                             VideoUtils::tr("No name is free beside '%1' for the re-encoded video").arg(video));
        });
        return;
    }
    g_reencoding_paths.insert(video);
    g_reencoded_outputs.insert(output);
    const auto release = [video, output] {
        g_reencoding_paths.remove(video);
        g_reencoded_outputs.remove(output);
    };

    RunFfmpegJob({
        .arguments = QStringList{"-hide_banner", "-i", video} + H264Arguments(output, 0) +
                     QStringList{"-preset", "fast", "-crf", "23", "-c:a", "copy"},
        .outputPath = output,
        // The run may take an hour, in which a copy into the folder may take the name.
        .freeOutputName =
            [video, output] { return QFileInfo::exists(output) ? FreeNameForReencoded(QFileInfo(video)) : output; },
        .onDone =
            [release, onDone = std::move(onDone)](const QString& written) {
                release();
                mediajob::Notify(onDone, written);
            },
        .onError =
            [release, onError = std::move(onError)](const QString& message) {
                release();
                mediajob::Notify(onError, message);
            },
        .onProgress = std::move(onProgress),
        .isCancelled = std::move(isCancelled),
    });
}

void ExtractAudioFromVideo(const QString& inputPath, const QString& outputPath, mediajob::OnFile onDone,
                           mediajob::OnError onError, mediajob::IsCancelled isCancelled)
{
    RunFfmpegJob({
        .arguments = {"-i", FfmpegFileArgument(inputPath), "-vn", "-acodec", "libmp3lame", "-q:a", "2"},
        .outputPath = outputPath,
        .onDone = std::move(onDone),
        .onError = std::move(onError),
        .isCancelled = std::move(isCancelled),
    });
}

// The video branch of the frame extraction: the ffmpeg program when there is one, else FFmpeg in process. Both number
// the frames by their time stamps, as the board does, so that a drawing lands on the frame it was made over also in
// a video whose frames do not come at a constant rate.

#include "app/annotation/AnnotationFrameCache.h"
#include "app/media/av/AvModule.h"
#include "app/media/jobs/FfmpegJob.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/media/jobs/VideoJobs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr auto kFfmpegPathVariable = "TESSARY_FFMPEG_PATH";
constexpr auto kRawFolderName = "ffmpeg";
constexpr int kFfmpegJpegQualityScale = 3;
constexpr int kInProcessJpegQuality = 90;
constexpr av::Rational kFallbackRate = {30, 1};
constexpr qsizetype kReportedErrorLines = 4;

QString ResolveFfmpegPath()
{
    QString configured = qEnvironmentVariable(kFfmpegPathVariable);
    if (!configured.isEmpty() && QFileInfo(configured).isFile())
        return configured;
    const QString own = FFMpegPath();
    return QFileInfo(own).isFile() ? own : QString();
}

/// How a video's time stamps turn into frame numbers: at its rate, counted from the start of its stream.
struct FrameClock {
    av::Rational rate = kFallbackRate;
    av::Rational timeBase = {0, 0};
    qint64 startTimestamp = 0;
    /// The turn that stands the frames upright; nothing when the file cannot be opened.
    std::optional<int> uprightTurn;

    /// The clock of a file that cannot be opened counts from 0 at `fps`.
    static FrameClock Of(const QString& path, double fps)
    {
        FrameClock clock;
        const std::unique_ptr<av::IVideoStream> reader = av::NewVideoStream();
        if (reader && reader->Open(path)) {
            clock.rate = reader->FrameRate({});
            clock.timeBase = reader->TimeBase();
            clock.startTimestamp = reader->StartTimestamp();
            clock.uprightTurn = reader->UprightTurn();
        } else if (fps > 0) {
            clock.rate = av::ToRational(fps, 1 << 16);
        }
        return clock;
    }

    /// The frame number of a time stamp on the stream's own clock.
    qint64 FrameOf(qint64 timestamp) const
    {
        return av::Rescale(timestamp - startTimestamp, timeBase, av::Inverse(rate));
    }

    /// Where the stream starts, in frames from time 0.
    qint64 StartFrame() const
    {
        return timeBase.num > 0 ? av::Rescale(startTimestamp, timeBase, av::Inverse(rate)) : 0;
    }
};

/// Lines of ffmpeg's progress report, which come in pieces of any length.
class ProgressLines
{
public:
    /// The frame count of each complete "frame=" line in the piece.
    QList<int> Read(const QString& piece)
    {
        m_buffer += piece;
        QList<int> counts;
        for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
            const QString line = m_buffer.left(end).trimmed();
            m_buffer.remove(0, end + 1);
            if (!line.startsWith(QLatin1String("frame=")))
                continue;
            bool isNumber = false;
            const int count = line.mid(6).toInt(&isNumber);
            if (isNumber)
                counts.append(count);
        }
        return counts;
    }

private:
    QString m_buffer;
};

} // namespace

bool AnnotationFrameCache::ExtractVideoFrames(const MediaSource& source)
{
    ClearExtractedFrames();
    if (ExtractVideoFramesWithFfmpeg(source))
        return true;
    if (m_cancelRequested)
        return false;

    const QString ffmpegError = m_error;
    ClearExtractedFrames();
    m_error.clear();
    if (ExtractVideoFramesWithAvCodec(source))
        return true;
    if (m_error.isEmpty())
        m_error = ffmpegError;
    return false;
}

bool AnnotationFrameCache::ExtractVideoFramesWithFfmpeg(const MediaSource& source)
{
    const QString program = ResolveFfmpegPath();
    if (program.isEmpty())
        return false;
    if (!m_tempDir.isValid()) {
        m_error = tr("Could not create a temporary folder.");
        return false;
    }

    // ffmpeg names each file by the frame's time stamp on the stream's clock, in frames, into a folder of its own;
    // the files then move into the frame folder under their number from the start of the stream.
    const FrameClock clock = FrameClock::Of(source.path, source.fps);
    const QDir folder(m_tempDir.path());
    QDir raw(folder.filePath(kRawFolderName));
    raw.removeRecursively();
    if (!folder.mkpath(kRawFolderName)) {
        m_error = tr("Could not create a temporary folder.");
        return false;
    }

    const QString filter = QString("scale=%1:%2:force_original_aspect_ratio=decrease")
                               .arg(m_canvasSize.width())
                               .arg(m_canvasSize.height());
    const QString timeBase = QString("%1/%2").arg(clock.rate.den).arg(clock.rate.num);
    ProgressLines lines;
    int previousCount = -1;
    int previousPercent = -1;
    ToolRun run;
    run.program = program;
    run.arguments = {"-y", "-hide_banner", "-loglevel", "error", "-nostdin", "-copyts"};
    // ffmpeg turns a picture by any angle that the file stores; the board turns it only by a quarter turn, and shows
    // any other angle as stored.
    if (clock.uprightTurn == 0)
        run.arguments << "-noautorotate";
    run.arguments << QStringList{"-i",
                                 FfmpegFileArgument(source.path),
                                 "-map",
                                 "0:v:0",
                                 "-fps_mode",
                                 "vfr",
                                 "-enc_time_base",
                                 timeBase,
                                 "-vf",
                                 filter,
                                 "-q:v",
                                 QString::number(kFfmpegJpegQualityScale),
                                 "-f",
                                 "image2",
                                 "-frame_pts",
                                 "1",
                                 raw.filePath("%06d.jpg"),
                                 "-progress",
                                 "pipe:1",
                                 "-nostats"};
    run.isCancelled = [this] { return m_cancelRequested.load(); };
    run.onOutput = [&](const QString& text, QProcess::ProcessChannel channel) {
        if (channel != QProcess::StandardOutput)
            return;
        for (const int count : lines.Read(text)) {
            if (count == previousCount)
                continue;
            previousCount = count;
            const int percent = int(std::min<qint64>(100, qint64(count) * 100 / m_frameCount));
            if (percent != previousPercent) {
                previousPercent = percent;
                PostProgress(percent, 100);
            }
        }
    };

    const ToolOutcome outcome = RunToolInThisThread(std::move(run));
    // By the end the frames have moved out of it. What a run that failed or was cancelled wrote there is no frame, and
    // would stay for as long as the editor holds the folder, beside the frames that the decoder in process takes.
    const auto removeRaw = qScopeGuard([&raw] { raw.removeRecursively(); });
    switch (outcome.status) {
    case ToolOutcome::EStatus::NotStarted:
        m_error = tr("Could not start ffmpeg: %1").arg(outcome.startError);
        return false;
    case ToolOutcome::EStatus::Cancelled:
        return false;
    case ToolOutcome::EStatus::Failed:
    case ToolOutcome::EStatus::TimedOut: {
        // A damaged video gets a line for each broken frame; the last ones say why the run ended.
        static const QRegularExpression kLineBreak("[\r\n]");
        QStringList lines = outcome.standardError.split(kLineBreak, Qt::SkipEmptyParts);
        lines = lines.last(std::min(lines.size(), kReportedErrorLines));
        const QString output = lines.join(u'\n').trimmed();
        m_error = tr("ffmpeg failed to extract frames: %1").arg(output.isEmpty() ? tr("unknown error") : output);
        return false;
    }
    case ToolOutcome::EStatus::Succeeded:
        break;
    }

    const qint64 startFrame = clock.StartFrame();
    QList<int> numbers;
    for (const QString& name : raw.entryList({"*.jpg"}, QDir::Files)) {
        bool isNumber = false;
        const int stamp = QFileInfo(name).completeBaseName().toInt(&isNumber);
        if (isNumber)
            numbers.append(stamp);
    }
    std::sort(numbers.begin(), numbers.end());
    qint64 last = -1;
    for (const int stamp : numbers) {
        const qint64 index = std::max<qint64>(0, stamp - startFrame);
        const QString from = raw.filePath(FrameFileName(stamp, "jpg"));
        // Frames that come before the start of the stream all show at its start; the first of them is kept.
        if (index <= last || !QFile::rename(from, folder.filePath(FrameFileName(int(index), "jpg"))))
            continue;
        last = index;
    }
    if (last < 0) {
        m_error = tr("ffmpeg did not produce any frames.");
        return false;
    }
    return true;
}

bool AnnotationFrameCache::ExtractVideoFramesWithAvCodec(const MediaSource& source)
{
    const std::unique_ptr<av::IVideoStream> reader = av::NewVideoStream();
    if (!reader || !reader->Open(source.path)) {
        m_error = tr("Could not open the video file.");
        return false;
    }
    FrameClock clock;
    clock.rate = reader->FrameRate(kFallbackRate);
    clock.timeBase = reader->TimeBase();
    clock.startTimestamp = reader->StartTimestamp();
    if (source.fps <= 0)
        m_fps = av::ToDouble(clock.rate);

    qint64 last = -1;
    return DecodeAndWriteFrames("JPEG", kInProcessJpegQuality, [&]() -> std::optional<std::pair<int, QImage>> {
        while (!m_cancelRequested && reader->DecodeNextFrame()) {
            const std::optional<qint64> timestamp = reader->BestEffortTimestamp();
            const qint64 index = std::max<qint64>(0, timestamp ? clock.FrameOf(*timestamp) : last + 1);
            if (index <= last || index > std::numeric_limits<int>::max())
                continue;
            const QImage image = reader->CurrentImage(-1);
            if (image.isNull())
                continue;
            last = index;
            return std::pair(int(index),
                             image.size() == m_canvasSize
                                 ? image
                                 : image.scaled(m_canvasSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        return std::nullopt;
    });
}

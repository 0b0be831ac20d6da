/*
 * Makes the pictures, clips, sounds and PDFs that tests open, and reads back what a picture or
 * frame shows. Qt paints the stills and PDFs; ffmpeg, run as a child process, encodes the rest,
 * largely from sources that its own filters synthesize. Numbered clips carry their frame index in
 * their pixels: NumberedFramesInput draws it as bars and FrameNumberOf decodes them, so the two
 * must agree on the layout. The phone fixtures come out red above blue once turned, which
 * ShowsUprightPhoto judges from colours alone. Where ffmpeg or an image encoder cannot deliver in
 * the end, qFatal stops the process rather than returning an error.
 */
#include "tests/support/MediaFixtures.h"

#include "framework/platform/Tools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>

#include <cmath>

namespace test {
namespace {

// Ten bits tell 1024 frames apart: frame 1024 would show the same bars as frame 0.
constexpr int kFrameNumberBits = 10;

/// One pixel for each bit of the frame number, scaled up to `size`.
QStringList NumberedFramesInput(QSize size, int frames, int framesPerSecond)
{
    // Column X of the tiny source is white when bit X of frame N is set, so the lowest bit is
    // leftmost: frame 5 lights columns 0 and 2. Nearest-neighbour scaling keeps the bars
    // hard-edged, and setsar=1 undoes the pixel shape that scale would store to keep the source's
    // proportions. The quotes keep the commas of the expression from splitting the filter chain.
    const QString graph = QString("color=black:s=%1x2:r=%2,trim=end_frame=%3,format=gray,"
                                  "geq=lum='255*mod(floor(N/pow(2,X)),2)',scale=%4:%5:flags=neighbor,setsar=1")
                              .arg(kFrameNumberBits)
                              .arg(framesPerSecond)
                              .arg(frames)
                              .arg(size.width())
                              .arg(size.height());
    return {"-f", "lavfi", "-i", graph};
}

QStringList ToneInput(double seconds, int frequencyHz)
{
    return {"-f", "lavfi", "-i", QString("sine=frequency=%1:duration=%2").arg(frequencyHz).arg(seconds)};
}

} // namespace

QString MakeImage(const QString& name, QSize size, const QColor& color)
{
    // A translucent colour needs the alpha channel; RGB32 would drop its transparency.
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    const QString path = ScratchPath(name);
    if (!image.save(path))
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

QList<QUrl> ManyTinyPictures(const QString& folder, int count)
{
    const QString first = MakeImage(folder + "/0.png", {4, 3});
    QList<QUrl> urls{QUrl::fromLocalFile(first)};
    for (int index = 1; index < count; ++index) {
        const QString path = QFileInfo(first).dir().filePath(QString("%1.png").arg(index));
        // QFile::copy does not replace an existing file, so a picture already at that name stays
        // as it is.
        QFile::copy(first, path);
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

QString MakePhonePhoto(const QString& name, QSize stored)
{
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, stored.width() / 2, stored.height(), Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 100))
        qFatal("Cannot encode a JPEG");

    // An APP1 segment right after the start marker: "Exif", then a little-endian TIFF header whose first directory
    // holds one entry, Orientation (0x0112), a SHORT of value 6.
    constexpr char kExif[] = "Exif\0\0"
                             "II*\0\x08\0\0\0"
                             "\x01\0"
                             "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
                             "\0\0\0\0";
    // The size is passed because the bytes contain zeros, at which a plain string would end; the
    // minus one drops the literal's own terminator.
    const QByteArray exif(kExif, sizeof(kExif) - 1);
    // A JPEG segment's length counts its own two bytes but not the marker: 32 bytes of data give
    // 34, written high byte first as 0x00 0x22.
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    return WriteFile(name, jpeg.left(2) + segment + jpeg.mid(2));
}

bool ShowsUprightPhoto(const QImage& image)
{
    if (image.isNull())
        return false;
    // Samples at the quarter points stay clear of the border where compression blends the halves,
    // and comparing red with blue tolerates shifted colours. At 64 x 48 they are x 16 and 48, y 12
    // and 36.
    const auto reddish = [&](int x, int y) {
        const QColor color = image.pixelColor(x * image.width() / 4, y * image.height() / 4);
        return color.red() > 2 * color.blue();
    };
    return reddish(1, 1) && reddish(3, 1) && !reddish(1, 3) && !reddish(3, 3);
}

bool ShowsFillOver(const QImage& screen, const QRectF& area, const QColor& fill)
{
    // The pixels next to the middle, where there are such that the area covers wholly.
    constexpr int kNearPx = 1;
    const QPoint middle = area.center().toPoint();
    if (!screen.rect().contains(middle) || screen.pixelColor(middle) != fill)
        return false;
    // Only pixels covered wholly count, and QRect's second corner is inclusive, hence the minus
    // one: an area from 10.4 to 14.6 covers columns 11 to 13.
    const QRect whole(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                      QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    // An area too narrow to cover one pixel wholly is decided by its middle alone.
    if (whole.isEmpty())
        return true;
    const QRect near =
        QRect(middle - QPoint(kNearPx, kNearPx), middle + QPoint(kNearPx, kNearPx)) & whole & screen.rect();
    for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
            if (screen.pixelColor(x, y) != fill)
                return false;
        }
    }
    return true;
}

QString MakePhoneVideo(const QString& name, int rotation, QSize upright)
{
    QImage image(upright, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, upright.width(), upright.height() / 2, Qt::red);
    // What the player turns counter-clockwise by `rotation` is stored turned the other way.
    const QString stored = ScratchPath(name + ".png");
    // With -90 and the default size, the stored picture is 64 x 48 with red on the left.
    if (!image.transformed(QTransform().rotate(rotation)).save(stored))
        qFatal("Cannot write %s", qPrintable(stored));
    const QString plain =
        MakeWithFfmpeg(name + ".plain.mp4", {"-loop", "1", "-framerate", "10", "-i", stored, "-frames:v", "10", "-c:v",
                                             "libx264", "-pix_fmt", "yuv420p"});
    // The muxer writes the rotation only when the stream is copied. Newer ffmpeg takes it only from its input option,
    // older only from the stream's tag; which way turns the picture upright is read off ffmpeg's own first frame.
    const QString path = ScratchPath(name);
    const QList<QStringList> ways = {
        {"-display_rotation", QString::number(rotation), "-i", plain, "-c", "copy"},
        {"-display_rotation", QString::number(-rotation), "-i", plain, "-c", "copy"},
        {"-i", plain, "-c", "copy", "-metadata:s:v", QString("rotate=%1").arg(rotation)},
    };
    for (const QStringList& way : ways) {
        // Output left by an earlier way or run must not pass for this one's.
        QFile::remove(path);
        if (RunProcess(hx::platform::FfmpegPath(), QStringList{"-v", "error", "-y"} << way << path).exitCode != 0)
            continue;
        const QString frame = ScratchPath(name + ".first.png");
        QFile::remove(frame);
        if (RunProcess(hx::platform::FfmpegPath(), {"-v", "error", "-y", "-i", path, "-frames:v", "1", frame})
                    .exitCode == 0 &&
            ShowsUprightPhoto(QImage(frame)))
            return path;
    }
    qFatal("ffmpeg could not make %s turned by %d", qPrintable(name), rotation);
}

QString MakeVideo(const QString& name, const VideoOptions& options)
{
    QStringList arguments = NumberedFramesInput(options.size, options.frames, options.framesPerSecond);
    // The division is done in double: 10 frames at 30 per second last a third of a second, not
    // zero.
    if (options.withAudio)
        arguments << ToneInput(double(options.frames) / options.framesPerSecond, 440);
    if (options.variableRate) {
        const int slow = options.frames / 3;
        // vfr keeps the gaps between time stamps, which a constant rate would fill with repeated
        // frames. FrameTimeOf computes the same times and must change along with this expression.
        arguments << "-vf" << QString("setpts='if(lt(N,%1),2*N,N+%1)/%2/TB'").arg(slow).arg(options.framesPerSecond)
                  << "-fps_mode"
                  << "vfr";
    }
    arguments << "-c:v" << options.codec << "-pix_fmt" << options.pixelFormat;
    if (!options.format.isEmpty())
        arguments << "-f" << options.format;
    return MakeWithFfmpeg(name, arguments);
}

QString MakeGif(const QString& name, int frames, int framesPerSecond, QSize size)
{
    return MakeWithFfmpeg(name, NumberedFramesInput(size, frames, framesPerSecond));
}

QString MakeGif(const QString& name, const QList<int>& delaysMs, QSize size)
{
    // Each frame starts where the delays before it end; the muxer takes a frame's delay from the next one's start,
    // and the last one's from its own option.
    QString starts = "0";
    // Each pass wraps the expression so far: delays of 100, 200 and 50 ms start the frames at 0,
    // 0.1 and 0.3 s, as if(lt(N,2),if(lt(N,1),0,0.1),0.3).
    qint64 startMs = 0;
    for (qsizetype i = 1; i < delaysMs.size(); ++i) {
        startMs += delaysMs.at(i - 1);
        starts = QString("if(lt(N,%1),%2,%3)").arg(i).arg(starts).arg(startMs / 1000.0);
    }
    // The rate of 10 is only nominal, since setpts replaces every time stamp.
    QStringList arguments = NumberedFramesInput(size, int(delaysMs.size()), 10);
    // The final delay is given in hundredths of a second, so 50 ms becomes 5.
    arguments << "-vf" << QString("setpts='(%1)/TB'").arg(starts) << "-fps_mode"
              << "vfr"
              << "-final_delay" << QString::number(delaysMs.isEmpty() ? 0 : delaysMs.last() / 10);
    return MakeWithFfmpeg(name, arguments);
}

int FrameTimeOf(const VideoOptions& options, int number)
{
    // Of 30 frames the first 10 are slow: frame 9 starts at 18, frame 10 at 20 and frame 29 at 39.
    const int slow = options.variableRate ? options.frames / 3 : 0;
    return number < slow ? 2 * number : number + slow;
}

int FrameNumberOf(const QImage& frame)
{
    if (frame.isNull())
        return -1;
    int number = 0;
    for (int bit = 0; bit < kFrameNumberBits; ++bit) {
        // The middle of each bar is least touched by scaling and compression: at a width of 160,
        // bit 0 is read at x 8 and bit 9 at x 152.
        const int x = (2 * bit + 1) * frame.width() / (2 * kFrameNumberBits);
        if (qGray(frame.pixel(x, frame.height() / 2)) > 127)
            number |= 1 << bit;
    }
    return number;
}

QString MakeAudio(const QString& name, double seconds, int frequencyHz)
{
    return MakeWithFfmpeg(name, ToneInput(seconds, frequencyHz));
}

QString MakePdf(const QString& name, int pages)
{
    const QString path = ScratchPath(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    // Without margins the painter's viewport is the whole page, so the fill reaches the edges.
    writer.setPageMargins({});
    QPainter painter(&writer);
    painter.setFont(QFont(painter.font().family(), 48));
    for (int page = 0; page < pages; ++page) {
        // The painter starts on a first page of its own; a new page before it would leave that one
        // blank.
        if (page > 0)
            writer.newPage();
        painter.fillRect(painter.viewport(), PdfPageColor(page));
        painter.drawText(painter.viewport(), Qt::AlignHCenter | Qt::AlignTop, QString::number(page + 1));
    }
    return path;
}

QColor PdfPageColor(int page)
{
    // 47 shares no factor with 360, so the hue repeats only after 360 pages: pages 0, 1 and 8 get
    // 0, 47 and 16. The conversion matters to comparisons, as QColor treats an HSV colour and an
    // RGB one as unequal.
    return QColor::fromHsv(page * 47 % 360, 120, 255).toRgb();
}

QJsonObject Probe(const QString& path)
{
    const ProcessResult result =
        RunProcess("ffprobe", {"-v", "error", "-of", "json", "-show_format", "-show_streams", path});
    return result.exitCode == 0 ? QJsonDocument::fromJson(result.output).object() : QJsonObject();
}

QString WithStoredRotation(const QString& name, const QString& video, int degrees)
{
    // Newer ffmpeg takes the turn only from its input option, older only from the stream's tag; either is read back.
    const QString path = ScratchPath(name);
    const QList<QStringList> ways = {
        {"-display_rotation", QString::number(degrees), "-i", video, "-c", "copy"},
        {"-i", video, "-c", "copy", "-metadata:s:v", QString("rotate=%1").arg(degrees)},
    };
    for (const QStringList& way : ways) {
        QFile::remove(path);
        if (RunProcess(hx::platform::FfmpegPath(), QStringList{"-v", "error", "-y"} << way << path).exitCode != 0)
            continue;
        // When the probe fails, the missing members read as an empty array and the next way is
        // tried.
        for (const QJsonValue& side : Probe(path)["streams"][0]["side_data_list"].toArray()) {
            // Signs are ignored, so this confirms the size of the turn but not its direction.
            if (std::abs(side["rotation"].toDouble()) == std::abs(degrees))
                return path;
        }
    }
    qFatal("ffmpeg could not store a turn of %d in %s", degrees, qPrintable(name));
}

QString MakeWithFfmpeg(const QString& name, const QStringList& arguments)
{
    const QString path = ScratchPath(name);
    // The caller's arguments hold inputs and output options, and the path must follow them as the
    // output. Without -y an existing file would not be overwritten.
    const ProcessResult result =
        RunProcess(hx::platform::FfmpegPath(), QStringList{"-v", "error", "-y"} << arguments << path);
    if (result.exitCode != 0)
        qFatal("ffmpeg could not make %s: %s", qPrintable(name), result.errors.constData());
    return path;
}

} // namespace test

#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QUrl>

class QImage;
class QRectF;

/// Real media files, made on the spot. A relative name is a scratch path, its suffix picks the format, and each
/// function returns the absolute path.
namespace test {

QString MakeImage(const QString& name, QSize size = {64, 48}, const QColor& color = Qt::red);
/// `count` copies of one tiny picture in `folder`, a scratch path, for a drop whose count is what matters.
QList<QUrl> ManyTinyPictures(const QString& folder, int count);

/// A phone photo: a JPEG stored `stored` in size, its left half red and its right half blue, tagged to be turned a
/// quarter clockwise (orientation 6). Upright it is `stored` transposed, red above blue.
QString MakePhonePhoto(const QString& name, QSize stored = {64, 48});
/// Whether `image` shows a photo of `MakePhonePhoto` or a video of `MakePhoneVideo` upright, at any scale.
bool ShowsUprightPhoto(const QImage& image);
/// Whether `screen` shows `fill` over `area`, a rectangle in its device pixels, as far as it can tell: at the pixel in
/// its middle and at every pixel near it that the area covers wholly. What the edges of a picture a few pixels wide
/// blend, at its middle too, can be any colour; a fill covers every pixel of it.
bool ShowsFillOver(const QImage& screen, const QRectF& area, const QColor& fill);
/// A phone video of ten frames that is `upright` in size, red above blue, once turned as the rotation stored with its
/// stream asks: `rotation` degrees counter-clockwise, as ffprobe reports it (a phone held upright stores -90).
QString MakePhoneVideo(const QString& name, int rotation, QSize upright = {48, 64});

struct VideoOptions {
    QSize size = {160, 120};
    int frames = 30;
    int framesPerSecond = 30;
    bool withAudio = false;
    QString codec = "libx264";
    QString pixelFormat = "yuv420p";
    /// The first third of the frames stays on screen for two frame times each, so the time stamps have gaps.
    bool variableRate = false;
    /// The container, where it is not the one of the name's extension: "h264" writes the bare stream, which tells no
    /// duration.
    QString format;
};

/// When frame `number` of a `MakeVideo` clip starts, in frame times.
int FrameTimeOf(const VideoOptions& options, int number);

/// Every frame shows its own number, as black and white bars that `FrameNumberOf` reads.
QString MakeVideo(const QString& name, const VideoOptions& options = {});
QString MakeGif(const QString& name, int frames = 10, int framesPerSecond = 10, QSize size = {160, 120});
/// A GIF of numbered frames, each on screen for its entry of `delaysMs` (the format counts in steps of 10 ms).
QString MakeGif(const QString& name, const QList<int>& delaysMs, QSize size = {160, 120});

/// The number, counted from 0, of a frame of `MakeVideo` or `MakeGif` at any scale; -1 for a null image.
int FrameNumberOf(const QImage& frame);

/// A mono sine tone.
QString MakeAudio(const QString& name, double seconds = 1, int frequencyHz = 440);

/// Page N, counted from 0, is filled with `PdfPageColor(N)` and shows N + 1 near its top.
QString MakePdf(const QString& name, int pages);
QColor PdfPageColor(int page);

/// What ffprobe says of a file: "format" and "streams". Empty when it cannot read it.
QJsonObject Probe(const QString& path);

/// A copy of `video` whose stream stores a turn of `degrees`, which need not be a quarter turn.
QString WithStoredRotation(const QString& name, const QString& video, int degrees);

/// Runs ffmpeg with `arguments` to write any other fixture.
QString MakeWithFfmpeg(const QString& name, const QStringList& arguments);

} // namespace test

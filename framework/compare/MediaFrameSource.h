#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

namespace hx::compare {

enum class MediaKind : int { Image = 0, Gif = 1, Video = 2 };

/// "Image", "GIF" or "Video", translated; empty for any other value.
QString MediaKindLabel(MediaKind kind);

/// Frames whose longer side passes 1920 pixels are shrunk to fit, so that held frames stay bounded in memory.
QImage DownscaleFrameForBuffer(const QImage& image);

/// The most that the frames of one GIF may take in memory: as much as the frames that a video holds.
inline constexpr qint64 kGifMemoryBudgetBytes = 536'870'912;

/// The longest side at which `frameCount` frames of `frameSize` fit in `budgetBytes` at 4 bytes a pixel: no more than
/// the frame's own side or 1920, and no less than 64.
int HeldFrameSide(QSize frameSize, qsizetype frameCount, qint64 budgetBytes);

/// Lower-case suffixes that the image reader can read, in its order.
QStringList SupportedImageExtensions();

/// Suffixes of the containers in which the media back end can decode video, then "webm", "flv" and "ogv".
QStringList SupportedVideoFormats();

/// The decoded frames of one compared file. Each source decodes on a worker thread of its own, named
/// "compare-frame-source"; its signals are emitted there and reach GUI-thread receivers queued. Every other
/// operation belongs to the GUI thread. A subclass stops its worker in its own destructor, before the storage
/// that the worker writes goes away.
class MediaFrameSource : public QObject
{
    Q_OBJECT

public:
    MediaFrameSource(QString path, QObject* parent = nullptr);
    ~MediaFrameSource() override;

    virtual bool Start() = 0;
    /// Asks the worker to end and waits for it, without a time limit.
    virtual void Stop();
    virtual MediaKind Kind() const = 0;
    virtual QImage FrameAt(int index) const = 0;
    virtual bool HasFrame(int index) const = 0;
    virtual int BufferedFrameStart() const;
    virtual int BufferedFrameEnd() const;
    virtual bool IsEndOfStream() const;
    virtual int FrameForTimeMs(qint64 ms) const;
    /// How long each frame stays on screen, in ms, where the file says so frame by frame (a GIF); else empty.
    virtual QList<int> FrameDelays() const;
    /// The frame index the viewer wants next; only a streaming source acts on it.
    virtual void SetPlayheadHint(int index);

    /// Meaningful once `Ready` has been delivered.
    int FrameCount() const { return frameCount; }
    double Fps() const { return fps; }
    QSize SourceSize() const { return sourceSize; }
    QString FilePath() const { return filePath; }
    /// Whether `Failed` was emitted: such a source has nothing to show or play.
    bool HasFailed() const { return failed; }

    bool IsAnimated() const { return Kind() != MediaKind::Image; }
    qint64 DurationMs() const;
    /// Polls every 2 ms; for callers that may block the GUI thread for a moment.
    bool WaitForFrame(int index, int timeoutMs) const;

signals:
    void Ready();
    void Failed(QString error);
    void FrameAvailable(int index);

protected:
    virtual void RunWorker() = 0;
    void LaunchWorker();
    void EmitReady() { emit Ready(); }
    void EmitFailed(const QString& error)
    {
        failed = true;
        emit Failed(error);
    }

    const QString filePath;
    // Written by the worker and read on the GUI thread, also before `Ready` arrives.
    std::atomic<QSize> sourceSize{QSize()};
    std::atomic<int> frameCount{0};
    std::atomic<double> fps{24.0};
    QList<int> frameDelaysMs;
    std::atomic<bool> stopRequested{false};
    std::unique_ptr<QThread> worker;

private:
    std::atomic<bool> failed{false};
};

/// One still image, decoded once.
class ImageFrameSource : public MediaFrameSource
{
    Q_OBJECT

public:
    ImageFrameSource(QString path, QObject* parent = nullptr);
    ~ImageFrameSource() override;

    bool Start() override;
    MediaKind Kind() const override { return MediaKind::Image; }
    QImage FrameAt(int index) const override;
    bool HasFrame(int index) const override;

protected:
    void RunWorker() override;

private:
    mutable QMutex mutex;
    QImage image;
};

/// Every frame of an animated GIF with its delay, decoded once and held, shrunk so that all of them fit within
/// kGifMemoryBudgetBytes.
class GifFrameSource : public MediaFrameSource
{
    Q_OBJECT

public:
    GifFrameSource(QString path, QObject* parent = nullptr);
    ~GifFrameSource() override;

    bool Start() override;
    MediaKind Kind() const override { return MediaKind::Gif; }
    QImage FrameAt(int index) const override;
    bool HasFrame(int index) const override;
    /// Walks the frame delays, so that uneven GIFs keep their timing.
    int FrameForTimeMs(qint64 ms) const override;
    QList<int> FrameDelays() const override;

protected:
    void RunWorker() override;

private:
    mutable QMutex mutex;
    QList<QImage> frames;
};

} // namespace hx::compare

#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QThread;

/// The frames of an image, GIF or video item, extracted once into a private temporary folder on a thread of its own,
/// all at one canvas size, and then served by index. Use it from the GUI thread; its signals arrive there too.
/// Video frames are numbered by their time stamps at the media's frame rate, as the board numbers them, so a stream
/// with gaps in its time stamps has gaps in its numbers, which the lookup fills with the frame before.
class AnnotationFrameCache : public QObject
{
    Q_OBJECT

public:
    enum class SourceKind { Image = 0, Gif = 1, Video = 2 };

    struct MediaSource {
        SourceKind kind = SourceKind::Image;
        QString path;
        QSize size;
        int frameCount = 1;
        /// At most 0 leaves the rate to the extraction.
        double fps = 24.0;
    };

    explicit AnnotationFrameCache(QObject* parent = nullptr);
    /// Cancels a running extraction, waits for it and removes the frame folder.
    ~AnnotationFrameCache() override;

    /// Ignored while an extraction runs.
    void Start(const MediaSource& source);
    /// Any thread.
    void Cancel() { m_cancelRequested = true; }

    bool IsReady() const { return m_ready; }
    bool IsCancelled() const { return m_cancelRequested; }
    /// Only once `ExtractionFinished` has arrived: until then the extraction thread may be writing it.
    QString Error() const { return m_error; }

    QSize CanvasSize() const { return m_canvasSize; }
    int FrameCount() const { return m_frameCount; }
    double Fps() const { return m_fps; }

    /// The frame to show at `index`: the last one extracted at or before it. Null before the extraction is ready.
    QImage Frame(int index) const;
    /// -1 before the first extracted frame.
    int NearestFrameIndex(int index) const;
    QString FrameFilePath(int index) const;
    /// The folder that holds the frame files; empty when it could not be made.
    QString FolderPath() const { return m_tempDir.isValid() ? m_tempDir.path() : QString(); }

    /// Removes the frame folders of this user that earlier runs left behind for six hours or more.
    static void CleanupStaleDirs();
    /// No larger than 1920 on its longer side; 1920 x 1080 for an empty size.
    static QSize CappedCanvasSize(const QSize& size);
    /// "000042.jpg".
    static QString FrameFileName(int index, const QString& extension);

signals:
    /// A percentage (of 100) for videos and GIFs, 1 of 1 for a still image.
    void ExtractionProgress(int done, int total);
    void ExtractionFinished(bool success, const QString& error);

private:
    /// Gives the next frame and its number, or nothing at the end.
    using FrameProducer = std::function<std::optional<std::pair<int, QImage>>()>;

    // Extraction thread (AnnotationFrameCache.cpp)
    void Run(const MediaSource& source);
    bool ExtractGifFrames(const MediaSource& source);
    bool ExtractStillImage(const MediaSource& source);
    void CollectFrames();
    void ClearExtractedFrames();
    bool DecodeAndWriteFrames(const char* format, int quality, const FrameProducer& producer);
    bool SaveFrameFile(const QImage& image, int index, const char* format, int quality, QString* error) const;
    void PostProgress(int done, int total);
    /// GUI thread only.
    void CacheFrame(int index, const QImage& image) const;

    // Videos (AnnotationVideoFrames.cpp)
    bool ExtractVideoFrames(const MediaSource& source);
    bool ExtractVideoFramesWithFfmpeg(const MediaSource& source);
    bool ExtractVideoFramesWithAvCodec(const MediaSource& source);

    QSize m_canvasSize;
    int m_frameCount = 1;
    double m_fps = 24.0;
    QTemporaryDir m_tempDir;
    /// Held while the folder is in use, so that another process's clean-up leaves it alone however old it is.
    std::unique_ptr<QLockFile> m_folderLock;
    QList<int> m_frameIndices;
    QHash<int, QString> m_framePaths;
    mutable QCache<int, QImage> m_imageCache;
    /// A still image's frame as the extraction decoded it, handed to the image cache when the extraction finishes.
    QImage m_decodedStill;
    std::atomic<bool> m_cancelRequested = false;
    std::atomic<bool> m_ready = false;
    QString m_error;
    QPointer<QThread> m_extractionThread;
};

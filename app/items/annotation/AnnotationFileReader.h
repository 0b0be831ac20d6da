#pragma once

#include "app/items/annotation/AnnotationFileData.h"
#include "framework/fileutils/FileStamp.h"

#include <QCache>
#include <QMap>
#include <QString>

#include <memory>

class QJsonArray;

/// One version of an annotation file. Its images are decoded on demand and cached, so use it from one thread only.
/// Open the file again when IsSourceChanged(): this reader decodes nothing from a later version.
class AnnotationFileReader
{
public:
    /// Where a PNG lies in the file.
    struct FrameEntry {
        qint64 offset = 0;
        qint64 size = 0;
    };

    /// Whether to remove what cut-off saves left beside the file before reading it, or the caller has done so.
    enum class ELeftovers { Remove, Removed };

    /// Null when the file is missing or damaged.
    static std::shared_ptr<AnnotationFileReader> Open(const QString& path, ELeftovers leftovers = ELeftovers::Remove);
    bool Load(const QString& path, ELeftovers leftovers = ELeftovers::Remove);

    bool IsValid() const { return m_valid; }
    QString FilePath() const { return m_path; }
    bool IsSourceChanged() const;

    // Display frames

    /// Ascending.
    QList<int> AnnotatedFrames() const { return m_display.index.keys(); }
    bool HasFrame(int frame) const { return m_display.index.contains(frame); }
    /// What to draw over the media frame, which with HoldsPrevious() may be an earlier drawing. Null for nothing.
    QImage FrameImage(int frame) const;

    // Drawing keys: the display frames, in a file that has none of their own

    QList<int> SourceFrames() const { return KeySet().index.keys(); }
    QImage SourceFrameImage(int frame) const { return DecodeFrame(KeySet(), frame); }

    // Settings

    QUuid ItemUuid() const { return m_settings.itemUuid; }
    QSize CanvasSize() const { return m_settings.canvasSize; }
    int MediaFrameCount() const { return m_settings.mediaFrameCount; }
    double Fps() const { return m_settings.fps; }
    bool HoldsPrevious() const { return m_settings.holdsPrevious; }
    AnnotationGhostSettings Ghosts() const { return m_settings.ghosts; }
    QPoint LayerOffset() const { return m_settings.layerOffset; }
    const QList<AnnotationPositionKey>& PositionKeys() const { return m_settings.positionKeys; }
    const QList<AnnotationKeyHold>& KeyHolds() const { return m_settings.keyHolds; }
    const QList<hx::paint::AnimationTag>& Tags() const { return m_settings.tags; }

private:
    static constexpr int kCacheLimitKiB = 64 * 1024;

    using FrameIndex = QMap<int, FrameEntry>;
    struct ImageSet {
        FrameIndex index;
        mutable QCache<int, QImage> cache{kCacheLimitKiB};
    };

    static bool ReadIndex(const QJsonArray& entries, qint64 fileSize, qint64& offset, FrameIndex& index);
    const ImageSet& KeySet() const { return m_source.index.isEmpty() ? m_display : m_source; }
    QImage DecodeFrame(const ImageSet& set, int frame) const;

    QString m_path;
    hx::fileutils::FileStamp m_stamp;
    bool m_valid = false;
    AnnotationFileData m_settings; ///< Without images.
    ImageSet m_display;
    ImageSet m_source;
};

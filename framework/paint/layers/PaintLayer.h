#pragma once

#include "framework/paint/layers/FrameHoldMode.h"
#include "framework/paint/layers/Keyframe.h"
#include "framework/paint/layers/Layer.h"
#include "framework/paint/layers/LayerSnapshot.h"

#include <QImage>
#include <QMap>
#include <QMargins>

#include <limits>

namespace hx::paint {

class LayerEffect;

/// A layer of pixels: base content, drawing keys that replace it on their frames, and position keys that move the whole
/// layer over time. All its images are premultiplied ARGB and have their top-left corner at the one offset.
class PaintLayer : public Layer
{
    Q_OBJECT

public:
    PaintLayer(const QSize& size, const QString& name, QObject* parent = nullptr);

    // Geometry
    /// The size given at construction; the images may have grown since.
    QSize Size() const { return m_size; }
    QPoint Offset() const { return m_offset; }
    void SetOffset(const QPoint& offset) { m_offset = offset; }
    void SetOffsetRaw(const QPoint& offset) { m_offset = offset; }
    /// Interpolated between the position keys, and eased in from the first drawing key before them.
    QPoint PositionDeltaAtFrame(int frame) const;
    QPoint PositionAtFrame(int frame) const { return m_offset + PositionDeltaAtFrame(frame); }
    QRect ContentRectAtFrame(int frame) const;

    // Content
    const QImage& BaseContent() const { return m_baseContent; }
    /// The drawing that is current on the frame, whatever the holds say: the one that edits work on.
    const QImage& ContentAtFrame(int frame) const { return NearestPriorContent(frame); }
    /// The drawing that is displayed on the frame.
    const QImage& ContentForHold(int frame, FrameHoldMode mode) const;
    const QImage& NearestPriorContent(int frame) const;
    /// The layer's own pixels that the frame displays inside a rectangle of the canvas, transparent where it shows
    /// none.
    QImage Sample(int frame, FrameHoldMode mode, const QRect& canvasRect) const;
    /// The image of the key on exactly this frame, or else the base content.
    QImage& EditableContentRaw(int frame);
    /// Scales the image to Size(), resets the offset and drops the position keys.
    void SetBaseContent(const QImage& image);
    void SetBaseContentAt(const QImage& image, const QPoint& offset);
    void RestoreContentAndOffsetRaw(int frame, const QImage& image, const QPoint& offset);

    // Growth
    /// Grows the frame's editable image to cover `rect`, given in canvas coordinates less the frame's position delta.
    /// Returns what was added on each side.
    QMargins ExpandContentToInclude(int frame, const QRect& rect);
    /// Adds transparent margins to the frame's editable image; negative margins take them off again. The left and top
    /// ones move the offset and so are added to every other image too: all pixels keep their place on the canvas.
    void GrowContentRaw(int frame, const QMargins& growth);

    // Drawing keys
    QList<int> KeyFrames() const { return m_keys.keys(); }
    Keyframe* KeyAt(int frame) const { return m_keys.value(frame); }
    bool HasKeyAt(int frame) const { return m_keys.contains(frame); }
    bool IsAnimated() const { return !m_keys.isEmpty(); }
    /// -1 when no key follows.
    int NextKeyFrame(int frame) const;
    /// The last key at or before `frame`, or -1.
    int KeyFrameAtOrBefore(int frame) const;
    bool HasHoldAt(int frame) const;
    int HoldFramesAt(int frame) const;
    /// The last frame that displays the key on `frame`, or -1 when it lasts to the end of the timeline.
    int EffectiveHoldEnd(int frame, FrameHoldMode mode) const;
    /// A new key starts as a copy of the current drawing.
    Keyframe* EnsureKeyRaw(int frame);
    /// A new key starts as a copy of what the frame displays, so that no drawing hidden there comes back into it.
    Keyframe* EnsureShownKeyRaw(int frame, FrameHoldMode mode);
    Keyframe* EnsureBlankKeyRaw(int frame);
    void RemoveKeyRaw(int frame);
    /// Creates the key, or replaces its image and keeps its hold.
    void RestoreKeyRaw(int frame, const QImage& image);
    void SetKeyHoldRaw(int frame, bool enabled, int holdFrames);

    // Position keys
    QList<int> PositionKeyFrames() const { return m_positionKeys.keys(); }
    QPoint PositionKeyAt(int frame) const { return m_positionKeys.value(frame); }
    bool HasPositionKeyAt(int frame) const { return m_positionKeys.contains(frame); }
    bool IsPositionAnimated() const { return !m_positionKeys.isEmpty(); }
    void SetPositionKeyRaw(int frame, const QPoint& delta);
    void RemovePositionKeyRaw(int frame);

    // Snapshots, for undo
    KeySnapshot SnapshotKey(int frame) const;
    void RestoreKeySnapshotRaw(int frame, const KeySnapshot& snapshot);
    LayerSnapshot Snapshot() const;
    void RestoreSnapshotRaw(const LayerSnapshot& snapshot);

    // Effects
    QList<LayerEffect*> Effects() const { return m_effects; }
    /// A negative index puts the effect first.
    void InsertEffect(int index, LayerEffect* effect);
    void RemoveEffect(LayerEffect* effect) { m_effects.removeAll(effect); }
    int EffectIndex(LayerEffect* effect) const { return int(m_effects.indexOf(effect)); }

    // Caches
    /// Grows with every change of pixels, keys, holds or position keys.
    quint64 ContentRevision() const { return m_contentRevision; }
    void BumpContentRevision() { ++m_contentRevision; }
    const QImage& EffectRenderCache() const { return m_effectCache; }
    int EffectCacheFrame() const { return m_effectCacheFrame; }
    quint64 EffectCacheRevision() const { return m_effectCacheRevision; }
    void StoreEffectCache(const QImage& image, int frame, quint64 revision) const;
    void InvalidateEffectCache() { m_effectCacheRevision = kNoRevision; }

protected:
    /// Growth to the left or top has moved the pixels of every image by `shift` within that image.
    virtual void OnContentShifted(const QPoint& /*shift*/) {}

private:
    static constexpr quint64 kNoRevision = std::numeric_limits<quint64>::max();

    const QSize m_size;
    QPoint m_offset;
    QPoint m_padding; ///< All growth to the left and top so far.
    QImage m_baseContent;
    QMap<int, Keyframe*> m_keys;
    QMap<int, QPoint> m_positionKeys;
    QList<LayerEffect*> m_effects;
    quint64 m_contentRevision = 0;
    mutable QImage m_effectCache;
    mutable quint64 m_effectCacheRevision = kNoRevision;
    mutable int m_effectCacheFrame = -1;
};

} // namespace hx::paint

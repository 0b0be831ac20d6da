/*
 * Keeps a layer's base content and key images aligned under one offset while they are read,
 * replaced, grown and restored. Reads choose the nearest earlier key, with or without regard to
 * holds, whereas edits reach a key only on its exact frame and otherwise the base content. Growth
 * and snapshot restores report moved pixels through OnContentShifted() and raise the content
 * revision.
 */
#include "framework/paint/layers/PaintLayer.h"

#include "framework/paint/layers/LayerImage.h"

#include <algorithm>
#include <iterator>

namespace hx::paint {

PaintLayer::PaintLayer(const QSize& size, const QString& name, QObject* parent)
    : Layer(name, parent)
    , m_size(AtLeastOnePixel(size))
    , m_baseContent(TransparentImage(m_size))
{
}

QRect PaintLayer::ContentRectAtFrame(int frame) const
{
    return {PositionAtFrame(frame), ContentAtFrame(frame).size()};
}

const QImage& PaintLayer::NearestPriorContent(int frame) const
{
    // upperBound() finds the first key after the frame, so the one before it is current. With keys
    // on 5 and 10, frame 7 gets key 5 and frame 3 the base content.
    const auto next = m_keys.upperBound(frame);
    return next == m_keys.begin() ? m_baseContent : (*std::prev(next))->Content();
}

const QImage& PaintLayer::ContentForHold(int frame, FrameHoldMode mode) const
{
    const auto next = m_keys.upperBound(frame);
    if (next == m_keys.begin())
        return m_baseContent;
    const auto key = std::prev(next);
    const int end = EffectiveHoldEnd(key.key(), mode);
    // Once a hold has ended, the base content shows, not an earlier key: a key on 5 held to 7 is
    // gone on frame 8.
    return end == -1 || frame <= end ? (*key)->Content() : m_baseContent;
}

QImage PaintLayer::Sample(int frame, FrameHoldMode mode, const QRect& canvasRect) const
{
    // With the layer at x = 10, canvas x = 15 is image x = 5. The empty case is handled apart
    // because copy() takes a null rectangle to mean the whole image.
    return canvasRect.isEmpty() ? QImage()
                                : ContentForHold(frame, mode).copy(canvasRect.translated(-PositionAtFrame(frame)));
}

// Writing through the reference does not raise the revision; the caller has to call
// BumpContentRevision().
QImage& PaintLayer::EditableContentRaw(int frame)
{
    Keyframe* key = KeyAt(frame);
    return key ? key->m_content : m_baseContent;
}

void PaintLayer::SetBaseContent(const QImage& image)
{
    m_baseContent = image.isNull()
                        ? TransparentImage(m_size)
                        : ToLayerImage(image).scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_offset = {};
    m_positionKeys.clear();
    BumpContentRevision();
}

void PaintLayer::SetBaseContentAt(const QImage& image, const QPoint& offset)
{
    if (image.isNull())
        return;
    // Unlike SetBaseContent(), this keeps the image's own size and the position keys.
    m_baseContent = ToLayerImage(image);
    m_offset = offset;
    BumpContentRevision();
}

void PaintLayer::RestoreContentAndOffsetRaw(int frame, const QImage& image, const QPoint& offset)
{
    EditableContentRaw(frame) = ToLayerImage(image);
    m_offset = offset;
    BumpContentRevision();
}

QMargins PaintLayer::ExpandContentToInclude(int frame, const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    const QRect area(m_offset, EditableContentRaw(frame).size());
    const QRect grown = area | rect;
    // The union never shrinks the area, so no margin is negative. An area over x 0 to 99 and a
    // rectangle over -10 to 49 give 10 on the left and 0 on the right.
    const QMargins growth(area.left() - grown.left(), area.top() - grown.top(), grown.right() - area.right(),
                          grown.bottom() - area.bottom());
    GrowContentRaw(frame, growth);
    return growth;
}

void PaintLayer::GrowContentRaw(int frame, const QMargins& growth)
{
    if (growth.isNull())
        return;
    const QPoint shift(growth.left(), growth.top());
    // The edited image is recognised by its address. With growth of 10 left and 5 right it gets
    // both, and the others only the 10.
    const QImage* edited = &EditableContentRaw(frame);
    const auto grow = [&](QImage& image) {
        const QMargins margins = &image == edited ? growth : QMargins(shift.x(), shift.y(), 0, 0);
        // copy() leaves transparent what lies outside the image.
        if (!margins.isNull())
            image = image.copy(image.rect() + margins);
    };
    grow(m_baseContent);
    for (Keyframe* key : std::as_const(m_keys))
        grow(key->m_content);
    // Moving the offset back cancels the shift: a pixel at image x = 0 with offset 20 goes to x =
    // 10 with offset 10, still 20 on the canvas.
    m_offset -= shift;
    m_padding += shift;
    OnContentShifted(shift);
    BumpContentRevision();
}

LayerSnapshot PaintLayer::Snapshot() const
{
    LayerSnapshot snapshot{m_offset, m_padding, m_baseContent, {}};
    for (const int frame : KeyFrames() + PositionKeyFrames())
        snapshot.keys.insert(frame, SnapshotKey(frame));
    return snapshot;
}

void PaintLayer::RestoreSnapshotRaw(const LayerSnapshot& snapshot)
{
    // Includes the frames that have keys now, so that keys added since the snapshot are visited
    // too. For those, value() yields an empty KeySnapshot.
    for (const int frame : KeyFrames() + PositionKeyFrames() + snapshot.keys.keys())
        RestoreKeySnapshotRaw(frame, snapshot.keys.value(frame));
    m_baseContent = snapshot.baseContent;
    m_offset = snapshot.offset;
    // Must come before m_padding is overwritten. If the layer has grown by 10 on the left since
    // the snapshot, the shift is -10.
    OnContentShifted(snapshot.padding - m_padding);
    m_padding = snapshot.padding;
    BumpContentRevision();
}

void PaintLayer::InsertEffect(int index, LayerEffect* effect)
{
    // Leaves the content revision alone, which does not cover the list of effects.
    if (effect)
        m_effects.insert(std::clamp<qsizetype>(index, 0, m_effects.size()), effect);
}

// Only stores the values; comparing frame and revision before using the cached image is up to the
// caller.
void PaintLayer::StoreEffectCache(const QImage& image, int frame, quint64 revision) const
{
    m_effectCache = image;
    m_effectCacheFrame = frame;
    m_effectCacheRevision = revision;
}

} // namespace hx::paint

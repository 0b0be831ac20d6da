/*
 * Copies what an annotation reader holds into raw layer state and fits it to the current media,
 * whose frames run from 0 to mediaFrameCount - 1. Tags are fitted separately and never touch the
 * layer.
 */
#include "app/annotation/AnnotationLoading.h"

#include "app/items/annotation/AnnotationFileReader.h"
#include "framework/paint/layers/PaintLayer.h"

#include <algorithm>

namespace annotation {

void LoadAnnotationKeys(const AnnotationFileReader& reader, hx::paint::PaintLayer* layer, const QSize& canvasSize,
                        int mediaFrameCount)
{
    if (!layer)
        return;
    const auto withinMedia = [mediaFrameCount](int frame) { return frame >= 0 && frame < mediaFrameCount; };
    const QPoint offset = reader.LayerOffset();
    if (!offset.isNull())
        layer->SetOffsetRaw(offset);
    const bool moves = !offset.isNull() || !reader.PositionKeys().isEmpty();

    for (const int frame : reader.SourceFrames()) {
        if (!withinMedia(frame))
            continue;
        QImage image = reader.SourceFrameImage(frame);
        if (image.isNull())
            continue;
        // The aspect ratio is ignored, so the stretched key covers the canvas exactly.
        if (!moves && image.size() != canvasSize)
            image = image.scaled(canvasSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        layer->RestoreKeyRaw(frame, image);
    }
    for (const auto& [frame, delta] : reader.PositionKeys()) {
        if (withinMedia(frame))
            layer->SetPositionKeyRaw(frame, delta);
    }
    for (const auto& [frame, enabled, hold] : reader.KeyHolds()) {
        // Of 10 frames, a key at 7 can hold at most 10 - 1 - 7 = 2 more. The test above keeps this
        // bound at 0 or higher, as std::clamp requires.
        if (withinMedia(frame))
            layer->SetKeyHoldRaw(frame, enabled, std::clamp(hold, 0, mediaFrameCount - 1 - frame));
    }
}

QList<hx::paint::AnimationTag> TagsWithinMedia(const QList<hx::paint::AnimationTag>& tags, int mediaFrameCount)
{
    // Tags are moved, not dropped: with 10 frames, 12 to 15 becomes 9 to 9.
    const int lastFrame = std::max(0, mediaFrameCount - 1);
    QList<hx::paint::AnimationTag> clamped = tags;
    for (hx::paint::AnimationTag& tag : clamped) {
        tag.start = std::clamp(tag.start, 0, lastFrame);
        tag.end = std::clamp(tag.end, 0, lastFrame);
    }
    return clamped;
}

} // namespace annotation

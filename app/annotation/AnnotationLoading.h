#pragma once

#include "framework/paint/AnimationTag.h"

#include <QList>
#include <QSize>

class AnnotationFileReader;

namespace hx::paint {
class PaintLayer;
} // namespace hx::paint

/// Rebuilds the editor's drawing layer from an annotation file, for media that may have changed since it was saved.
namespace annotation {

/// Puts the file's drawing keys, position keys and holds on `layer`, leaving out what lies beyond the media's frames
/// and cutting holds short at its end. Keys are scaled to the canvas only when the layer does not move, as the keys
/// of a moving layer have sizes of their own.
void LoadAnnotationKeys(const AnnotationFileReader& reader, hx::paint::PaintLayer* layer, const QSize& canvasSize,
                        int mediaFrameCount);

/// The tags with both ends within the media's frames.
QList<hx::paint::AnimationTag> TagsWithinMedia(const QList<hx::paint::AnimationTag>& tags, int mediaFrameCount);

} // namespace annotation

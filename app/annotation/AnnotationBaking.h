#pragma once

#include "app/items/annotation/AnnotationFileData.h"

#include <functional>

namespace hx::paint {
class Layer;
class PaintCanvas;
class PaintLayer;
} // namespace hx::paint

/// Turns the annotation editor's painting document into what an annotation file stores. The document is not changed.
namespace annotation {

struct AnnotationBakeResult {
    /// What the board draws over its media frames, ascending. In a file that holds earlier frames, a transparent
    /// frame ends a drawing that stops showing.
    QList<AnnotationFileFrame> frames;
    /// The drawing keys to rebuild the document from, when the display frames cannot serve as keys. An erased key
    /// that ends a drawing is among them, as a transparent frame.
    QList<AnnotationFileFrame> sourceFrames;
    /// A media frame without a display frame of its own shows the one before it.
    bool holdsPrevious = false;
    QPoint layerOffset;
    QList<AnnotationPositionKey> positionKeys;
    QList<AnnotationKeyHold> keyHolds;
    /// The rest of the result must not be used.
    bool cancelled = false;
};

/// Called before each step; false cancels.
using BakeProgress = std::function<bool(int done, int total)>;

/// Every layer but `excludedLayer` at the frame, with the onion skin of `ghosts` over it.
QImage RenderDisplayFrame(const hx::paint::PaintCanvas* canvas, const hx::paint::Layer* excludedLayer, int frame,
                          const AnnotationGhostSettings& ghosts);

/// `layer` holds the drawing keys; `excludedLayer`, the media frame, is never baked. Only the frames up to the last
/// drawing are rendered.
AnnotationBakeResult BakeAnnotation(const hx::paint::PaintCanvas* canvas, const hx::paint::PaintLayer* layer,
                                    const hx::paint::Layer* excludedLayer, int mediaFrameCount,
                                    const AnnotationGhostSettings& ghosts, const BakeProgress& progress = {});

} // namespace annotation

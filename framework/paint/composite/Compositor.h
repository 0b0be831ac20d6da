#pragma once

#include "framework/paint/layers/FrameHoldMode.h"

#include <QImage>
#include <QRegion>

namespace hx::paint {
class Layer;
class PaintCanvas;
} // namespace hx::paint

/// Turns a painting document into premultiplied ARGB images of the document's size.
namespace hx::paint::composite {

/// The frame without the root layer `excluded`. A null document gives a null image.
QImage RenderFrame(const PaintCanvas* canvas, int frame, const Layer* excluded = nullptr);

/// Composites the frame again inside `region` only. A target of the wrong size or format is first replaced by a
/// transparent one.
void CompositeInto(const PaintCanvas* canvas, int frame, QImage& target, const QRegion& region);

/// One layer with its children and its mask, before its own opacity and blend mode.
QImage RenderLayer(const Layer* layer, int frame, const QSize& canvasSize, FrameHoldMode mode);

/// The drawing keys up to `before` frames before and `after` frames after `frame`, fading with their distance.
QImage RenderOnion(const PaintCanvas* canvas, int frame, int before, int after);

} // namespace hx::paint::composite

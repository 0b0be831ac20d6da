#pragma once

#include "framework/paint/editor/PainterWidgetConfig.h"

namespace annotation {

/// What the annotation editor offers of the painting editor: one drawing layer over the media, animated, with the
/// simple brushes only. The preferences list the shortcuts of exactly these actions.
hx::paint::PainterWidgetConfig AnnotationPainterConfig();

} // namespace annotation

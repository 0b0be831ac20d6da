/*
 * Builds a new painter configuration on each call; fields that are not set here keep the defaults
 * of PainterWidgetConfig, and tools and brushes are hidden by their string ids.
 */
#include "app/annotation/AnnotationPainterConfig.h"

namespace annotation {

hx::paint::PainterWidgetConfig AnnotationPainterConfig()
{
    hx::paint::PainterWidgetConfig config;
    config.allowLayers = false;
    config.allowAnimation = true;
    config.showAdvancedBrushSettings = false;
    config.showAddTrack = false;
    config.showNavigationHints = true;
    config.showCheckerToggle = false;
    config.hiddenTools = {QStringLiteral("ellipseselect"), QStringLiteral("polygonselect"), QStringLiteral("magicwand"),
                          QStringLiteral("colorrange")};
    config.hiddenBrushes = {QStringLiteral("round"), QStringLiteral("soft"), QStringLiteral("pen")};
    return config;
}

} // namespace annotation

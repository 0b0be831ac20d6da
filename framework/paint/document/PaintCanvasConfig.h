#pragma once

#include "framework/paint/composite/PaintBlendMode.h"

#include <QColor>
#include <QList>
#include <QSize>

namespace hx::paint {

enum class PaintFeature {
    Reserved1 = 1,
    LayerOpacity = 2, ///< Without it, root layers are composited at full opacity.
    Animation = 4,    ///< Without it, every edit goes to frame 0.
    Reserved8 = 8,
    PaletteClamp = 16, ///< Stroke colours snap to the palette.
};
Q_DECLARE_FLAGS(PaintFeatures, PaintFeature)
Q_DECLARE_OPERATORS_FOR_FLAGS(PaintFeatures)

/// The size of a painting document and what may be done in it.
struct PaintCanvasConfig {
    static constexpr int kNormalBlendOnly = 0;
    static constexpr int kBasicBlendModes = 1;
    static constexpr int kAllBlendModes = 2;

    QSize size{1920, 1080};
    PaintFeatures features =
        PaintFeature::Reserved1 | PaintFeature::LayerOpacity | PaintFeature::Animation | PaintFeature::Reserved8;
    int blendLevel = kAllBlendModes;
    QList<QColor> palette;

    /// No animation, no layer opacity, normal blending, and a palette of eight pure colours.
    static PaintCanvasConfig AnnotationPreset(const QSize& size);
    static PaintCanvasConfig AdvancedPreset(const QSize& size);

    QSize Size() const { return size; }
    bool IsEnabled(PaintFeature feature) const { return features.testFlag(feature); }
    void SetFeature(PaintFeature feature, bool on) { features.setFlag(feature, on); }
    QList<PaintBlendMode> AllowedBlendModes() const;
    bool IsBlendAllowed(PaintBlendMode mode) const;
    /// The nearest palette colour with the alpha of `color`; `color` itself unless PaletteClamp is on.
    QColor ClampToPalette(const QColor& color) const;
};

} // namespace hx::paint

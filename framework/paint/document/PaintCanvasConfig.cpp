/*
 * Answers which blend modes and colours a document's configuration permits, and builds the preset
 * configurations. Both blend mode queries take their upper limit from LastBlendModeOf, so they
 * stay in step.
 */
#include "framework/paint/document/PaintCanvasConfig.h"

#include <algorithm>

namespace hx::paint {

namespace {

// The last mode allowed at a level; the modes up to it are allowed too, so the order of the enum
// matters. An unknown level gives Normal.
PaintBlendMode LastBlendModeOf(int blendLevel)
{
    if (blendLevel == PaintCanvasConfig::kAllBlendModes)
        return PaintBlendMode::Lighter;
    return blendLevel == PaintCanvasConfig::kBasicBlendModes ? PaintBlendMode::Lighten : PaintBlendMode::Normal;
}

} // namespace

PaintCanvasConfig PaintCanvasConfig::AnnotationPreset(const QSize& size)
{
    return {size,
            PaintFeature::Reserved8,
            kNormalBlendOnly,
            {Qt::black, Qt::white, Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan}};
}

PaintCanvasConfig PaintCanvasConfig::AdvancedPreset(const QSize& size)
{
    return {.size = size};
}

QList<PaintBlendMode> PaintCanvasConfig::AllowedBlendModes() const
{
    QList<PaintBlendMode> modes;
    for (int mode = 0; mode <= int(LastBlendModeOf(blendLevel)); ++mode)
        modes.append(PaintBlendMode(mode));
    return modes;
}

bool PaintCanvasConfig::IsBlendAllowed(PaintBlendMode mode) const
{
    return mode >= PaintBlendMode::Normal && mode <= LastBlendModeOf(blendLevel);
}

QColor PaintCanvasConfig::ClampToPalette(const QColor& color) const
{
    if (!IsEnabled(PaintFeature::PaletteClamp) || palette.isEmpty())
        return color;
    // Squared RGB distance; the first entry wins a tie. For (200, 30, 30), pure red scores 3025 +
    // 900 + 900 = 4825 and black 41800, so red is taken.
    QColor nearest = *std::ranges::min_element(palette, {}, [&color](const QColor& entry) {
        const int red = entry.red() - color.red();
        const int green = entry.green() - color.green();
        const int blue = entry.blue() - color.blue();
        return red * red + green * green + blue * blue;
    });
    nearest.setAlpha(color.alpha());
    return nearest;
}

} // namespace hx::paint

/*
 * Looks up the display name and the Qt composition mode of a blend mode in one table, indexed by
 * the mode's numeric value. Names are only marked for translation there and are translated at each
 * call, so they follow the installed language.
 */
#include "framework/paint/composite/PaintBlendMode.h"

#include <QCoreApplication>

#include <iterator>

namespace hx::paint {

namespace {

// A new mode needs its row at the same place as in the enum, since nothing checks that the two
// agree. Two modes may share a composition, as Plus and Lighter do, so it does not identify the
// mode.
struct BlendRow {
    const char* name;
    QPainter::CompositionMode composition;
};

// In the order of PaintBlendMode.
constexpr BlendRow kBlendRows[] = {
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Normal"), QPainter::CompositionMode_SourceOver},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Multiply"), QPainter::CompositionMode_Multiply},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Screen"), QPainter::CompositionMode_Screen},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Overlay"), QPainter::CompositionMode_Overlay},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Darken"), QPainter::CompositionMode_Darken},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Lighten"), QPainter::CompositionMode_Lighten},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Color Dodge"), QPainter::CompositionMode_ColorDodge},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Color Burn"), QPainter::CompositionMode_ColorBurn},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Hard Light"), QPainter::CompositionMode_HardLight},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Soft Light"), QPainter::CompositionMode_SoftLight},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Difference"), QPainter::CompositionMode_Difference},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Exclusion"), QPainter::CompositionMode_Exclusion},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Plus"), QPainter::CompositionMode_Plus},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Source Atop"), QPainter::CompositionMode_SourceAtop},
    {QT_TRANSLATE_NOOP("hx::paint::LayerPanel", "Lighter"), QPainter::CompositionMode_Plus},
};

const BlendRow& BlendRowOf(PaintBlendMode mode)
{
    // The unsigned cast turns a negative value into a huge one, so one comparison covers both
    // ends: with 15 rows, 15 and -1 both give row 0.
    const auto index = size_t(mode);
    return kBlendRows[index < std::size(kBlendRows) ? index : 0];
}

} // namespace

QString BlendName(PaintBlendMode mode)
{
    // The context must equal the one in the table's markers, or the lookup finds no translation
    // and returns the English name.
    return QCoreApplication::translate("hx::paint::LayerPanel", BlendRowOf(mode).name);
}

QPainter::CompositionMode ToCompositionMode(PaintBlendMode mode)
{
    return BlendRowOf(mode).composition;
}

} // namespace hx::paint

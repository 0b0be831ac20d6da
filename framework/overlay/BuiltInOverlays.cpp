/*
 * Registers the built-in overlays. A table of categories supplies lists of figures, and each
 * figure goes to the registry with its id, a translated name, the translated category name and a
 * renderer. The renderer wraps the figure's own drawing in shared painter setup, in the order
 * opacity, fill, pen, flip and clip, and restores the painter afterwards. Categories marked Hidden
 * are registered like the others and flagged in the registry once their figures are in.
 */
#include "framework/overlay/CompositionOverlayRegistry.h"
#include "framework/overlay/figures/Figure.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace hx::overlay {
namespace {

constexpr double kMinLineThickness = 0.01; // a width of 0 would make the pen cosmetic
// Of the rectangle's width plus height: a pen this wide covers the whole rectangle whatever the figure, while a wider
// one, which a board file may ask for, keeps the stroker busy for seconds on every repaint.
constexpr double kMaxLineThicknessPerExtent = 2;

enum class Visibility { Offered, Hidden };

struct BuiltInCategory {
    const char* name;
    Visibility visibility;
    FigureList (*figures)();
};

// The names are only marked for extraction here and stay in the source language; Tr() looks them
// up at registration, so its context must stay the same as the one in these entries.
constexpr BuiltInCategory kBuiltInCategories[] = {
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Basic Drawing Grids"), Visibility::Hidden, BasicDrawingGrids},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Artist Guides"), Visibility::Hidden, ArtistGuides},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Composition"), Visibility::Offered, CompositionGuides},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Advanced Composition"), Visibility::Offered, Armatures},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Dynamic Symmetry"), Visibility::Offered, DynamicSymmetry},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Perspective"), Visibility::Hidden, PerspectiveGuides},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Specialty Grids"), Visibility::Hidden, SpecialtyGrids},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Sacred Geometry"), Visibility::Hidden, SacredGeometry},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Typography Grids"), Visibility::Hidden, TypographyGrids},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Design Templates"), Visibility::Hidden, DesignTemplates},
    {QT_TRANSLATE_NOOP("CompositionOverlays", "Architecture Grids"), Visibility::Hidden, ArchitectureGrids},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CompositionOverlays", text);
}

void ApplyParams(QPainter& painter, const QRectF& rect, const CompositionOverlayParams& params)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, so that an opacity the caller has already set still counts: 0.5 on the painter
    // and 0.5 here give 0.25. The fill below is faded as well.
    painter.setOpacity(painter.opacity() * std::clamp(params.opacity, 0.0f, 1.0f));
    if (params.draw_fill)
        painter.fillRect(rect, params.fill_color);
    // For a rectangle of 100 by 50 the limit is 300. An empty one gives a limit of 0, which the
    // lower bound then raises to 0.01.
    const double widest = kMaxLineThicknessPerExtent * (rect.width() + rect.height());
    const double width = std::max(kMinLineThickness, std::min<double>(params.line_thickness, widest));
    painter.setPen(QPen(params.line_color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void ApplyFlip(QPainter& painter, const QRectF& rect, const CompositionOverlayParams& params)
{
    if (!params.flip_x && !params.flip_y)
        return;
    // Mirrors about the centre, so the rectangle maps onto itself: with flip_x and a rectangle
    // from 0 to 100, a point at x = 10 lands at 90.
    painter.translate(rect.center());
    painter.scale(params.flip_x ? -1 : 1, params.flip_y ? -1 : 1);
    painter.translate(-rect.center());
}

/// The frame around every figure, so that the figures themselves are nothing but geometry.
auto RendererFor(const Figure& figure)
{
    // Holds the figure by value, because the registry keeps the renderer after the list and the
    // loop variable it came from are gone.
    return [figure](QPainter& painter, const QRectF& rect, const CompositionOverlayParams& params) {
        painter.save();
        ApplyParams(painter, rect, params);
        ApplyFlip(painter, rect, params);
        if (figure.clip == Figure::Clipped)
            painter.setClipRect(rect, Qt::ReplaceClip);
        figure.draw(painter, rect);
        painter.restore();
    };
}

} // namespace

void RegisterBuiltInCompositionOverlays()
{
    auto& registry = CompositionOverlayRegistry::Get();
    for (const BuiltInCategory& category : kBuiltInCategories) {
        const QString categoryName = Tr(category.name);
        for (const Figure& figure : category.figures())
            registry.Register({QString::fromLatin1(figure.id), Tr(figure.name), categoryName, RendererFor(figure)});
        if (category.visibility == Visibility::Hidden)
            registry.SetCategoryHidden(categoryName, true);
    }
}

} // namespace hx::overlay

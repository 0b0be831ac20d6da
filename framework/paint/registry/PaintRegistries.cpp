/*
 * Fills the three process-wide registries with the built-in tools, brushes and effects, which are
 * listed in constant tables. A table row joins an id and an untranslated name to something
 * callable that makes a new object for a given parent. RegisterBuiltInPaintExtensions() walks the
 * tables once, and since a registry keeps the order of registration, the order of the rows is the
 * order that Ids() reports. No tool, brush or effect is constructed until Create() is called with
 * its id.
 */
#include "framework/paint/registry/PaintRegistries.h"

#include "framework/paint/effects/BlurEffect.h"
#include "framework/paint/effects/ColorizeEffect.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/BrushTool.h"
#include "framework/paint/tools/EraserTool.h"
#include "framework/paint/tools/FillTool.h"
#include "framework/paint/tools/MoveTool.h"
#include "framework/paint/tools/TextTool.h"
#include "framework/paint/tools/selection/ColorRangeTool.h"
#include "framework/paint/tools/selection/EllipseSelectionTool.h"
#include "framework/paint/tools/selection/LassoSelectionTool.h"
#include "framework/paint/tools/selection/MagicWandTool.h"
#include "framework/paint/tools/selection/PolygonSelectionTool.h"
#include "framework/paint/tools/selection/RectSelectionTool.h"
#include "framework/paint/tools/shapes/ArrowTool.h"
#include "framework/paint/tools/shapes/EllipseShapeTool.h"
#include "framework/paint/tools/shapes/RectShapeTool.h"
#include "framework/paint/tools/shapes/RulerTool.h"

#include <utility>

namespace hx::paint {

namespace {

// The factory is a plain function pointer because a std::function could not be part of a constexpr
// table.
template <typename Base>
struct BuiltIn {
    const char* id;
    const char* name;
    Base* (*create)(QObject* parent);
};

// Wraps a constructor, whose address cannot be taken, in a function with the signature that
// BuiltIn expects. T has to derive from PaintTool for the return to compile.
template <typename T>
PaintTool* NewTool(QObject* parent)
{
    return new T(parent);
}

template <typename T>
LayerEffect* NewEffect(QObject* parent)
{
    return new T(parent);
}

// QT_TRANSLATE_NOOP marks a text for extraction but leaves the English string in the table;
// TranslatedDisplayName() looks up the translation when it is called. The context here must equal
// the one that m_tools is constructed with, or that lookup falls back to the English text.
constexpr BuiltIn<PaintTool> kBuiltInTools[] = {
    {"brush", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Brush"), NewTool<BrushTool>},
    {"eraser", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Eraser"), NewTool<EraserTool>},
    {"ruler", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Ruler"), NewTool<RulerTool>},
    {"arrow", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Arrow"), NewTool<ArrowTool>},
    {"rect", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Rectangle"), NewTool<RectShapeTool>},
    {"ellipse", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Ellipse"), NewTool<EllipseShapeTool>},
    {"fill", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Fill"), NewTool<FillTool>},
    {"move", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Move"), NewTool<MoveTool>},
    {"rectselect", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Rect Select"), NewTool<RectSelectionTool>},
    {"ellipseselect", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Ellipse Select"),
     NewTool<EllipseSelectionTool>},
    {"lasso", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Lasso"), NewTool<LassoSelectionTool>},
    {"polygonselect", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Polygon Select"),
     NewTool<PolygonSelectionTool>},
    {"magicwand", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Magic Wand"), NewTool<MagicWandTool>},
    {"colorrange", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Color Range"), NewTool<ColorRangeTool>},
    {"text", QT_TRANSLATE_NOOP("hx::paint::PainterActionSet", "Text"), NewTool<TextTool>},
};

constexpr BuiltIn<LayerEffect> kBuiltInEffects[] = {
    {"blur", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Blur"), NewEffect<BlurEffect>},
    {"colorize", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Colorize"), NewEffect<ColorizeEffect>},
};

// A row that is its own factory. Brushes share one class and differ in their values alone, so a
// call operator replaces the function per type that BuiltIn uses.
struct BuiltInBrush {
    const char* id;
    const char* name;
    double hardness;
    double spacing;
    double opacity;
    bool pressure;
    // Stands last and has a default so that the rows of round brushes can leave it out.
    Brush::Shape shape = Brush::Shape::Circle;

    // Goes through the setters, so the values of a row are clamped like any others. Diameter and
    // taper are not set and keep the defaults of Brush, such as 12 pixels.
    Brush* operator()(QObject* parent) const
    {
        auto* brush = new Brush(id, parent);
        brush->SetDabShape(shape);
        brush->SetHardness(hardness);
        brush->SetSpacing(spacing);
        brush->SetOpacity(opacity);
        brush->SetPressureEnabled(pressure);
        return brush;
    }
};

// The numbers are hardness, spacing and opacity, followed by the use of pressure. The airbrush,
// for instance, fades from 0.05 of its radius outwards, sets its dabs a quarter of the diameter
// apart and stays at half opacity however hard the pen is pressed.
constexpr BuiltInBrush kBuiltInBrushes[] = {
    {"round", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Round Brush"), 0.8, 0.2, 1.0, true},
    {"soft", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Soft Round"), 0.25, 0.15, 1.0, true},
    {"marker", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Marker"), 1.0, 0.08, 1.0, false},
    {"airbrush", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Airbrush"), 0.05, 0.25, 0.5, false},
    {"pen", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Ink Pen"), 0.95, 0.05, 1.0, true},
    {"square", QT_TRANSLATE_NOOP("hx::paint::PaintRegistry", "Square Brush"), 1.0, 0.15, 1.0, true,
     Brush::Shape::Square},
};

} // namespace

PaintRegistries& PaintRegistries::Get()
{
    static PaintRegistries s_registries;
    return s_registries;
}

void RegisterBuiltInPaintExtensions()
{
    static bool s_registered = false;
    // The exchange sets the flag and returns its old value, so a later call leaves here and cannot
    // overwrite an entry that was replaced under a built-in id in the meantime.
    if (std::exchange(s_registered, true))
        return;
    PaintRegistries& registries = PaintRegistries::Get();
    for (const auto& [id, name, create] : kBuiltInTools)
        registries.Tools().Register(id, name, create);
    // The row is passed a second time as the factory, and the std::function keeps its own copy of
    // it.
    for (const BuiltInBrush& brush : kBuiltInBrushes)
        registries.Brushes().Register(brush.id, brush.name, brush);
    for (const auto& [id, name, create] : kBuiltInEffects)
        registries.Effects().Register(id, name, create);
}

} // namespace hx::paint

/*
 * Gives the paint tests a document that is driven through tools, as a user would do it, and read
 * back as pixels. A gesture goes through Drag to a tool from the shared registry, and the tool
 * edits the canvas. The readers look at the rendered frame, so a test sees what the layers show
 * together and not the data of one layer.
 */
#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/layers/MaskLayer.h"
#include "framework/paint/layers/TextLayer.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/selection/SelectionTools.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/PaintTool.h"
#include "tests/support/Testing.h"

#include <QUndoStack>

#include <memory>

namespace hx::paint {

inline constexpr QRgb kClear = 0;
inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kGreen = 0xff00ff00;
inline constexpr QRgb kBlue = 0xff0000ff;

// The fill writes the value as a raw pixel, so a translucent color must already be in the form
// that the layer format stores.
inline QImage Solid(const QSize& size, QRgb color)
{
    QImage image(size, kLayerFormat);
    image.fill(color);
    return image;
}

/// A small document whose brush paints hard and without a taper.
class TestDocument : public PaintCanvas
{
public:
    enum Kind { Still, Animated };

    explicit TestDocument(Kind kind = Still, const QSize& size = {64, 48})
        : PaintCanvas(ConfigFor(kind, size))
    {
        StrokeBrush()->SetHardness(1.0);
        StrokeBrush()->SetDiameter(6);
        StrokeBrush()->SetTaperSettings({.enabled = false});
    }

    QRgb At(int x, int y, int frame = -1) const { return RenderFrame(frame).pixel(x, y); }
    /// The bounds of everything that the frame shows.
    QRect Ink(int frame = -1) const
    {
        return selectiontools::MaskBounds(selectiontools::MaskFromAlpha(RenderFrame(frame)));
    }
    // Counts the steps that were undone too, so Undo does not lower it.
    int Steps() const { return GetUndoStack()->count(); }
    void Undo() { GetUndoStack()->undo(); }
    void Redo() { GetUndoStack()->redo(); }

    PaintTool* Tool(const QString& id) { return PaintRegistries::Get().Tools().Create(id, this); }

    /// Presses at the first point, moves through the others and, unless told not to, releases.
    void Drag(PaintTool* tool, const QList<QPointF>& points, bool release = true)
    {
        // Needs at least one point; a single one is a click, pressed and released in place.
        tool->BeginStroke(this, {points.first()});
        for (const QPointF& point : points.mid(1))
            tool->StrokePoint(this, {point});
        if (release)
            tool->EndStroke(this, {points.last()});
    }
    void Drag(const QString& toolId, const QList<QPointF>& points, bool release = true)
    {
        // Each call makes a new tool, so a tool that must remember earlier clicks needs the
        // overload above.
        Drag(Tool(toolId), points, release);
    }
    // A QRectF ends at left plus width: {10, 0, 20, 10} drags from (10, 0) to (30, 10) and selects
    // columns 10 to 29.
    void Select(const QRectF& rect) { Drag("rectselect", {rect.topLeft(), rect.bottomRight()}); }
    void Block(const QRect& rect, QRgb color) { PasteImageIntoActiveLayer(Solid(rect.size(), color), rect.topLeft()); }

private:
    // Static, because it runs before the base class is constructed.
    static PaintCanvasConfig ConfigFor(Kind kind, const QSize& size)
    {
        PaintCanvasConfig config = PaintCanvasConfig::AdvancedPreset(size);
        config.SetFeature(PaintFeature::Animation, kind == Animated);
        return config;
    }
};

} // namespace hx::paint

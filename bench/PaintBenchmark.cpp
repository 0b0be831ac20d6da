#include "bench/Benchmark.h"
#include "framework/paint/composite/Compositor.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/BrushTool.h"

#include <QUndoStack>

#include <cmath>

namespace {

/// One stroke from press to release on the middle of three layers, compositing each region that it reports.
double StrokeMs(const QSize& size)
{
    using namespace hx::paint;
    constexpr int kMoves = 240;

    PaintCanvas document(PaintCanvasConfig::AdvancedPreset(size));
    document.ActiveLayer()->EditableContentRaw(0).fill(Qt::white);
    PaintLayer* painted = document.AddPaintLayerUndoable("Painted");
    document.AddPaintLayerUndoable("Above");
    document.SetActiveLayer(painted);
    document.InsertKeyUndoable(painted, 0);
    document.GetUndoStack()->clear();
    document.StrokeBrush()->SetDiameter(24);

    QImage view;
    QObject::connect(&document, &PaintCanvas::contentRegionChanged,
                     [&](const QRegion& region) { composite::CompositeInto(&document, 0, view, region); });
    BrushTool tool;
    const auto stroke = [&] {
        tool.BeginStroke(&document, {{16, 256}});
        for (int move = 1; move <= kMoves; ++move)
            tool.StrokePoint(&document, {{16.0 + 2 * move, 256 + 200 * std::sin(move / 20.0)}, 0.5 + move / 500.0});
        tool.EndStroke(&document, {});
    };
    const double ms = bench::MedianMs(15, stroke, [&] {
        document.GetUndoStack()->undo();
        view = document.RenderFrame();
    });
    bench::Require(document.GetUndoStack()->index() == 1 && view == document.RenderFrame(),
                   "the view shows the stroke");
    return ms;
}

const bench::Registration kStroke4k("stroke-4k", 1.5, [] {
    return bench::Comparison{StrokeMs({3840, 2160}), StrokeMs({512, 512})};
});

} // namespace

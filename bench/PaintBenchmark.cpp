/*
 * Measures what brush strokes cost, on the document alone and through its view. One benchmark
 * plays the same stroke on a large and a small canvas, and the other sets a stroke through the
 * view against bare compositing. Both undo the stroke between runs, so that each run paints on the
 * same content, and both check afterwards that the undo stack stands at one step: the last stroke
 * has to stay on it.
 */
#include "bench/Benchmark.h"
#include "framework/paint/composite/Compositor.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/BrushTool.h"
#include "framework/paint/view/PaintCanvasView.h"

#include <QCoreApplication>
#include <QMouseEvent>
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
    // Adding the layers and the key is undoable too. With those entries gone the stroke is the
    // first one, which the check for index 1 relies on.
    document.GetUndoStack()->clear();
    document.StrokeBrush()->SetDiameter(24);

    QImage view;
    QObject::connect(&document, &PaintCanvas::contentRegionChanged,
                     [&](const QRegion& region) { composite::CompositeInto(&document, 0, view, region); });
    BrushTool tool;
    const auto stroke = [&] {
        tool.BeginStroke(&document, {{16, 256}});
        // x runs from 18 to 16 + 2 * 240 = 496 and y stays within 56 to 456, so a stroke of
        // diameter 24 fits into the 512 by 512 canvas and is equally long on both sizes.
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

void SendMouse(QWidget* view, QEvent::Type type, const QPointF& position, Qt::MouseButtons held)
{
    // A move names no button as its cause, as Qt expects, and carries the pressed one only in
    // `held`.
    QMouseEvent event(type, position, view->mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

/// A short stroke through the view of a large canvas, painted after each event, against compositing that canvas twice
/// into an image that is already there: the least that the repaints at the stroke's start and end can cost.
bench::Comparison ViewStrokeComparison()
{
    using namespace hx::paint;
    constexpr int kMoves = 8;
    const QSize size(8000, 6000);

    PaintCanvas document(PaintCanvasConfig::AnnotationPreset(size));
    BrushTool tool;
    PaintCanvasView view(&document);
    view.resize(640, 480);
    view.FitContent(0);
    view.SetCurrentTool(&tool);
    (void)view.grab();
    const auto stroke = [&] {
        SendMouse(&view, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        (void)view.grab();
        for (int move = 1; move <= kMoves; ++move) {
            SendMouse(&view, QEvent::MouseMove, {100.0 + 20 * move, 100.0 + 10 * move}, Qt::LeftButton);
            (void)view.grab();
        }
        SendMouse(&view, QEvent::MouseButtonRelease, {100.0 + 20 * kMoves, 100.0 + 10 * kMoves}, Qt::NoButton);
        (void)view.grab();
    };
    const double ours = bench::MedianMs(7, stroke, [&] { document.GetUndoStack()->undo(); });
    bench::Require(document.GetUndoStack()->index() == 1, "the stroke is one step");

    // Rendered before the clock starts, so that the passes do not pay for allocating an 8000 by
    // 6000 image.
    QImage frame = document.RenderFrame();
    const double floor = bench::MedianMs(7, [&] {
        for (int pass = 0; pass < 2; ++pass)
            composite::CompositeInto(&document, 0, frame, QRect({}, size));
    });
    return {ours, floor};
}

const bench::Registration kViewStroke("stroke-view-8k", 2.5, ViewStrokeComparison);

// The larger canvas has about 32 times the pixels of the smaller (8,294,400 against 262,144), so
// work that grows with the canvas instead of the stroke shows in the comparison.
const bench::Registration kStroke4k("stroke-4k", 1.5, [] {
    return bench::Comparison{StrokeMs({3840, 2160}), StrokeMs({512, 512})};
});

} // namespace

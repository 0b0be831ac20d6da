#include "bench/Benchmark.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kPaints = 20;
constexpr int kProbesPerRow = 400;

/// Paints the timeline and hit-tests across its rows and tag strip, with `keys` keys spread over `frames` frames on
/// two layers, every fourth key holding, and a tag over the whole length.
double PaintAndHitTestMs(int frames, int keys)
{
    using namespace hx::paint;
    PaintCanvas document(PaintCanvasConfig::AdvancedPreset({64, 64}));
    PaintLayer* layers[] = {document.ActiveLayer(), document.AddPaintLayerUndoable("Second")};
    const int spacing = frames / keys;
    for (int key = 0; key < keys; ++key) {
        PaintLayer* layer = layers[key % 2];
        document.InsertKeyUndoable(layer, key * spacing);
        if (key % 4 == 0)
            document.SetKeyHoldUndoable(layer, key * spacing, true, spacing * 3 / 2);
    }
    document.AddTagUndoable({.name = "All", .start = 0, .end = frames, .direction = AnimationDirection::PingPong});

    TimelineWidget timeline;
    timeline.resize(1200, 240);
    timeline.AttachDocument(&document, nullptr);
    timeline.SetTimelineLength(frames);
    QWidget* surface = timeline.findChild<QWidget*>("TimelineSurface");
    bench::Require(surface && timeline.Rows().size() == 2, "the timeline shows both layers");
    timeline.show();
    // The middle of the timeline, so that the keys and holds on either side lie off screen.
    timeline.GoToFrame(frames / 2);

    QImage image(surface->size(), QImage::Format_ARGB32_Premultiplied);
    int hits = 0;
    const double ms = bench::MedianMs(5, [&] {
        for (int paint = 0; paint < kPaints; ++paint) {
            QPainter painter(&image);
            surface->render(&painter);
        }
        for (int row = 0; row < 2; ++row) {
            for (int probe = 0; probe < kProbesPerRow; ++probe) {
                const QPoint point(150 + probe * (surface->width() - 150) / kProbesPerRow,
                                   timeline.KeyCenter(row, 0).y());
                hits += timeline.KeyAtPoint(point, row) >= 0;
                hits += timeline.HoldEdgeAtPoint(point, row).has_value();
                hits += timeline.HitTestTagHandle({point.x(), 34}) != TimelineWidget::TagHandle::None;
            }
        }
    });
    bench::Require(hits > 0, "the probes found keys and the tag");
    return ms;
}

const bench::Registration kTimeline("timeline-100k", 2, [] {
    return bench::Comparison{PaintAndHitTestMs(100'000, 1'000), PaintAndHitTestMs(100, 10)};
});

} // namespace

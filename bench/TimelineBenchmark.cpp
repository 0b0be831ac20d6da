#include "bench/Benchmark.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

using namespace hx::paint;

constexpr int kPaints = 20;
constexpr int kProbesPerRow = 400;
constexpr int kRounds = 7;

/// A timeline with `keys` keys spread over `frames` frames on two layers, every fourth key holding, and a tag over the
/// whole length, shown at the middle so that the keys and holds on either side lie off screen.
class TimelineScene
{
public:
    TimelineScene(int frames, int keys)
    {
        PaintLayer* layers[] = {m_document.ActiveLayer(), m_document.AddPaintLayerUndoable("Second")};
        const int spacing = frames / keys;
        for (int key = 0; key < keys; ++key) {
            PaintLayer* layer = layers[key % 2];
            m_document.InsertKeyUndoable(layer, key * spacing);
            if (key % 4 == 0)
                m_document.SetKeyHoldUndoable(layer, key * spacing, true, spacing * 3 / 2);
        }
        m_document.AddTagUndoable(
            {.name = "All", .start = 0, .end = frames, .direction = AnimationDirection::PingPong});

        m_timeline.resize(1200, 240);
        m_timeline.AttachDocument(&m_document, nullptr);
        m_timeline.SetTimelineLength(frames);
        m_surface = m_timeline.findChild<QWidget*>("TimelineSurface");
        bench::Require(m_surface && m_timeline.Rows().size() == 2, "the timeline shows both layers");
        m_timeline.show();
        m_timeline.GoToFrame(frames / 2);
        m_image = QImage(m_surface->size(), QImage::Format_ARGB32_Premultiplied);
    }

    /// Paints the timeline and hit-tests across its rows and tag strip.
    double RoundMs()
    {
        return bench::ElapsedMs([this] {
            for (int paint = 0; paint < kPaints; ++paint) {
                QPainter painter(&m_image);
                m_surface->render(&painter);
            }
            for (int row = 0; row < 2; ++row) {
                for (int probe = 0; probe < kProbesPerRow; ++probe) {
                    const QPoint point(150 + probe * (m_surface->width() - 150) / kProbesPerRow,
                                       m_timeline.KeyCenter(row, 0).y());
                    m_hits += m_timeline.KeyAtPoint(point, row) >= 0;
                    m_hits += m_timeline.HoldEdgeAtPoint(point, row).has_value();
                    m_hits += m_timeline.HitTestTagHandle({point.x(), 34}) != TimelineWidget::TagHandle::None;
                }
            }
        });
    }

    int Hits() const { return m_hits; }

private:
    PaintCanvas m_document{PaintCanvasConfig::AdvancedPreset({64, 64})};
    TimelineWidget m_timeline;
    QWidget* m_surface = nullptr;
    QImage m_image;
    int m_hits = 0;
};

const bench::Registration kTimeline("timeline-100k", 2, [] {
    TimelineScene ours(100'000, 1'000);
    TimelineScene floor(100, 10);
    // Untimed rounds warm the font and glyph caches first, and the rounds alternate, so that neither side pays for
    // coming first or for a busy moment of the machine.
    ours.RoundMs();
    floor.RoundMs();
    std::vector<double> oursMs, floorMs;
    for (int round = 0; round < kRounds; ++round) {
        oursMs.push_back(ours.RoundMs());
        floorMs.push_back(floor.RoundMs());
    }
    bench::Require(ours.Hits() > 0 && floor.Hits() > 0, "the probes found keys and the tag");
    const auto median = [](std::vector<double>& values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    return bench::Comparison{median(oursMs), median(floorMs)};
});

} // namespace

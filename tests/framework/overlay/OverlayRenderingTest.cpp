/*
 * Draws overlays onto images, recordings and a measuring device, and checks the results without
 * reference pictures. Rendered gives pixels to probe or compare, RecordedBytes stands in for the
 * amount of drawing, and PenWidthRecorder catches pen widths without painting. The tests reach the
 * drawing code through RenderCompositionOverlay, with an id and its parameters, and cover
 * position, thickness, opacity, painter state and extreme rectangles.
 */
#include "framework/overlay/CompositionOverlayRegistry.h"
#include "tests/support/Testing.h"

#include <QJsonDocument>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <limits>

namespace hx::overlay {
namespace {

QImage Rendered(const CompositionOverlayConfig& config, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the tests read alpha 0 as "nothing drawn here".
    image.fill(Qt::transparent);
    QPainter painter(&image);
    RenderCompositionOverlay(painter, image.rect(), config);
    painter.end();
    return image;
}

/// Grows with the number of strokes.
uint RecordedBytes(const QString& id, const QRectF& rect)
{
    // QPicture stores the painter's commands instead of pixels, so even a huge rectangle costs
    // only as much as the strokes recorded for it. The painter must end before the size is read.
    QPicture picture;
    QPainter painter(&picture);
    RenderCompositionOverlay(painter, rect, {id, {}});
    painter.end();
    return picture.size();
}

/// A device that draws nothing and keeps the width of the widest pen it was given.
class PenWidthRecorder : public QPaintDevice, QPaintEngine
{
public:
    // The object is device and engine in one. The cast is needed because Qt asks a const device
    // for an engine it can change.
    QPaintEngine* paintEngine() const override { return const_cast<PenWidthRecorder*>(this); }
    double widest = 0;

private:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale, which gives a device pixel ratio of 1, so
            // pen widths are not enlarged.
            return int(devicePixelRatioFScale());
        case PdmWidthMM:
        case PdmHeightMM:
            return 100;
        default:
            return metric == PdmNumColors ? 0 : (metric == PdmDevicePixelRatio ? 1 : 1000);
        }
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // QPainter passes on state changes with flags for what changed, and the pen is only valid
        // to read here when its flag is set.
        if (state.state() & DirtyPen)
            widest = std::max(widest, state.pen().widthF());
    }
    // The drawing functions stay empty so that even an enormous pen costs no time; the widths have
    // already been taken in updateState.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
};

// A board file that asked for an absurd line thickness froze the board for seconds on every repaint of its item,
// and one beyond the range of the stored number drew nothing at all. A pen twice as wide as the rectangle's width
// and height together already covers the whole rectangle, whatever the figure.
TEST(OverlayRendering, DrawsAnyThicknessAFileAsksForWithAPenNoWiderThanCoversTheRectangle)
{
    // The bound checked below is 2 * (300 + 200) = 1000.
    const QRectF rect(0, 0, 300, 200);
    for (const char* stored : {R"({"line_thickness": 1e30})", R"({"line_thickness": 1e300})"}) {
        const auto params = CompositionOverlayParams::FromJson(QJsonDocument::fromJson(stored).object());
        for (const char* id : {"isometric", "hexagonal_grid", "polar_spiral", "sri_yantra"}) {
            PenWidthRecorder recorder;
            QPainter painter(&recorder);
            RenderCompositionOverlay(painter, rect, {id, params});
            painter.end();
            EXPECT_GT(recorder.widest, 0) << stored << id;
            EXPECT_LE(recorder.widest, 2 * (rect.width() + rect.height())) << stored << id;
        }
        QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        RenderCompositionOverlay(painter, rect, {"center_cross", params});
        painter.end();
        // The centre lines run through x = 150 and y = 100, far from this pixel, so only a very
        // thick pen can reach it.
        EXPECT_GT(qAlpha(image.pixel(5, 5)), 0) << stored;
    }
}

TEST(OverlayRendering, PutsLinesWhereTheConstructionsSay)
{
    const struct {
        const char* id;
        bool flipX;
        QList<QPoint> inked;
        QList<QPoint> clear;
    } cases[] = {
        {"phi_grid", false, {{382, 20}, {618, 20}, {20, 191}, {20, 309}}, {{333, 20}, {500, 250}}},
        {"golden_spiral", false, {{708, 364}, {618, 0}, {0, 499}}, {{292, 364}, {999, 499}}},
        {"golden_spiral", true, {{292, 364}, {382, 0}, {999, 499}}, {{708, 364}, {0, 499}}},
        {"golden_triangles", false, {{900, 200}, {100, 300}}, {{775, 450}}},
        {"dynamic_symmetry_armature", false, {{200, 30}, {800, 30}, {500, 100}, {500, 400}}, {{500, 30}}},
        {"rectangle_1_5", false, {{125, 250}, {875, 250}}, {{0, 250}}},
        {"column_grid", false, {{60, 250}, {265, 250}, {285, 250}, {940, 250}, {100, 470}}, {{275, 30}}},
        {"poster_editorial", false, {{22, 25}, {50, 12}, {978, 475}, {333, 60}}, {{333, 12}, {22, 125}}},
    };
    for (const auto& [id, flipX, inked, clear] : cases) {
        // A thickness of 3 lets a line at a fractional position still cover the whole-number pixel
        // that is probed.
        const QImage image = Rendered({id, {.line_thickness = 3, .flip_x = flipX}}, {1000, 500});
        for (const QPoint& point : inked)
            EXPECT_GT(qAlpha(image.pixel(point)), 0) << id << testing::PrintToString(point);
        for (const QPoint& point : clear)
            EXPECT_EQ(qAlpha(image.pixel(point)), 0) << id << testing::PrintToString(point);
    }
}

TEST(OverlayRendering, EveryOverlayDrawsAFigureOfItsOwn)
{
    const QStringList ids = CompositionOverlayRegistry::Get().Ids();
    const QSize size(300, 220);
    // The list starts with the blank image, so an overlay that draws nothing is reported as a
    // repeat too.
    QList<QImage> seen = {Rendered({}, size)};
    QStringList repeats;
    for (const QString& id : ids) {
        const QImage image = Rendered({id, {}}, size);
        if (seen.contains(image))
            repeats.append(id);
        seen.append(image);
    }
    EXPECT_EQ(repeats, QStringList{"quadrant"}); // the centre cross under another name

    constexpr int kColumns = 12;
    const QSize cell(165, 200);
    // The number of rows is rounded up so that a part-filled last row fits: 84 ids give (84 + 11)
    // / 12 = 7 rows.
    QImage sheet(kColumns * cell.width(), (ids.size() + kColumns - 1) / kColumns * cell.height(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::yellow);
    for (int i = 0; i < ids.size(); ++i) {
        const QPoint corner(i % kColumns * cell.width(), i / kColumns * cell.height());
        painter.drawText(corner + QPoint(4, 12), ids[i]);
        // Each cell holds its label, a wide sample from y = 16 to 100 and a tall one from 104 to
        // 196, which shows how a figure adapts to both shapes.
        painter.drawImage(corner + QPoint(4, 16), Rendered({ids[i], {.draw_fill = true}}, {150, 84}));
        painter.drawImage(corner + QPoint(4, 104), Rendered({ids[i], {.draw_fill = true}}, {62, 92}));
    }
    test::SaveScreenshot(sheet, "overlays");
}

TEST(OverlayRendering, MultipliesOpacityAndLeavesThePainterAsItWas)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setOpacity(0.8);
    const QPen pen = painter.pen();

    // The overlay's opacity is limited to 1 and multiplied by the painter's 0.8: 255 * 0.8 * 0.5 =
    // 102, and for the opacity of 2, 255 * 0.8 * 1 = 204.
    for (const auto& [opacity, alpha] : {std::pair{0.5f, 102}, {2.0f, 204}}) {
        image.fill(Qt::transparent);
        const CompositionOverlayParams params{
            .draw_fill = true, .fill_color = Qt::red, .opacity = opacity, .flip_y = true};
        RenderCompositionOverlay(painter, image.rect(), {"dot_grid", params});
        EXPECT_NEAR(qAlpha(image.pixel(10, 10)), alpha, 1);
        // No pixels are checked for this second overlay; it is drawn so that the checks of the
        // painter's state cover it as well.
        RenderCompositionOverlay(painter, image.rect(), {"isometric", params});
    }
    EXPECT_EQ(painter.opacity(), 0.8);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), QBrush());
    EXPECT_TRUE(painter.transform().isIdentity());
    EXPECT_FALSE(painter.hasClipping());
}

TEST(OverlayRendering, StaysBoundedOnAnyRectangle)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    // Even a picture without strokes has a few bytes of its own, so this size is the mark for
    // "drew nothing".
    const uint nothing = RecordedBytes("", {0, 0, 10, 10});
    EXPECT_EQ(RecordedBytes("unknown", {0, 0, 10, 10}), nothing);

    for (const QString& id : CompositionOverlayRegistry::Get().Ids()) {
        // Square cells fitted to the short side of the first rectangle would number 1e6 / 0.01 =
        // 1e8, so the amount of drawing must have a limit that does not depend on the proportions.
        // The tiniest rectangle tests divisions by a size that is barely above zero.
        for (const QRectF& rect : {QRectF(0, 0, 1e6, 0.01), QRectF(0, 0, 0.01, 1e6), QRectF(0, 0, 1e7, 1e7),
                                   QRectF(0, 0, 1e300, 1e-300), QRectF(0, 0, tiniest, tiniest)})
            EXPECT_LT(RecordedBytes(id, rect), 2'000'000u) << id << testing::PrintToString(rect);
        // A zero, infinite or NaN side must stop the drawing before the first stroke.
        for (const QRectF& rect : {QRectF(0, 0, 0, 10), QRectF(0, 0, infinity, 10), QRectF(0, 0, 10, qQNaN())})
            EXPECT_EQ(RecordedBytes(id, rect), nothing) << id << testing::PrintToString(rect);
    }
}

} // namespace
} // namespace hx::overlay

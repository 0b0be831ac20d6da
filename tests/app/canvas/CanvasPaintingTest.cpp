#include "app/canvas/view/ItemTypeHints.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Sanitizers.h"

#include <malloc.h>
#include <numeric>

class CanvasPainting : public test::CanvasFixture
{
protected:
    QImage Frame() { return canvas.grab().toImage(); }
};

TEST_F(CanvasPainting, TheBackgroundFollowsThePreferenceAndTheTheme)
{
    const QColor base(40, 60, 80);
    const auto setPattern = [](const QVariant& value) {
        SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::CANVAS_BACKGROUND_TYPE, value);
    };
    for (const QVariant& checker : {QVariant(1), QVariant("Checker")}) {
        setPattern(checker);
        hx::ui::ThemeManager::Get()->SetColor(hx::ui::BACKGROUND, base);
        EXPECT_EQ(Frame().pixel(50, 50), base.lighter(120).rgb());
        EXPECT_EQ(Frame().pixel(150, 50), base.rgb());

        setPattern(0);
        EXPECT_EQ(Frame().pixel(50, 50), base.rgb());
    }
}

TEST_F(CanvasPainting, TheBackgroundCoversEveryPixelAtAnyZoomAndPosition)
{
    // The viewport does not fill itself under an opaque background, so whatever the background leaves uncovered
    // would show what lay beneath.
    const QColor beneath(255, 0, 255);
    const struct {
        float scale;
        QPointF position;
    } views[] = {
        {1, {0, 0}}, {0.013f, {-3.37f, 8.81f}}, {0.37f, {1e5f, -2.5e4f}}, {2.9f, {0.5f, 0.25f}}, {30, {7.3f, 1.1f}}};
    for (const QVariant& pattern : {QVariant(0), QVariant(1)}) {
        SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::CANVAS_BACKGROUND_TYPE, pattern);
        for (const auto& [scale, position] : views) {
            canvas.SetView(QTransform::fromScale(scale, scale), QRectF(position, QSizeF(1, 1)));
            QImage frame(canvas.viewport()->size(), QImage::Format_RGB32);
            frame.fill(beneath);
            canvas.viewport()->render(&frame);
            int uncovered = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x)
                    uncovered += frame.pixelColor(x, y) == beneath;
            }
            EXPECT_EQ(uncovered, 0) << "pattern " << pattern.toInt() << ", scale " << scale << " at " << position.x()
                                    << ", " << position.y();
        }
    }
}

TEST_F(CanvasPainting, OutlinesEachItemOfAMultipleSelection)
{
    BaseRectItem* first = AddBox({100, 100, 100, 100});
    BaseRectItem* second = AddBox({300, 50, 100, 300});
    BaseRectItem* turned = AddBox({500, 100, 100, 100});
    const QTransform turn =
        QTransform::fromTranslate(-550, -150) * QTransform().rotate(45) * QTransform::fromTranslate(550, 150);
    turned->SetSceneTransform(turned->sceneTransform() * turn);
    const QRgb outline = hx::ui::ThemeColor(hx::ui::PRIMARY).rgb();
    // On the upright edges, on the middle of a turned one, and where the turned box no longer reaches.
    const QPoint onOutlines[] = {{130, 99}, {130, 100}, {199, 150}, {200, 150}, {585, 114}};
    for (const QPoint& pixel : onOutlines)
        EXPECT_NE(Frame().pixel(pixel), outline) << pixel.x() << "," << pixel.y();

    Select({first, second, turned});
    const QImage selected = Frame();
    for (const QPoint& pixel : onOutlines)
        EXPECT_EQ(selected.pixel(pixel), outline) << pixel.x() << "," << pixel.y();
    EXPECT_NE(selected.pixel(510, 100), outline);
    EXPECT_NE(selected.pixel(130, 103), outline);
}

// A group showed itself as the target only while the pointer was over its name strip, yet a release anywhere over its
// frame moved the item into it.
TEST_F(CanvasPainting, AGroupIsOutlinedWhereverADropJoinsIt)
{
    BaseRectItem* member = AddBox({300, 150, 200, 200});
    const ItemGroup* group = AddGroup({member});
    BaseRectItem* dragged = AddBox({50, 450, 40, 40});
    const QRect frame = group->sceneBoundingRect().toRect();
    const auto whiteOnLeftSide = [&] {
        const QImage image = Frame();
        int white = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left() - 1; x <= frame.left() + 1; ++x)
                white += image.pixel(x, y) == qRgb(255, 255, 255);
        }
        return white;
    };
    EXPECT_EQ(whiteOnLeftSide(), 0);

    // Below the member, far from the strip at the top.
    const QPointF overFrame(400, frame.bottom() - 5);
    mouse.Press({70, 470});
    mouse.MoveTo({200, 400});
    mouse.MoveTo(overFrame);
    test::SaveScreenshot(&canvas, "group-drop-target");
    EXPECT_GT(whiteOnLeftSide(), frame.height() * 9 / 10);
    mouse.Release(overFrame);
    EXPECT_EQ(dragged->parentItem(), group);
}

TEST_F(CanvasPainting, TypeHintsShowWhileTheirKeyIsHeld)
{
    ProbeState& state = ProbeState::Enter(canvas, stateids::IDLE);
    BaseRectItem* box = AddBox({100, 100, 300, 200});
    box->SetLocked(true);
    EXPECT_EQ(itemtypehints::TypeName(*box), "BaseRectItem");
    EXPECT_EQ(itemtypehints::TypeName(LineItem()), "Line");
    const QImage plain = Frame();

    QTest::keyPress(&canvas, Qt::Key_I);
    EXPECT_NE(Frame(), plain);
    QTest::keyRelease(&canvas, Qt::Key_A);
    EXPECT_EQ(Frame(), plain);

    state.SetFlag(CanvasStateFlag::ShowsDisplayName);
    state.SetDisplayName("Crop");
    state.hints = {{"To zoom", "Scroll"}, {"To pan", "MMB drag"}};
    EXPECT_NE(Frame(), plain);

    QTest::keyPress(&canvas, Qt::Key_I);
    canvas.SetReadOnly(true);
    canvas.OnWindowFramelessChanged(true);
    test::SaveScreenshot(&canvas, "canvas-overlays");
}

// A state entered by key was repainted only where its toolbar changed, and its badge and hints were placed from that
// area rather than from the view: they showed nowhere until the pointer moved.
TEST_F(CanvasPainting, APartialRepaintDrawsTheBadgeAndHintsWhereAWholeOneDoes)
{
    ProbeState& state = ProbeState::Enter(canvas, stateids::IDLE);
    state.SetFlag(CanvasStateFlag::ShowsDisplayName);
    state.SetDisplayName("Drawing");
    state.hints = {{"To zoom", "Scroll"}, {"To pan", "MMB drag"}};
    QWidget* viewport = canvas.viewport();
    const auto render = [viewport](const QRect& area) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        viewport->render(&image, {}, QRegion(area));
        return image;
    };
    const QImage whole = render(viewport->rect());
    const QRect bands[] = {
        {viewport->width() / 4, 0, viewport->width() / 2, 80},
        {0, 0, viewport->width(), viewport->height() / 2},
        {4, viewport->height() - 120, viewport->width() / 2, 120},
    };
    for (const QRect& band : bands)
        EXPECT_EQ(render(band), whole.copy(band)) << band.x() << "," << band.y() << " " << band.width();
}

TEST(ItemTypeHints, DescribeWhatIsKnownOfAVideo)
{
    const struct {
        itemtypehints::VideoDetails video;
        const char* lines;
    } cases[] = {
        {{"h264", {1920, 1080}, 29.97, 100, 3'725'000, 2'500'000},
         "h264|1920x1080|29.97 fps|100 frames|1:02:05|2.50 Mbps"},
        {{.frameCount = 1, .durationMs = 75'900, .bitsPerSecond = 128'400}, "1:15|128 kbps"},
        {{.bitsPerSecond = 999}, "999 bps"},
    };
    for (const auto& [video, lines] : cases)
        EXPECT_EQ(itemtypehints::DetailLines(video).join('|'), lines);
}

TEST_F(CanvasPainting, RendersARegionAtAnyScale)
{
    AddBox({1050, 0, 50, 50})->SetBackgroundColor(Qt::red);
    for (const double scale : {2.0, 0.5}) {
        const QImage image = canvas.RenderToImage({1000, 0, 100, 50}, scale);
        EXPECT_EQ(image.size(), QSize(100, 50) * scale);
        EXPECT_EQ(image.devicePixelRatio(), scale);
        EXPECT_EQ(image.pixelColor(QPoint(45, 45) * scale).alpha(), 0) << scale;
        EXPECT_EQ(image.pixelColor(QPoint(55, 45) * scale), QColor(Qt::red)) << scale;
    }
}

namespace {

/// Counts how often the scene asks where it is.
class WatchedBox : public BaseRectItem
{
public:
    QRectF boundingRect() const override
    {
        ++looks;
        return BaseRectItem::boundingRect();
    }
    mutable int looks = 0;
};

} // namespace

// Every frame looked at every item on the board, so that panning a large board cost more the more it held: for want of
// an index, because the index divided only the scene's first rectangle of one unit, far from the items, and because
// the ends of the selected edges were looked for among all items.
TEST_F(CanvasPainting, AFrameLooksOnlyAtTheItemsInView)
{
    Add<WatchedBox>({10, 10, 100, 100});
    QList<const WatchedBox*> farAway;
    for (int i = 0; i < 200; ++i)
        farAway << Add<WatchedBox>({5000.0 + 150 * (i % 20), 5000.0 + 150 * (i / 20), 100, 100});
    // The scene takes new items into its index between frames, and the index its new extent at the next frame.
    for (int frame = 0; frame < 2; ++frame) {
        QCoreApplication::processEvents();
        canvas.viewport()->repaint();
    }

    for (const WatchedBox* box : std::as_const(farAway))
        box->looks = 0;
    canvas.Pan({1, 0});
    canvas.viewport()->repaint();
    const int looks = std::accumulate(farAway.cbegin(), farAway.cend(), 0,
                                      [](int sum, const WatchedBox* box) { return sum + box->looks; });
    EXPECT_EQ(looks, 0);
}

// The view's own paint made the scene keep, in every item it drew, a table of where on the viewport it was drawn: some
// 1.3 KB for each item, more than a plain box holds itself, and 67 MB for a board of 50,000 pictures, twice the pixels
// they show. The canvas repaints in full and needs none of it.
TEST_F(CanvasPainting, AnItemShownKeepsNoRecordOfWhereItWasDrawn)
{
    // The sanitizer's allocator keeps its own count of what is held.
    if (test::kSanitized)
        GTEST_SKIP();
    constexpr int kColumns = 60;
    constexpr int kRows = 50;
    constexpr qreal kFarAway = 1e5;
    // A box holds some 1.2 KB: its objects, its record and the scene's index.
    constexpr qint64 kMaxBytesPerBox = 1600;
    const auto addBoxes = [&](qreal left) {
        for (int i = 0; i < kColumns * kRows; ++i)
            AddBox({left + 12.0 * (i % kColumns), 12.0 * (i / kColumns), 10, 10});
        QCoreApplication::processEvents();
        canvas.viewport()->repaint();
    };
    // What any first frame makes comes before.
    addBoxes(0);
    canvas.Pan({-kFarAway, 0});
    canvas.viewport()->repaint();

    const auto heldBytes = [] { return qint64(mallinfo2().uordblks); };
    const qint64 before = heldBytes();
    addBoxes(kFarAway);
    EXPECT_LT((heldBytes() - before) / (kColumns * kRows), kMaxBytesPerBox);
}

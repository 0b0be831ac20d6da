/*
 * Checks how the viewport places, clips and blends two pictures, and how mouse, wheel and keys
 * change the view. Drawing is read back by grabbing the widget into an image and sampling pixels,
 * so nothing has to be on screen. Geometry is checked through the zoom and the content rectangles,
 * which follow the sizes of the media rather than those of the images handed in.
 */
#include "framework/compare/ComparisonViewport.h"

#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <cmath>

using hx::compare::ComparisonViewport;

namespace {

QImage Filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// A viewport showing a red A and a blue B, both 200 x 100, in a widget of the same size.
struct RedOverBlue {
    RedOverBlue()
    {
        viewport.resize(200, 100);
        viewport.SetFrames(Filled({200, 100}, Qt::red), Filled({200, 100}, Qt::blue), {200, 100}, {200, 100});
    }
    // Each call paints the widget afresh, so a changed setting shows in the next sample.
    QColor At(int x, int y) { return viewport.grab().toImage().pixelColor(x, y); }

    ComparisonViewport viewport;
};

} // namespace

TEST(ComparisonViewport, FitsBothMediaAtOneScaleEachAtItsOwnSize)
{
    ComparisonViewport viewport;
    viewport.resize(960, 540);
    EXPECT_EQ(viewport.FitScale(), 1.0);

    // B's frame is held smaller than its medium, as sources hold large media; its drawn size follows the medium.
    viewport.SetFrames(Filled({192, 108}, Qt::red), Filled({96, 54}, Qt::blue), {1920, 1080}, {960, 540});
    // The larger medium sets the scale: 960 / 1920 = 0.5. B is then drawn at 480 x 270 and
    // centred, which puts its corner at (240, 135).
    EXPECT_DOUBLE_EQ(viewport.GetZoom(), 0.5);
    EXPECT_EQ(viewport.ContentRectA(), QRectF(0, 0, 960, 540));
    EXPECT_EQ(viewport.ContentRectB(), QRectF(240, 135, 480, 270));

    viewport.resize(480, 270);
    // Qt holds back the resize event of a hidden widget, so it is sent by hand to make the
    // viewport fit again.
    QResizeEvent resize({480, 270}, {960, 540});
    QCoreApplication::sendEvent(&viewport, &resize);
    EXPECT_DOUBLE_EQ(viewport.GetZoom(), 0.25);

    viewport.SetZoomHundred();
    EXPECT_FALSE(viewport.IsFitToWindow());
    viewport.FitToWindow();
    EXPECT_DOUBLE_EQ(viewport.GetZoom(), 0.25);
}

TEST(ComparisonViewport, WipeShowsEachSideAndBAtItsOpacity)
{
    RedOverBlue view;
    EXPECT_EQ(view.At(20, 20), QColor(Qt::red));
    EXPECT_EQ(view.At(180, 20), QColor(Qt::blue));

    // At 0 the divider is at the left edge and B covers the view. Half of blue over red leaves
    // about 128 of each, so A has to be painted beneath B.
    view.viewport.SetWipePosition(0.0);
    view.viewport.SetBOpacity(0.5);
    const QColor mixed = view.At(20, 20);
    EXPECT_NEAR(mixed.red(), 128, 2);
    EXPECT_NEAR(mixed.blue(), 128, 2);

    view.viewport.SetWipePosition(1.0);
    EXPECT_EQ(view.At(190, 20), QColor(Qt::red));

    view.viewport.SetOrientation(ComparisonViewport::Horizontal);
    view.viewport.SetWipePosition(0.5);
    view.viewport.SetBOpacity(1.0);
    // A horizontal divider at 0.5 lies at y = 50, with A above it and B below.
    EXPECT_EQ(view.At(20, 10), QColor(Qt::red));
    EXPECT_EQ(view.At(20, 90), QColor(Qt::blue));

    view.viewport.SetViewMode(ComparisonViewport::BOnly);
    EXPECT_EQ(view.At(20, 10), QColor(Qt::blue));
}

// A B that could not be read showed A on both halves of the wipe, as though B were the same.
TEST(ComparisonViewport, WipeShowsTheBackgroundWhereBHasNothing)
{
    ComparisonViewport viewport;
    viewport.resize(200, 100);
    viewport.SetBackgroundStyle(ComparisonViewport::Solid);
    viewport.SetSolidBackgroundColor(QColor(10, 200, 30));
    // B is a null image with an invalid size, so only its half of the wipe shows the background.
    viewport.SetFrames(Filled({200, 100}, Qt::red), QImage(), {200, 100}, QSize());
    const QImage drawn = viewport.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(180, 20), QColor(10, 200, 30));
}

TEST(ComparisonViewport, DrawsOnlyTheBackgroundWithoutFrames)
{
    ComparisonViewport viewport;
    viewport.resize(100, 100);
    viewport.SetViewMode(ComparisonViewport::AOnly);
    viewport.SetBackgroundStyle(ComparisonViewport::Solid);
    viewport.SetSolidBackgroundColor(QColor(10, 200, 30));
    EXPECT_EQ(viewport.grab().toImage().pixelColor(50, 50), QColor(10, 200, 30));
    viewport.SetBackgroundStyle(ComparisonViewport::LightChecker);
    const QImage checker = viewport.grab().toImage();
    // The two samples lie on neighbouring squares of the pattern.
    EXPECT_EQ(checker.pixelColor(2, 2), QColor(168, 168, 168));
    EXPECT_EQ(checker.pixelColor(10, 2), QColor(200, 200, 200));
}

TEST(ComparisonViewport, KeepsTheDividerInsideTheView)
{
    RedOverBlue view;
    QSignalSpy moved(&view.viewport, &ComparisonViewport::WipePositionChanged);
    view.viewport.SetWipePosition(1.7);
    // The first call is cut to 1.0 and signals; this one changes nothing and must stay silent.
    view.viewport.SetWipePosition(1.7);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toDouble(), 1.0);

    EXPECT_TRUE(QRectF(view.viewport.rect()).contains(view.viewport.DividerHandleRect()));

    // Shift with an arrow key moves by 0.05: 0.02 - 0.05 is cut to 0, and Down from there gives
    // 0.05.
    view.viewport.SetWipePosition(0.02);
    QTest::keyClick(&view.viewport, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(view.viewport.GetWipePosition(), 0.0);
    view.viewport.SetOrientation(ComparisonViewport::Horizontal);
    EXPECT_TRUE(QRectF(view.viewport.rect()).contains(view.viewport.DividerHandleRect()));
    QTest::keyClick(&view.viewport, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_NEAR(view.viewport.GetWipePosition(), 0.05, 1e-9);
}

TEST(ComparisonViewport, MovesTheDividerOnlyInWipeAndPansInEveryMode)
{
    RedOverBlue view;
    // The divider goes to where the drag ends, 40 / 200 = 0.2, though the press at 50 was away
    // from its place at 100.
    test::DragMouse(&view.viewport, {50, 50}, {40, 50});
    EXPECT_DOUBLE_EQ(view.viewport.GetWipePosition(), 0.2);

    view.viewport.SetViewMode(ComparisonViewport::AOnly);
    test::DragMouse(&view.viewport, {150, 50}, {160, 50});
    EXPECT_DOUBLE_EQ(view.viewport.GetWipePosition(), 0.2);

    test::DragMouse(&view.viewport, {100, 50}, {130, 40}, Qt::MiddleButton);
    // Pan is the pointer's travel in pixels, (130 - 100, 40 - 50), and panning ends the fit to the
    // window.
    EXPECT_EQ(view.viewport.GetPanOffset(), QPointF(30, -10));
    EXPECT_FALSE(view.viewport.IsFitToWindow());
}

TEST(ComparisonViewport, ZoomsAboutThePointerWithinItsBounds)
{
    RedOverBlue view;
    view.viewport.SetZoomHundred();
    // A delta of 120 is one wheel notch, and each notch up multiplies the zoom by 1.25.
    for (int step = 0; step < 10; ++step)
        test::TurnWheel(&view.viewport, {150, 50}, 120);
    EXPECT_NEAR(view.viewport.GetZoom(), std::pow(1.25, 10), 1e-9);
    // The content point under the pointer stayed there: 50 px right of centre at zoom 1.
    const QRectF content = view.viewport.ContentRectA();
    // At zoom 1 the content starts at 0, so x = 150 is content point 150. At a zoom of about 9.31
    // that point is still under the pointer only if the left edge has moved to about -1247.
    EXPECT_NEAR(150 - content.left(), (100 + 50) * view.viewport.GetZoom(), 1e-6);

    // Fifty notches in all would reach about 70000, so the zoom stops at 64. The 80 notches back
    // would end far below 0.01 and stop there.
    for (int step = 0; step < 40; ++step)
        test::TurnWheel(&view.viewport, {150, 50}, 120);
    EXPECT_EQ(view.viewport.GetZoom(), 64.0);
    for (int step = 0; step < 80; ++step)
        test::TurnWheel(&view.viewport, {150, 50}, -120);
    EXPECT_EQ(view.viewport.GetZoom(), 0.01);
}

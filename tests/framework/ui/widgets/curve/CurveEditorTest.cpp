/*
 * Simulates mouse input on the curve plot and on the editor around it, and checks the resulting
 * points and change signals. Positions are given in curve units and turned into pixels by the
 * plot's own mapping.
 */
#include "framework/ui/widgets/curve/CurveEditor.h"

#include "framework/ui/widgets/curve/CurvePlotArea.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

using hx::ui::CurveProfile;
using namespace hx::ui::widgets;

TEST(CurvePlotArea, AddsDragsAndRemovesPointsBetweenFixedEnds)
{
    CurvePlotArea plot;
    plot.resize(222, 222);
    const auto at = [&](qreal x, qreal y) { return CurvePlotArea::CurveToPixel(plot.PlotRect(), {x, y}).toPoint(); };

    // A press on an empty spot adds a point, and the same drag moves it. Past the right end it
    // stops at 0.99, 0.01 short of the end point.
    test::DragMouse(&plot, at(0.5, 0.75), at(1.5, 0.5));
    // End points keep their x: the drag to 0.3 changes just the height.
    test::DragMouse(&plot, at(0, 0), at(0.3, 0.25));
    EXPECT_EQ(plot.Curve().Points(), (QList<QPointF>{{0, 0.25}, {0.99, 0.5}, {1, 1}}));

    // Of these four, just the inner point goes: both ends are fixed, and the last spot has no
    // point.
    for (const QPoint point : {at(0, 0.25), at(0.99, 0.5), at(1, 1), at(0.5, 0.1)})
        QTest::mouseClick(&plot, Qt::RightButton, {}, point);
    EXPECT_EQ(plot.Curve().Points(), (QList<QPointF>{{0, 0.25}, {1, 1}}));

    // The gap from 0.49 to 0.505 is 0.015, too narrow for 0.01 on both sides, so the click adds
    // nothing.
    const CurveProfile crowded({{0, 0}, {0.49, 0}, {0.505, 0}, {1, 1}});
    plot.SetCurve(crowded);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, at(0.5, 0.9));
    EXPECT_EQ(plot.Curve(), crowded);
}

TEST(CurvePlotArea, APointWithNoRoomBesideItStillMovesUpAndDown)
{
    CurvePlotArea plot;
    plot.resize(222, 222);
    const auto at = [&](qreal x, qreal y) { return CurvePlotArea::CurveToPixel(plot.PlotRect(), {x, y}).toPoint(); };
    plot.SetCurve(CurveProfile({{0, 0}, {0.3, 0.5}, {1, 1}}));

    // Added between neighbours 0.02 apart, the point sits 0.01 from each, as near as points may come.
    test::DragMouse(&plot, at(0.4, 0.3), at(0.4, 0.5));
    test::DragMouse(&plot, at(0.4, 0.5), at(0.31, 0.5));
    test::DragMouse(&plot, at(0.5, 0.9), at(0.32, 0.9));
    ASSERT_EQ(plot.Curve().Points().size(), 5);
    EXPECT_NEAR(plot.Curve().Points()[2].x(), 0.31, 1e-9);

    // The range left for x is the single value 0.31, where rounding can put the lower limit above
    // the upper one. The height must still follow the mouse.
    test::DragMouse(&plot, at(0.31, 0.5), at(0.31, 0.2));
    EXPECT_NEAR(plot.Curve().Points()[2].y(), 0.2, 0.01);
    EXPECT_NEAR(plot.Curve().Points()[2].x(), 0.31, 1e-9);
}

TEST(CurveEditor, ReportsPresetsButNotWhatItsOwnerSets)
{
    CurveEditor editor;
    QSignalSpy changed(&editor, &CurveEditor::curveChanged);
    // The spy is already listening, so the count of one below shows that this call stays silent.
    editor.SetCurve(CurveProfile::FromPreset(CurveProfile::Preset::Constant));
    test::ByToolTip(editor, "Apply Smooth profile")->click();

    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(editor.Curve(), CurveProfile::FromPreset(CurveProfile::Preset::Smooth));
    editor.show();
    test::SaveScreenshot(&editor, "curve-editor");
}

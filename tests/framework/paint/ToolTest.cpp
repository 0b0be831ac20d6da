/*
 * Runs the paint tools on test documents and compares the pixels, previews, selection and steps
 * they leave behind. The tool tests build their own documents and take the tool from one of them.
 * A stroke goes either through Drag or by hand through BeginStroke, StrokePoint and EndStroke, in
 * that order. The first test needs no document: it feeds points straight into the stabilizer and
 * reads the list it appends to.
 */
#include "tests/framework/paint/PaintFixture.h"

#include <QPainter>

namespace hx::paint {

TEST(PaintStabilizer, IgnoresANullListAndForgetsHeldPointsOnNewSettings)
{
    StrokeStabilizer stabilizer;
    QList<QPointF> out;
    stabilizer.SetSettings({StabilizerMode::Basic, 50});
    stabilizer.AddPoint({0, 0}, &out);
    stabilizer.AddPoint({100, 0}, nullptr);
    // Basic at 50 goes half of the way to a new point, so 10 gives 5. Had the call with the null
    // list moved the held point to 50, this one would give 30.
    stabilizer.AddPoint({10, 0}, &out);
    EXPECT_EQ(out, (QList<QPointF>{{0, 0}, {5, 0}}));

    out.clear();
    stabilizer.SetSettings({StabilizerMode::Smoothing, 100});
    for (int x = 0; x < 30; ++x)
        stabilizer.AddPoint({double(x), 0}, &out);
    // Of the points 0 to 29 the last 21 are 9 to 29.
    EXPECT_EQ(out.last(), QPointF(19, 0)) << "the mean of the last 21";

    out.clear();
    stabilizer.SetSettings({StabilizerMode::Deferred, 50});
    stabilizer.AddPoint({0, 0}, &out);
    stabilizer.AddPoint({3, 0}, &out);
    // Applying equal settings again still drops the held points. The list is not cleared in
    // between, so Deferred also gave out nothing while the points came in.
    stabilizer.SetSettings({StabilizerMode::Deferred, 50});
    stabilizer.Flush(&out);
    EXPECT_TRUE(out.isEmpty());
}

TEST(PaintTools, TheEraseFlagIsTheDocumentsAgainAfterEveryStroke)
{
    // Control makes the brush erase, but not on a layer whose primary lock is set.
    const struct {
        const char* tool;
        Qt::KeyboardModifiers modifiers;
        bool locked;
        bool erases;
    } cases[] = {
        {"eraser", Qt::NoModifier, false, true},
        {"brush", Qt::ControlModifier, false, true},
        {"brush", Qt::NoModifier, false, false},
        {"brush", Qt::ControlModifier, true, false},
    };
    for (const auto& [toolId, modifiers, locked, erases] : cases) {
        TestDocument doc;
        doc.Block({0, 0, 64, 48}, kRed);
        doc.ActiveLayer()->SetLocks(locked ? LayerLocks(LayerLock::LockPrimary) : LayerLocks());
        doc.SetLastStrokeModifiers(modifiers);
        doc.Drag(toolId, {{10, 10}, {20, 10}});
        EXPECT_EQ(doc.At(15, 10) == kClear, erases) << toolId << int(modifiers);
        // Checked in all four cases, so a stroke that did not erase must leave no saved state on
        // the document either.
        EXPECT_FALSE(doc.StrokeErases());
        EXPECT_TRUE(doc.property("hx_brush_saved_erases").isNull());
    }
}

TEST(PaintTools, AShapeWithoutMovementEndsWhereItStarted)
{
    TestDocument doc;
    doc.Drag("ruler", {{20, 20}});
    // A dab of 6 pixels centred on 20 covers 17 to 22.
    EXPECT_EQ(doc.Ink(), QRect(17, 17, 6, 6));
    EXPECT_TRUE(doc.AuxPreviewPath().isEmpty());
}

// The shapes ended at the last move rather than at the release, and the arrow's drag showed a thick, even arrow
// where a thin, tapered one was drawn.
TEST(PaintTools, AShapeEndsAtTheReleaseAndAnArrowIsDrawnAsItsPreviewShowsIt)
{
    TestDocument doc;
    PaintTool* ruler = doc.Tool("ruler");
    ruler->BeginStroke(&doc, {{10, 20}});
    ruler->StrokePoint(&doc, {{30, 20}});
    ruler->EndStroke(&doc, {{40, 20}});
    // Around 40 the dab covers 37 to 42; a line ending at the last move, 30, would stop at 32.
    EXPECT_EQ(doc.Ink().right(), 42) << "a dab of 6 pixels around the release point";

    TestDocument drawn;
    drawn.StrokeBrush()->SetHardness(0.5);
    drawn.StrokeBrush()->SetTaperSettings({});
    PaintTool* arrow = drawn.Tool("arrow");
    arrow->BeginStroke(&drawn, {{6, 24}});
    arrow->StrokePoint(&drawn, {{56, 24}});
    // Taken before EndStroke, because a finished shape leaves an empty preview path, as the ruler
    // does above.
    const QPainterPath preview = drawn.AuxPreviewPath();
    arrow->EndStroke(&drawn, {{56, 24}});

    QImage shown(drawn.Size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setPen(QPen(Qt::black, drawn.StrokeBrushDiameter(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(preview);
    painter.end();
    const QImage ink = selectiontools::MaskFromAlpha(drawn.RenderFrame());
    const QImage expected = selectiontools::MaskFromAlpha(shown);
    // Two empty masks would also match, so the comparison counts only if the preview covered
    // something.
    ASSERT_FALSE(selectiontools::MaskBounds(expected).isEmpty());
    // Counts pixels that just one of the images covers; how strongly a pixel is covered does not
    // matter.
    int differing = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            differing += (qGray(ink.pixel(x, y)) > 0) != (qGray(expected.pixel(x, y)) > 0);
    EXPECT_EQ(differing, 0) << "the arrow drawn covers what its preview covered";
}

TEST(PaintTools, TheMoveToolRoundsAwayFromZeroAndEndsAMoveOnAnotherDocument)
{
    TestDocument first;
    TestDocument second;
    PaintTool* move = first.Tool("move");
    first.Drag(move, {{0, 0}, {-2.5, 2.5}}, false);
    // Both halves go outwards. Truncating would give -2 and 2, rounding down -3 and 2.
    EXPECT_EQ(first.ActiveLayer()->Offset(), QPoint(-3, 3));
    second.Drag(move, {{0, 0}, {4, 0}});
    // The same tool object has since worked on the second document, which must have closed the
    // first one's move as exactly one step.
    EXPECT_FALSE(first.IsMoveActive());
    EXPECT_EQ(first.Steps(), 1);
    EXPECT_EQ(second.ActiveLayer()->Offset(), QPoint(4, 0));
}

TEST(PaintTools, APolygonEndsByKeyOrRightClickOrWithTheTool)
{
    const auto threeClicks = [](TestDocument& doc, PaintTool* tool) {
        for (const QPointF point : {QPointF(10, 10), QPointF(40, 10), QPointF(40, 40)})
            doc.Drag(tool, {point});
    };
    TestDocument doc;
    PaintTool* tool = doc.Tool("polygonselect");
    doc.Drag(tool, {{10, 10}});
    doc.Drag(tool, {{40, 10}});
    // Two corners enclose no area: the key is taken and the polygon dropped, but no step is
    // recorded.
    EXPECT_TRUE(tool->HandleKey(&doc, Qt::Key_Return, {}));
    EXPECT_FALSE(tool->HandleKey(&doc, Qt::Key_Escape, {})) << "the polygon is gone";
    EXPECT_EQ(doc.Steps(), 0);

    threeClicks(doc, tool);
    // A key the tool has no use for leaves the polygon open, so the right click can still close
    // it.
    EXPECT_FALSE(tool->HandleKey(&doc, Qt::Key_A, {}));
    EXPECT_TRUE(tool->HandleRightClick(&doc, {}));
    // The triangle covers the points between x = 10 and 40 where y lies between 10 and x, and (35,
    // 15) is one of them.
    EXPECT_EQ(doc.SelectionState()->PixelAt({35, 15}), 255);

    threeClicks(doc, tool);
    tool->HoverPoint(&doc, {{20, 30}});
    doc.PreviewSelectionPath(QPainterPath(QPointF(1, 1)), SelectionOp::Add);
    // Leaving the tool with an open polygon clears both previews and adds no step to the one the
    // right click made.
    tool->Deactivate(&doc);
    EXPECT_TRUE(doc.SelectionOutlinePreview().isEmpty());
    EXPECT_TRUE(doc.SelectionPreview().isNull());
    EXPECT_EQ(doc.Steps(), 1);
}

} // namespace hx::paint

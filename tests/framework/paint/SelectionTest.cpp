/*
 * Covers the selection mask, the clipboard and the moving of pixels. The first tests work on mask
 * values and on the tools that select, the next ones cut, copy and paste, and the last ones lift
 * pixels, move or transform them and then end or cancel the move. Many compare the number of undo
 * steps as well as pixels, because an action that changes nothing must add no step. Expected
 * rectangles are worked out by hand from the small blocks that each test paints.
 */
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {

TEST(PaintSelection, FeathersGrowsAndShrinks)
{
    Selection selection({8, 3});
    const auto row = [&] { return QByteArrayView(selection.Mask().constScanLine(0), 8).toByteArray().toHex(' '); };
    selection.SetRect({2, 0, 4, 3});
    // Columns 2 to 5 start at ff and each value becomes the mean of three: column 1 gets ff / 3 =
    // 55 and column 2 gets aa. The top row does not fade, so the canvas edge does not count as
    // unselected.
    selection.Feather(1);
    EXPECT_EQ(row(), "00 55 aa ff ff aa 55 00");
    // Soft pixels count as selected, so columns 1 to 6 lose two on each side. Columns 3 and 4
    // remain, at full strength.
    selection.Shrink(2);
    EXPECT_EQ(row(), "00 00 00 ff ff 00 00 00");
    selection.Expand(2);
    EXPECT_EQ(row(), "00 ff ff ff ff ff ff 00");
    // The patch covers columns 6 to 8 of the top row. Column 6 goes from ff to 7f, column 7 is
    // already 0 and column 8 lies outside the mask.
    selection.ApplyMask(selectiontools::MaskFromAlpha(Solid({3, 1}, 0x80000000)), SelectionOp::Subtract, {6, 0});
    EXPECT_EQ(row(), "00 ff ff ff ff ff 7f 00");
    selection.SelectAll();
    // The radius is larger than the whole mask; a full selection still has no edge to soften or
    // shrink from.
    selection.Feather(20);
    selection.Shrink(20);
    EXPECT_EQ(selection.Region(255), QRegion(0, 0, 8, 3));
}

TEST(PaintSelection, ModifiersChooseHowItCombines)
{
    // The first selection covers columns 10 to 29 and the second 20 to 39. The cases are, in
    // order, replace, add, subtract and intersect.
    const std::pair<Qt::KeyboardModifiers, QRect> cases[] = {
        {Qt::NoModifier, {20, 0, 20, 10}},
        {Qt::ShiftModifier, {10, 0, 30, 10}},
        {Qt::ShiftModifier | Qt::AltModifier, {10, 0, 10, 10}},
        {Qt::AltModifier | Qt::ControlModifier, {20, 0, 10, 10}},
    };
    for (const auto& [modifiers, expected] : cases) {
        TestDocument doc;
        doc.Select({10, 0, 20, 10});
        // Set after the first selection, so that one is still made without modifiers.
        doc.SetLastStrokeModifiers(modifiers);
        doc.Select({20, 0, 20, 10});
        EXPECT_EQ(doc.SelectionClipRegion(), QRegion(expected));
        doc.Undo();
        EXPECT_EQ(doc.SelectionClipRegion(), QRegion(10, 0, 20, 10));
    }
}

TEST(PaintSelection, TheWandStaysConnectedAndTheColourRangeDoesNot)
{
    TestDocument doc;
    doc.Block({0, 0, 4, 4}, kRed);
    doc.Block({4, 0, 4, 4}, qRgb(243, 0, 0));
    doc.Block({8, 0, 4, 4}, qRgb(242, 0, 0));
    doc.Block({30, 0, 4, 4}, kRed);
    // The press decides, not the end of the drag. The wand takes the neighbour whose red is 12
    // lower, stops at the one that is 13 lower and does not reach the separate block at 30.
    doc.Drag("magicwand", {{1, 1}, {31, 1}});
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(0, 0, 8, 4));
    doc.Drag("colorrange", {{1, 1}});
    // The symmetric difference is empty just when both regions cover the same pixels, whatever
    // rectangles they are made of. The colour range takes in the block at 242, which the wand left
    // out.
    EXPECT_EQ(doc.SelectionClipRegion() ^ (QRegion(0, 0, 12, 4) + QRect(30, 0, 4, 4)), QRegion());

    doc.MagicWandSelect({1, 1}, 0);
    EXPECT_EQ(doc.SelectionClipRegion(), QRegion(0, 0, 4, 4));
    // Starts on a transparent pixel, so all that is clear around the blocks is selected.
    doc.Drag("magicwand", {{50, 40}});
    EXPECT_EQ(doc.SelectionClipRegion() ^ (QRegion(0, 0, 64, 48) - QRect(0, 0, 12, 4) - QRect(30, 0, 4, 4)), QRegion());
}

TEST(PaintSelection, EachChangeIsOneStepAndNoChangeNone)
{
    TestDocument doc;
    // Nothing is selected yet, so this adds no step, and neither does the second
    // SelectAllUndoable.
    doc.ClearSelectionUndoable();
    doc.SelectAllUndoable();
    doc.SelectAllUndoable();
    EXPECT_EQ(doc.Steps(), 1);
    doc.InvertSelectionUndoable();
    doc.InvertSelectionUndoable();
    EXPECT_EQ(doc.Steps(), 3);
    EXPECT_EQ(doc.SelectionClipRegion(), QRegion(0, 0, 64, 48));

    doc.Select({5, 5, 1, 1});
    // Grows into the corners as well: one pixel becomes a square of 3 by 3.
    doc.GrowSelectionUndoable(1);
    EXPECT_EQ(doc.SelectionState()->Region(255), QRegion(4, 4, 3, 3));
    doc.ShrinkSelectionUndoable(1);
    // Growing by 0 adds no step. The selection, the growth and the shrinking make steps 4 to 6.
    doc.GrowSelectionUndoable(0);
    EXPECT_EQ(doc.SelectionState()->Region(1), QRegion(5, 5, 1, 1));
    EXPECT_EQ(doc.Steps(), 6);

    // A path of one point has no area, and the next one lies wholly off the canvas. Neither leaves
    // a preview that could be applied.
    doc.PreviewSelectionPath(QPainterPath(QPointF(3, 3)), SelectionOp::Replace);
    QPainterPath away;
    away.addRect(100, 100, 10, 10);
    doc.PreviewSelectionPath(away, SelectionOp::Replace);
    EXPECT_TRUE(doc.SelectionPreview().isNull());
    doc.ApplySelectionPreview();
    EXPECT_EQ(doc.Steps(), 6);
}

TEST(PaintSelection, APolygonClosesOnlyWithThreeVertices)
{
    TestDocument doc;
    PaintTool* tool = doc.Tool("polygonselect");
    EXPECT_FALSE(tool->HandleKey(&doc, Qt::Key_Escape, {}));
    // One tool object takes all the clicks, because the vertices add up from one to the next.
    doc.Drag(tool, {{10, 10}});
    doc.Drag(tool, {{40, 10}});
    EXPECT_FALSE(tool->HandleRightClick(&doc, {}));
    doc.Drag(tool, {{40, 40}});
    // This is 8.1 pixels from the first vertex and becomes a fourth one, which Backspace takes
    // back. The click at 18 is 8 pixels away and closes the triangle.
    doc.Drag(tool, {{10, 18.1}});
    EXPECT_EQ(doc.SelectionOutlinePreview().elementCount(), 4);
    EXPECT_TRUE(tool->HandleKey(&doc, Qt::Key_Backspace, {}));
    doc.Drag(tool, {{10, 18}});
    EXPECT_EQ(doc.SelectionState()->PixelAt({35, 15}), 255);
    // Below the diagonal from (10, 10) to (40, 40). It would be inside if the closing click had
    // been added as a vertex.
    EXPECT_EQ(doc.SelectionState()->PixelAt({12, 17}), 0);
    EXPECT_TRUE(doc.SelectionOutlinePreview().isEmpty());

    doc.Drag(tool, {{1, 1}});
    // The key is taken, but a single vertex makes no selection and no step.
    EXPECT_TRUE(tool->HandleKey(&doc, Qt::Key_Return, {}));
    EXPECT_EQ(doc.Steps(), 1);
}

TEST(PaintClipboard, CutsAndPastesThroughTheSelection)
{
    TestDocument doc;
    doc.Block({10, 10, 20, 20}, kRed);
    doc.Select({10, 10, 5, 20});
    doc.CutSelectionToClipboard();
    EXPECT_EQ(doc.Ink(), QRect(15, 10, 15, 20));
    // The point (-1, -1) asks for the place that the pixels were copied from.
    doc.PasteFromClipboard({-1, -1});
    EXPECT_EQ(doc.Ink(), QRect(10, 10, 20, 20));
    const int steps = doc.Steps();
    // Red lands on red here, so no pixel changes and no step is added.
    doc.PasteFromClipboard({12, 10});
    EXPECT_EQ(doc.Steps(), steps);

    QImage retina = Solid({8, 8}, kBlue);
    retina.setDevicePixelRatio(2);
    // The stack's index stands still while a macro is open, yet the paste must report success.
    doc.GetUndoStack()->beginMacro("Import");
    EXPECT_TRUE(doc.PasteImageIntoActiveLayer(retina, {40, 0}));
    doc.GetUndoStack()->endMacro();
    // The paste goes by pixels and not by the device pixel ratio: the 8 columns reach x 47, where
    // a halved image would end at 43.
    EXPECT_EQ(doc.At(47, 7), kBlue);
}

// A copy in one annotation and a paste in another pasted nothing: each document kept its own clipboard.
TEST(PaintClipboard, PixelsCopiedInOneDocumentPasteInAnother)
{
    {
        // This document is gone before the paste, so the copied pixels must outlive it.
        TestDocument first;
        first.Block({10, 10, 6, 6}, kRed);
        first.Select({10, 10, 6, 6});
        first.CopySelectionToClipboard();
    }
    TestDocument second;
    second.PasteFromClipboard({-1, -1});
    EXPECT_EQ(second.Ink(), QRect(10, 10, 6, 6));
    EXPECT_EQ(second.At(12, 12), kRed);
    EXPECT_EQ(second.Steps(), 1);

    // Copied where a smaller document has no pixels, it landed out of sight with an undo step: it comes in the middle.
    {
        TestDocument large(TestDocument::Still, {200, 200});
        large.Block({150, 150, 6, 6}, kRed);
        large.Select({150, 150, 6, 6});
        large.CopySelectionToClipboard();
    }
    TestDocument small;
    small.PasteFromClipboard({-1, -1});
    // The centre of the canvas in whole pixels is (31, 23); less half of the 6 by 6 patch that
    // gives (28, 20).
    EXPECT_EQ(small.Ink(), QRect(28, 20, 6, 6));
    EXPECT_EQ(small.Steps(), 1);
}

TEST(PaintClipboard, CopiesSoftEdgesAndCutsOnlyWhereItMay)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({10, 10, 20, 20}, kRed);
    doc.Select({10, 10, 20, 20});
    doc.FeatherSelectionUndoable(3);
    doc.SetEditable(false);
    doc.CutSelectionToClipboard();
    EXPECT_EQ(doc.At(10, 10), kRed);
    // Copying is allowed while the document is not editable; the cut before it was not.
    doc.CopySelectionToClipboard();
    doc.SetEditable(true);
    const int steps = doc.Steps();
    doc.PasteFromClipboard({-1, -1});
    EXPECT_EQ(doc.Steps(), steps) << "soft red over red is red";
    doc.PasteFromClipboard({35, 10});
    // The feather widens the copied area by 3, so it starts at (7, 7). Pasted at (35, 10) it
    // shifts by (28, 3), which brings (10, 20) to (38, 23). The block is opaque, so the alpha
    // there is the mask value.
    EXPECT_EQ(qAlpha(doc.At(38, 23)), doc.SelectionState()->PixelAt({10, 20}));
    EXPECT_LT(qAlpha(doc.At(38, 23)), 255);

    doc.ActiveLayer()->SetLocks(LayerLock::LockPrimary);
    doc.CutSelectionToClipboard();
    EXPECT_EQ(doc.At(20, 20), kRed);
    doc.ActiveLayer()->SetLocks({});
    doc.Select({40, 40, 5, 5});
    doc.SetCurrentFrame(3);
    doc.CutSelectionToClipboard();
    EXPECT_EQ(doc.ActiveLayer()->KeyFrames(), QList{0}) << "a cut of nothing leaves no key";
}

TEST(PaintMove, CancellingPutsBackPixelsKeysAndSelection)
{
    for (const bool selected : {false, true}) {
        for (const bool animated : {false, true}) {
            TestDocument doc(animated ? TestDocument::Animated : TestDocument::Still);
            doc.Block({10, 10, 20, 10}, kRed);
            // Set without an undo step, which is why only the block and the selection count below.
            doc.ActiveLayer()->SetPositionKeyRaw(animated ? 0 : -1, {2, 1});
            // The frame has no key of its own, so cancelling must not leave one behind.
            doc.SetCurrentFrame(2);
            if (selected)
                doc.Select({12, 8, 6, 6});
            const auto state = [&] {
                const PaintLayer& layer = *doc.ActiveLayer();
                return std::tuple(doc.RenderFrame(), layer.Offset(), layer.KeyFrames(), layer.PositionKeyFrames(),
                                  doc.SelectionState()->Mask());
            };
            const auto before = state();
            ASSERT_TRUE(doc.BeginMovePixels());
            // The pixels go over the left edge and are then turned, so shifting them back would
            // not restore them.
            doc.UpdateMovePixels({-30, 25});
            doc.RotateFloatingSelection(30);
            doc.CancelMovePixels();
            EXPECT_TRUE(state() == before) << selected << animated;
            EXPECT_EQ(doc.Steps(), selected ? 2 : 1);
        }
    }
}

// Turning a frame without any drawing used to start a move that lifted nothing, and told the views of it.
TEST(PaintMove, IsRefusedWhenThereIsNothingToLift)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({10, 10, 4, 4}, kRed);
    // A key whose drawing is empty, as a text layer without text renders it.
    doc.ActiveLayer()->RestoreKeyRaw(4, QImage());
    doc.SetCurrentFrame(4);
    const int steps = doc.Steps();
    // Created after the setup, so it counts only what the refused calls send.
    QSignalSpy changes(&doc, &PaintCanvas::changed);
    EXPECT_FALSE(doc.RotateActiveLayer(90));
    EXPECT_FALSE(doc.ScaleActiveLayer(2, 2));
    EXPECT_TRUE(doc.MoveBounds().isEmpty());
    EXPECT_EQ(doc.ActiveLayer()->KeyFrames(), QList({0, 4}));
    EXPECT_EQ(doc.Steps(), steps);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(doc.Ink(0), QRect(10, 10, 4, 4));
}

TEST(PaintMove, TheSelectionLosesWhatItWasDraggedOffTheCanvas)
{
    TestDocument doc;
    doc.Block({10, 10, 20, 10}, kRed);
    doc.Select({10, 10, 20, 10});
    doc.BeginMovePixels();
    // The offset is measured from the start of the move, not from the last update, so (0, 0)
    // returns to the start.
    doc.UpdateMovePixels({-20, 0});
    doc.UpdateMovePixels({0, 0});
    EXPECT_EQ(doc.Ink(), QRect(10, 10, 20, 10));
    // At -20 only columns 0 to 9 of the selection were on the canvas, and those come back as 20 to
    // 29. The pixels themselves are all kept.
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(20, 10, 10, 10));
    // The 20 columns would shrink to 0.2 of a pixel, so the scaling is refused.
    EXPECT_FALSE(doc.ScaleFloatingSelection(0.01, 1));
    doc.EndMovePixels();
    // The move ends where it began, so the whole selection returns and no step is added.
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(10, 10, 20, 10));
    EXPECT_EQ(doc.Steps(), 2);
}

TEST(PaintMove, CarriesSelectedPixelsAndTheSelection)
{
    TestDocument doc;
    doc.Block({10, 10, 20, 10}, kRed);
    doc.Select({10, 10, 10, 10});
    doc.Drag("move", {{0, 0}, {-15, -15}, {0, 0}});
    EXPECT_EQ(doc.Steps(), 2);
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(10, 10, 10, 10));

    // Left open to compare the preview with the final result. The last point counts, so the
    // selected block moves by (-14, 20) to columns -4 to 5 and rows 30 to 39.
    doc.Drag("move", {{0, 0}, {12, 0}, {-14, 20}}, false);
    const QImage preview = doc.RenderFrame();
    doc.EndMovePixels();
    EXPECT_EQ(doc.RenderFrame(), preview);
    EXPECT_EQ(doc.At(15, 15), kClear);
    EXPECT_EQ(doc.Ink(), QRect(0, 10, 30, 30));
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(0, 30, 6, 10));
    // The four columns beyond the left edge are kept, so the layer now begins at x -4.
    EXPECT_EQ(doc.ActiveLayer()->Offset(), QPoint(-4, 0));
}

TEST(PaintMove, MovesAnAnimatedLayerOnOneFrameOnly)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({10, 10, 4, 4}, kRed);
    doc.SetCurrentFrame(4);
    doc.Drag("move", {{0, 0}, {20, 8}});
    EXPECT_EQ(doc.Ink(0), QRect(10, 10, 4, 4));
    // Frame 2 lies halfway between the positions on frames 0 and 4: half of (20, 8) is (10, 4).
    EXPECT_EQ(doc.Ink(2), QRect(20, 14, 4, 4));
    EXPECT_EQ(doc.Ink(4), QRect(30, 18, 4, 4));
    doc.Undo();
    EXPECT_EQ(doc.ActiveLayer()->KeyFrames(), QList{0});
}

TEST(PaintMove, TransformsAroundTheCentre)
{
    TestDocument doc;
    doc.Block({22, 20, 20, 8}, kRed);
    // The 20 columns would become 2000, which is refused and adds no step.
    EXPECT_FALSE(doc.ScaleActiveLayer(100, 1));
    EXPECT_TRUE(doc.RotateActiveLayer(90));
    // The centre (32, 24) stays in place while 20 by 8 becomes 8 by 20.
    EXPECT_EQ(doc.Ink(), QRect(28, 14, 8, 20));

    doc.Select({28, 14, 8, 10});
    // Only the selected upper half is scaled, around its own centre at x 32: 8 columns become 16,
    // from 24 to 39.
    EXPECT_TRUE(doc.ScaleActiveLayer(2, 1));
    EXPECT_EQ(doc.Ink(), QRect(24, 14, 16, 20));
    EXPECT_EQ(doc.SelectionClipRegion(), QRegion(24, 14, 16, 10));
    EXPECT_EQ(doc.Steps(), 4);
}

} // namespace hx::paint

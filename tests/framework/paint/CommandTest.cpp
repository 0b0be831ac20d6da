/*
 * Pushes edits onto a document's undo stack and checks what each step leaves behind when undone
 * and redone. The tests count steps and change signals, and compare keys, drawings and selection
 * before and after. Raw calls change the layer without adding a step, which lets a test pull a key
 * away from under a recorded command.
 */
#include "framework/paint/commands/animation/PaintKeyframeMovesCommand.h"
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {

TEST(PaintCommands, NeverMergeAndBoundTheOpacity)
{
    TestDocument doc;
    // Ten equal edits must stay ten steps, and the opacity of 1.5 is limited to 1.
    for (int push = 0; push < 10; ++push)
        doc.SetLayerOpacityUndoable(doc.ActiveLayer(), 1.5);
    EXPECT_EQ(doc.Steps(), 10);
    EXPECT_EQ(doc.ActiveLayer()->Opacity(), 1.0);
    EXPECT_TRUE(doc.GetUndoStack()->text(0).isEmpty());
}

TEST(PaintCommands, ThatFindNothingToChangeStaySilent)
{
    TestDocument doc(TestDocument::Animated);
    PaintLayer* layer = doc.ActiveLayer();
    layer->RestoreKeyRaw(2, Solid({4, 4}, kRed));
    doc.SetKeyHoldUndoable(layer, 2, true, 3);
    // The recorded hold now refers to a key that is gone. Undo and redo must neither announce a
    // change nor bring the key back.
    layer->RemoveKeyRaw(2);
    doc.GetUndoStack()->push(new PaintKeyframeMovesCommand(&doc, {}));

    const QSignalSpy changes(&doc, &PaintCanvas::changed);
    doc.Undo();
    doc.Undo();
    doc.Redo();
    EXPECT_EQ(changes.size(), 0);
    EXPECT_FALSE(layer->HasKeyAt(2));
}

TEST(PaintCommands, UndoingACreatedKeyLeavesEveryOtherDrawingAsItWas)
{
    TestDocument doc(TestDocument::Animated);
    doc.Block({10, 10, 8, 8}, kRed);
    doc.SetCurrentFrame(4);
    doc.Select({0, 0, 14, 14});
    // The red block moves from (10, 10) to (-2, -2), partly off the canvas, and the selection is
    // cut to its visible 2 by 2 corner.
    doc.Drag("move", {{0, 0}, {-12, -12}}); // Grows every drawing to the left and top.
    EXPECT_EQ(doc.ActiveLayer()->KeyFrames(), (QList{0, 4}));
    const QImage moved = doc.RenderFrame(4);

    doc.Undo();
    EXPECT_EQ(doc.ActiveLayer()->KeyFrames(), QList{0});
    EXPECT_EQ(doc.ActiveLayer()->ContentRectAtFrame(0), QRect(0, 0, 64, 48));
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(0, 0, 14, 14));
    doc.Redo();
    EXPECT_EQ(doc.RenderFrame(4), moved);
    EXPECT_EQ(doc.At(0, 0, 4), kRed);
    EXPECT_EQ(doc.At(11, 11, 4), kClear);
    EXPECT_EQ(doc.Ink(0), QRect(10, 10, 8, 8));
    EXPECT_EQ(doc.SelectionState()->Bounds(), QRect(0, 0, 2, 2));
}

} // namespace hx::paint

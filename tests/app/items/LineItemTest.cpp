/*
 * Checks a line whose ends can be pinned to other items: how the ends follow, how drags and moves
 * change the pins, and how the line is picked and painted. The fixture draws the line between two
 * boxes, which pins both ends, and the tests then replay the gizmo's calls and look at the control
 * points, the pins and the undo stack. The last two tests paint the line into images and compare
 * pixels.
 */
#include "app/items/structure/LineItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "tests/app/items/ItemsOnCanvas.h"

#include <QPainter>

namespace {

/// A line drawn from the middle of one box to the middle of another.
class Lines : public ItemsOnCanvas
{
protected:
    // The members below are initialised before this body runs, so the boxes are in place when the
    // line is drawn over them.
    Lines()
    {
        line->UpdateItemFromMouseDragPositionsStarted({-250, 50}, {-250, 50});
        line->UpdateItemFromMouseDragPositionsEnded({-250, 50}, {50, 50});
    }

    // A null uid stands for an end that is pinned to nothing.
    QUuid PinnedTo(int index) const { return line->GetControlPointConstraintInfo(index).itemUid; }

    /// The calls that the gizmo makes, in its order.
    void DragRightEnd(const QList<QPointF>& path)
    {
        line->OnGizmoBegin();
        line->StartedDraggingControlPoint(1);
        // Each step starts from where the end is now, so the steps join up. An empty path makes no
        // step and amounts to a mere click.
        for (const QPointF& point : path)
            line->SetControlPointUndoable(1, line->GetControlPoint(1), point);
        line->OnGizmoEnd();
        line->FinishedDraggingControlPoint(1);
    }

    HostItem* left = AddAt(-300, 0);
    HostItem* right = AddAt(0, 0);
    HostItem* below = AddAt(0, 200);
    LineItem* line = Add<LineItem>();
};

TEST_F(Lines, PinnedEndFollowsItsItemAndStaysWhenItGoes)
{
    // The pin holds a point in the box's own coordinates, here (50, 50). Scaling gives (100, 100),
    // the rotation (-100, 100) and the translation (100, 100).
    right->SetItemTransform(QTransform().translate(200, 0).rotate(90).scale(2, 2));
    EXPECT_EQ(line->GetControlPoint(1), QPointF(100, 100));

    canvas.UpdateConstrainedItems();
    canvas.RemoveItem(right->GetUID());
    EXPECT_EQ(line->GetControlPoint(1), QPointF(100, 100));
    // The constraint outlives its item, although there is nothing left to follow.
    EXPECT_TRUE(line->IsControlPointConstrained(1));
}

// The reach about a line grows as the board is zoomed out, and the line's bounds grew with it without telling the
// scene, whose index then did not offer the line to a click within reach beyond its old bounds.
TEST_F(Lines, CanBePickedWithinReachAtAnyZoom)
{
    QGraphicsScene& scene = *canvas.scene();
    // The point is 70 units above the line, which is 70 pixels at zoom 1 but only 7 at a tenth.
    const QPointF withinReachAtATenth(50, -20);
    EXPECT_FALSE(scene.items(withinReachAtATenth).contains(line));

    Zoom(0.1);
    // Paints at once instead of waiting for the event loop.
    canvas.viewport()->repaint();
    EXPECT_TRUE(scene.items(withinReachAtATenth).contains(line));
}

TEST_F(Lines, DraggingAnEndIsOneStepThatIncludesItsPin)
{
    // This second line runs through (300, 200), the second drop, so the null pin expected there
    // also shows that an end is not pinned to another line.
    Add<LineItem>()->UpdateItemFromMouseDragPositions({300, 100}, {300, 300});
    const struct {
        QPointF drop;
        QUuid pin;
    } cases[] = {{{20, 230}, below->GetUID()}, {{300, 200}, {}}};
    for (const auto& [drop, pin] : cases) {
        DragRightEnd({{150, 150}, drop});
        EXPECT_EQ(PinnedTo(0), left->GetUID());
        // Both moves of the path have merged into one step. In the second case the step undone at
        // the end of the first is dropped by the new push, so the count is 1 again.
        EXPECT_EQ(undoStack.count(), 1);

        undoStack.undo();
        undoStack.redo();
        EXPECT_EQ(PinnedTo(1), pin);
        EXPECT_EQ(line->GetControlPoint(1), drop);
        undoStack.undo();
        EXPECT_EQ(PinnedTo(1), right->GetUID());
        EXPECT_EQ(line->GetControlPoint(1), QPointF(50, 50));
    }
}

// A line's end dropped on an edge was pinned to it. The edge's box follows its hover and selection, so the line's end
// moved at a click, without an undo step. An end lands on the items beneath the edge instead, or on nothing.
TEST_F(Lines, AnEndIsNotPinnedToAnEdge)
{
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, right->GetUID(), edgeutils::Bottom);
    edge->SetEndpointAnchored(1, below->GetUID(), edgeutils::Top);
    // Puts the edge on top, where it would be the first choice for a pin.
    edge->SetZ(300);
    const QPointF onEdge = edge->mapToScene(edge->GetGeometryPath().pointAtPercent(0.5));
    ASSERT_FALSE(right->sceneBoundingRect().contains(onEdge));
    DragRightEnd({onEdge});
    EXPECT_NE(PinnedTo(1), edge->GetUID());
    EXPECT_EQ(line->GetControlPoint(1), onEdge);
}

// Two drags of one end in a row were one step: one Ctrl+Z took both back.
TEST_F(Lines, EachDragOfAnEndIsAStepOfItsOwn)
{
    DragRightEnd({{150, 150}, {300, 200}});
    DragRightEnd({{350, 250}, {400, 300}});
    // Four moves in two drags: they merge within a drag but not across its end.
    EXPECT_EQ(undoStack.count(), 2);
    undoStack.undo();
    EXPECT_EQ(line->GetControlPoint(1), QPointF(300, 200));
    undoStack.undo();
    EXPECT_EQ(line->GetControlPoint(1), QPointF(50, 50));
    EXPECT_EQ(PinnedTo(1), right->GetUID());
}

TEST_F(Lines, MovingTheWholeLinePinsItAnewUndoably)
{
    // The ends move to (-250, 250), where there is no box, and to (50, 250), inside the lower box.
    // So one pin is dropped and the other changes its item.
    const QTransform moved = QTransform::fromTranslate(0, 200);
    line->OnGizmoBegin();
    line->SetItemTransform(moved);
    undoStack.push(new SetItemTransformCommand(&canvas, line->GetUID(), {}, moved, true));
    line->OnGizmoEnd();
    EXPECT_FALSE(line->IsControlPointConstrained(0));
    EXPECT_EQ(PinnedTo(1), below->GetUID());

    undoStack.undo();
    EXPECT_EQ(PinnedTo(0), left->GetUID());
    EXPECT_EQ(line->GetControlPoint(1), QPointF(50, 50));
    undoStack.redo();
    EXPECT_EQ(line->GetControlPoint(0), QPointF(-250, 250));
    EXPECT_EQ(PinnedTo(1), below->GetUID());
}

TEST_F(Lines, MereClicksChangeNothing)
{
    // This box covers the right end and lies on top, so a click that pinned the end anew would
    // pick it and change the record.
    AddAt(10, 10)->SetZ(200);
    const QJsonObject before = line->Serialize();
    line->OnGizmoBegin();
    line->OnGizmoEnd();
    DragRightEnd({});
    EXPECT_EQ(line->Serialize(), before);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(Lines, EveryOfferedHeadLooksDifferent)
{
    // Made without a parent, so the test has to delete it.
    const std::unique_ptr<QComboBox> dropdown(LineItem::CreateHeadSelectionDropdown(nullptr));
    ASSERT_EQ(dropdown->count(), 12);

    constexpr int kRowHeight = 36;
    QImage sheet(160, kRowHeight * dropdown->count(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QList<QImage> rows;
    for (int row = 0; row < dropdown->count(); ++row) {
        const auto head = LineItem::ArrowHeadType(dropdown->itemData(row).toInt());
        line->SetLeftArrowHeadType(head);
        line->SetRightArrowHeadType(head);
        // Each line lies in the middle of its row at a whole pixel (18, 54, 90 and so on), so the
        // copied rows can differ only by their heads.
        line->UpdateItemFromMouseDragPositions({20, (row + 0.5) * kRowHeight}, {140, (row + 0.5) * kRowHeight});
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        line->paint(&painter, nullptr, nullptr);
        painter.end();

        const QImage drawn = sheet.copy(0, row * kRowHeight, sheet.width(), kRowHeight);
        EXPECT_FALSE(rows.contains(drawn)) << dropdown->itemText(row);
        EXPECT_TRUE(QFile::exists(LineItem::GetArrowResourcesMap().value(head))) << dropdown->itemText(row);
        rows << drawn;
    }
    test::SaveScreenshot(sheet, "items-arrow-heads");
}

TEST_F(Lines, HeadsAndStrokesKeepTheirSizeOnScreenAtAnyZoom)
{
    line->SetLeftArrowHeadType(LineItem::ArrowHeadType_CircleFilled);
    const auto drawnAt = [&](qreal scale) {
        Zoom(scale);
        // Dividing the ends by the scale cancels the painter's scaling: at 0.25 the line runs from
        // (80, 80) to (560, 80) and is still drawn from (20, 20) to (140, 20). What differs
        // between the images is then the stroke and the heads.
        line->UpdateItemFromMouseDragPositions(QPointF(20, 20) / scale, QPointF(140, 20) / scale);
        QImage image(160, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        line->paint(&painter, nullptr, nullptr);
        return image;
    };
    const QImage atOne = drawnAt(1);
    for (const qreal scale : {0.25, 4.0}) {
        const QImage drawn = drawnAt(scale);
        // Counts pixels whose alpha is off by more than 64 of 255. A few are allowed, since
        // smoothed borders need not match exactly at each scale.
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += qAbs(qAlpha(drawn.pixel(x, y)) - qAlpha(atOne.pixel(x, y))) > 64;
        }
        EXPECT_LT(differing, 10) << scale;
    }
}

} // namespace

#include "app/states/EdgeCreationState.h"

#include "app/identifiers/LastUsedValue.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/CanvasFixture.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

class EdgeCreationStateTest : public test::CanvasFixture
{
protected:
    EdgeCreationState& Enter()
    {
        canvas.TransitionToState(EdgeCreationState::ID);
        return *qobject_cast<EdgeCreationState*>(canvas.GetCurrentState());
    }
    void DragFromSourceTo(const QPointF& scenePos)
    {
        Enter().SetSource(source->GetUID(), edgeutils::Right);
        mouse.Drag({200, 150}, scenePos);
    }
    /// Presses `keys` in the menu that is about to open.
    void AnswerMenu(const QList<Qt::Key>& keys)
    {
        QTimer::singleShot(0, &canvas, [keys] {
            for (const Qt::Key key : keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
    }
    QList<EdgeItem*> Edges() const { return canvas.GetCanvasItems<EdgeItem>(false); }
    EdgeItem* Edge() const { return Edges().value(0); }
    bool IsActive() const { return canvas.GetCurrentStateId() == EdgeCreationState::ID; }

    BaseRectItem* source = Add<ShapeItem>({100, 100, 100, 100});
    BaseRectItem* target = Add<ShapeItem>({400, 50, 300, 200});
    BaseRectItem* third = Add<ShapeItem>({100, 400, 100, 100});
};

TEST_F(EdgeCreationStateTest, ConnectsToTheNearestSideInTheLastUsedStyle)
{
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::EDGE_COLOR, QColor(Qt::red));
    DragFromSourceTo({150, 150});
    EXPECT_TRUE(IsActive()) << "the source is no target";
    EXPECT_EQ(canvas.Serialize(false, false)["items"].toArray().size(), 3);

    mouse.Click({620, 262});
    ASSERT_EQ(Edges().size(), 1);
    EXPECT_EQ(Edge()->GetFromItemUid(), source->GetUID());
    EXPECT_EQ(Edge()->GetToItemUid(), target->GetUID());
    EXPECT_EQ(Edge()->GetToSide(), edgeutils::Bottom);
    EXPECT_EQ(Edge()->GetColor(), QColor(Qt::red));
    EXPECT_TRUE(Edge()->isSelected() && Edge()->IsStorable());
    EXPECT_FALSE(IsActive() || QGuiApplication::overrideCursor());
    undoStack.undo();
    EXPECT_FALSE(Edge());
}

TEST_F(EdgeCreationStateTest, DraggingAnEndMovesItInOneStepAndKeepsTheEdge)
{
    DragFromSourceTo({380, 150});
    ASSERT_TRUE(Edge());
    EdgeItem* edge = Edge();
    edge->SetLabel("why");
    edge->SetTags({"plot"});
    edge->SetRating(4);
    edge->SetOpacity(0.5);
    const QUuid original = edge->GetUID();
    const auto toEndOnScreen = [this] { return Edge()->GetGeometryPath().pointAtPercent(0.97); };

    // Dropped on another item, the end anchors there; the edge is the same one, with all it holds.
    mouse.Drag(toEndOnScreen(), {225, 450});
    ASSERT_EQ(Edges().size(), 1);
    EXPECT_EQ(Edge(), edge);
    EXPECT_EQ(edge->GetUID(), original);
    EXPECT_EQ(edge->GetFromItemUid(), source->GetUID());
    EXPECT_EQ(edge->GetToItemUid(), third->GetUID());
    EXPECT_EQ(edge->GetToSide(), edgeutils::Right);
    EXPECT_EQ(edge->GetLabel(), "why");
    EXPECT_EQ(edge->GetTags(), QStringList{"plot"});
    EXPECT_EQ(edge->GetRating(), 4);
    EXPECT_EQ(edge->opacity(), 0.5);
    EXPECT_TRUE(edge->isVisible());
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    ASSERT_EQ(undoStack.count(), 2);
    EXPECT_EQ(undoStack.undoText(), "Move Edge Endpoint");

    // Dropped on empty space, on the item at the other end or on another side of its own item, the end goes back.
    for (const QPointF drop : {QPointF(600, 500), QPointF(150, 150), QPointF(150, 505)}) {
        mouse.Drag(toEndOnScreen(), drop);
        ASSERT_EQ(Edges().size(), 1) << drop.x() << drop.y();
        EXPECT_EQ(edge->GetToItemUid(), third->GetUID()) << drop.x() << drop.y();
        EXPECT_EQ(edge->GetToSide(), edgeutils::Right) << drop.x() << drop.y();
        EXPECT_EQ(undoStack.count(), 2) << drop.x() << drop.y();
    }

    // Left half-way, the end goes back too.
    mouse.Press(toEndOnScreen());
    mouse.MoveTo({300, 300});
    mouse.MoveTo({600, 500});
    for (const CanvasState::UsageHint& hint : canvas.GetCurrentState()->GetUsageHints())
        EXPECT_NE(hint.text, "Drop on empty space to create a linked item");
    // A save meanwhile keeps the end where it was, or opening that file would leave the edge out.
    const ItemJsonHelper saved(canvas.Serialize(false, false)["items"].toArray().at(0).toObject());
    ASSERT_EQ(saved.GetUID(), original);
    EXPECT_EQ(QUuid(saved.GetValue("toItemUid").toString()), third->GetUID());
    EXPECT_EQ(saved.GetValue("toSide").toInt(), edgeutils::Right);
    QTest::keyClick(&canvas, Qt::Key_Escape);
    mouse.Release({600, 500});
    EXPECT_EQ(edge->GetToItemUid(), third->GetUID());
    EXPECT_EQ(undoStack.count(), 2);
    undoStack.undo();
    EXPECT_EQ(edge->GetToItemUid(), target->GetUID());
    EXPECT_EQ(edge->GetToSide(), edgeutils::Left);
    undoStack.redo();
    EXPECT_EQ(edge->GetToItemUid(), third->GetUID());
    EXPECT_EQ(Find(original), edge);
}

// A selected edge showed no handles at its ends, and a press right on an end, which lies on an anchor of its item,
// started a new edge from that item: the end could only be taken a little way along the edge.
TEST_F(EdgeCreationStateTest, ASelectedEdgeShowsHandlesAtItsEndsThatDragTheEnd)
{
    DragFromSourceTo({380, 150});
    ASSERT_TRUE(Edge() && Edge()->isSelected());
    const QPointF end = Edge()->GetGeometryPath().pointAtPercent(1);

    mouse.MoveTo({650, 500});
    test::FlushEvents();
    const QColor handle = hx::ui::ThemeColor(hx::ui::PRIMARY);
    // Beside the end, off both the edge and the item's outline.
    const QColor drawn = canvas.viewport()->grab().toImage().pixelColor(canvas.mapFromScene(end) + QPoint(-3, -3));
    EXPECT_LT(std::abs(drawn.hue() - handle.hue()) + std::abs(drawn.value() - handle.value()), 30)
        << drawn.name().toStdString() << " where the handle is " << handle.name().toStdString();

    mouse.Drag(end, {225, 450});
    ASSERT_EQ(Edges().size(), 1);
    EXPECT_EQ(Edge()->GetFromItemUid(), source->GetUID());
    EXPECT_EQ(Edge()->GetToItemUid(), third->GetUID());
}

TEST_F(EdgeCreationStateTest, DroppingOnEmptySpaceOffersALinkedText)
{
    AnswerMenu({Qt::Key_Escape});
    DragFromSourceTo({450, 400});
    EXPECT_FALSE(IsActive() || Edge() || undoStack.count());

    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::BACKGROUND_COLOR, QColor(Qt::blue));
    AnswerMenu({Qt::Key_Down, Qt::Key_Return});
    DragFromSourceTo({450, 400});
    ASSERT_TRUE(Edge());
    auto* text = qobject_cast<TextItem*>(Find(Edge()->GetToItemUid()));
    ASSERT_TRUE(text);
    EXPECT_EQ(Edge()->GetToSide(), edgeutils::Left);
    EXPECT_EQ(text->mapRectToScene(text->rect()), QRectF(450, 400, 200, 100));
    EXPECT_EQ(text->GetBackgroundColor(), QColor(Qt::blue));
    ASSERT_TRUE(test::WaitUntil([text] { return text->IsEditing(); }));
    // The edge stayed the selection, and its properties bar lay over the text being typed into.
    test::FlushEvents();
    EXPECT_TRUE(text->isSelected());
    EXPECT_FALSE(Edge()->isSelected());
    const QRect typedInto = canvas.mapFromScene(text->sceneBoundingRect()).boundingRect();
    for (const PropertiesWidget* bar : canvas.findChildren<PropertiesWidget*>())
        EXPECT_FALSE(bar->isVisible() && bar->geometry().intersects(typedInto));

    undoStack.undo();
    EXPECT_EQ(StackedUids().size(), 3);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
}

TEST_F(EdgeCreationStateTest, AClickOnAnAnchorHandleAsksNothing)
{
    int menus = 0;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&menus] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++menus;
            QTest::keyClick(popup, Qt::Key_Escape);
        }
    });
    dismiss.start(10);

    // The handle of the right side is centred on it, so half of it lies outside the item.
    mouse.MoveTo({205, 150});
    mouse.Click({205, 150});
    EXPECT_TRUE(IsActive());
    mouse.MoveTo({150, 97});
    mouse.Click({150, 97});
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(IsActive()) << "the edge goes on following the pointer";
    ASSERT_EQ(Edges().size(), 1);
    EXPECT_EQ(Edge()->GetFromSide(), edgeutils::Right);

    mouse.MoveTo({450, 400});
    mouse.Click({450, 400});
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(IsActive() || Edge() || undoStack.count());
}

TEST_F(EdgeCreationStateTest, AnEdgeWhoseItemIsRemovedMeanwhileIsGivenUp)
{
    // Removed during the drag, before a drop on empty space or on an item, or while the menu asks what to create.
    const struct {
        QPointF drop;
        bool removedByMenu;
    } cases[] = {{{450, 400}, false}, {{620, 262}, false}, {{450, 400}, true}};
    for (const auto& [drop, removedByMenu] : cases) {
        BaseRectItem* start = Add<ShapeItem>({100, 100, 100, 100});
        const QUuid startUid = start->GetUID();
        EdgeCreationState& state = Enter();
        state.SetSpawnItemCreator([this, startUid, removedByMenu](const QPointF& scenePos) {
            if (removedByMenu)
                canvas.RemoveItem(startUid);
            const auto spawned = QSharedPointer<ShapeItem>::create();
            Place(*spawned, {scenePos, QSizeF(50, 50)});
            return spawned;
        });
        state.SetSource(startUid, edgeutils::Right);
        mouse.Press({200, 150});
        mouse.MoveTo({300, 300});
        if (!removedByMenu)
            canvas.RemoveItem(startUid);
        mouse.MoveTo(drop);
        mouse.Release(drop);
        EXPECT_FALSE(IsActive() || Edge() || undoStack.count()) << drop.x() << drop.y();
        EXPECT_EQ(canvas.GetCanvasItems<BaseRectItem>(false).size(), 3) << drop.x() << drop.y();
    }
}

} // namespace

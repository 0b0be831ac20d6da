#include "app/items/structure/PortalItem.h"
#include "tests/app/items/ItemsOnCanvas.h"

namespace {

class Portals : public ItemsOnCanvas
{
protected:
    Portals()
    {
        entrance->SetLinkedItemUid(destination->GetUID());
        destination->SetLinkedItemUid(entrance->GetUID());
        entrance->setSelected(true);
    }

    PortalItem* entrance = AddAt<PortalItem>(-80, -80);
    PortalItem* destination = AddAt<PortalItem>(9920, 4920);
};

TEST_F(Portals, DoubleClickFramesThePartner)
{
    mouse.DoubleClick({0, 0});
    EXPECT_EQ(canvas.sceneRect().center(), QPointF(10'000, 5000));
    EXPECT_FLOAT_EQ(canvas.ViewScale(), float(canvas.viewport()->height()) / 260);
}

TEST_F(Portals, JumpTakesTheZoomRecordedForThePartner)
{
    Select({destination});
    for (const qreal scale : {2.0, 0.5, 0.5}) {
        Zoom(scale);
        canvas.UpdateSelectedPortalZoom();
    }
    EXPECT_EQ(undoStack.count(), 1);

    Zoom(3);
    Select({entrance});
    EXPECT_TRUE(canvas.TeleportToConnectedPortal());
    EXPECT_EQ(canvas.ViewScale(), 0.5f);
    EXPECT_EQ(canvas.sceneRect().center(), QPointF(10'000, 5000));
}

TEST_F(Portals, LeadNowhereWithoutAnotherPortal)
{
    for (const QUuid& partner : {QUuid(), QUuid::createUuid(), entrance->GetUID(), AddAt(0, 0)->GetUID()}) {
        entrance->SetLinkedItemUid(partner);
        EXPECT_FALSE(canvas.TeleportToConnectedPortal());
    }
}

TEST_F(Portals, AreDraggedIntoBeingAsSquares)
{
    entrance->UpdateItemFromMouseDragPositions({30, 5}, {0, 0});
    EXPECT_EQ(entrance->sceneBoundingRect(), QRectF(0, 0, 30, 30));
    entrance->UpdateItemFromMouseDragPositions({1, 1}, {2, 2});
    EXPECT_EQ(entrance->sceneBoundingRect(), QRectF(1, 1, 10, 10));
}

} // namespace

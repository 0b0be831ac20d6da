#include "app/items/structure/PortalItem.h"
#include "tests/app/items/ItemsOnCanvas.h"
#include "tests/support/FewWords.h"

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
    // The step stands alone in the undo history, whose texts follow the language.
    test::FewWords swedish("Canvas", {{"Set Property", "Ange egenskap"}});
    QCoreApplication::installTranslator(&swedish);
    for (const qreal scale : {2.0, 0.5, 0.5}) {
        Zoom(scale);
        canvas.UpdateSelectedPortalZoom();
    }
    QCoreApplication::removeTranslator(&swedish);
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Ange egenskap");

    Zoom(3);
    Select({entrance});
    EXPECT_TRUE(canvas.TeleportToConnectedPortal());
    EXPECT_EQ(canvas.ViewScale(), 0.5f);
    EXPECT_EQ(canvas.sceneRect().center(), QPointF(10'000, 5000));
}

// A board file or a script may give a portal any zoom; a jump to it must still leave the view at a zoom it can show
// and that the view can zoom away from, and say that it moved only when it did.
TEST_F(Portals, JumpKeepsTheViewWithinItsZoomRangeWhateverZoomThePartnerHolds)
{
    const struct {
        double stored;
        float expected;
    } cases[] = {
        {1e30, 30},
        {3e38, 30},
        {1e-30, 0.001f},
        {0.25, 0.25f},
    };
    for (const auto& [stored, expected] : cases) {
        Zoom(1);
        ASSERT_TRUE(destination->SetAttributeByName(QStringLiteral("portalZoom"), stored)) << stored;
        EXPECT_TRUE(canvas.TeleportToConnectedPortal()) << stored;
        EXPECT_FLOAT_EQ(canvas.ViewScale(), expected) << stored;
        EXPECT_EQ(canvas.sceneRect().center(), QPointF(10'000, 5000)) << stored;
    }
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

/*
 * Drives the portal pair tool with simulated mouse and keys, and checks the board, the saved
 * records and the undo stack. A first click or drag puts one portal on the canvas, which stays out
 * of saves and undo until a second placement links it to a partner and pushes both as one step.
 * Leaving before that takes the lone portal away. Mouse points are scene coordinates, so a pan in
 * between does not shift the second placement.
 */
#include "app/states/PortalPairCreationState.h"

#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemZValueCommand.h"
#include "tests/support/CanvasFixture.h"

#include <QGuiApplication>
#include <QJsonArray>

#include <algorithm>

using PortalPairCreationStateTest = test::CanvasFixture;

TEST_F(PortalPairCreationStateTest, AClickAndADragPlaceALinkedPairAsOneStep)
{
    canvas.TransitionToState(PortalPairCreationState::ID);
    // No press came before this release, so it must place nothing.
    mouse.Release({5, 5});
    mouse.Click({50, 50});
    // A middle drag by (40, 20) pans the view and must not count as the second placement.
    mouse.Drag({400, 400}, {440, 420}, Qt::MiddleButton);
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(40, 20));
    test::SaveScreenshot(&canvas, "portal-pair-midway");
    mouse.Drag({300, 200}, {600, 300});

    const QList<PortalItem*> portals = canvas.GetCanvasItems<PortalItem>(false);
    ASSERT_EQ(portals.size(), 2);
    // The list has the later portal first.
    const PortalItem* second = portals[0];
    const PortalItem* first = second->GetLinkedPortal();
    ASSERT_EQ(first, portals[1]);
    EXPECT_EQ(first->GetLinkedPortal(), second);
    EXPECT_EQ(second->GetVariant(), PortalItem::PortalVariantB);
    EXPECT_EQ(first->mapRectToScene(first->rect()), QRectF(50, 50, 160, 160));
    // A drag gives a square with the longer extent as its side: 300 across and 100 down becomes
    // 300 x 300.
    EXPECT_EQ(second->mapRectToScene(second->rect()), QRectF(300, 200, 300, 300));
    EXPECT_EQ(first->GetPortalZoom(), 1);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);

    undoStack.undo();
    EXPECT_TRUE(StackedUids().isEmpty());
}

TEST_F(PortalPairCreationStateTest, LeavingMidwayByAnyRouteLeavesNoPortalAndUndoWorking)
{
    const std::function<void()> routes[] = {
        [this] { QTest::keyClick(&canvas, Qt::Key_Escape); },
        [this] { canvas.TransitionToState(stateids::TEXT_EDITING); },
    };
    for (const auto& leave : routes) {
        canvas.TransitionToState(PortalPairCreationState::ID);
        mouse.Click({50, 50});
        // The button is still down when the state is left, so the later release finds no placement
        // to finish.
        mouse.Press({400, 400});
        leave();
        mouse.Release({400, 400});
        EXPECT_TRUE(StackedUids().isEmpty());
        EXPECT_EQ(undoStack.count(), 0);
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    }
}

TEST_F(PortalPairCreationStateTest, ASaveBetweenThePlacementsKeepsNoLonePortal)
{
    const auto savedPortals = [this] {
        const QJsonArray records = canvas.Serialize(false, false)["items"].toArray();
        return std::ranges::count_if(
            records, [](const QJsonValue& record) { return record["type"].toString() == QLatin1String("PortalItem"); });
    };
    canvas.TransitionToState(PortalPairCreationState::ID);
    mouse.Click({50, 50});
    ASSERT_EQ(canvas.GetCanvasItems<PortalItem>(false).size(), 1);
    EXPECT_EQ(savedPortals(), 0);

    mouse.Click({300, 300});
    EXPECT_EQ(savedPortals(), 2);
    undoStack.undo();
    EXPECT_EQ(savedPortals(), 0);
    undoStack.redo();
    EXPECT_EQ(savedPortals(), 2);
}

// Between the two placements the pair's step was held open: Undo and Redo did nothing, and whatever was done meanwhile
// went into the pair's step.
TEST_F(PortalPairCreationStateTest, BetweenThePlacementsUndoWorksAndOtherChangesKeepTheirOwnSteps)
{
    BaseRectItem* box = AddBox({500, 500, 50, 50});
    canvas.TransitionToState(PortalPairCreationState::ID);
    mouse.Click({50, 50});
    canvas.PushCommand(new SetItemZValueCommand(&canvas, box->GetUID(), box->GetZ(), box->GetZ() + 5));
    ASSERT_TRUE(undoStack.canUndo());
    undoStack.undo();
    EXPECT_EQ(undoStack.index(), 0);
    EXPECT_EQ(canvas.GetCanvasItems<PortalItem>(false).size(), 1) << "the first portal is still being placed";

    mouse.Click({300, 300});
    // QUndoStack drops undone commands on a push, so the pair replaces the z step and the count
    // stays 1.
    EXPECT_EQ(undoStack.count(), 1) << "the change undone meanwhile is no longer redone";
    undoStack.undo();
    EXPECT_TRUE(canvas.GetCanvasItems<PortalItem>(false).isEmpty());
    undoStack.redo();
    EXPECT_EQ(canvas.GetCanvasItems<PortalItem>(false).size(), 2);
}

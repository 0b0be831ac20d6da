#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "tests/support/BoardCanvasFixture.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

using BoardControls = test::BoardCanvasFixture;
using hx::ui::widgets::HotbarConfig;

/// Offers a menu that closes by itself, and counts how often it showed.
class MenuState : public CanvasState
{
public:
    using CanvasState::CanvasState;
    QString StateID() const override { return "menu"; }
    void Enter() override {}
    void Exit() override {}
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    bool BuildContextMenu(QMenu* menu, Canvas*) override
    {
        menu->addAction("Entry");
        QTimer::singleShot(0, menu, [this, menu] {
            shown += menu->isVisible();
            menu->close();
        });
        return true;
    }

    int shown = 0;
};

TEST_F(BoardControls, OnlyARightClickThatStaysWithinTheThresholdOpensTheMenu)
{
    auto* state = new MenuState(board.GetStateMachine());
    board.GetStateMachine()->RegisterState(state->StateID(), state);
    ASSERT_TRUE(board.TransitionToState(state->StateID()));

    mouse.Click({100, 100});
    mouse.Drag({100, 100}, {110, 110}, Qt::RightButton);
    test::FlushEvents();
    EXPECT_EQ(state->shown, 0);

    mouse.Drag({300, 300}, {310, 309}, Qt::RightButton);
    EXPECT_TRUE(test::WaitUntil([state] { return state->shown == 1; }));
}

TEST_F(BoardControls, TheTopBarFollowsTheHotbarSlots)
{
    HotbarConfig* config = HotbarConfig::Get();
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        config->ClearSlot(slot);
    board.ConfigureTopBar();
    ASSERT_EQ(board.GetTopToolbar()->actions().size(), 1);
    EXPECT_EQ(board.GetTopToolbar()->actions()[0]->text(), "Customize hotbar");

    auto* action = new QAction(QIcon(":/resources/icons/search.svg"), "Known", &board);
    action->setObjectName("known");
    hx::input::InputManager::Get()->RegisterAction(action);
    config->SetSlotAction(1, "unknown");
    config->SetSlotAction(3, "known");
    emit config->configChanged();
    test::SaveScreenshot(&board, "board-hotbar");

    const QList<QAction*> shown = board.GetTopToolbar()->actions();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], action);
    EXPECT_EQ(action->property(CanvasFloatingToolbar::kHotbarSlotProperty), 3);
    EXPECT_TRUE(shown[1]->isSeparator());
    EXPECT_TRUE(board.GetTopToolbar()->isVisible());
}

} // namespace

/*
 * Drives a canvas with probe states that log their hook calls as words, then compares the joined
 * log and the spied signals with what the state machine should have done. A ProbeState registers
 * itself when constructed, so a bare new makes its id reachable, and ProbeState::Enter also makes
 * it current. Input arrives through the mouse helper or QTest, and the tests pin down who gets it
 * first: the active state, the hotbar, a shortcut or the items. The last test builds its own
 * canvas instead of the fixture's, because it has to destroy it midway.
 */
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/CanvasFixture.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidgetAction>

using CanvasStates = test::CanvasFixture;

TEST_F(CanvasStates, TheFirstEventEntersTheInitialStateAndATransitionRunsTheHooksInOrder)
{
    CanvasStateMachine& machine = *canvas.GetStateMachine();
    // Clearing first leaves the two probes below as the states to choose from, with nothing active
    // until an event arrives.
    machine.Clear();
    auto* first = new ProbeState(canvas, "first");
    new ProbeState(canvas, "second");
    EXPECT_FALSE(machine.SetInitialState("third"));
    EXPECT_TRUE(machine.SetInitialState("first"));
    EXPECT_EQ(machine.ActiveStateFlags(), CanvasStateFlag::NoState);
    // The spy starts before the first event, so the entry into the initial state counts too:
    // first, second, first, second make the 4 changes expected below.
    const QSignalSpy changed(&machine, &CanvasStateMachine::stateChanged);

    mouse.MoveTo({10, 10});
    // Refused are the state already active, an unknown id and ids in another case, so "SECOND"
    // does not find "second".
    for (const char* refused : {"first", "FIRST", "SECOND", "third"})
        EXPECT_FALSE(canvas.TransitionToState(refused)) << refused;
    // Registered once while the state is left twice: the word must follow the first exit and be
    // missing after the second.
    first->AddExitCallback([&] { first->calls << "callback"; });
    EXPECT_TRUE(canvas.TransitionToState("second"));
    canvas.GoToInitialState();
    canvas.TransitionToState("second");

    EXPECT_EQ(first->calls.join(' '), "create enter destroy exit callback create enter destroy exit");
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(CanvasStates, ExitCallbacksRunOnceAndNotWhenTheMachineIsCleared)
{
    ProbeState& state = ProbeState::Enter(canvas, "probe");
    new ProbeState(canvas, "other");
    int runs = 0;
    state.AddExitCallback([&] { ++runs; });
    // The probe is left twice here, yet its callback is spent after the first time. The round ends
    // with the probe active, so that Clear has a state to leave.
    for (const char* id : {"other", "probe", "other", "probe"})
        canvas.TransitionToState(id);
    EXPECT_EQ(runs, 1);

    // A fresh callback is pending when the machine is cleared: the exit hook still runs, the
    // callback is dropped.
    state.AddExitCallback([&] { ++runs; });
    canvas.GetStateMachine()->Clear();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(state.calls.last(), "exit");
    EXPECT_EQ(canvas.GetCurrentState(), nullptr);
}

TEST_F(CanvasStates, AChangeAskedForDuringAnotherFollowsItAndNeverRunsInsideIt)
{
    ProbeState& a = ProbeState::Enter(canvas, "a");
    auto* b = new ProbeState(canvas, "b");
    auto* c = new ProbeState(canvas, "c");
    QStringList changes;
    QObject::connect(canvas.GetStateMachine(), &CanvasStateMachine::stateChanged,
                     [&](const QString& id) { changes << id; });
    int callbacks = 0;
    a.AddExitCallback([&] {
        ++callbacks;
        EXPECT_TRUE(canvas.TransitionToState("a"));
    });
    // Both requests arrive while a is being left for b. The exit hook runs before the callback, so
    // c is queued ahead of a and the order becomes b, c, a. A request that has to wait already
    // returns true, while an unknown id is refused on the spot.
    a.onExit = [&] {
        EXPECT_TRUE(canvas.TransitionToState("c"));
        EXPECT_FALSE(canvas.TransitionToState("unknown"));
    };

    EXPECT_TRUE(canvas.TransitionToState("b"));
    EXPECT_EQ(changes.join(' '), "b c a");
    // The log begins with destroy because Enter hands over a probe whose own entry is no longer in
    // it.
    EXPECT_EQ(a.calls.join(' '), "destroy exit create enter");
    EXPECT_EQ(b->calls.join(' '), "create enter destroy exit");
    EXPECT_EQ(c->calls.join(' '), "create enter destroy exit");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(canvas.GetCurrentState(), &a);

    // Two states that send the canvas back and forth give up, each entry matched by an exit.
    a.onExit = {};
    b->onEnter = [&] { canvas.TransitionToState("c"); };
    c->onEnter = [&] { canvas.TransitionToState("b"); };
    for (ProbeState* state : {&a, b, c})
        state->calls.clear();
    // True tells that the first request was taken, even though the chain it sets off is cut short.
    EXPECT_TRUE(canvas.TransitionToState("b"));
    for (ProbeState* state : {b, c}) {
        const qsizetype enters = state->calls.count("enter");
        EXPECT_GT(enters, 1);
        // The state where the chain stops has been entered but not left, so it has one exit fewer;
        // the other has as many of both.
        EXPECT_EQ(state->calls.count("exit"), enters - (canvas.GetCurrentState() == state ? 1 : 0));
    }

    // Clearing leaves no state to go to.
    b->onEnter = {};
    c->onEnter = {};
    a.calls.clear();
    // The chain may have stopped in b or in c, so the hook goes on whichever is current.
    auto* current = static_cast<ProbeState*>(canvas.GetCurrentState());
    current->onExit = [&] { EXPECT_FALSE(canvas.TransitionToState("a")); };
    canvas.GetStateMachine()->Clear();
    EXPECT_EQ(canvas.GetCurrentState(), nullptr);
    EXPECT_TRUE(a.calls.isEmpty());
}

TEST_F(CanvasStates, KeysAndButtonsCommitAndCancel)
{
    ProbeState& state = ProbeState::Enter(canvas, "probe");
    const struct {
        QKeyCombination keys;
        bool skipped;
        const char* calls;
    } cases[] = {
        {Qt::Key_Escape, false, "cancel"}, {Qt::SHIFT | Qt::Key_Escape, false, ""},
        {Qt::Key_Enter, false, ""},        {Qt::SHIFT | Qt::Key_Return, false, "commit"},
        {Qt::Key_Return, true, ""},        {Qt::Key_Return, false, "commit"},
    };
    // std::exchange hands over the log and empties it, so each case sees its own calls alone.
    for (const auto& [keys, skipped, calls] : cases) {
        // Set for one case and not reset here, yet the same key commits in the next case: the
        // skipped press uses the property up.
        if (skipped)
            state.Machine()->setProperty(CanvasState::kSkipUpdateProperty, true);
        QTest::keyPress(&canvas, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(std::exchange(state.calls, {}).join(' '), calls) << QKeySequence(keys).toString();
    }
    QTest::keyRelease(&canvas, Qt::Key_Escape);
    EXPECT_EQ(std::exchange(state.calls, {}).join(' '), "cancel") << "a release cancels as a press does";
    EXPECT_FALSE(state.BuildContextMenu(nullptr, &canvas));

    for (const QWidgetAction* action : {state.CreateCommitAction(), state.CreateCancelAction()})
        qobject_cast<QAbstractButton*>(action->defaultWidget())->click();
    EXPECT_EQ(state.calls.join(' '), "commit cancel");
}

TEST_F(CanvasStates, APressReachesTheItemsOnlyIfNobodyTakesItFirst)
{
    const struct {
        bool overGrip, captures, consumes;
        bool reported, selects;
    } cases[] = {
        {true, false, false, false, false},
        {false, true, false, false, false},
        {false, false, true, true, false},
        {false, false, false, true, true},
    };
    ProbeState& state = ProbeState::Enter(canvas, "probe");
    const BaseRectItem* box = AddBox();
    // A grip or a capturing state keeps the click from being reported at all; a consuming state
    // lets the report out but stops the selection. The selecting row has to come last, since
    // nothing in the loop deselects the box.
    for (const auto& [overGrip, captures, consumes, reported, selects] : cases) {
        canvas.SetMouseOverResizeGrip(overGrip);
        state.SetFlag(CanvasStateFlag::CapturesMouse, captures);
        state.consumesEvents = consumes;
        const QSignalSpy clicked(&canvas, &Canvas::canvasClicked);
        mouse.Click({50, 60});
        EXPECT_EQ(clicked.count() == 1, reported) << overGrip << captures << consumes;
        EXPECT_EQ(box->isSelected(), selects) << overGrip << captures << consumes;
    }
    EXPECT_EQ(canvas.GetMousePressScenePos(), QPointF(50, 60));
}

TEST_F(CanvasStates, ReadOnlyCancelsOnlyAStateThatEdits)
{
    // The two probes differ in id alone, so the id decides whether going read-only cancels. The
    // board is made editable first because the previous round ends read-only.
    for (const QString& id : {stateids::SEARCH, stateids::DRAW}) {
        canvas.SetReadOnly(false);
        const ProbeState& state = ProbeState::Enter(canvas, id);
        canvas.SetReadOnly(true);
        EXPECT_EQ(state.calls.contains("cancel"), id == stateids::DRAW) << id;
    }
}

TEST_F(CanvasStates, AHotbarKeyBeatsAShortcutOnlyWhileTheCanvasIsIdle)
{
    QAction action;
    action.setObjectName("action_probe");
    hx::input::InputManager::Get()->RegisterAction(&action);
    // Slots count from zero: slot 2 answers to the key 3.
    hx::ui::widgets::HotbarConfig::Get()->SetSlotAction(2, "action_probe");
    const QSignalSpy triggered(&action, &QAction::triggered);
    const QSignalSpy shortcut(new QShortcut(Qt::Key_3, &canvas), &QShortcut::activated);

    ProbeState::Enter(canvas, stateids::IDLE);
    QTest::keyClick(&canvas, Qt::Key_3);
    // The last argument marks an auto-repeat, so a key held down must not trigger the action
    // again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3", true);
    QCoreApplication::sendEvent(&canvas, &repeat);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(shortcut.count(), 0);

    canvas.SetUIActionsDisabled(true);
    QTest::keyClick(&canvas, Qt::Key_3);
    canvas.SetUIActionsDisabled(false);
    ProbeState::Enter(canvas, stateids::DRAW);
    QTest::keyClick(&canvas, Qt::Key_3);
    EXPECT_EQ(triggered.count(), 1);
    // One from the idle state with UI actions disabled, one from the drawing state; the action
    // gains nothing from either.
    EXPECT_EQ(shortcut.count(), 2);
}

TEST_F(CanvasStates, AHotbarDigitOnTheKeypadTriggersItsSlotToo)
{
    QAction action;
    action.setObjectName("action_probe");
    hx::input::InputManager::Get()->RegisterAction(&action);
    hx::ui::widgets::HotbarConfig::Get()->SetSlotAction(2, "action_probe");
    const QSignalSpy triggered(&action, &QAction::triggered);

    ProbeState::Enter(canvas, stateids::IDLE);
    QTest::keyClick(&canvas, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(triggered.count(), 1);
    QTest::keyClick(&canvas, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(triggered.count(), 1) << "the key of an empty slot";
}

TEST(CanvasTeardown, APointerOverTheBoardOrItsToolbarsDoesNotReachTheGoneStates)
{
    // The toolbars hide as the canvas goes, which hands the pointer to the board's viewport beneath.
    for (const bool overToolbar : {false, true}) {
        // Declared before the canvas, which is given its address, and therefore destroyed after
        // it.
        QUndoGroup group;
        auto canvas = std::make_unique<Canvas>(hx::ui::UserPreferences::Get(), &group);
        canvas->resize(800, 600);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        QAction action(QIcon(":/resources/icons/maximize.svg"), "action");
        CanvasFloatingToolbar& toolbar = *canvas->GetTopToolbar();
        toolbar.UpdateFromActions({&action});
        // The toolbar has to stand still before its centre is taken, or the pointer would be sent
        // to a place it has already left.
        ASSERT_TRUE(test::WaitUntil([&] { return toolbar.isVisible() && toolbar.GetSlideOffsetY() == 0; }));
        QWidget* target = overToolbar ? static_cast<QWidget*>(&toolbar) : canvas->viewport();
        QCursor::setPos(target->mapToGlobal(target->rect().center()));
        ASSERT_TRUE(test::WaitUntil([&] { return target->underMouse(); })) << overToolbar;
        // The canvas goes while the pointer rests on it; the flush then delivers what is still
        // queued, after the states are gone.
        canvas.reset();
        test::FlushEvents();
    }
}

// A user who does random things to a board with every kind of item: menu entries, clicks, drags, the wheel, keys,
// undo and redo, read-only mode, tab switches and new tabs, calls of the script API as a remote caller makes them,
// work in the annotation editor, the comparison window and the script console, and saves of new boards under a name;
// it answers every message box with one of its buttons and every file dialog with a file of its own, a fresh path or
// Cancel. After every step the oracle checks what must hold (tests/support/Oracle.h), the walk checks what a script's
// call reported against what it did, and every so many steps the board is saved and opened again. Each step waits for
// the program to settle before the next is drawn, so a seed gives one walk on any machine; every step is printed before
// it runs, so a finding names the seed and the step that reached it, and TESSARY_RANDOM_USER_STEPS walks back to it.
// The suite takes a short walk; TESSARY_RANDOM_USER_STEPS and TESSARY_RANDOM_USER_SEED choose another, and
// scripts/random-user takes a long one under the sanitizers.

#include "app/annotation/AnnotationEditorWindow.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/compare/MediaComparisonWindow.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteItem.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleModule.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/input/InputManager.h"
#include "framework/math/Math.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/ToastManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/EveryItemKind.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/PanelKeys.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ScriptApi.h"
#include "tests/support/Settling.h"
#include "tests/support/WarningRecorder.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUndoGroup>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <tuple>

namespace {

using namespace actions;

/// The suite's walk, shorter under the sanitizers, which make each step many times slower. Past it this seed meets
/// undo steps that change nothing (OracleFindingsTest.cpp).
constexpr int kShortRunSteps = test::kSanitized ? 60 : 230;
constexpr quint32 kDefaultSeed = 3;
constexpr int kMaxTabs = 4;
/// Pasting again and again doubles a board; past this a step clears it instead, as a user would.
constexpr int kMaxItems = 150;
constexpr int kActivationWaitMs = 2000;
/// Every this many steps the board is saved and opened again in a fresh canvas.
constexpr int kSaveEverySteps = 50;

/// Entries that leave the program or go out to servers on the internet.
const QStringList kSkippedActions = {
    ACTION_EXIT, ACTION_CHECK_UPDATES, ACTION_AI_LOGIN, ACTION_AI_ADD_FUNDS, ACTION_AI_DASHBOARD, ACTION_AI_BALANCE,
};

const Qt::Key kKeys[] = {
    Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,   Qt::Key_A,     Qt::Key_C,
    Qt::Key_D,      Qt::Key_F,      Qt::Key_L,         Qt::Key_N,      Qt::Key_P,     Qt::Key_T,
    Qt::Key_V,      Qt::Key_X,      Qt::Key_Z,         Qt::Key_1,      Qt::Key_Plus,  Qt::Key_Minus,
};
const Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,    Qt::NoModifier,  Qt::ControlModifier,
    Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
};
/// Script functions that wait for what comes later (futures, delays, callbacks), ask for a file or reach the network:
/// the time they take would decide the walk.
const QStringList kSkippedScriptFunctions = {
    "async.", "events.", "input.form", "image.capture", "items.importUrl", "saveAs", "await", "andThen", "catch",
};
/// Arguments of every kind that a remote caller may send. An item stands for its uid wherever one is asked for; the uid
/// as text differs from walk to walk, and a function that shows a string, such as a text made from it, would give it
/// another width in each walk.
const char* const kScriptArguments[] = {
    "nil",
    "0",
    "1",
    "-1",
    "2.5",
    "1e12",
    "0/0",
    "true",
    "false",
    "''",
    "'x'",
    "'Arrange'",
    "{}",
    "{1, 2}",
    "{x = 10, y = -20}",
    "{width = 0, height = 1e9}",
    "string.rep('a', 5000)",
    "item",
    "function() end",
};
/// Runs one call and tells what it reported: whether it raised an error or answered false, which both say that it
/// failed, and its answer as text.
constexpr char kReportedCall[] = R"(
local all = tessary.items.all()
local item = all[%1]
local board = tessary.boards.active()
local ok, answer = pcall(function() return %2 end)
return {ok = ok and answer ~= false, answer = tostring(answer)}
)";

/// Lines a user runs in the script console: one that changes the board, one that fails, one that only reads.
const char* const kConsoleLines[] = {
    "local item = tessary.items.all()[1]\nif item then item:moveBy(15, 10) end",
    "error('this line fails')",
    "return #tessary.items.all()",
};

const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString Describe(QPointF point)
{
    return QStringLiteral("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y()));
}

/// Swallows the requests for tooltips.
class NoToolTips : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

class RandomUser : public test::BoardWindowFixture
{
protected:
    RandomUser()
        : seed(quint32(FromEnvironment("TESSARY_RANDOM_USER_SEED", kDefaultSeed)))
        , random(seed)
    {
        // The program's own chance, such as a random rotation, draws the same in every walk of the seed.
        hx::math::SeedRandom(seed);
        // Dialogs and menus run event loops of their own; whatever the boxes fixture leaves open is closed here, as a
        // user who changed their mind would. A timer of no time runs once the events already queued have been
        // delivered, so the window is closed at the same point of its loop in every walk, where a timer of some
        // milliseconds would fire sooner or later in it as the machine is quick or slow.
        sweeper.setInterval(0);
        // Only those that hold the step up in an event loop of their own: others are closed when the step ends, so
        // that none is closed at a time that depends on the machine's speed.
        QObject::connect(&sweeper, &QTimer::timeout, [this] {
            if (QThread::currentThread()->loopLevel() > 0)
                CloseStrayWindows();
        });
        sweeper.start();
        // A tooltip shows once the pointer has rested for some time, which the clock measures; it would open a window
        // or not as the step before took long or not.
        qApp->installEventFilter(&noToolTips);

        // Autosave comes when the clock says, which would make the walk depend on the machine's speed.
        SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, false);
        OpenNewProject("Board");
        FillBoard();
        tessary::scripting::RegisterScriptConsole();
        scripting.Initialize();
        test::FlushEvents();
        // From the program's own definitions, as the table of every way in takes them: the functions of the API and
        // the methods of an item and of a board. Sorted, so that seeds keep their meaning as the API grows.
        for (const test::ScriptFunction& function : test::EveryScriptFunction(scripting)) {
            const QString path = function.Path();
            if (std::none_of(kSkippedScriptFunctions.begin(), kSkippedScriptFunctions.end(),
                             [&](const QString& skipped) { return path.contains(skipped); }))
                scriptFunctions << path;
        }
        scriptFunctions.sort();
        scriptFunctions.removeDuplicates();
        EXPECT_FALSE(scriptFunctions.isEmpty());
        EXPECT_TRUE(std::any_of(scriptFunctions.begin(), scriptFunctions.end(),
                                [](const QString& path) { return path.startsWith(u"Item:"); }));
        EXPECT_TRUE(std::any_of(scriptFunctions.begin(), scriptFunctions.end(),
                                [](const QString& path) { return path.startsWith(u"Board:"); }));
        desktop.WhileNextFileDialogOpen([this] { AnswerFileDialogAtRandom(); });
        // From the program's registry, so that an action added later is walked without a line more: the window's own,
        // those of its menus, panels and services, and those of the windows that it opens.
        for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
            if (kSkippedActions.contains(action->objectName()))
                avoidedShortcuts << action->shortcuts();
            else
                actions << action;
        }
        // The registry's order is the order of registration; a sorted list keeps seeds meaningful across changes.
        std::sort(actions.begin(), actions.end(),
                  [](const QAction* a, const QAction* b) { return a->objectName() < b->objectName(); });
    }

    ~RandomUser() override
    {
        scripting.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    void CloseStrayWindows()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<hx::ui::widgets::MessageBoxDialog*>(modal)) {
            ++closedModals;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    /// One item of every stored kind on the active board; the files that it made them from are what a file dialog
    /// that opens is answered with.
    void FillBoard()
    {
        test::FillWithEveryItemKind(ActiveCanvas());
        const QDir media(test::ScratchPath(QStringLiteral("media")));
        for (const QString& name : media.entryList(QDir::Files, QDir::Name)) {
            if (!mediaFiles.contains(media.filePath(name)))
                mediaFiles << media.filePath(name);
        }
    }

    int Below(int bound) { return int(random.bounded(bound)); }
    template <typename T, std::size_t N>
    const T& Pick(const T (&list)[N])
    {
        return list[Below(int(N))];
    }

    /// Half the time the middle of some item within `area`, otherwise anywhere in the view. The point stays within
    /// `area`, given in the view's coordinates: a pointer cannot leave the screens, and a press reaches the view only
    /// inside it.
    QPointF SomePlace(BoardCanvas& canvas, const QRect& area)
    {
        // As a query by place does: painting settles them too, and comes when the clock says.
        canvas.SettleDependentBounds();
        QList<QPoint> middles;
        for (const auto& item : canvas.GetCanvasItems(false)) {
            const QPoint middle = canvas.mapFromScene(item.lock()->sceneBoundingRect().center());
            if (area.contains(middle))
                middles << middle;
        }
        QPoint at;
        if (!middles.isEmpty() && Below(2) == 0) {
            at = middles[Below(int(middles.size()))] + QPoint(Below(21) - 10, Below(21) - 10);
        } else {
            const QRect view = canvas.viewport()->rect();
            at = QPoint(Below(qMax(1, view.width())), Below(qMax(1, view.height())));
        }
        at.setX(qBound(area.left(), at.x(), area.right()));
        at.setY(qBound(area.top(), at.y(), area.bottom()));
        return canvas.mapToScene(at);
    }
    /// The screen, in the view's coordinates.
    static QRect ScreenInView(const BoardCanvas& canvas)
    {
        return canvas.screen()->geometry().translated(-canvas.viewport()->mapToGlobal(QPoint(0, 0)));
    }
    /// Where a press may go: the part of the view that is on the screen.
    QPointF SomePlaceInView(BoardCanvas& canvas)
    {
        return SomePlace(canvas, canvas.viewport()->rect() & ScreenInView(canvas));
    }
    /// Where a drag may end: also outside the window, but on its screen.
    QPointF SomePlaceOnScreen(BoardCanvas& canvas) { return SomePlace(canvas, ScreenInView(canvas)); }

    /// One thing a user does: what it is, the window action it triggers if any, and how to do it.
    struct Move {
        QString what;
        QString action;
        std::function<void()> run;
        /// The key it presses, if it is a key.
        QKeySequence key;
    };

    /// Draws the next thing to do. Every draw comes before the move runs, on a program that has settled.
    std::optional<Move> Draw()
    {
        BoardCanvas* canvas = window.GetActiveBoardCanvas();
        if (!canvas)
            return Move{"new board with an item of every kind, as no tab is left", ACTION_NEW_BOARD, [this] {
                            window.NewBoard();
                            FillBoard();
                        }};

        QAction* selectAll = hx::input::InputManager::Get()->GetAction(ACTION_SELECT_ALL);
        QAction* remove = hx::input::InputManager::Get()->GetAction(ACTION_DELETE);
        if ((canvas->viewport()->rect() & ScreenInView(*canvas)).isEmpty())
            return Move{"move the window back onto the screen, as dragging has moved the board out of sight",
                        {},
                        [this] { window.move(window.screen()->geometry().topLeft()); }};
        const qsizetype count = canvas->GetCanvasItems(false).size();
        if (count > kMaxItems && selectAll->isEnabled() && remove->isEnabled())
            return Move{QStringLiteral("select all and delete, as the board holds %1 items").arg(count), ACTION_DELETE,
                        [=] {
                            selectAll->trigger();
                            remove->trigger();
                        }};

        const int kind = Below(100);
        if (kind < 22) {
            QAction* action = actions[Below(int(actions.size()))];
            if (action->objectName() == ACTION_NEW_BOARD && window.GetCanvases().size() >= kMaxTabs)
                return std::nullopt;
            const bool enabled = action->isEnabled();
            return Move{"menu entry " + action->objectName() + (enabled ? "" : " (disabled)"), action->objectName(),
                        [=] {
                            if (enabled)
                                action->trigger();
                        }};
        }
        if (kind < 40) {
            const QPointF at = SomePlaceInView(*canvas);
            const Qt::MouseButton button = Pick(kButtons);
            const bool twice = Below(5) == 0;
            const Qt::KeyboardModifiers modifiers = Below(4) == 0 ? Pick(kModifiers) : Qt::NoModifier;
            return Move{QStringLiteral("%1 button %2 at %3")
                            .arg(twice ? "double-click" : "click")
                            .arg(int(button))
                            .arg(Describe(at)),
                        {},
                        [=] {
                            test::CanvasDriver driver(*canvas);
                            driver.HoldModifiers(modifiers);
                            twice ? driver.DoubleClick(at, button) : driver.Click(at, button);
                            driver.HoldModifiers(Qt::NoModifier);
                        }};
        }
        if (kind < 56) {
            const QPointF from = SomePlaceInView(*canvas);
            const QPointF to = SomePlaceOnScreen(*canvas);
            const Qt::MouseButton button = Pick(kButtons);
            const Qt::KeyboardModifiers modifiers = Below(4) == 0 ? Pick(kModifiers) : Qt::NoModifier;
            return Move{
                QStringLiteral("drag button %1 from %2 to %3").arg(int(button)).arg(Describe(from), Describe(to)),
                {},
                [=] {
                    test::CanvasDriver driver(*canvas);
                    driver.HoldModifiers(modifiers);
                    driver.Drag(from, to, button);
                    driver.HoldModifiers(Qt::NoModifier);
                }};
        }
        if (kind < 62) {
            const QPointF at = SomePlaceInView(*canvas);
            const int notches = Below(7) - 3;
            const Qt::KeyboardModifiers modifiers = Below(2) ? Qt::ControlModifier : Qt::NoModifier;
            return Move{QStringLiteral("wheel %1 notches at %2, modifiers %3")
                            .arg(notches)
                            .arg(Describe(at))
                            .arg(int(modifiers)),
                        {},
                        [=] {
                            test::CanvasDriver driver(*canvas);
                            driver.HoldModifiers(modifiers);
                            driver.Wheel(at, notches * 120);
                            driver.HoldModifiers(Qt::NoModifier);
                        }};
        }
        if (kind < 75) {
            const Qt::Key key = Pick(kKeys);
            const Qt::KeyboardModifiers modifiers = Pick(kModifiers);
            if (avoidedShortcuts.contains(QKeySequence(QKeyCombination(modifiers, key))))
                return std::nullopt;
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : canvas->viewport();
            return Move{QStringLiteral("key %1 with modifiers %2 to %3")
                            .arg(QKeySequence(key).toString())
                            .arg(int(modifiers))
                            .arg(target->metaObject()->className()),
                        {},
                        [=, this] {
                            panelKeys.Before(QKeySequence(QKeyCombination(modifiers, key)));
                            QTest::keyClick(target, key, modifiers);
                        },
                        QKeySequence(QKeyCombination(modifiers, key))};
        }
        if (kind < 82) {
            // Through the window's actions, as Ctrl+Z would: they know when the board may not be undone.
            const bool undo = Below(3) != 0;
            QAction* action = hx::input::InputManager::Get()->GetAction(undo ? ACTION_UNDO : ACTION_REDO);
            const bool enabled = action->isEnabled();
            return Move{QString(undo ? "undo" : "redo") + (enabled ? "" : " (disabled)"), action->objectName(),
                        [this, canvas, undo, action, enabled] {
                            // Not always the board's: a tool at work, such as drawing, keeps a history of its own
                            // while it lasts, and the window's Undo goes through it.
                            QUndoStack* stack = canvas->GetUndoGroup()->activeStack();
                            if (!enabled || !stack)
                                return;
                            const bool could = undo ? stack->canUndo() : stack->canRedo();
                            // Undo first records what is being typed, and then takes it back: the index ends where
                            // it was, though the Undo did what it should. One that did nothing never moves it.
                            int moves = 0;
                            const QMetaObject::Connection watch =
                                QObject::connect(stack, &QUndoStack::indexChanged, [&moves] { ++moves; });
                            // A tool that is still making something between steps (an edge drawn out from an
                            // anchor by a click follows the pointer until the next click) is given up by an Undo
                            // or a Redo, as Escape would, and that is all it does: the step before it stays.
                            const bool making = canvas->GetCurrentStateId() != stateids::IDLE;
                            const test::WarningRecorder warnings("QUndoStack::");
                            action->trigger();
                            QObject::disconnect(watch);
                            const bool gaveUpTool = making && canvas->GetCurrentStateId() == stateids::IDLE;
                            // Qt refuses both in the middle of a macro, and the user's Undo does nothing.
                            if ((could && moves == 0 && !gaveUpTool) || !warnings.Warnings().isEmpty())
                                refused = true;
                        }};
        }
        if (kind < 90) {
            // As an MCP client calls it: a function of the API with arguments of any kind, on some item.
            const QString function = scriptFunctions[Below(int(scriptFunctions.size()))];
            QStringList arguments;
            // Calls without arguments have a test of their own.
            for (int left = Below(3) + 1; left > 0; --left)
                arguments << kScriptArguments[Below(int(std::size(kScriptArguments)))];
            // A method is called on some item of the board, or on the active board.
            QString call = function;
            if (function.startsWith(u"Item:"))
                call = "item" + function.mid(4);
            else if (function.startsWith(u"Board:"))
                call = "board" + function.mid(5);
            call += "(" + arguments.join(", ") + ")";
            const QString source = QString::fromLatin1(kReportedCall).arg(Below(int(count) + 1) + 1).arg(call);
            return Move{"script " + call, {}, [this, source, call] { RunReportedCall(call, source); }};
        }
        if (kind < 95) {
            if (std::optional<Move> move = DrawWindowMove(*canvas))
                return move;
            return std::nullopt;
        }
        if (kind < 97) {
            QAction* readOnly = hx::input::InputManager::Get()->GetAction(ACTION_TOGGLE_READ_ONLY);
            if (!readOnly->isEnabled())
                return std::nullopt;
            return Move{"menu entry " + ACTION_TOGGLE_READ_ONLY, ACTION_TOGGLE_READ_ONLY,
                        [readOnly] { readOnly->trigger(); }};
        }
        const QList<BoardCanvas*> canvases = window.GetCanvases();
        if (Below(3) == 0 && canvases.size() < kMaxTabs)
            return Move{"new tab with an item of every kind", ACTION_NEW_BOARD, [this] {
                            window.NewBoard();
                            FillBoard();
                        }};
        const int index = Below(int(canvases.size()));
        return Move{QStringLiteral("switch to tab %1 of %2").arg(index + 1).arg(canvases.size()),
                    {},
                    [this, canvas = canvases[index]] { window.ActivateCanvas(canvas); }};
    }

    /// The windows that a board opens beside it and that are open now: the annotation editor, the comparison window
    /// and the script console, by class.
    static QList<QWidget*> SideWindows()
    {
        QList<QWidget*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && (qobject_cast<AnnotationEditorWindow*>(widget) ||
                                        qobject_cast<compare::MediaComparisonWindow*>(widget) ||
                                        qobject_cast<tessary::scripting::ScriptConsoleWindow*>(widget)))
                open << widget;
        }
        std::sort(open.begin(), open.end(), [](const QWidget* a, const QWidget* b) {
            return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
        });
        return open;
    }

    /// The pictures, GIFs and videos of the board, by the order in which they joined it.
    static QList<ImageItem*> Pictures(BoardCanvas& canvas)
    {
        QList<ImageItem*> pictures;
        for (ImageItem* picture : canvas.GetCanvasItems<ImageItem>(false)) {
            if (picture->isVisible())
                pictures << picture;
        }
        std::sort(pictures.begin(), pictures.end(), [&](const ImageItem* a, const ImageItem* b) {
            return canvas.GetJoinOrder(a->GetUID()) < canvas.GetJoinOrder(b->GetUID());
        });
        return pictures;
    }

    /// Selects those items alone, as clicks on them would, and triggers the action if it is then enabled. A click
    /// gives the board the keys too, where the entries of its items are enabled.
    static void SelectAndTrigger(BoardCanvas& canvas, const QList<QUuid>& uids, const QString& id)
    {
        canvas.activateWindow();
        canvas.setFocus(Qt::MouseFocusReason);
        canvas.scene()->clearSelection();
        for (const QUuid& uid : uids) {
            if (const auto item = canvas.GetItemByUuid(uid).lock())
                item->setSelected(true);
        }
        test::FlushEvents();
        QAction* action = hx::input::InputManager::Get()->GetAction(id);
        if (action->isEnabled())
            action->trigger();
    }

    /// A move that opens one of the windows beside the board, one inside a window that is open, or a save of a board
    /// that has no file yet under a name.
    std::optional<Move> DrawWindowMove(BoardCanvas& canvas)
    {
        const QList<QWidget*> open = SideWindows();
        if (!open.isEmpty() && Below(3) != 0)
            return DrawMoveInside(open[Below(int(open.size()))]);
        const QList<ImageItem*> pictures = Pictures(canvas);
        switch (Below(4)) {
        case 0: {
            if (pictures.isEmpty())
                return std::nullopt;
            const ImageItem* picture = pictures[Below(int(pictures.size()))];
            return Move{QStringLiteral("select %1 #%2 alone and annotate it")
                            .arg(picture->metaObject()->className())
                            .arg(canvas.GetJoinOrder(picture->GetUID())),
                        ACTION_EDIT_ANNOTATION, [&canvas, uid = picture->GetUID()] {
                            SelectAndTrigger(canvas, {uid}, ACTION_EDIT_ANNOTATION);
                        }};
        }
        case 1: {
            if (pictures.size() < 2)
                return std::nullopt;
            const int first = Below(int(pictures.size()));
            const int second = (first + 1 + Below(int(pictures.size()) - 1)) % int(pictures.size());
            const ImageItem* a = pictures[first];
            const ImageItem* b = pictures[second];
            return Move{QStringLiteral("select %1 #%2 and %3 #%4 alone and compare them")
                            .arg(a->metaObject()->className())
                            .arg(canvas.GetJoinOrder(a->GetUID()))
                            .arg(b->metaObject()->className())
                            .arg(canvas.GetJoinOrder(b->GetUID())),
                        ACTION_COMPARE_MEDIA, [&canvas, uids = QList<QUuid>{a->GetUID(), b->GetUID()}] {
                            SelectAndTrigger(canvas, uids, ACTION_COMPARE_MEDIA);
                        }};
        }
        case 2: {
            QAction* console = hx::input::InputManager::Get()->GetAction(ACTION_SCRIPT_CONSOLE);
            return Move{"menu entry " + ACTION_SCRIPT_CONSOLE, ACTION_SCRIPT_CONSOLE, [console] {
                            if (console->isEnabled())
                                console->trigger();
                        }};
        }
        default: {
            const BoardTab* tab = window.ActiveTab();
            QAction* save = hx::input::InputManager::Get()->GetAction(ACTION_SAVE_FILE);
            if (!tab || !tab->filePath.isEmpty() || tab->readOnly || !save->isEnabled())
                return std::nullopt;
            return Move{"save the board, which has no file yet, under a name", ACTION_SAVE_FILE, [this, save] {
                            answersNextFileDialog = true;
                            save->trigger();
                        }};
        }
        }
    }

    /// A drag with the left button inside a widget, between places the walk draws.
    Move DragInside(const QString& what, QWidget* widget)
    {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            widget = area->viewport();
        const QSize size = widget->size().expandedTo({2, 2});
        const QPoint from(Below(size.width()), Below(size.height()));
        const QPoint to(Below(size.width()), Below(size.height()));
        return Move{QStringLiteral("%1: drag from (%2, %3) to (%4, %5)")
                        .arg(what)
                        .arg(from.x())
                        .arg(from.y())
                        .arg(to.x())
                        .arg(to.y()),
                    {},
                    [widget = QPointer<QWidget>(widget), from, to] {
                        if (!widget)
                            return;
                        QTest::mousePress(widget, Qt::LeftButton, {}, from);
                        QTest::mouseMove(widget, (from + to) / 2);
                        QTest::mouseMove(widget, to);
                        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
                    }};
    }

    /// A move inside one of the windows beside the board: a drag (a stroke of the annotation editor, the wipe of the
    /// comparison window), a line run in the console, one of the window's own entries, a key, or closing it, which
    /// asks about what is unsaved.
    Move DrawMoveInside(QWidget* side)
    {
        const QString name = side->metaObject()->className();
        const QPointer<QWidget> guard(side);
        const int choice = Below(10);
        if (choice == 0)
            return Move{"close the " + name, {}, [guard] {
                            if (guard)
                                guard->close();
                        }};
        if (auto* editor = qobject_cast<AnnotationEditorWindow*>(side); editor && choice < 5 && editor->Painter())
            return DragInside("draw a stroke in the " + name, editor->Painter());
        if (qobject_cast<AnnotationEditorWindow*>(side) && choice < 7) {
            // Its own Undo and Redo, and the steps through the frames of a GIF or a video, among its many entries.
            const char* const entries[] = {"painter.edit.undo", "painter.edit.redo", "painter.playback.next_frame",
                                           "painter.playback.previous_frame"};
            const QString id = QString::fromLatin1(Pick(entries));
            QAction* action = side->findChild<QAction*>(id);
            const bool enabled = action && action->isEnabled();
            return Move{"in the " + name + ", entry " + id + (enabled ? "" : " (disabled)"),
                        {},
                        [action = QPointer(action), enabled] {
                            if (action && enabled)
                                action->trigger();
                        }};
        }
        if (auto* comparison = qobject_cast<compare::MediaComparisonWindow*>(side);
            comparison && choice < 4 && comparison->centralWidget())
            return DragInside("move the wipe of the " + name, comparison->centralWidget());
        if (auto* console = qobject_cast<tessary::scripting::ScriptConsoleWindow*>(side); console && choice < 5) {
            const QString line = QString::fromLatin1(Pick(kConsoleLines));
            const bool newTab = Below(2) == 0;
            return Move{QStringLiteral("in the console, %1type \"%2\" and run it")
                            .arg(newTab ? "in a new tab, " : "", QString(line).replace('\n', "; ")),
                        {},
                        [console = QPointer(console), line, newTab] {
                            if (!console)
                                return;
                            const auto trigger = [&](const char* id) {
                                if (QAction* action = console->findChild<QAction*>(QString::fromLatin1(id));
                                    action && action->isEnabled())
                                    action->trigger();
                            };
                            if (newTab)
                                trigger("script_editor.new");
                            console->Editor()->setPlainText(line);
                            trigger("script_editor.run");
                        }};
        }
        QList<QAction*> own;
        for (QAction* action : side->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty() && !action->menu() &&
                std::none_of(own.begin(), own.end(),
                             [&](const QAction* other) { return other->objectName() == action->objectName(); }))
                own << action;
        }
        std::sort(own.begin(), own.end(),
                  [](const QAction* a, const QAction* b) { return a->objectName() < b->objectName(); });
        if (!own.isEmpty() && Below(3) != 0) {
            QAction* action = own[Below(int(own.size()))];
            const bool enabled = action->isEnabled();
            return Move{"in the " + name + ", entry " + action->objectName() + (enabled ? "" : " (disabled)"),
                        {},
                        [action = QPointer(action), enabled] {
                            if (action && enabled)
                                action->trigger();
                        }};
        }
        const Qt::Key key = Pick(kKeys);
        const Qt::KeyboardModifiers modifiers = Pick(kModifiers);
        return Move{QStringLiteral("in the %1, key %2 with modifiers %3")
                        .arg(name, QKeySequence(key).toString())
                        .arg(int(modifiers)),
                    {},
                    [guard, key, modifiers] {
                        if (!guard)
                            return;
                        QWidget* target = guard->focusWidget() ? guard->focusWidget() : guard.data();
                        QTest::keyClick(target, key, modifiers);
                    }};
    }

    /// What a script's call reported, and the picture before it.
    struct ReportedCall {
        QString call;
        bool failed = false;
        QString answer;
        qsizetype modals = 0;
        test::Picture before;
    };

    /// Runs a call as a remote caller does and keeps what it reported, for `CheckReported` once the step has ended.
    void RunReportedCall(const QString& call, const QString& source)
    {
        ReportedCall report{.call = call, .before = oracle.Last()};
        const qsizetype modals = boxes.Shown().size() + closedModals;
        const auto outcome = scripting.RunSource(
            source, {.showConsoleOnError = false, .caller = tessary::scripting::ScriptCaller::McpClient});
        const QJsonObject answer = outcome.value.toObject();
        report.failed = !outcome.ok || !answer["ok"].toBool();
        report.answer = outcome.ok ? answer["answer"].toString() : outcome.error;
        report.modals = boxes.Shown().size() + closedModals - modals;
        reported = std::move(report);
    }

    /// The record less what the oracle's rows say is no change of the board.
    static QJsonObject Kept(QJsonObject record)
    {
        for (const test::Exception& row : test::Exceptions()) {
            if (row.invariant == test::Invariant::ChangeRecorded) {
                for (const QString& member : row.members)
                    record.remove(member);
            }
        }
        return record;
    }

    /// What is reported is so: a call that failed changed nothing, and no call opened a modal box.
    QStringList CheckReported(const ReportedCall& call) const
    {
        QStringList told;
        const test::BoardPicture* before = call.before.ActiveBoard();
        const test::BoardPicture* after = before ? oracle.Last().Board(call.before.activeTab) : nullptr;
        // By design a run that may change the boards first ends a tool at work (a crop), which puts back what the tool
        // showed; that is the tool's end, not the call's change, whether the call then fails or not.
        const bool toolEnded = before && after && before->state != after->state;
        // A new video takes its file's size when the file first tells it, by design whatever the step; a failed call
        // that ran meanwhile did not change it.
        const auto keptOf = [&](const test::BoardPicture& board) {
            return Kept(test::WithoutSizesTakenBetween(board.record, before->record, after->record));
        };
        const bool changed = before && !toolEnded &&
                             (!after || keptOf(*after) != keptOf(*before) || after->content != before->content ||
                              after->undoCount != before->undoCount);
        if (call.failed && changed) {
            // What changed, so that the step's seed tells which work it was: the call's own or one that ended then.
            const QString what =
                after ? test::Difference(*before, *after).left(2000) : QStringLiteral("its tab closed");
            told << "it failed (" + call.answer.left(200) + ") but changed the board:\n" + what;
        }
        if (call.modals > 0)
            told << "it opened a modal box" + (boxes.Shown().isEmpty()
                                                   ? QString()
                                                   : " (the last message box: \"" + boxes.Last().title + "\")");
        return told;
    }

    /// Answers a file dialog: a third of the time it is cancelled, otherwise it gets a real answer, a file of the
    /// walk's own for an open, a fresh path in the scratch folder for a save and a fresh folder for a folder. Its own
    /// draws, so that a dialog that opens does not move the user's.
    void AnswerFileDialogAtRandom()
    {
        desktop.WhileNextFileDialogOpen([this] { AnswerFileDialogAtRandom(); });
        const hx::platform::FilePrompt& prompt = desktop.Prompts().constLast();
        using Kind = hx::platform::FilePrompt::EKind;
        const bool real = std::exchange(answersNextFileDialog, false) || fileAnswers.bounded(3) != 0;
        QStringList answer;
        if (real) {
            static const QRegularExpression patterns(R"(\*\.(\w+))");
            QStringList suffixes;
            for (const QRegularExpressionMatch& match : patterns.globalMatch(prompt.filter))
                suffixes << match.captured(1).toLower();
            switch (prompt.kind) {
            case Kind::OpenFile:
            case Kind::OpenFiles: {
                QStringList fitting;
                for (const QString& file : mediaFiles + savedFiles) {
                    if ((suffixes.isEmpty() || suffixes.contains(QFileInfo(file).suffix().toLower())) &&
                        QFileInfo::exists(file))
                        fitting << file;
                }
                if (fitting.isEmpty())
                    fitting = mediaFiles;
                if (fitting.isEmpty())
                    break;
                answer << fitting[int(fileAnswers.bounded(int(fitting.size())))];
                if (prompt.kind == Kind::OpenFiles && fileAnswers.bounded(2) == 0)
                    answer << fitting[int(fileAnswers.bounded(int(fitting.size())))];
                answer.removeDuplicates();
                break;
            }
            case Kind::SaveFile: {
                const QString path = test::ScratchPath(
                    QStringLiteral("walk/saved%1.%2").arg(++freshPaths).arg(suffixes.value(0, QStringLiteral("out"))));
                savedFiles << path;
                answer << path;
                break;
            }
            case Kind::Folder: {
                const QString path = test::ScratchPath(QStringLiteral("walk/folder%1").arg(++freshPaths));
                QDir().mkpath(path);
                answer << path;
                break;
            }
            }
        }
        QStringList names;
        for (const QString& path : std::as_const(answer))
            names << QFileInfo(path).fileName();
        std::fprintf(stderr, "random user: answer file dialog \"%s\" with %s\n", qPrintable(prompt.title),
                     answer.isEmpty() ? "Cancel" : qPrintable(names.join(", ")));
        if (!answer.isEmpty())
            desktop.AnswerFileDialog(answer);
    }

    /// Draws one thing, says what, does it and checks it.
    void Step(int step)
    {
        const std::optional<Move> move = Draw();
        if (!move)
            return;
        std::fprintf(stderr, "random user: seed %u step %d: %s\n", seed, step, qPrintable(move->what));
        std::fflush(stderr);
        // One answer always waits, so that each box that opens gets one of its buttons or Escape.
        while (queuedAnswers <= boxes.Shown().size()) {
            boxes.Handle([this](hx::ui::widgets::MessageBoxDialog& box) { AnswerAtRandom(box); });
            ++queuedAnswers;
        }
        refused = false;
        QList<test::Finding> findings = oracle.Check(
            move->what,
            [&] {
                PinPlayingAnimations(step);
                move->run();
                // A window that does not hold the step up is closed at its end, not at some turn of the sweeper, so
                // that what the next step sees does not depend on the time the step took.
                CloseStrayWindows();
                // So is a toast, which would go by itself after a time that the clock measures, and takes the
                // activation as it shows.
                hx::ui::widgets::ToastManager::Instance()->DismissAll();
            },
            move->action);
        QStringList told;
        if (reported) {
            told = CheckReported(*reported);
            reported.reset();
        }
        // A window that closed leaves the activation to the platform, which may give it to no window at all, or
        // give it back some time later; a user would click the board's window.
        if (!QApplication::activeWindow() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            // A window whose flags changed (always on top) may not be given the activation back at all.
            window.activateWindow();
            (void)test::WaitUntil([this] { return window.isActiveWindow(); }, kActivationWaitMs);
        }
        // Where the keys go comes back once the windows have settled.
        test::Settle([] {
            return std::tuple(QApplication::focusWidget(), QApplication::activeWindow(),
                              QApplication::activePopupWidget(), QApplication::activeModalWidget());
        });
        if (!move->key.isEmpty())
            findings << panelKeys.After();
        if (refused)
            findings.prepend({test::Invariant::UndoGivesBack, move->what + " did nothing, as Qt refused it"});
        if (step % kSaveEverySteps == kSaveEverySteps - 1)
            findings << oracle.SaveAndReopen();
        // The bounds of items that follow others are settled at the end of each step, not only when a paint comes,
        // which the clock decides, or when the next draw reads a place: settling them may grow the scene, and with it
        // the range the view may scroll in, which the next move then meets or not.
        if (BoardCanvas* canvas = window.GetActiveBoardCanvas())
            canvas->SettleDependentBounds();
        Report(step, *move, findings, told);
        PrintDigest(step);
    }

    /// A playing animation shows the frame that the clock has got to, and what a step does with it depends on that
    /// frame: a seek to where it is already leaves no step, a pause keeps it. So each step starts with every playing
    /// animation at a frame that the step's number gives, as if the clock had got there.
    void PinPlayingAnimations(int step)
    {
        for (BoardCanvas* board : window.GetCanvases()) {
            for (GifItem* gif : board->GetCanvasItems<GifItem>(false)) {
                if (gif->IsPlaying() && gif->GetNumFrames() > 0)
                    gif->JumpToFrame(step % gif->GetNumFrames());
            }
        }
    }

    /// What the next draw depends on, printed after each step when TESSARY_RANDOM_USER_DIGEST is set, so that two
    /// walks of one seed that part show where first: the windows, where the keys go, the view, the undo index of each
    /// board, the actions that are disabled, what the clipboard holds, and each item of the active board by the order
    /// in which it joined it (a uid differs from walk to walk), with its place and whether it is selected or plays.
    void PrintDigest(int step) const
    {
        if (!printsDigest)
            return;
        QStringList lines;
        const auto line = [&](const char* what, const QString& text) {
            lines << QStringLiteral("random user: after step %1, %2: %3").arg(step).arg(what, text);
        };
        const auto name = [](const QObject* object) {
            return object ? QStringLiteral("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName())
                          : QStringLiteral("none");
        };
        const auto rect = [](const QRectF& rect) {
            return QStringLiteral("(%1, %2, %3x%4)")
                .arg(qRound(rect.x()))
                .arg(qRound(rect.y()))
                .arg(qRound(rect.width()))
                .arg(qRound(rect.height()));
        };
        QStringList windows;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                windows << name(widget) + (widget->isModal() ? " modal" : "");
        }
        windows.sort();
        line("windows", windows.join(", "));
        line("keys", QStringLiteral("focus %1 in %2, active %3, popup %4")
                         .arg(name(QApplication::focusWidget()),
                              name(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr),
                              name(QApplication::activeWindow()), name(QApplication::activePopupWidget())));
        QStringList disabled;
        for (const QAction* action : actions) {
            if (!action->isEnabled()) {
                const QString name = action->objectName();
                disabled << (name.startsWith(u"action_") ? name.mid(int(qstrlen("action_"))) : name);
            }
        }
        line("disabled", disabled.join(' '));
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
            // Only its kinds: what it holds names uids, times and the places of items that play, which differ from
            // walk to walk.
            line("clipboard", data->formats().join(", "));
        }
        const BoardCanvas* canvas = window.GetActiveBoardCanvas();
        if (!canvas) {
            line("view", "no board");
            std::fprintf(stderr, "%s\n", qPrintable(lines.join('\n')));
            return;
        }
        QStringList tabs;
        // A step's name may hold a path of the walk's own (that of a script file run), in a scratch folder that each
        // walk names afresh.
        const QString scratch = QFileInfo(test::ScratchPath(QStringLiteral("walk"))).path();
        for (const BoardCanvas* board : window.GetCanvases()) {
            const QUndoStack* steps = board->GetUndoStack();
            tabs << QStringLiteral("undo %1 of %2 (\"%3\")%4")
                        .arg(steps->index())
                        .arg(steps->count())
                        .arg(steps->undoText().replace(scratch, QStringLiteral("scratch")),
                             board->IsReadOnly() ? " read-only" : "");
        }
        line("tabs", tabs.join(", "));
        const QUndoStack* stack = canvas->GetUndoGroup()->activeStack();
        line("view", QStringLiteral("tab %1 of %2, %3, zoom %4, state %5%6, undo %7 of %8%9")
                         .arg(window.GetCanvases().indexOf(canvas) + 1)
                         .arg(window.GetCanvases().size())
                         .arg(rect(canvas->mapToScene(canvas->viewport()->rect()).boundingRect()))
                         .arg(canvas->transform().m11(), 0, 'f', 4)
                         .arg(canvas->GetCurrentStateId(), canvas->IsReadOnly() ? ", read-only" : "")
                         .arg(stack ? stack->index() : -1)
                         .arg(stack ? stack->count() : -1)
                         .arg(stack && stack != canvas->GetUndoStack() ? " (a tool's)" : ""));
        const QGraphicsItem* focusItem = canvas->scene()->focusItem();
        for (const auto& weak : canvas->GetCanvasItems(false)) {
            const auto item = weak.lock();
            const auto* media = dynamic_cast<const IMediaPlayback*>(item.get());
            line("item",
                 QStringLiteral("#%1 %2 %3%4%5%6%7")
                     .arg(canvas->GetJoinOrder(item->GetUID()))
                     .arg(item->metaObject()->className(), rect(item->sceneBoundingRect()))
                     .arg(item->isSelected() ? " selected" : "", item->isVisible() ? "" : " hidden",
                          item.get() == focusItem ? " focus" : "", media && media->IsPlaying() ? " playing" : ""));
        }
        std::fprintf(stderr, "%s\n", qPrintable(lines.join('\n')));
        std::fflush(stderr);
    }

    /// Fails on each finding; one of a kind met before is only counted, so that a long walk stays readable. The kind
    /// is the invariant, the kind of move, and what differs, less places and numbers.
    void Report(int step, const Move& move, const QList<test::Finding>& findings, const QStringList& told = {})
    {
        static const QRegularExpression details(R"(board [0-9a-f]+ |"[^"]*"|\[\d+\]|: [^\n]*→[^\n]*|-?\d[\d.e+-]*)");
        const QString mover = move.action.isEmpty() ? move.what.section(' ', 0, 1) : move.action;
        for (const test::Finding& finding : findings) {
            const QString kind =
                QStringLiteral("%1 (%2): %3")
                    .arg(test::Name(finding.invariant), mover, QString(finding.what).replace(details, {}));
            if (seen[kind]++ == 0)
                ADD_FAILURE() << "seed " << seed << " step " << step << ":\n"
                              << test::Describe({finding}).toStdString();
        }
        for (const QString& what : told) {
            const QString kind =
                QStringLiteral("what is reported is so (%1): %2").arg(mover, QString(what).replace(details, {}));
            if (seen[kind]++ == 0)
                ADD_FAILURE() << "seed " << seed << " step " << step
                              << ":\nwhat is reported is so: " << move.what.toStdString() << ": " << what.toStdString();
        }
    }

    /// Clicks one of the box's buttons, or closes it as Escape would.
    void AnswerAtRandom(hx::ui::widgets::MessageBoxDialog& box)
    {
        QList<QPushButton*> buttons;
        for (QPushButton* button : box.findChildren<QPushButton*>(QRegularExpression("^messageBoxButton_"))) {
            if (button->isVisible() && button->isEnabled())
                buttons << button;
        }
        const int choice = int(answers.bounded(int(buttons.size()) + 1));
        std::fprintf(stderr, "random user: answer \"%s\" with %s\n", qPrintable(box.windowTitle()),
                     choice < buttons.size() ? qPrintable(buttons[choice]->text()) : "Escape");
        if (choice < buttons.size())
            buttons[choice]->click();
        else
            box.reject();
    }

    /// Every item that the scene shows can be found by its uid.
    void ExpectConsistentRegistry(int step)
    {
        const BoardCanvas* canvas = window.GetActiveBoardCanvas();
        if (!canvas)
            return;
        for (const auto& weak : canvas->GetCanvasItems(false)) {
            const auto item = weak.lock();
            ASSERT_TRUE(item) << "seed " << seed << " step " << step;
            EXPECT_EQ(canvas->GetItemByUuid(item->GetUID()).lock(), item)
                << "seed " << seed << " step " << step << ": " << item->metaObject()->className();
        }
    }

    const quint32 seed;
    const bool printsDigest = !qEnvironmentVariableIsEmpty("TESSARY_RANDOM_USER_DIGEST");
    QRandomGenerator random;
    QTimer sweeper;
    NoToolTips noToolTips;
    QList<QAction*> actions;
    QList<QKeySequence> avoidedShortcuts;
    test::Oracle oracle{window};
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    QStringList scriptFunctions;
    /// How often each kind of finding was met.
    QMap<QString, int> seen;
    /// Apart from the user's draws, so that a box that opens does not move them.
    QRandomGenerator answers{seed ^ 0x5eed};
    qsizetype queuedAnswers = 0;
    /// For the file dialogs, apart from the user's draws too.
    QRandomGenerator fileAnswers{seed ^ 0xf11e};
    /// The files that the walk made its items from, and those that it saved to: what an open is answered with.
    QStringList mediaFiles;
    QStringList savedFiles;
    int freshPaths = 0;
    /// Whether the next file dialog gets a real answer whatever the draw.
    bool answersNextFileDialog = false;
    /// The dialogs other than message boxes that the walk closed.
    qsizetype closedModals = 0;
    std::optional<ReportedCall> reported;
    bool refused = false;
    test::PanelKeyWatch panelKeys{window};
};

TEST_F(RandomUser, WorksTheBoardWithoutFault)
{
    const int steps = FromEnvironment("TESSARY_RANDOM_USER_STEPS", kShortRunSteps);
    std::fprintf(stderr, "random user: seed %u, %d steps\n", seed, steps);
    Settle();
    for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
        Step(step);
        ExpectConsistentRegistry(step);
    }
    sweeper.stop();
    for (auto kind = seen.cbegin(); kind != seen.cend(); ++kind) {
        if (kind.value() > 1)
            std::fprintf(stderr, "random user: met %d times: %s\n", kind.value(),
                         qPrintable(kind.key().simplified().left(200)));
    }
}

// A double-click on a box of a checklist ticks it and takes the tick back, a step for each click. The board is as it
// was, and the oracle told the two steps as steps that changed nothing.
TEST_F(RandomUser, ADoubleClickThatTicksABoxAndTakesTheTickBackIsNoFinding)
{
    Settle();
    BoardCanvas& canvas = ActiveCanvas();
    TodoItem* todo = canvas.GetCanvasItems<TodoItem>(false).value(0);
    ASSERT_TRUE(todo);
    todo->AddRow(-1);
    Settle();
    std::optional<QPointF> box;
    for (qreal y = 0; y < todo->rect().height() && !box; y += 2) {
        for (qreal x = 0; x < todo->rect().width() && !box; x += 2) {
            if (todo->HitTest({x, y}).part == TodoItem::EHitPart::Checkbox)
                box = todo->mapToScene(QPointF(x, y) + QPointF(3, 3));
        }
    }
    ASSERT_TRUE(box);
    const int before = canvas.GetUndoStack()->index();
    test::CanvasDriver mouse(canvas);
    const QList<test::Finding> findings =
        oracle.Check("double-click on a box of a checklist", [&] { mouse.DoubleClick(*box, Qt::LeftButton); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(canvas.GetUndoStack()->index(), before + 2);
    EXPECT_FALSE(todo->IsRowDone(0));
    EXPECT_EQ(oracle.Spared().value("two clicks that take each other back"), 1);
}

// A seek to the start of a playing animation leaves no step when the animation is there already, which the clock
// decides; a walk's step then left one or none as the machine was quick or slow. Each step begins with the animation at
// the frame that the step's number gives.
TEST_F(RandomUser, ASeekToTheStartOfAPlayingAnimationLeavesAStepAsTheStepsNumberSays)
{
    Settle();
    BoardCanvas& canvas = ActiveCanvas();
    GifItem* gif = canvas.GetCanvasItems<GifItem>(false).value(0);
    ASSERT_TRUE(gif);
    canvas.scene()->clearSelection();
    gif->setSelected(true);
    gif->Play();
    ASSERT_TRUE(gif->IsPlaying());
    const int frames = gif->GetNumFrames();
    ASSERT_GT(frames, 1);
    QAction* toStart = hx::input::InputManager::Get()->GetAction(ACTION_GO_TO_START);
    for (const int step : {frames, frames + 1}) {
        const int before = canvas.GetUndoStack()->index();
        const QList<test::Finding> findings = oracle.Check(
            "go to start",
            [&] {
                PinPlayingAnimations(step);
                toStart->trigger();
            },
            ACTION_GO_TO_START);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_EQ(canvas.GetUndoStack()->index() - before, step % frames == 0 ? 0 : 1) << "step " << step;
        EXPECT_TRUE(gif->IsPlaying());
    }
}

} // namespace

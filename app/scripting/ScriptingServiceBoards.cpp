// The boards as scripts see them, the console, and everything else of the service that needs the main window.

#include "app/scripting/ScriptingService.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QUndoStack>
#include <QUuid>

namespace tessary::scripting {

// Looks up boards and their canvases through the main window, and runs the console, toasts,
// scripting menu and window signals for the service. Boards are known by their QUuid, and a null
// id stands for no open board. ConnectWindow ties the service to the window's lifetime: it fills
// windowWidget and has m_self->window cleared when the window goes, which the null checks in the
// other methods rely on. Window signals reach script callbacks through ConnectWindowEvent, which
// joins them to a subscription's Dispatch.
hx::scripting::ScriptEngine* ScriptingService::Engine() const
{
    return m_self->engine.get();
}

// Goes by windowWidget, so the result stays null until ConnectWindow has set it, even if
// m_self->window is already there.
BoardWindow* ScriptingService::Window() const
{
    return m_self->windowWidget ? m_self->window : nullptr;
}

TessaryApplication* ScriptingService::Application() const
{
    return m_self->application;
}

BoardCanvas* ScriptingService::ActiveCanvas() const
{
    // Without a tab the window still has its default canvas, but no board is open on it.
    BoardWindow* window = m_self->window;
    return window && window->ActiveTab() ? window->GetActiveBoardCanvas() : nullptr;
}

// Gives a null id for a null canvas or once the window is gone. Canvases() uses that null id to
// drop canvases without a board.
QUuid ScriptingService::BoardId(BoardCanvas* canvas) const
{
    return canvas && m_self->window ? m_self->window->GetCanvasId(canvas) : QUuid();
}

QUuid ScriptingService::ActiveBoardId() const
{
    return BoardId(ActiveCanvas());
}

BoardCanvas* ScriptingService::FindCanvas(const QUuid& boardId) const
{
    return m_self->window ? m_self->window->GetCanvasById(boardId) : nullptr;
}

QList<BoardCanvas*> ScriptingService::Canvases() const
{
    if (!m_self->window)
        return {};
    // Without a tab the window gives its default canvas, on which no board is open.
    QList<BoardCanvas*> canvases = m_self->window->GetCanvases();
    canvases.removeIf([this](BoardCanvas* canvas) { return BoardId(canvas).isNull(); });
    return canvases;
}

QString ScriptingService::BoardTitle(const QUuid& boardId) const
{
    BoardCanvas* canvas = FindCanvas(boardId);
    // A canvas found here implies a window, since FindCanvas returns null without one.
    return canvas ? m_self->window->GetCanvasTitle(canvas) : QString();
}

QUndoStack* ScriptingService::UndoStackOf(Canvas* canvas)
{
    return canvas ? canvas->GetUndoStack() : nullptr;
}

bool ScriptingService::IsCanvasReadOnly(Canvas* canvas)
{
    return canvas && canvas->IsReadOnly();
}

void ScriptingService::ShowConsole()
{
    // Tested by its window, not by m_self->console: if creation yielded no window, the next call
    // tries again.
    if (!m_self->consoleWindow) {
        const ScriptingHooks& hooks = RegisteredScriptingHooks();
        if (!hooks.createConsole)
            return;
        m_self->console = hooks.createConsole(this, m_self->window);
        m_self->consoleWindow = m_self->console ? m_self->console->Window() : nullptr;
        if (!m_self->consoleWindow)
            return;
        // With no place of its own the console would open in a corner of the screen, away from its board.
        if (const auto* base = qobject_cast<BaseWindow*>(m_self->consoleWindow.data());
            base && !base->HasSavedGeometry())
            hx::ui::PlaceWindowOver(m_self->consoleWindow, m_self->windowWidget);
        // Runs once per created console; a console that already exists goes straight to the front.
        m_self->console->Translate();
    }
    hx::ui::BringWindowToFront(m_self->consoleWindow);
}

bool ScriptingService::CloseConsole()
{
    if (!m_self->consoleWindow)
        return true;
    m_self->consoleWindow->close();
    // A widget can refuse close() in its close event, or be deleted by it, so the pointer is
    // tested again before its visibility.
    return !m_self->consoleWindow || !m_self->consoleWindow->isVisible();
}

bool ScriptingService::AskBeforeClosingConsole()
{
    if (!m_self->console || !m_self->consoleWindow)
        return true;
    return m_self->console->AskBeforeClosing();
}

void ScriptingService::ForgetConsoleAnswers()
{
    if (m_self->console && m_self->consoleWindow)
        m_self->console->ForgetCloseAnswers();
}

void ScriptingService::ShowToast(const QString& title, const QString& message, int durationMs)
{
    if (!m_self->window)
        return;
    hx::ui::NotificationData toast;
    // A fresh id per call keeps two toasts with the same text apart.
    toast.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    toast.title = title;
    toast.message = message;
    toast.durationMs = durationMs;
    toast.addToTray = false;
    hx::ui::widgets::ToastManager::Instance()->Show(m_self->window, toast);
}

void ScriptingService::ConnectWindow()
{
    if (!m_self->window)
        return;
    m_self->windowWidget = m_self->window;
    // The window cuts its own signals on its way out, destroyed() among them; a child of its own still reports it.
    auto* watch = new QObject(m_self->window);
    // Qt deletes child objects from the base class destructor, when BoardWindow's own destructor
    // body has already run. Nothing called from here may use BoardWindow's members, although
    // m_self->window is still set until the last step.
    connect(watch, &QObject::destroyed, this, [this] {
        StopServer();
        StopMcpServer();
        // The dialog's parent may have taken it along already.
        delete m_self->mcpDialogWidget.data();
        m_self->mcpDialog = nullptr;
        m_self->window = nullptr;
    });
}

void ScriptingService::HandMenuToWindow(QMenu* menu)
{
    if (m_self->window)
        m_self->window->SetScriptingMenu(menu);
}

// Returns false for an unknown event name; AddEventSubscription then releases the callback
// reference and returns 0.
bool ConnectWindowEvent(BoardWindow* window, ScriptingService::EventSubscription* subscription)
{
    using BoardSignal = void (BoardWindow::*)(const QUuid&);
    static const QHash<QString, BoardSignal> boardEvents{
        {QStringLiteral("selection.changed"), &BoardWindow::scriptSelectionChanged},
        {QStringLiteral("scene.changed"), &BoardWindow::scriptSceneChanged},
        {QStringLiteral("board.activated"), &BoardWindow::scriptBoardActivated},
        {QStringLiteral("board.opened"), &BoardWindow::scriptBoardOpened},
        {QStringLiteral("board.closed"), &BoardWindow::scriptBoardClosed},
        {QStringLiteral("board.saved"), &BoardWindow::scriptBoardSaved},
        {QStringLiteral("undo.changed"), &BoardWindow::scriptUndoChanged},
    };

    QMetaObject::Connection connection;
    // value() gives a null member pointer for a missing key. So "scene.changed" connects here,
    // "project.changed" falls to the next branch, and any other name leaves the connection
    // invalid.
    if (const BoardSignal signal = boardEvents.value(subscription->eventName)) {
        connection = QObject::connect(window, signal, subscription, [subscription](const QUuid& boardId) {
            // The callback receives one argument, the board id as text without braces;
            // project.changed passes none.
            subscription->Dispatch({boardId.toString(QUuid::WithoutBraces)});
        });
    } else if (subscription->eventName == QLatin1String("project.changed")) {
        connection = QObject::connect(window, &BoardWindow::scriptProjectChanged, subscription,
                                      [subscription] { subscription->Dispatch({}); });
    }
    if (!connection)
        return false;
    // RemoveEventSubscription disconnects through this list, because the subscription itself is
    // deleted later and could otherwise still receive signals until then.
    subscription->connections << connection;
    return true;
}

} // namespace tessary::scripting

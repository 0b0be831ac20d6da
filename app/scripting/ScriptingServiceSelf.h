#pragma once

#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/plugins/ScriptPluginManager.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

class QWidget;

namespace hx::scripting {
class ScriptEngine;
}

namespace tessary::scripting {

class ScriptInputDialog;

/// One script function called on an event of the window, until it is removed.
class ScriptingService::EventSubscription : public QObject
{
public:
    explicit EventSubscription(ScriptingService* owner)
        : QObject(owner)
        , service(owner)
    {
    }

    void Dispatch(const QVariantList& arguments);

    ScriptingService* service = nullptr;
    int id = 0;
    QString eventName;
    /// The plug-in that subscribed; its callback acts as that plug-in.
    QString pluginId;
    /// -1 when it holds no function.
    int callbackRef = -1;
    bool once = false;
    QList<QMetaObject::Connection> connections;
};

/// The fields of ScriptingService, for its own source files only.
struct ScriptingService::Self {
    TessaryApplication* application = nullptr;
    /// Null once the window is destroyed.
    BoardWindow* window = nullptr;
    /// The same window, as the parent of dialogs; set when the service starts.
    QPointer<QWidget> windowWidget;
    std::unique_ptr<hx::scripting::ScriptEngine> engine;
    /// Made in Initialize() after the engine, gone before it.
    std::unique_ptr<ScriptPluginManager> pluginManager;

    // The local servers and their dialog, from the modules that registered them (ScriptingHooks.h)
    std::unique_ptr<AutomationServerHandle> automationServer;
    std::unique_ptr<McpServerHandle> mcpServer;
    QString mcpLastError;
    McpDialogHandle* mcpDialog = nullptr;
    /// Tells whether the dialog still exists: its parent window may have deleted it.
    QPointer<QWidget> mcpDialogWidget;

    ScriptConsoleHandle* console = nullptr;
    QPointer<QWidget> consoleWindow;
    QPointer<ScriptInputDialog> inputDialog;

    QPointer<QMenu> scriptsMenu;
    QList<QPointer<QAction>> utilityActions;

    /// Runs and callbacks in progress, innermost last.
    QList<ScriptRunContext*> runStack;
    /// The outermost run while an outside program's client asked for it, for the servers' threads, which cancel it.
    QMutex remoteRunMutex;
    ScriptCaller remoteCaller = ScriptCaller::Tessary;
    QString remoteRunId;
    /// Runs asked for that have not started yet, oldest first, and whether a cancel named them meanwhile.
    struct ExpectedRun {
        ScriptCaller caller;
        QString runId;
        bool cancelled = false;
    };
    QList<ExpectedRun> expectedRuns;
    QHash<QString, QJsonObject> storageCache;
    /// A script changed a preference that the file does not hold yet.
    bool settingsSavePending = false;

    QStringList recentScripts;
    bool recentLoaded = false;
    /// The holds of ScriptingService::RecentScriptsWriteHold, and whether the list changed under them.
    int recentWriteHolds = 0;
    bool recentChangedWhileHeld = false;
    bool hostReadyDone = false;
    /// Ask the user before trusting a plug-in.
    bool promptTrust = true;

    QHash<int, EventSubscription*> subscriptions;
    /// Callbacks that came while an outside program's run waited, oldest first: inside that run they would log to its
    /// client, take its limits and its permission, and be stopped by its cancel. They are called once no run is left.
    struct HeldCallback {
        int reference = -1;
        QVariantList arguments;
        ScriptCallbackOwner owner;
    };
    QList<HeldCallback> heldCallbacks;
    int nextSubscriptionId = 1;

    /// The undo stacks that are watched for being cleared while a script's step is open on them.
    QSet<QUndoStack*> watchedStacks;
};

/// Around the outermost run of an outside program (ScriptingServiceRemote.cpp): tells the servers' threads which run
/// that is, and closes the dialogs it brought up once it is to stop. An action that the script triggers may ask the
/// user something (save the board first?), and that dialog's own event loop would hold the run, and the program,
/// until a person answered.
class ScriptingService::RemoteRunScope
{
public:
    /// Before the run is pushed.
    RemoteRunScope(ScriptingService& service, const ScriptRunOptions& options);
    ~RemoteRunScope();
    RemoteRunScope(const RemoteRunScope&) = delete;
    RemoteRunScope& operator=(const RemoteRunScope&) = delete;

    /// Whether it is around a run of an outside program, which then keeps the interrupt request it starts with.
    bool Active() const { return m_active; }

private:
    void CloseWhatTheRunOpened();

    ScriptingService::Self& m_self;
    const bool m_active;
    /// What was in front before the run, and is not the run's to close.
    QPointer<QWidget> m_before;
    QTimer m_check;
};

/// Feeds the subscription from the window's signal for its event; false for a name that is no event
/// (ScriptingServiceBoards.cpp).
bool ConnectWindowEvent(BoardWindow* window, ScriptingService::EventSubscription* subscription);

} // namespace tessary::scripting

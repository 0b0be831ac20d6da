#pragma once

#include "app/scripting/ScriptCaller.h"
#include "app/shell/subsystems/AppSubsystem.h"
#include "framework/scripting/ScriptLog.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <memory>

class BoardCanvas;
class BoardWindow;
class Canvas;
class QAction;
class QEvent;
class QMenu;
class QUndoStack;
class TessaryApplication;

namespace hx::scripting {
class ScriptEngine;
}

namespace tessary::mcp {
struct VisionConfig;
}

namespace tessary::scripting {

class ScriptFutureState;
class ScriptPluginManager;
class ScriptingService;
struct ScriptInputForm;

/// The most table entries in all of a value that a server sends its client: the snapshot of a board of many thousand
/// items fits, and a runaway table still stops.
inline constexpr int kMaxSentResultItems = 1'000'000;

/// What a caller asks of one run.
struct ScriptRunOptions {
    /// Empty: a fresh uid without braces.
    QString runId;
    /// The chunk name and the argument of the undo step "Script: %1"; empty: "script".
    QString name;
    /// The plug-in the run acts for; empty for the console, script files and the servers.
    QString pluginId;
    /// The run's environment and callbacks end with it: deferred calls, delays and future callbacks are refused.
    bool ephemeral = true;
    /// Whether the run may change boards.
    bool allowSceneWrite = true;
    /// Negative: `DefaultTimeoutMs()`; 0: no limit. A run of an outside caller gets `MaxTimeoutMs()` in place of no
    /// limit or a longer one.
    int timeoutMs = -1;
    /// Registry reference of the environment table to run in; -1: a fresh one, released after the run.
    int environmentRef = -1;
    /// A failed run opens the console with its outcome.
    bool showConsoleOnError = true;
    /// The most entries of the returned value that become JSON, nested ones included, as the engine bounds them by
    /// default; 0 or less for no limit.
    int maxResultItems = 10000;
    /// Whose script it is. An outside caller cannot tell the "<truncated>" of a value that a limit cut from what the
    /// script returned: for it, a cut value fails the run.
    ScriptCaller caller = ScriptCaller::Tessary;
};

/// What a run gave. Runs never throw: every failure ends here.
struct ScriptRunOutcome {
    bool ok = false;
    /// Also when it was made up.
    QString runId;
    /// Null for no value, the value for one, an array for several.
    QJsonValue value;
    /// The outermost run collects the lines of the runs nested in it; theirs stay empty.
    QList<hx::scripting::ScriptLogEntry> logs;
    /// The first line of the error text.
    QString error;
    /// The whole error text.
    QString traceback;
    QString chunk;
    /// -1 when the error names no line.
    int line = -1;
    qint64 durationMs = 0;
    /// The script ended well, but its value was too large to pass on and is left out; `error` says why. Not `ok`,
    /// yet what the run changed stays, and running it again would change it twice.
    bool valueLeftOut = false;
    /// Not `ok`, but the run had changed a board before it stopped, by an error or a limit: those changes stay, as its
    /// undo step, and running it again would make them twice. `traceback` ends with a line that says so.
    bool changesKept = false;
    /// A registry reference to the first returned value, owned by a caller that asked for it; otherwise -1.
    int resultRef = -1;
};

/// A run in progress, or a Luau callback in progress (`callback`). The service keeps one for each, innermost last;
/// `ScriptingService::CurrentRun()` gives the innermost. The scripting API reads who is calling (`pluginId`), what it
/// may do (`ephemeral`, `allowSceneWrite`) and its undo group from it.
struct ScriptRunContext {
    ScriptingService* service = nullptr;
    /// A callback carries the id of the run it is nested in, or none.
    QString runId;
    /// A callback carries its owner's: the plug-in that registered it, whatever run it is nested in.
    QString pluginId;
    QString name;
    bool ephemeral = true;
    /// A callback may write only when the run around it may and its owner holds the write permission.
    bool allowSceneWrite = true;
    ScriptCaller caller = ScriptCaller::Tessary;
    int environmentRef = -1;
    /// The event loop level it started at, set by `PushRun`: a run that starts deeper came from an event that the
    /// loop of a waiting script delivered, not from that script.
    int loopLevel = 0;
    /// `tessary.undo.begin` calls not yet committed.
    int undoGroupDepth = 0;
    /// `tessary.undo.begin` opened a macro that is still open, on `undoGroupStack`.
    bool undoGroupOpen = false;
    /// The text of the group that `tessary.undo.begin` asked for; it opens at the first change.
    QString undoGroupName;

    /// An event, deferred or future callback rather than a run: it opens no undo step of its own, so outside a run
    /// each change it makes is one step, and inside one the changes join the run's step.
    bool callback = false;
    /// Where the open undo group is; null once that board is gone.
    QPointer<QUndoStack> undoGroupStack;
    /// The stacks on which this run's step "Script: %1" is open, in the order opened (kept by the service).
    QList<QPointer<QUndoStack>> macroStacks;
    /// A step of this run was closed holding changes: the run changed a board (kept by the service).
    bool keptChanges = false;
};

/// Who a Luau callback belongs to. Taken when the callback is registered and handed back when it is called, so that
/// the callback acts as its owner and not as whatever run it happens to be nested in.
struct ScriptCallbackOwner {
    /// Empty: no plug-in.
    QString pluginId;
};

/// The application subsystem through which every piece of Luau runs: the console's code, script files, plug-ins and
/// their actions, and the local servers' requests. It owns the one engine, keeps the runs in progress and their undo
/// steps, the scripts' event subscriptions, settings and storage access, the Scripts menu and the local servers.
/// GUI thread only, but for `InvokeLuaFunction`.
///
/// Each group of members below is implemented in the file named in its heading; the fields are in
/// ScriptingServiceSelf.h.
class ScriptingService : public AppSubsystem
{
    Q_OBJECT

public:
    class EventSubscription;

    // Lifecycle (ScriptingService.cpp)

    /// Creates nothing: `Initialize` does.
    ScriptingService(TessaryApplication* application, BoardWindow* window, QObject* parent = nullptr);
    ~ScriptingService() override;

    /// The service the application registered; null before it is and after it is gone.
    static ScriptingService* Registered();

    /// On the application object: re-translates on every language change.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString GetSubsystemName() const override;
    void Initialize() override;
    void Deinitialize() override;

    // Runs (ScriptingServiceRuns.cpp). Each returns when the script has ended.

    /// For the console and the servers.
    ScriptRunOutcome RunSource(const QString& source, const ScriptRunOptions& options);
    /// A path relative to the scripts folder is taken there. The file becomes the most recent script.
    ScriptRunOutcome RunFile(const QString& path, const ScriptRunOptions& options);
    /// A plug-in's main file, run in the plug-in's environment; what it returns is kept there as "__plugin_module".
    ScriptRunOutcome RunPluginModule(const QString& pluginId, const QString& mainPath, int environmentRef,
                                     const ScriptRunOptions& options);
    /// Calls `actions[actionId]` of a loaded plug-in's module.
    ScriptRunOutcome RunPluginAction(const QString& pluginId, const QString& actionId);

    void PushRun(ScriptRunContext* context);
    void PopRun(ScriptRunContext* context);
    /// The innermost run or callback in progress; null when none is.
    ScriptRunContext* CurrentRun() const;

    /// The scripts folder of the application data location first, then the "search_paths" preference.
    QStringList ScriptSearchPaths() const;
    /// A relative path is taken in the scripts folder.
    QString ResolveScriptPath(const QString& path) const;
    int DefaultTimeoutMs() const;
    /// The longest time limit the preferences allow, which a run of an outside caller never passes.
    static int MaxTimeoutMs();

    // Runs of outside programs (ScriptingServiceRemote.cpp)

    /// Stops the outermost run in progress at its next check when a client of `caller` started it and, unless `runId`
    /// is empty, it has that id; false, stopping nothing, otherwise. So a server's cancel never stops the user's own
    /// script. Any thread: the servers answer a cancel while the run holds this one.
    bool InterruptRemoteRun(ScriptCaller caller, const QString& runId = {});
    /// Notes that a client of `caller` asked for the run `runId`, which may wait behind another script: a cancel that
    /// names it before it starts stops it as it starts. Any thread.
    void ExpectRemoteRun(ScriptCaller caller, const QString& runId);
    /// Whether a run that an outside program asked for is in progress, also while it waits.
    bool RemoteRunInProgress() const;

    // Undo steps of scripts (ScriptingServiceUndo.cpp)

    /// Call after the write check passed and before changing `canvas`: opens the step "Script: %1" of each run in
    /// progress that may write on the canvas's stack, once per stack. So a run that changes nothing leaves the
    /// stack, its redo and its clean state alone.
    void PrepareSceneChange(Canvas* canvas);
    /// Whether a run or callback in progress composes a step on `stack` that an undo or a redo there would break into:
    /// its step "Script: %1" holds a change there, or its `tessary.undo.begin` group is open there or, with no change
    /// yet, not open on any board, as it would open on the board changed next.
    bool ComposesUndoStepOn(const QUndoStack& stack) const;
    /// `tessary.undo.begin`: nested begins count, but make one group. Like the run's step, the group opens at the
    /// first change, on the stack of the board changed, so a group that changes nothing leaves no step. Without a run
    /// or callback in progress nothing opens, since nothing would close it.
    void BeginUndoGroup(const QString& name);
    /// `tessary.undo.commit`: the last commit closes the group, on the stack that opened it.
    void CommitUndoGroup();
    /// `tessary.undo.cancel`: closes the group on the stack that opened it, then asks that stack to undo one step,
    /// which it refuses while a run's step is open on it. A group that changed nothing undoes nothing.
    void CancelUndoGroup();
    /// Before a wait in which the user may work on, as a run's wait for a future: closes the steps that the runs in
    /// progress hold open, so that the user's edits meanwhile are steps of their own and their Undo is not refused.
    /// Begun groups stay begun; the changes after the wait open a step of the run, and of its group, again.
    void CloseUndoStepsForAWait();

    // Boards (ScriptingServiceBoards.cpp)

    hx::scripting::ScriptEngine* Engine() const;
    /// Null once the window is gone.
    BoardWindow* Window() const;
    TessaryApplication* Application() const;
    /// The canvas of the active board; null without a window or an open board.
    BoardCanvas* ActiveCanvas() const;
    /// The null id for a canvas no open board has.
    QUuid BoardId(BoardCanvas* canvas) const;
    QUuid ActiveBoardId() const;
    BoardCanvas* FindCanvas(const QUuid& boardId) const;
    /// In tab order.
    QList<BoardCanvas*> Canvases() const;
    /// Empty when no open board has the id.
    QString BoardTitle(const QUuid& boardId) const;
    /// Makes the console on first use, then shows and raises it. Nothing without a console module.
    void ShowConsole();
    /// True when no console is open any more: there is none, or it closed. The window asks it when it closes.
    bool CloseConsole();
    /// Asks the console's questions of a close without closing it or throwing anything away, so that a close that
    /// asks more can still be cancelled; true when there is no console open or it may close. `CloseConsole` then
    /// keeps to the answers, and `ForgetConsoleAnswers` drops them.
    bool AskBeforeClosingConsole();
    void ForgetConsoleAnswers();

    // Events and callbacks (ScriptingServiceEvents.cpp)

    /// Takes over `callbackRef`: the subscription holds it, or it is released at once when refused (0: an unknown
    /// event name, or no window). The subscription belongs to the plug-in of the current run or callback.
    int AddEventSubscription(const QString& eventName, int callbackRef, bool once);
    bool RemoveEventSubscription(int id);
    /// As `RemoveEventSubscription`, but only a subscription that the plug-in made: false for another's, or for an
    /// empty id.
    bool RemoveOwnEventSubscription(int id, const QString& pluginId);
    /// An empty id removes every subscription.
    void ClearEventSubscriptions(const QString& pluginId);
    /// The owner to keep with a callback that is registered now.
    ScriptCallbackOwner CurrentCallbackOwner() const;
    /// Calls the function once and releases `reference`, acting as `owner`. Outside a run it has the limits of a
    /// run with the default time-out; inside one, that run's. Errors go to the script log as
    /// "Script callback error: %1", never to the caller. From another thread the call is posted to this one.
    void InvokeLuaFunction(int reference, const QVariantList& arguments, const ScriptCallbackOwner& owner);
    /// A pending future bound to this service. (This and the next live beside ScriptFutureState, in api/.)
    QSharedPointer<ScriptFutureState> CreateFuture();
    /// Pushes the future's Luau object; nothing without engine.
    void PushFuture(const QSharedPointer<ScriptFutureState>& future);

    // Settings and plug-in storage (ScriptingServiceSettings.cpp)

    /// Invalid for a secret, a missing setting or without preferences.
    QVariant GetSettingValue(const QString& category, const QString& key) const;
    /// Stores the value and writes the preferences. A file that cannot be written gives false and the reason; the value
    /// then applies until the program ends.
    bool SetSettingValue(const QString& category, const QString& key, const QVariant& value, QString* error = nullptr);
    /// Writes the preferences once the event loop runs again, so that a script that changes many writes the file once.
    void SaveSettingsSoon();
    /// Empty without plug-in manager.
    QString PluginDataDirectory(const QString& pluginId) const;
    /// The plug-in's object, read once per session and then kept.
    QJsonObject StorageLoad(const QString& pluginId);
    /// Writes the object whole to "storage.json" and keeps it. False with the reason when the file could not be
    /// written; what was kept before stays.
    bool StorageSave(const QString& pluginId, const QJsonObject& object, QString* error = nullptr);

    // Plug-in trust (ScriptingServiceTrust.cpp): the content hash the user agreed to, by plug-in id, in the native
    // settings store.

    bool IsPluginTrusted(const QString& pluginId, const QString& hash) const;
    /// Asks the user over the window, Cancel being the default; false without a window, and when trust is not to be
    /// asked for.
    bool PromptPluginTrust(const QString& pluginId, const QString& name, const QStringList& permissions);
    void SetPluginTrusted(const QString& pluginId, const QString& hash);
    /// Null before `Initialize` and after `Deinitialize`.
    ScriptPluginManager* PluginManager() const;

    // Input forms (ScriptingServiceInput.cpp)

    /// Shows the form modally, with the run's time limit lifted meanwhile, unless an outside program asked for the run:
    /// its limit holds, and the form closes as Cancel would when the run is to stop. `ok` is set only when the user
    /// chose OK.
    QVariantMap PromptInputForm(const ScriptInputForm& form, bool* ok = nullptr);

    // The Scripts menu (ScriptingServiceMenu.cpp)

    /// Once, and only with a window.
    void CreateScriptsMenu();
    QMenu* ScriptsMenu() const;
    void UpdateUtilityActionTexts();
    /// The window calls it whenever it re-translates itself.
    void Translate();
    void ReloadPlugins();
    void RebuildScriptsMenu();
    void RefreshScriptMenu();
    void RefreshScriptShortcuts();
    bool IsScriptAction(const QString& actionName) const;
    QList<QAction*> ScriptActions() const;
    /// Turns console code into a plug-in with one action.
    bool RegisterScriptAction(const QString& actionName, const QString& source, const QString& folder,
                              QString* error = nullptr);
    void EnsureScriptsDirectory();
    void ShowMcpIntegration();
    QString GenerateStubs() const;
    /// Asks for the folder when `folder` is empty.
    void ExportStubs(const QString& folder);

    // Recent scripts (ScriptingServiceRecent.cpp), shared with the console: at most ten, newest first.

    void LoadRecentScripts();
    void SaveRecentScripts();
    void AddRecentScript(const QString& path);
    /// Also takes the path as stored, for a file that is gone.
    void RemoveRecentScript(const QString& path);
    void ClearRecentScripts();
    /// Empty for a blank path.
    static QString NormalizeScriptPath(const QString& path);
    QStringList RecentScripts() const;
    /// While one lives, the list changes in memory and is written once, as the last one ends: a close that saves
    /// several scripts writes it once.
    class RecentScriptsWriteHold
    {
    public:
        explicit RecentScriptsWriteHold(ScriptingService* service);
        ~RecentScriptsWriteHold();
        Q_DISABLE_COPY_MOVE(RecentScriptsWriteHold)

    private:
        QPointer<ScriptingService> m_service;
    };

    // The local servers (ScriptingServiceServers.cpp)

    bool IsServerEnabled() const;
    bool IsMcpEnabled() const;
    void StartServer();
    void StopServer();
    void StartMcpServer();
    void StopMcpServer();
    bool IsMcpServerRunning() const;
    /// 0 without MCP server.
    quint16 McpPort() const;
    /// Empty unless the server listens.
    QString McpUrl() const;
    QString McpLastError() const;
    /// The local vision server's settings, trimmed; empty without preferences. The MCP backend lets environment
    /// variables override them.
    tessary::mcp::VisionConfig McpVisionConfig() const;

signals:
    void scriptLog(const QString& run_id, int level, const QString& message, const QString& chunk, int line);
    void scriptFinished(const QString& run_id, bool success);
    void automationServerStateChanged(bool running, quint16 port);
    void mcpServerStateChanged(bool running, quint16 port);
    void recentScriptsChanged();
    /// The last run or callback in progress has ended; emitted while its frames are still on the stack.
    void runsEnded();

public slots:
    /// Once, on the event loop's first turn after `Initialize`: the scripts folder, the menu, the plug-ins and the
    /// servers, unless scripting is switched off.
    void OnHostReady();
    /// Follows the scripting preferences while the application runs.
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& value);

private:
    // ScriptingServiceSettings.cpp
    /// Writes the preferences if a script changed one since they were last written.
    void SavePendingSettings();

    // ScriptingServiceRuns.cpp
    ScriptRunOutcome RunSourceInternal(const QString& source, const ScriptRunOptions& options, int* resultRef);

    // ScriptingServiceRemote.cpp
    class RemoteRunScope;
    /// Why a run of Tessary's own may not start now (an outside program's run waits, and the user's run would land
    /// inside it); empty when it may.
    QString LocalRunRefusal(const ScriptRunOptions& options) const;
    /// Whether what runs now comes from the event loop of a dialog or a wait of an outside program's run, rather than
    /// from that run itself.
    bool InsideWaitingRemoteRun() const;

    // ScriptingServiceUndo.cpp
    /// Closes what the run or callback left open: its undo group, then its steps.
    void CloseUndoSteps(ScriptRunContext& context);

    // ScriptingServiceBoards.cpp
    /// The stack of a canvas; null for null.
    static QUndoStack* UndoStackOf(Canvas* canvas);
    static bool IsCanvasReadOnly(Canvas* canvas);
    /// Whether the plug-in holds the permission to change boards.
    bool PluginMayWrite(const QString& pluginId) const;
    void ShowToast(const QString& title, const QString& message, int durationMs);
    void ConnectWindow();
    /// Puts the Scripts menu into the window's menu bar.
    void HandMenuToWindow(QMenu* menu);

    // ScriptingServiceEvents.cpp
    void InvokeOnThisThread(int reference, const QVariantList& arguments, const ScriptCallbackOwner& owner);
    /// Calls the callbacks held back while an outside program's run waited, now that no run is in progress.
    void CallHeldCallbacks();
    /// Lets the held callbacks go uncalled.
    void ReleaseHeldCallbacks();

    // ScriptingServiceMenu.cpp
    void AddUtilityActions(QMenu* menu);
    void OnRunScriptFile();
    void OnOpenScriptsFolder();
    void OnExportStubs();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace tessary::scripting

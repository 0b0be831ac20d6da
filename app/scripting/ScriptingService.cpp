// Construction, start-up and teardown of the scripting service.

#include "app/scripting/ScriptingService.h"

#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/api/ScriptApi.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/UserPreferences.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tessary::scripting {

ScriptingService::ScriptingService(TessaryApplication* application, BoardWindow* window, QObject* parent)
    : AppSubsystem(parent)
    , m_self(std::make_unique<Self>())
{
    m_self->application = application;
    m_self->window = window;
}

ScriptingService::~ScriptingService()
{
    // Inside a destructor this call reaches this class's own version, while m_self still exists.
    Deinitialize();
}

ScriptingService* ScriptingService::Registered()
{
    const SubsystemRegistry* registry = Project::GetSubsystemRegistry();
    return registry ? registry->GetAppSubsystem<ScriptingService>() : nullptr;
}

QString ScriptingService::GetSubsystemName() const
{
    return QStringLiteral("ScriptingService");
}

void ScriptingService::Initialize()
{
    // The engine marks a service already set up, so a second call connects and installs nothing
    // twice.
    if (m_self->engine)
        return;

    LoadRecentScripts();
    m_self->engine = std::make_unique<hx::scripting::ScriptEngine>();
    m_self->engine->SetLogSink([this](const hx::scripting::ScriptLogEntry& entry) {
        // A line logged while nothing runs carries an empty run id.
        const ScriptRunContext* run = CurrentRun();
        emit scriptLog(run ? run->runId : QString(), int(entry.level), entry.message, entry.chunk, entry.line);
    });
    // The API goes into the Lua state before the environment is sealed, and both happen before
    // plug-ins load in OnHostReady.
    RegisterScriptApi(this, m_self->engine->state());
    m_self->engine->SealEnvironment();

    m_self->pluginManager = std::make_unique<ScriptPluginManager>(this);
    const ScriptingHooks& hooks = RegisteredScriptingHooks();
    if (hooks.createAutomationServer)
        m_self->automationServer = hooks.createAutomationServer(this);
    if (hooks.createMcpServer)
        m_self->mcpServer = hooks.createMcpServer(this);

    if (hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get())
        connect(preferences, &hx::ui::UserPreferences::settingChanged, this, &ScriptingService::OnSettingChanged);
    // A filter on the application object sees the events of its other objects too, hence the check
    // of `watched` in eventFilter.
    QCoreApplication::instance()->installEventFilter(this);
    ConnectWindow();

    AppSubsystem::Initialize();
    QTimer::singleShot(0, this, &ScriptingService::OnHostReady);
}

void ScriptingService::OnHostReady()
{
    if (m_self->hostReadyDone)
        return;
    // Set before the preference is read, so with scripting switched off a later call still does
    // nothing.
    m_self->hostReadyDone = true;

    const QVariant enabled = hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::ENABLED);
    // A missing preference counts as enabled; only a stored value that converts to false stops
    // here.
    if (enabled.isValid() && !enabled.toBool())
        return;

    EnsureScriptsDirectory();
    CreateScriptsMenu();
    ReloadPlugins();
    if (IsServerEnabled())
        StartServer();
    if (IsMcpEnabled())
        StartMcpServer();
}

void ScriptingService::Deinitialize()
{
    // Covers the destructor of a service that was never initialized.
    if (!IsInitialized())
        return;

    QCoreApplication::instance()->removeEventFilter(this);
    SavePendingSettings();
    StopServer();
    StopMcpServer();
    // The empty id drops the subscriptions of every owner. Their callbacks are references into the
    // engine's registry, so they go while the engine still exists.
    ClearEventSubscriptions({});
    ReleaseHeldCallbacks();
    for (const QPointer<QAction>& action : std::as_const(m_self->utilityActions)) {
        // An action may already have been deleted, and the input manager may be gone at shutdown.
        if (action && hx::input::InputManager::Get())
            hx::input::InputManager::Get()->UnregisterAction(action);
    }
    m_self->utilityActions.clear();
    if (m_self->pluginManager) {
        m_self->pluginManager->UnloadAll();
        m_self->pluginManager.reset();
    }
    // If the window is already gone this deletes null, which does nothing; the plain handle
    // pointer must be cleared either way.
    delete m_self->consoleWindow.data();
    m_self->console = nullptr;
    delete m_self->mcpDialogWidget.data();
    m_self->mcpDialog = nullptr;
    m_self->mcpServer.reset();
    m_self->automationServer.reset();
    // Last of the parts, since plug-ins, console and servers work through the engine.
    m_self->engine.reset();

    AppSubsystem::Deinitialize();
}

bool ScriptingService::eventFilter(QObject* watched, QEvent* event)
{
    // Every widget gets its own language change after the application object; one pass over the texts suffices.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        UpdateUtilityActionTexts();
        if (m_self->pluginManager)
            m_self->pluginManager->Retranslate();
        // The dialog can go with its parent while the plain handle stays set, so the widget is
        // tested as well.
        if (m_self->mcpDialog && m_self->mcpDialogWidget)
            m_self->mcpDialog->Translate();
    }
    return AppSubsystem::eventFilter(watched, event);
}

ScriptingHooks& RegisteredScriptingHooks()
{
    // Built on the first call, so registration does not depend on the initialization order of
    // other statics.
    static ScriptingHooks hooks;
    return hooks;
}

} // namespace tessary::scripting

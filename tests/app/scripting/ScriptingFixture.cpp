#include "tests/app/scripting/ScriptingFixture.h"

#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/structure/PortalItem.h"
#include "app/scripting/input/ScriptInputForm.h"
#include "framework/scripting/ScriptEngine.h"

#include <QThread>
#include <QTimer>

#include <lua.h>
#include <lualib.h>

namespace test {
namespace {

using tessary::scripting::ScriptCallbackOwner;
using tessary::scripting::ScriptInputField;
using tessary::scripting::ScriptInputForm;
using tessary::scripting::ScriptRunOptions;

ScriptingFixture& Fixture(lua_State* state)
{
    return *static_cast<ScriptingFixture*>(lua_touserdata(state, lua_upvalueindex(1)));
}

QString Text(lua_State* state, int index)
{
    return QString::fromUtf8(luaL_checkstring(state, index));
}

} // namespace

ScriptingFixture::ScriptingFixture()
    : service(nullptr, &window)
{
    QObject::connect(&service, &tessary::scripting::ScriptingService::scriptLog, &service,
                     [this](const QString& runId, int, const QString& message) { m_log << runId + u'|' + message; });
    service.Initialize();
    // The menu, the scripts folder and the servers come on the event loop's next turn.
    FlushEvents();
}

ScriptingFixture::~ScriptingFixture()
{
    service.Deinitialize();
    EXPECT_EQ(m_undoWarnings.Warnings(), QStringList());
}

QStringList ScriptingFixture::LogMessages() const
{
    QStringList messages;
    for (const QString& line : m_log)
        messages << line.section(u'|', 1);
    return messages;
}

tessary::scripting::ScriptRunOutcome ScriptingFixture::Run(const QString& source, ScriptRunOptions options)
{
    const int environment = MakeHostEnvironment();
    options.environmentRef = environment;
    const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(source, options);
    service.Engine()->ReleaseEnvironment(environment);
    return outcome;
}

tessary::scripting::ScriptRunOutcome ScriptingFixture::RunAsPlugin(const QString& pluginId, const QString& source)
{
    ScriptRunOptions options;
    options.pluginId = pluginId;
    options.ephemeral = false;
    options.showConsoleOnError = false;
    return Run(source, options);
}

int ScriptingFixture::MakeHostEnvironment()
{
    hx::scripting::ScriptEngine* engine = service.Engine();
    const int environment = engine->CreateEnvironment();
    InstallHostFunctions(engine->state(), environment);
    return environment;
}

void ScriptingFixture::InstallHostFunctions(lua_State* state, int environment)
{
    const struct {
        const char* name;
        lua_CFunction function;
    } functions[] = {
        {"add_item",
         [](lua_State* L) {
             ScriptingFixture& self = Fixture(L);
             BoardCanvas* canvas = self.service.ActiveCanvas();
             if (!canvas)
                 luaL_error(L, "No active board");
             self.service.PrepareSceneChange(canvas);
             const QUuid uid = QUuid::createUuid();
             const QPointF position(luaL_optnumber(L, 1, 0), luaL_optnumber(L, 2, 0));
             canvas->PushCommand(new AddItemToCanvasCommand(
                 canvas, uid, PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, position), false));
             // As a call that takes longer than the run may: the limit's stop comes at the script's next instruction.
             if (lua_toboolean(L, 3)) {
                 hx::scripting::ScriptEngine* engine = self.service.Engine();
                 while (!engine->StopDue())
                     QThread::yieldCurrentThread();
                 engine->ArmIfStopDue();
             }
             lua_pushstring(L, uid.toString(QUuid::WithoutBraces).toUtf8().constData());
             return 1;
         }},
        {"may_write",
         [](lua_State* L) {
             const tessary::scripting::ScriptRunContext* run = Fixture(L).service.CurrentRun();
             lua_pushboolean(L, !run || run->allowSceneWrite);
             return 1;
         }},
        {"plugin",
         [](lua_State* L) {
             const tessary::scripting::ScriptRunContext* run = Fixture(L).service.CurrentRun();
             lua_pushstring(L, run ? run->pluginId.toUtf8().constData() : "");
             return 1;
         }},
        {"begin",
         [](lua_State* L) {
             Fixture(L).service.BeginUndoGroup(QString::fromUtf8(luaL_optstring(L, 1, "Script")));
             return 0;
         }},
        {"commit",
         [](lua_State* L) {
             Fixture(L).service.CommitUndoGroup();
             return 0;
         }},
        {"cancel",
         [](lua_State* L) {
             Fixture(L).service.CancelUndoGroup();
             return 0;
         }},
        {"ask",
         [](lua_State* L) {
             ScriptInputField name;
             name.key = "name";
             name.defaultValue = QString("x");
             ScriptInputForm form;
             form.fields = {name};
             bool ok = false;
             const QVariantMap values = Fixture(L).service.PromptInputForm(form, &ok);
             if (ok)
                 lua_pushstring(L, values.value("name").toString().toUtf8().constData());
             else
                 lua_pushnil(L);
             return 1;
         }},
        {"subscribe",
         [](lua_State* L) {
             const QString event = Text(L, 1);
             luaL_checktype(L, 2, LUA_TFUNCTION);
             const int reference = lua_ref(L, 2);
             lua_pushinteger(L, Fixture(L).service.AddEventSubscription(event, reference, lua_toboolean(L, 3)));
             return 1;
         }},
        {"defer",
         [](lua_State* L) {
             luaL_checktype(L, 1, LUA_TFUNCTION);
             tessary::scripting::ScriptingService* service = &Fixture(L).service;
             const int reference = lua_ref(L, 1);
             const ScriptCallbackOwner owner = service->CurrentCallbackOwner();
             QTimer::singleShot(0, service,
                                [service, reference, owner] { service->InvokeLuaFunction(reference, {}, owner); });
             return 0;
         }},
        {"nested",
         [](lua_State* L) {
             ScriptRunOptions options;
             options.runId = "inner";
             options.showConsoleOnError = false;
             lua_pushboolean(L, Fixture(L).Run(Text(L, 1), options).ok);
             return 1;
         }},
        {"select_all",
         [](lua_State* L) {
             if (BoardCanvas* canvas = Fixture(L).service.ActiveCanvas())
                 canvas->SelectAllItems();
             return 0;
         }},
        {"activate",
         [](lua_State* L) {
             Fixture(L).window.ActivateTab(int(luaL_checkinteger(L, 1)));
             return 0;
         }},
        {"close_board",
         [](lua_State* L) {
             BoardWindow& window = Fixture(L).window;
             window.CloseTab(window.ActiveTabIndex(), false);
             FlushEvents();
             return 0;
         }},
    };

    lua_getref(state, environment);
    for (const auto& [name, function] : functions) {
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(state, function, name, 1);
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 1);
}

} // namespace test

#include "app/scripting/api/ScriptApiInternal.h"

#include "app/scripting/ScriptingService.h"
#include "framework/scripting/LuaValueConversion.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lua.h"
#include "lualib.h"

// tessary.events, tessary.async, tessary.storage and tessary.settings: what plug-ins keep beyond one call.

namespace tessary::scripting::api_detail {

namespace {

constexpr double kMaxDelayMs = 86'400'000; // one day

/// A registry reference to the function at `index`, after Luau's argument check.
int TakeFunction(lua_State* L, int index)
{
    luaL_checktype(L, index, LUA_TFUNCTION);
    return lua_ref(L, index);
}

int Subscribe(lua_State* L, bool once)
{
    ScriptingService* service = ServiceUp(L);
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    if (!run || run->pluginId.isEmpty())
        luaL_error(L, "events are only available to plugins");
    const QString name = LuaString(L, 1);
    lua_pushinteger(L, service->AddEventSubscription(name, TakeFunction(L, 2), once));
    return 1;
}

int EventsOn(lua_State* L)
{
    return Subscribe(L, false);
}

int EventsOnce(lua_State* L)
{
    return Subscribe(L, true);
}

int EventsOff(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    // Whole, and within an int: Luau's own integer check cuts a fraction off, so that the id plus a half would end
    // the subscription of that id, and its conversion of a number beyond an int is undefined.
    const qint64 id = LuaCheckInteger(L, 1);
    const bool known = id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max();
    // Ids are small numbers, counted from 1: any script could end every plug-in's subscriptions by trying them.
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    lua_pushboolean(L, run && known && service->RemoveOwnEventSubscription(int(id), run->pluginId));
    return 1;
}

void RequireLastingRun(lua_State* L, ScriptingService* service)
{
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    if (run && run->ephemeral)
        luaL_error(L, "asynchronous callbacks are only available to plugins");
}

/// Calls the function later, as the owner of the code that scheduled it. Dropped when the service goes first.
void CallLater(ScriptingService* service, int delayMs, int ref)
{
    QTimer::singleShot(delayMs, service, [service, ref, owner = service->CurrentCallbackOwner()] {
        service->InvokeLuaFunction(ref, {}, owner);
    });
}

int AsyncDefer(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    RequireLastingRun(L, service);
    CallLater(service, 0, TakeFunction(L, 1));
    return 0;
}

int AsyncDelay(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    RequireLastingRun(L, service);
    const double seconds = luaL_checknumber(L, 1);
    const int ref = TakeFunction(L, 2);
    const double ms = std::isnan(seconds) ? 0 : std::clamp(seconds * 1000, 0.0, kMaxDelayMs);
    CallLater(service, int(ms), ref);
    return 0;
}

int StorageGet(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QString key = LuaString(L, 1);
    const QJsonObject store = service->StorageLoad(CurrentPluginId(L, service));
    if (store.contains(key))
        hx::scripting::PushJsonValue(L, store.value(key));
    else
        lua_pushnil(L);
    return 1;
}

/// Loads the plug-in's store, lets `change` edit it and stores it whole. A store that cannot be written keeps what it
/// held, and the script hears why.
template <typename Change>
void ChangeStorage(lua_State* L, Change change)
{
    ScriptingService* service = ServiceUp(L);
    const QString key = LuaString(L, 1);
    const QString pluginId = CurrentPluginId(L, service);
    QJsonObject store = service->StorageLoad(pluginId);
    change(store, key);
    if (QString error; !service->StorageSave(pluginId, store, &error)) {
        const QByteArray reason = error.toUtf8();
        luaL_error(L, "could not write the storage: %s", reason.constData());
    }
}

int StorageSet(lua_State* L)
{
    const QJsonValue value = WholeValue(L, 2, "cannot store");
    ChangeStorage(L, [&value](QJsonObject& store, const QString& key) { store.insert(key, value); });
    return 0;
}

int StorageRemove(lua_State* L)
{
    ChangeStorage(L, [](QJsonObject& store, const QString& key) { store.remove(key); });
    return 0;
}

int StorageSave(lua_State* L)
{
    // False and the reason when the file could not be written: the values are then kept for this session only.
    ScriptingService* service = ServiceUp(L);
    const QString pluginId = CurrentPluginId(L, service);
    QString error;
    const bool saved = service->StorageSave(pluginId, service->StorageLoad(pluginId), &error);
    lua_pushboolean(L, saved);
    if (saved)
        return 1;
    PushText(L, error);
    return 2;
}

int SettingsGet(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QString category = LuaString(L, 1);
    const QString key = LuaString(L, 2);
    hx::scripting::PushQVariant(L, service->GetSettingValue(category, key));
    return 1;
}

int SettingsSet(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    // The preferences are the user's: a run that may not change anything must leave them alone.
    RequireWriteAllowed(L, service, "Script is not allowed to modify the settings");
    const QString category = LuaString(L, 1);
    const QString key = LuaString(L, 2);
    // As LuaToQVariant(), whose form of nil is an invalid variant.
    const QJsonValue json = WholeValue(L, 3, "cannot set a setting to");
    const QVariant value = json.isNull() ? QVariant() : json.toVariant();
    QString error;
    if (!service->SetSettingValue(category, key, value, &error))
        Raise(L, error);
    lua_pushboolean(L, true);
    return 1;
}

} // namespace

void FillEvents(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"on", EventsOn}, {"once", EventsOnce}, {"off", EventsOff}});
}

void FillAsync(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"defer", AsyncDefer}, {"delay", AsyncDelay}});
}

void FillStorage(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service,
                 {{"get", StorageGet}, {"set", StorageSet}, {"remove", StorageRemove}, {"save", StorageSave}});
}

void FillSettings(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"get", SettingsGet}, {"set", SettingsSet}});
}

} // namespace tessary::scripting::api_detail

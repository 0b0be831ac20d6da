/*
 * Builds the script API as one table on the Lua stack: metatables are registered first, then a
 * static list pairs each sub-table's name with the function that fills it, and the finished table
 * becomes a global last.
 */
#include "app/scripting/api/ScriptApi.h"

#include "app/scripting/api/ScriptApiInternal.h"
#include "framework/Application.h"

#include "lua.h"

namespace tessary::scripting {

namespace {

using namespace api_detail;

constexpr int kApiVersion = 1;

struct SubTable {
    const char* name;
    TableFiller fill;
};

// In the order scripts and the type definitions list them.
constexpr SubTable kSubTables[] = {
    {"boards", FillBoards},     {"selection", FillSelection}, {"items", FillItems},         {"actions", FillActions},
    {"undo", FillUndo},         {"events", FillEvents},       {"async", FillAsync},         {"storage", FillStorage},
    {"settings", FillSettings}, {"project", FillProject},     {"clipboard", FillClipboard}, {"image", FillImage},
    {"input", FillInput},
};

QByteArray AppVersion()
{
    // Without an application or its config, scripts read the version as "unknown" rather than nil.
    const hx::AppConfig* config = hx::Application::Get() ? hx::Application::Config() : nullptr;
    return config ? config->GetAppVersion().toUtf8() : QByteArrayLiteral("unknown");
}

} // namespace

bool RegisterScriptApi(ScriptingService* service, lua_State* L)
{
    if (!service || !L)
        return false;

    RegisterItemMetatable(L);
    RegisterBoardMetatable(L);
    RegisterSearchResultMetatable(L);

    // Only a size hint: 13 sub-tables and 5 more reserve 18 named fields, and the table still
    // grows past that.
    lua_createtable(L, 0, int(std::size(kSubTables)) + 5);
    // Lua copies the text, so the temporary byte array need only outlive this call.
    lua_pushstring(L, AppVersion().constData());
    lua_setfield(L, -2, "version");
    lua_pushinteger(L, kApiVersion);
    lua_setfield(L, -2, "apiVersion");
    for (const SubTable& table : kSubTables) {
        lua_newtable(L);
        // The filler must leave the new table on top of the stack, as the next call pops the top
        // value into the table below it.
        table.fill(L, service);
        lua_setfield(L, -2, table.name);
    }
    FillTopLevel(L, service);
    lua_setglobal(L, "tessary");
    return true;
}

} // namespace tessary::scripting

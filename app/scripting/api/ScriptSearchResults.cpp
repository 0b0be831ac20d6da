#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/search/SearchResult.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/LuaUserdata.h"

#include <QAction>
#include <QTimer>

#include "lua.h"
#include "lualib.h"

// The tables that tessary.search() returns. Each holds its own copy of the result in a handle behind "activate", so
// the table stays good after the search; the boards are looked up again when it is activated.

namespace tessary::scripting::api_detail {

namespace {

struct SearchResultHandle {
    SearchResultHandle(ScriptingService* owner, const QUuid& board, const SearchResult& hit)
        : service(owner)
        , boardId(board)
        , result(hit)
    {
    }

    ScriptingService* service;
    QUuid boardId;
    SearchResult result;
};

bool TriggerAction(lua_State* L, ScriptingService* service, const SearchResult& result)
{
    RequireWriteAllowed(L, service, "actions are disabled for read-only remote scripts");
    const hx::input::InputManager* input = hx::input::InputManager::Get();
    if (!input || !result.data.canConvert<QString>())
        return false;
    QAction* action = input->GetAction(result.data.toString());
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool ShowPlace(ScriptingService* service, const QUuid& boardId, const SearchResult& result)
{
    if (!result.data.canConvert<CanvasBookmark>())
        return false;
    Canvas* searched = service->FindCanvas(boardId);
    if (!searched)
        searched = service->ActiveCanvas();
    Canvas* target = result.canvas ? result.canvas.data() : searched;
    // A closed board leaves the hit without its board, and its place would be taken for one on this board.
    if (!target || (!result.itemUid.isNull() && target->GetItemByUuid(result.itemUid).isNull()))
        return false;

    const CanvasBookmark bookmark = result.data.value<CanvasBookmark>();
    if (searched && target != searched) {
        searched->RequestCrossTabSearchNavigation(target, bookmark);
        return true;
    }
    CanvasBookmark::Apply(target, bookmark);
    if (auto* board = qobject_cast<BoardCanvas*>(target)) {
        // As after a jump from the search bar: edits left open elsewhere on the board end.
        QTimer::singleShot(0, board, [board] {
            board->CommitAllGroupLabelsEditing(false);
            board->CommitAllTextItemsEditing(false);
        });
    }
    return true;
}

int SearchResultActivate(lua_State* L)
{
    const auto* handle = static_cast<const SearchResultHandle*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool done = false;
    if (handle && handle->service) {
        if (handle->result.kind == SearchResult::Action)
            done = TriggerAction(L, handle->service, handle->result);
        else if (handle->result.kind == SearchResult::Navigation)
            done = ShowPlace(handle->service, handle->boardId, handle->result);
    }
    lua_pushboolean(L, done);
    return 1;
}

} // namespace

void RegisterSearchResultMetatable(lua_State* L)
{
    RegisterMetatable(L, kSearchResultMetatable, {});
}

void PushSearchResult(lua_State* L, ScriptingService* service, BoardCanvas* searched, const SearchResult& result)
{
    const bool isAction = result.kind == SearchResult::Action;
    lua_createtable(L, 0, 8);
    PushText(L, result.title);
    lua_setfield(L, -2, "title");
    PushText(L, result.description);
    lua_setfield(L, -2, "description");
    lua_pushstring(L, isAction ? "action" : "navigation");
    lua_setfield(L, -2, "kind");
    lua_pushinteger(L, result.rating);
    lua_setfield(L, -2, "rating");
    if (isAction && result.data.canConvert<QString>()) {
        PushText(L, result.data.toString());
        lua_setfield(L, -2, "action");
    }
    if (result.kind == SearchResult::Navigation && !result.itemUid.isNull()) {
        auto* owner = qobject_cast<BoardCanvas*>(result.canvas.data());
        PushItem(L, service, service->BoardId(owner ? owner : searched), result.itemUid);
        lua_setfield(L, -2, "item");
    }

    // Luau runs the handle's destructor, which releases the copy of the result, when it collects the closure.
    hx::scripting::NewUserdata<SearchResultHandle>(L, service, service ? service->BoardId(searched) : QUuid(), result);
    PushRegistryValue(L, kSearchResultMetatable);
    lua_setmetatable(L, -2);
    lua_pushcclosurek(L, SearchResultActivate, "activate", 1, nullptr);
    lua_setfield(L, -2, "activate");
}

} // namespace tessary::scripting::api_detail

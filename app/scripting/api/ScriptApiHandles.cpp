/*
 * Makes the item and board handles that scripts hold and leads them back to live objects. Pushing
 * copies the service pointer and the ids into a userdata with the metatable of its kind; checking
 * compares that metatable and returns the stored handle. The canvas and the item are then found by
 * id, so a closed board or a deleted item shows up as a failed lookup and not as a stale pointer.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingService.h"

#include <new>
#include <type_traits>

#include "framework/scripting/LuaValueConversion.h"
#include "lua.h"
#include "lualib.h"

namespace tessary::scripting::api_detail {

namespace {

// Handles hold plain values and need no destructor, so they are tagged userdata of tag 0.
template <typename Handle>
void PushHandle(lua_State* L, const Handle& value, const char* metatable)
{
    // A member such as a QString stops the build here: Luau would free the userdata without
    // running its destructor.
    static_assert(std::is_trivially_destructible_v<Handle>);
    new (lua_newuserdatatagged(L, sizeof(Handle), 0)) Handle(value);
    // RegisterMetatable has to have run for this name. Before that the registry gives nil, the
    // handle stays without a metatable, and CheckUserdata refuses it.
    PushRegistryValue(L, metatable);
    lua_setmetatable(L, -2);
}

} // namespace

void PushItem(lua_State* L, ScriptingService* service, const QUuid& boardId, const QUuid& itemUid)
{
    PushHandle(L, ItemHandle{service, boardId, itemUid}, kItemMetatable);
}

void PushItemArray(lua_State* L, ScriptingService* service, BoardCanvas* canvas,
                   const QList<QWeakPointer<BaseRectItem>>& items)
{
    const QUuid boardId = service ? service->BoardId(canvas) : QUuid();
    hx::scripting::NewList(L, int(items.size()));
    int index = 0;
    for (const QWeakPointer<BaseRectItem>& weak : items) {
        // The index grows only for a live item: of three entries whose second has expired, the
        // others land at 1 and 3 becomes 2.
        if (const QSharedPointer<BaseRectItem> item = weak.toStrongRef()) {
            PushItem(L, service, boardId, item->GetUID());
            lua_rawseti(L, -2, ++index);
        }
    }
}

void PushItemArray(lua_State* L, ScriptingService* service, BoardCanvas* canvas, const QList<QUuid>& uids)
{
    const QUuid boardId = service ? service->BoardId(canvas) : QUuid();
    hx::scripting::NewList(L, int(uids.size()));
    int index = 0;
    for (const QUuid& uid : uids) {
        if (uid.isNull())
            continue;
        // The uid is not looked up, so a handle to a missing item fails only when ResolveItem is
        // asked for it.
        PushItem(L, service, boardId, uid);
        lua_rawseti(L, -2, ++index);
    }
}

void PushBoard(lua_State* L, ScriptingService* service, const QUuid& boardId)
{
    PushHandle(L, BoardHandle{service, boardId}, kBoardMetatable);
}

ItemHandle* CheckItem(lua_State* L, int index)
{
    // The pointer leads into memory that Luau owns, so it is good only while the script's value
    // stays reachable, as an argument does during the call.
    return static_cast<ItemHandle*>(CheckUserdata(L, index, kItemMetatable));
}

BoardHandle* CheckBoard(lua_State* L, int index)
{
    return static_cast<BoardHandle*>(CheckUserdata(L, index, kBoardMetatable));
}

BoardCanvas* CanvasForHandle(lua_State* L, ScriptingService* service, const QUuid& boardId)
{
    BoardCanvas* canvas = service ? service->FindCanvas(boardId) : nullptr;
    if (!canvas)
        luaL_error(L, "Board is no longer open");
    return canvas;
}

BaseRectItem* ResolveItem(lua_State* L, const ItemHandle& handle, BoardCanvas** canvas)
{
    BoardCanvas* board = CanvasForHandle(L, handle.service, handle.boardId);
    BaseRectItem* item = board->FindItemByUuid(handle.itemUid);
    if (!item)
        luaL_error(L, "Item no longer exists");
    // Written only after both lookups have succeeded, so a caller never sees a board without its
    // item.
    if (canvas)
        *canvas = board;
    return item;
}

BaseRectItem* FindItem(const ItemHandle& handle)
{
    // Makes the same two lookups as ResolveItem, for callers to whom a missing item is an ordinary
    // answer; a closed board and a missing item look alike to them.
    BoardCanvas* canvas = handle.service ? handle.service->FindCanvas(handle.boardId) : nullptr;
    return canvas ? canvas->FindItemByUuid(handle.itemUid) : nullptr;
}

} // namespace tessary::scripting::api_detail

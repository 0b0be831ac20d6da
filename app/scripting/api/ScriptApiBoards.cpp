/*
 * Gives scripts the open boards and the selection on the active one. Boards go out as handles made
 * from their ids, not as canvas pointers. The selection functions hold no state of their own:
 * those that change it hand the canvas one complete list of uids, which add and remove derive from
 * the present selection. The board functions answer with nil, an empty list or false where there
 * is nothing to find, while the selection functions raise when no board is active.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingService.h"

#include "framework/scripting/LuaValueConversion.h"
#include "lua.h"

// tessary.boards and tessary.selection. Selecting is no edit: none of these checks the write permission or records an
// undo step.

namespace tessary::scripting::api_detail {

namespace {

int BoardsActive(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = service ? service->ActiveCanvas() : nullptr;
    // No active board is an ordinary answer here, so a script can ask for the board without having
    // to catch an error.
    if (canvas)
        PushBoard(L, service, service->BoardId(canvas));
    else
        lua_pushnil(L);
    return 1;
}

int BoardsList(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QList<BoardCanvas*> canvases = service ? service->Canvases() : QList<BoardCanvas*>();
    hx::scripting::NewList(L, int(canvases.size()));
    int index = 0;
    for (BoardCanvas* canvas : canvases) {
        PushBoard(L, service, service->BoardId(canvas));
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int BoardsActivate(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QUuid boardId = LuaUidAt(L, 1);
    // The argument is read before the service is tested, so a missing one raises in either case.
    // Text that is no uid, or that names no open board, ends as false.
    BoardCanvas* canvas = service && !boardId.isNull() ? service->FindCanvas(boardId) : nullptr;
    lua_pushboolean(L, canvas && ActivateBoard(service, canvas));
    return 1;
}

int SelectionItems(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    PushItemArray(L, service, canvas, canvas->GetCanvasItems(true));
    return 1;
}

int SelectionUids(lua_State* L)
{
    // A missing board raises before SelectedUids runs, so an empty result here means that nothing
    // is selected.
    const QList<QUuid> uids = SelectedUids(RequireActiveCanvas(L, ServiceUp(L)));
    hx::scripting::NewList(L, int(uids.size()));
    int index = 0;
    for (const QUuid& uid : uids) {
        lua_pushstring(L, uid.toString(QUuid::WithoutBraces).toUtf8().constData());
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int SelectionSet(lua_State* L)
{
    BoardCanvas* canvas = RequireActiveCanvas(L, ServiceUp(L));
    // What was selected and is not in the list loses its selection. Nil is read as an empty list,
    // so it clears the selection as SelectionClear does.
    canvas->ReplaceSelectionWith(LuaUidList(L, 1));
    return 0;
}

int SelectionClear(lua_State* L)
{
    RequireActiveCanvas(L, ServiceUp(L))->ReplaceSelectionWith(QList<QUuid>());
    return 0;
}

int SelectionAdd(lua_State* L)
{
    BoardCanvas* canvas = RequireActiveCanvas(L, ServiceUp(L));
    QList<QUuid> selection = SelectedUids(canvas);
    for (const QUuid& uid : LuaUidList(L, 1)) {
        // With A and B selected, adding B and C gives A, B, C. The test also catches a uid that
        // the argument lists twice.
        if (!selection.contains(uid))
            selection.append(uid);
    }
    canvas->ReplaceSelectionWith(selection);
    return 0;
}

int SelectionRemove(lua_State* L)
{
    BoardCanvas* canvas = RequireActiveCanvas(L, ServiceUp(L));
    QList<QUuid> selection = SelectedUids(canvas);
    // A uid that is not selected changes nothing: removing B and D from A and B leaves A.
    for (const QUuid& uid : LuaUidList(L, 1))
        selection.removeAll(uid);
    canvas->ReplaceSelectionWith(selection);
    return 0;
}

} // namespace

void FillBoards(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"active", BoardsActive}, {"list", BoardsList}, {"activate", BoardsActivate}});
}

void FillSelection(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service,
                 {
                     {"items", SelectionItems},
                     {"uids", SelectionUids},
                     {"set", SelectionSet},
                     {"clear", SelectionClear},
                     {"add", SelectionAdd},
                     {"remove", SelectionRemove},
                 });
}

} // namespace tessary::scripting::api_detail

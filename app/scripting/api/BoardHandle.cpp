#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/projects/ProjectLayout.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/api/ScriptFutureState.h"

#include <QFileInfo>
#include <QUndoStack>

#include <memory>

#include "lua.h"
#include "lualib.h"

// The methods and fields of "tessary.Board". Each use finds the board again by its id.

namespace tessary::scripting::api_detail {

namespace {

struct Board {
    ScriptingService* service;
    QUuid id;
    BoardCanvas* canvas;
};

Board ResolveBoard(lua_State* L)
{
    const BoardHandle* handle = CheckBoard(L, 1);
    return {handle->service, handle->boardId, CanvasForHandle(L, handle->service, handle->boardId)};
}

int BoardSelection(lua_State* L)
{
    const Board board = ResolveBoard(L);
    PushItemArray(L, board.service, board.canvas, SelectedUids(board.canvas));
    return 1;
}

int BoardItems(lua_State* L)
{
    const Board board = ResolveBoard(L);
    PushItemArray(L, board.service, board.canvas, board.canvas->GetCanvasItems(false));
    return 1;
}

int BoardSnapshot(lua_State* L)
{
    const Board board = ResolveBoard(L);
    PushBoardSnapshot(L, board.service, board.canvas);
    return 1;
}

int BoardSave(lua_State* L)
{
    // Saving changes no item, so no undo step opens for it; it saves this board, whichever tab is active.
    const Board board = ResolveBoard(L);
    CheckSceneWritable(L, board.service, board.canvas);
    // Written before the answer, so that true says the file holds the board, and false comes with the reason.
    QString failure;
    const bool saved = SaveBoard(board.service, board.canvas, &failure);
    lua_pushboolean(L, saved);
    if (saved || failure.isEmpty())
        return 1;
    PushText(L, failure);
    return 2;
}

int BoardSaveAs(lua_State* L)
{
    const Board board = ResolveBoard(L);
    const QString path = LuaString(L, 2);
    const QSharedPointer<ScriptFutureState> future = board.service->CreateFuture();
    RequireWriteAllowed(L, board.service, "Script is not allowed to modify the board");
    // A relative path would land wherever the program was started, and a name of another kind would be saved under
    // the board's extension added to it: neither is the file the caller named.
    const QString suffix = QFileInfo(path).suffix();
    if (board.canvas->IsReadOnly() || path.isEmpty()) {
        future->Reject(QStringLiteral("Cannot save this board"));
    } else if (!QFileInfo(path).isAbsolute()) {
        future->Reject(QStringLiteral("Cannot save this board: the path must be absolute"));
    } else if (!suffix.isEmpty() && suffix != projectlayout::BoardFileExtension()) {
        future->Reject(QStringLiteral("Cannot save this board: the file name must end in .%1")
                           .arg(projectlayout::BoardFileExtension()));
    } else {
        SaveBoardToFile(board.service, board.canvas, path, [future](bool saved, const QString& failure) {
            if (saved)
                future->Resolve(true);
            else if (failure.isEmpty())
                future->Reject(QStringLiteral("Could not save board"));
            else
                future->Reject(QStringLiteral("Could not save board: %1").arg(failure));
        });
    }
    PushFuture(L, future);
    return 1;
}

int BoardUndo(lua_State* L)
{
    const Board board = ResolveBoard(L);
    UndoOnBoard(L, board.service, board.canvas);
    return 0;
}

int BoardRedo(lua_State* L)
{
    const Board board = ResolveBoard(L);
    RedoOnBoard(L, board.service, board.canvas);
    return 0;
}

int BoardFrame(lua_State* L)
{
    const Board board = ResolveBoard(L);
    const QList<QUuid> uids = lua_istable(L, 2) ? LuaUidList(L, 2) : SelectedUids(board.canvas);
    const QList<QWeakPointer<BaseRectItem>> items = ExistingItems(board.canvas, uids);
    if (!items.isEmpty())
        board.canvas->FrameItems(items, QMargins());
    return 0;
}

int BoardActivate(lua_State* L)
{
    const Board board = ResolveBoard(L);
    lua_pushboolean(L, ActivateBoard(board.service, board.canvas));
    return 1;
}

int BoardIndex(lua_State* L)
{
    CheckSelf(L, kBoardMetatable);
    // Only a name can be a property or a method; a key of another type is as unknown as a name that is none.
    if (const int keyType = lua_type(L, 2); keyType != LUA_TSTRING && keyType != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    const QByteArray key = luaL_checklstring(L, 2, nullptr);
    if (PushMethod(L, 2))
        return 1;

    const Board board = ResolveBoard(L);
    if (key == "id")
        PushUid(L, board.id);
    else if (key == "title")
        PushText(L, board.service->BoardTitle(board.id));
    else if (key == "path")
        PushText(L, BoardFilePath(board.service, board.canvas));
    else if (key == "readOnly")
        lua_pushboolean(L, board.canvas->IsReadOnly());
    else if (key == "dirty")
        lua_pushboolean(L, IsBoardDirty(board.service, board.canvas));
    else
        lua_pushnil(L);
    return 1;
}

int BoardNewIndex(lua_State* L)
{
    luaL_error(L, "Board properties are read-only");
}

int BoardToString(lua_State* L)
{
    const BoardHandle* handle = CheckBoard(L, 1);
    const QString title = handle->service ? handle->service->BoardTitle(handle->boardId) : QString();
    PushText(L, QStringLiteral("Board(%1)").arg(title));
    return 1;
}

} // namespace

void RegisterBoardMetatable(lua_State* L)
{
    static constexpr ApiFunction kMethods[] = {
        {"selection", BoardSelection}, {"items", BoardItems},   {"snapshot", BoardSnapshot},
        {"save", BoardSave},           {"saveAs", BoardSaveAs}, {"undo", BoardUndo},
        {"redo", BoardRedo},           {"frame", BoardFrame},   {"activate", BoardActivate},
    };
    RegisterMetatable(L, kBoardMetatable, {.index = BoardIndex, .newindex = BoardNewIndex, .tostring = BoardToString},
                      kMethods);
}

} // namespace tessary::scripting::api_detail

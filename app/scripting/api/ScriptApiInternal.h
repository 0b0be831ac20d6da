#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QUuid>
#include <QVariant>
#include <QWeakPointer>

#include <functional>
#include <initializer_list>
#include <span>

struct lua_State;
class BaseRectItem;
class BoardCanvas;
class QColor;
class QMetaType;
class QUndoStack;
struct SearchResult;

/// What the files of the script API share: the handles scripts hold, reading arguments, the one write check, and the
/// parts of item and board handles, futures and input forms that more than one file of the API calls. Nothing outside
/// app/scripting/api/ includes this.
///
/// Every function here runs on the GUI thread, inside a script run or a script callback, and raises its errors as
/// Luau errors: the call does not return then.
namespace tessary::scripting {

class ScriptingService;
class ScriptFutureState;
struct ScriptInputForm;

namespace api_detail {

// ---- Handles (ScriptApiHandles.cpp) ----

inline constexpr char kItemMetatable[] = "tessary.Item";
inline constexpr char kBoardMetatable[] = "tessary.Board";
inline constexpr char kSearchResultMetatable[] = "tessary.SearchResult.Handle";
inline constexpr char kFutureMetatable[] = "tessary.Future";

/// An item as a script holds it. It owns nothing and is looked up again on every use.
struct ItemHandle {
    ScriptingService* service = nullptr;
    QUuid boardId;
    QUuid itemUid;
};

/// A board as a script holds it.
struct BoardHandle {
    ScriptingService* service = nullptr;
    QUuid boardId;
};

void PushItem(lua_State* L, ScriptingService* service, const QUuid& boardId, const QUuid& itemUid);
/// The live items, in order, without holes.
void PushItemArray(lua_State* L, ScriptingService* service, BoardCanvas* canvas,
                   const QList<QWeakPointer<BaseRectItem>>& items);
/// The non-null uids, in order, whether or not their items exist.
void PushItemArray(lua_State* L, ScriptingService* service, BoardCanvas* canvas, const QList<QUuid>& uids);
void PushBoard(lua_State* L, ScriptingService* service, const QUuid& boardId);

/// Luau's argument type error for anything else.
ItemHandle* CheckItem(lua_State* L, int index);
BoardHandle* CheckBoard(lua_State* L, int index);
/// Raises "Board is no longer open".
BoardCanvas* CanvasForHandle(lua_State* L, ScriptingService* service, const QUuid& boardId);
/// Raises "Board is no longer open" or "Item no longer exists". Good for the current call only; `canvas`, when
/// given, receives the item's board.
BaseRectItem* ResolveItem(lua_State* L, const ItemHandle& handle, BoardCanvas** canvas = nullptr);
/// Null instead of raising.
BaseRectItem* FindItem(const ItemHandle& handle);

// ---- The service and the boards (ScriptApiContext.cpp) ----

/// The service of the running API closure, from its first upvalue.
ScriptingService* ServiceUp(lua_State* L);
/// Pushes `fn` as a closure named `name` whose one upvalue is the service.
void PushFunction(lua_State* L, int (*fn)(lua_State*), const char* name, ScriptingService* service);
/// Raises "No active board".
BoardCanvas* RequireActiveCanvas(lua_State* L, ScriptingService* service);
QUndoStack* ActiveUndoStack(lua_State* L, ScriptingService* service);
/// Raises "storage is only available to plugins" outside a plug-in's run.
QString CurrentPluginId(lua_State* L, ScriptingService* service);

/// The one write check of the API: "No active board", "Board is read-only", then "Script is not allowed to modify the
/// board" for a run, or a callback of a plug-in, without the permission.
void CheckSceneWritable(lua_State* L, ScriptingService* service, BoardCanvas* canvas);
/// The write check, and then the run's undo step opens on the board: call it right before a change, so that a call
/// that turns out to change nothing leaves the undo stack alone.
void EnsureSceneWritable(lua_State* L, ScriptingService* service, BoardCanvas* canvas);
/// A script's Undo and Redo of the board's history (`tessary.undo`, the board handle), after the write check. Inside
/// the step that the run or a `tessary.undo.begin` group composes they raise "Cannot undo while the script's own undo
/// step is open" (or redo): the stack would refuse, or move the history under a group that is to be one step, and
/// the script would go on as if it had been done.
void UndoOnBoard(lua_State* L, ScriptingService* service, BoardCanvas* canvas);
void RedoOnBoard(lua_State* L, ScriptingService* service, BoardCanvas* canvas);
/// Raises for an item that the user may not delete or change, such as the card of work in progress: a script may not
/// either. `deleting` chooses the message.
void RequireUserItem(lua_State* L, const BaseRectItem& item, bool deleting);
/// The second half of EnsureSceneWritable(), once the check has passed.
void BeginSceneChange(ScriptingService* service, BoardCanvas* canvas);
/// Whether the current run, and the plug-in of the callback being run, may change boards and run actions.
bool IsWriteAllowed(ScriptingService* service);
/// Raises `message` unless IsWriteAllowed().
void RequireWriteAllowed(lua_State* L, ScriptingService* service, const char* message);
/// Raises "%s" with the message, which may hold any text.
[[noreturn]] void Raise(lua_State* L, const QString& message);

// ---- Arguments (ScriptApiArguments.cpp) ----

QString LuaString(lua_State* L, int index);
QString LuaOptionalString(lua_State* L, int index, const QString& fallback);
double LuaOptionalNumber(lua_State* L, int index, double fallback);
/// A whole number, as `luaL_checkinteger` but refusing a fraction, with Luau's argument error.
qint64 LuaCheckInteger(lua_State* L, int index);
/// A table's numeric "x" and "y" replace those of `fallback`; anything else gives `fallback`.
QPointF LuaPoint(lua_State* L, int index, const QPointF& fallback);
/// As LuaPoint(), raising "Target position must be finite." for a coordinate that is not, and RaiseOutOfRange() for a
/// point off the board.
QPointF LuaFinitePoint(lua_State* L, int index, const QPointF& fallback);
/// A colour's name or hexadecimal code, raising for one that names no colour.
QColor LuaColor(lua_State* L, int index);
/// The uid of a string, a number or an item handle; null for other values. Another userdata raises Luau's argument
/// type error.
QUuid LuaUidAt(lua_State* L, int index);
/// The uids of one value of LuaUidAt() or of a table of them, null ones left out. A userdata in the table that is no
/// item handle raises the argument error of the table's argument, naming the position in it.
QList<QUuid> LuaUidList(lua_State* L, int index);
QStringList LuaStringList(lua_State* L, int index);
/// The value at `index` as JSON, whole and as it is. One cut short would be kept as "<truncated>" and read back later
/// as if the script had given it, and one that JSON changes would read back changed: it is refused, saying why, with
/// `refusal` ("cannot store", "cannot set a setting to").
QJsonValue WholeValue(lua_State* L, int index, const char* refusal);
/// Appends each of `added` that is not empty and not among `tags` already: what an item's tags take from a script.
void AppendTags(QStringList& tags, const QStringList& added);
/// The live items of the board with these uids, in order.
QList<QWeakPointer<BaseRectItem>> ExistingItems(BoardCanvas* canvas, const QList<QUuid>& uids);
QList<QUuid> SelectedUids(BoardCanvas* canvas);
void PushText(lua_State* L, const QString& text);
/// Without braces, as scripts see every uid.
void PushUid(lua_State* L, const QUuid& uid);

// ---- Item properties and snapshots (ItemProperties.cpp) ----

/// The script's name for the item's kind; "item" for null.
QString FriendlyType(const BaseRectItem* item);
/// False, pushing nothing, when the item has no such property. Names are UTF-8, as scripts give them.
bool PushItemProperty(lua_State* L, BaseRectItem* item, QByteArrayView name);
bool PushGenericProperty(lua_State* L, const BaseRectItem* item, QByteArrayView name);
/// False when the name is no writable property or the value does not convert. Names are UTF-8, as scripts give them.
bool SetItemProperty(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem* item,
                     QByteArrayView name, int valueIndex);
bool SetItemPropertyVariant(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem* item,
                            QByteArrayView name, const QVariant& value);
QVariant LuaToVariantForType(lua_State* L, int index, const QMetaType& type);
void PushItemSnapshot(lua_State* L, BaseRectItem* item);
void PushBoardSnapshot(lua_State* L, ScriptingService* service, BoardCanvas* canvas);

// ---- Transforms (ItemTransforms.cpp) ----

double RequireFiniteRotation(lua_State* L, double degrees);
double RequirePositiveScale(lua_State* L, double factor);
/// The same direction, above -180 and at most 180.
double NormalizeRotationDegrees(double degrees);
double SceneRotationDegrees(const BaseRectItem& item);
double SceneScaleFactor(const BaseRectItem& item);
QPointF LocalPivotForScenePoint(const BaseRectItem& item, const QPointF& scenePoint);
QPointF SceneDeltaToLocal(const BaseRectItem& item, const QPointF& sceneDelta);
QPointF ResolveScenePivot(lua_State* L, int index, const BaseRectItem& item);
QTransform RotateDeltaAround(const QPointF& pivot, double degrees);
QTransform ScaleDeltaAround(const QPointF& pivot, double factor);
/// Raises "The item would be moved or scaled out of the range a board can hold."
[[noreturn]] void RaiseOutOfRange(lua_State* L);
/// Whether the item, of `size` and placed by `sceneTransform`, is drawn with no side thinner than the handles leave
/// one: their least side, or the side as drawn now where that is thinner.
bool KeepsLeastDrawnSides(const BaseRectItem& item, const QSizeF& size, const QTransform& sceneTransform);
/// Raises unless the item can take `sceneTransform` as it takes the result of a move or scale, which includes keeping
/// its least drawn sides.
void RequireHoldableSceneTransform(lua_State* L, const BaseRectItem& item, const QTransform& sceneTransform);
/// Runs the write check, transforms the item and records one undo step; nothing when the delta changes nothing.
bool ApplyItemTransformDelta(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                             const QTransform& delta);
/// Turns or scales the item about a point of the scene, as one undo step; nothing when the amount changes nothing.
void RotateItemAbout(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                     const QPointF& scenePivot, double degrees);
void ScaleItemAbout(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                    const QPointF& scenePivot, double factor);

// ---- Capture (ItemCapture.cpp) ----

/// Reads the options at `optionsIndex` and pushes the capture table.
void PushCapture(lua_State* L, BoardCanvas* canvas, BaseRectItem& item, int optionsIndex);

// ---- Futures (ScriptFutures.cpp; pushing them is ScriptFutureState.h's) ----

/// Luau's argument type error for anything but a future.
QSharedPointer<ScriptFutureState> CheckFuture(lua_State* L, int index);

// ---- Search results (ScriptSearchResults.cpp) ----

void RegisterSearchResultMetatable(lua_State* L);
void PushSearchResult(lua_State* L, ScriptingService* service, BoardCanvas* searched, const SearchResult& result);

// ---- The main window (ScriptApiWindow.cpp, the one file of the API that reaches it) ----

/// Saves the board through the window and waits for the write; false without a window. A save that fails or does not
/// start puts its reason, when there is one, in `failure`; the user is told without a box.
bool SaveBoard(ScriptingService* service, BoardCanvas* canvas, QString* failure);
/// Writes the board in the background; `done` gets the reason of a failure, which the user is told without a box.
void SaveBoardToFile(ScriptingService* service, BoardCanvas* canvas, const QString& path,
                     std::function<void(bool saved, const QString& failure)> done);
QString BoardFilePath(ScriptingService* service, BoardCanvas* canvas);
/// Whether the board holds what its file does not, as its tab's mark says.
bool IsBoardDirty(ScriptingService* service, BoardCanvas* canvas);
bool ActivateBoard(ScriptingService* service, BoardCanvas* canvas);
/// Shows at once that the board has unsaved changes, in the background too.
void MarkBoardModified(ScriptingService* service, BoardCanvas* canvas);
/// False without a window. A write that fails puts its reason in `failure` and is told to the user without a box.
bool SaveCurrentProject(ScriptingService* service, QString* failure);
/// As SaveCurrentProject(), into a new folder.
bool SaveProjectAs(ScriptingService* service, const QString& folder, QString* failure);
/// The toast of `tessary.notify`; nothing without a window.
void ShowScriptToast(ScriptingService* service, const QString& message);

// ---- Input forms (InputFormParser.cpp) ----

/// False with a translated message in `error`; nothing of a half-parsed form is to be used.
bool ParseInputForm(lua_State* L, int index, ScriptInputForm& form, QString* error);
/// The value when it is a Luau string, else empty.
QString FormTableString(lua_State* L, int index, const char* key);
/// False, leaving `number` alone, unless the value is a Luau number.
bool FormTableNumber(lua_State* L, int index, const char* key, double& number);

// ---- The tables of the API (ScriptApi*.cpp), each filling the sub-table at the top of the stack ----

using TableFiller = void (*)(lua_State* L, ScriptingService* service);

struct ApiFunction {
    const char* name;
    int (*fn)(lua_State*);
};
/// Stores `fn`, as a closure named `name`, under that name in the table at `tableIndex`.
void SetFunction(lua_State* L, int tableIndex, const char* name, int (*fn)(lua_State*), ScriptingService* service);
/// SetFunction() for each into the table at the top of the stack.
void SetFunctions(lua_State* L, ScriptingService* service, std::initializer_list<ApiFunction> functions);

void FillBoards(lua_State* L, ScriptingService* service);
void FillSelection(lua_State* L, ScriptingService* service);
void FillItems(lua_State* L, ScriptingService* service);
void FillActions(lua_State* L, ScriptingService* service);
void FillUndo(lua_State* L, ScriptingService* service);
void FillEvents(lua_State* L, ScriptingService* service);
void FillAsync(lua_State* L, ScriptingService* service);
void FillStorage(lua_State* L, ScriptingService* service);
void FillSettings(lua_State* L, ScriptingService* service);
void FillProject(lua_State* L, ScriptingService* service);
void FillClipboard(lua_State* L, ScriptingService* service);
void FillImage(lua_State* L, ScriptingService* service);
void FillInput(lua_State* L, ScriptingService* service);
/// "search", "log" and "notify", into the "tessary" table itself.
void FillTopLevel(lua_State* L, ScriptingService* service);

// The registry holds the metatables and method tables of handles under the addresses of their names as well, which
// a lookup need not hash as it must a name: every use of a handle checks its metatable.

/// Pushes what the registry holds under the light userdata `key`.
void PushRegistryValue(lua_State* L, const void* key);
/// Pops the value on the top of the stack into the registry under the light userdata `key`.
void SetRegistryValue(lua_State* L, const void* key);
/// As `luaL_checkudata`, for a metatable made by RegisterMetatable() or registered under its name's address.
void* CheckUserdata(lua_State* L, int index, const char* metatable);
/// As CheckUserdata(), giving null instead of raising.
void* TestUserdata(lua_State* L, int index, const char* metatable);
using LuaFunction = int (*)(lua_State*);
/// The metamethods of a handle; any may be null.
struct Metamethods {
    LuaFunction index = nullptr;
    LuaFunction newindex = nullptr;
    LuaFunction tostring = nullptr;
    /// Calls with method syntax, `item:moveBy(1, 0)`, without fetching the method through "__index" first.
    LuaFunction namecall = nullptr;
};
/// Registers the metatable `name` with the metamethods and seals it. They get the read-only table of `methods` and
/// the metatable as their upvalues, for PushMethod() and CheckSelf().
void RegisterMetatable(lua_State* L, const char* name, const Metamethods& metamethods,
                       std::span<const ApiFunction> methods = {});
/// In a metamethod of RegisterMetatable(): pushes the method named by the string at `keyIndex` and gives true, or
/// pushes nothing and gives false for another key.
bool PushMethod(lua_State* L, int keyIndex);
/// In a metamethod of RegisterMetatable(): the userdata at index 1, with Luau's argument type error for anything but
/// a handle of that metatable.
void* CheckSelf(lua_State* L, const char* metatable);
/// The metatables of item and board handles.
void RegisterItemMetatable(lua_State* L);
void RegisterBoardMetatable(lua_State* L);

} // namespace api_detail
} // namespace tessary::scripting

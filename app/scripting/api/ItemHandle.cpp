#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/api/ScriptFutureState.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "lua.h"
#include "lualib.h"

// The methods and fields of "tessary.Item". A handle names its board and item by id and finds both again on every
// use, so it outlives either without harm.

namespace tessary::scripting::api_detail {

namespace {

struct Resolved {
    ItemHandle* handle;
    BoardCanvas* canvas;
    BaseRectItem* item;
};

Resolved ResolveArgument(lua_State* L)
{
    Resolved target{CheckItem(L, 1), nullptr, nullptr};
    target.item = ResolveItem(L, *target.handle, &target.canvas);
    return target;
}

/// The name of the property at `index`, as the script gave it.
QByteArrayView PropertyNameAt(lua_State* L, int index)
{
    size_t length = 0;
    const char* name = luaL_checklstring(L, index, &length);
    return {name, qsizetype(length)};
}

[[noreturn]] void RaiseRefusedProperty(lua_State* L, QByteArrayView name)
{
    Raise(L, QStringLiteral("Unknown or read-only property: %1").arg(QString::fromUtf8(name)));
}

int ItemGet(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    size_t length = 0;
    const char* name = luaL_checklstring(L, 2, &length);
    if (!PushItemProperty(L, target.item, QByteArrayView(name, qsizetype(length))))
        lua_pushnil(L);
    return 1;
}

int ItemSet(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    const QByteArrayView name = PropertyNameAt(L, 2);
    if (!SetItemProperty(L, target.handle->service, target.canvas, target.item, name, 3))
        RaiseRefusedProperty(L, name);
    return 0;
}

int ItemSetProperties(lua_State* L)
{
    CheckItem(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const Resolved target = ResolveArgument(L);
    // The table is walked from a copy, and each value is read from the table's own place: an argument error about a
    // value then names the caller's argument 2, not a slot of this loop that no call has.
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    lua_pushnil(L);
    while (lua_next(L, 3) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            const QByteArrayView name = PropertyNameAt(L, -2);
            lua_pushvalue(L, -1);
            lua_replace(L, 2);
            if (!SetItemProperty(L, target.handle->service, target.canvas, target.item, name, 2))
                RaiseRefusedProperty(L, name);
        }
        lua_pop(L, 1);
    }
    return 0;
}

void WriteTags(lua_State* L, const Resolved& target, const QStringList& tags)
{
    SetItemPropertyVariant(L, target.handle->service, target.canvas, target.item, "tags", tags);
}

int ItemAddTags(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    QStringList tags = target.item->GetTags();
    AppendTags(tags, LuaStringList(L, 2));
    WriteTags(L, target, tags);
    return 0;
}

int ItemRemoveTags(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    QStringList tags = target.item->GetTags();
    for (const QString& tag : LuaStringList(L, 2))
        tags.removeAll(tag);
    WriteTags(L, target, tags);
    return 0;
}

int ItemDelete(lua_State* L)
{
    const ItemHandle* handle = CheckItem(L, 1);
    BoardCanvas* canvas = CanvasForHandle(L, handle->service, handle->boardId);
    CheckSceneWritable(L, handle->service, canvas);
    // An item that is gone already is left alone, as the command would be dropped for it.
    if (const BaseRectItem* item = canvas->FindItemByUuid(handle->itemUid)) {
        RequireUserItem(L, *item, true);
        EnsureSceneWritable(L, handle->service, canvas);
        // The edges go with it, as with a delete by hand: the board would keep them without an end, and lose them
        // when opened again; so does a group that it leaves empty.
        const UndoMacro step(canvas->GetUndoStack(), QCoreApplication::translate("UndoCommand", "Remove Item"));
        canvas->PushItemRemovals({handle->itemUid});
    }
    return 0;
}

int ItemDuplicate(lua_State* L)
{
    const ItemHandle* handle = CheckItem(L, 1);
    BoardCanvas* canvas = CanvasForHandle(L, handle->service, handle->boardId);
    CheckSceneWritable(L, handle->service, canvas);
    QList<QWeakPointer<BaseRectItem>> copies;
    if (canvas->GetItemByUuid(handle->itemUid)) {
        EnsureSceneWritable(L, handle->service, canvas);
        const QList<QUuid> selection = SelectedUids(canvas);
        canvas->ReplaceSelectionWith(QList<QUuid>{handle->itemUid});
        copies = canvas->DuplicateSelection(QPointF(0, 0));
        canvas->ReplaceSelectionWith(selection);
    }
    // A group comes back with the copies of its members, which may come first: the item's own copy is the one that
    // lies in none of the others.
    QSharedPointer<BaseRectItem> copy;
    for (const QWeakPointer<BaseRectItem>& weak : std::as_const(copies)) {
        const QSharedPointer<BaseRectItem> candidate = weak.toStrongRef();
        const auto inAnother = [&](const QWeakPointer<BaseRectItem>& other) {
            const QSharedPointer<BaseRectItem> outer = other.toStrongRef();
            return outer && outer != candidate && outer->isAncestorOf(candidate.data());
        };
        if (candidate && std::none_of(copies.cbegin(), copies.cend(), inAnother)) {
            copy = candidate;
            break;
        }
    }
    if (copy)
        PushItem(L, handle->service, handle->boardId, copy->GetUID());
    else
        lua_pushnil(L);
    return 1;
}

int ItemSelect(lua_State* L)
{
    const ItemHandle* handle = CheckItem(L, 1);
    CanvasForHandle(L, handle->service, handle->boardId)->ReplaceSelectionWith(QList<QUuid>{handle->itemUid});
    return 0;
}

int ItemFrame(lua_State* L)
{
    const ItemHandle* handle = CheckItem(L, 1);
    BoardCanvas* canvas = CanvasForHandle(L, handle->service, handle->boardId);
    if (const QWeakPointer<BaseRectItem> item = canvas->GetItemByUuid(handle->itemUid))
        canvas->FrameItems({item}, QMargins());
    return 0;
}

int ItemCapture(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    PushCapture(L, target.canvas, *target.item, 2);
    return 1;
}

enum class MediaState { Pending, Shown, Unreadable };

/// Whether the item shows its media now. Items without media show all they have.
MediaState MediaStateOf(BaseRectItem& item)
{
    if (auto* video = dynamic_cast<VideoItem*>(&item)) {
        if (video->IsUnreadable() || video->IsFileMissing())
            return MediaState::Unreadable;
        // Until its size is known the item keeps the placeholder's.
        return video->IsSourceSizeLoaded() && !video->IsAwaitingPicture() ? MediaState::Shown : MediaState::Pending;
    }
    if (auto* audio = dynamic_cast<AudioItem*>(&item)) {
        if (audio->IsUnreadable())
            return MediaState::Unreadable;
        return audio->IsLengthKnown() ? MediaState::Shown : MediaState::Pending;
    }
    if (auto* image = dynamic_cast<ImageItem*>(&item)) {
        // A download that ended without a file leaves nothing to show.
        const bool downloadFailed =
            image->GetFilePath().isEmpty() && !image->GetDownloadUrl().isEmpty() && !image->IsDownloading();
        if (image->IsUnreadable() || downloadFailed || image->HasFailedToLoad())
            return MediaState::Unreadable;
        // A PDF's page is waited for by its own prefetch, and a GIF decodes its first frame as it loads.
        if (dynamic_cast<PdfItem*>(image) || dynamic_cast<GifItem*>(image))
            return MediaState::Shown;
        // The level it is shown at: a wait for thousands of pictures held each at full size, until memory ran out.
        return image->IsWantedLevelLoaded() ? MediaState::Shown : MediaState::Pending;
    }
    return MediaState::Shown;
}

/// Settles `future` with whether the item shows its media, now or once it stops waiting for it. Each signal of the
/// item that may end the wait asks again; a wait that the item never ends leaves the future pending.
template <typename Item, typename... Signals>
void SettleOn(Item* item, const QSharedPointer<ScriptFutureState>& future, Signals... changes)
{
    // The waiter holds the connections, and lets them go once the future is settled, or with the item. It is the
    // item's, not the future's: the connections hold the future, whose last hold they may be once the script has let it
    // go, and a future that owned its waiter would delete it again while it is being deleted.
    auto* waiter = new QObject(item);
    const auto settle = [item, future, waiter] {
        const MediaState state = MediaStateOf(*item);
        if (state == MediaState::Pending)
            return;
        future->Resolve(state == MediaState::Shown);
        waiter->deleteLater();
    };
    (QObject::connect(item, changes, waiter, settle), ...);
    settle();
}

void SettleWhenShown(BaseRectItem& item, const QSharedPointer<ScriptFutureState>& future)
{
    // Until its download ends the item has no file, and none of the signals that end the wait for its media comes.
    // Once the file is in, the item is waited for as any other.
    if (item.IsDownloading()) {
        auto* waiter = new QObject(&item);
        QObject::connect(&item, &BaseRectItem::downloaded, waiter, [&item, future, waiter] {
            waiter->deleteLater();
            SettleWhenShown(item, future);
        });
        QObject::connect(&item, &BaseRectItem::downloadFailed, waiter, [future, waiter] {
            future->Resolve(false);
            waiter->deleteLater();
        });
        return;
    }
    if (auto* video = dynamic_cast<VideoItem*>(&item)) {
        SettleOn(video, future, &VideoItem::OnVideoSizeChanged, &VideoItem::pictureChanged);
    } else if (auto* audio = dynamic_cast<AudioItem*>(&item)) {
        SettleOn(audio, future, &AudioItem::OnAudioLoaded, &AudioItem::audioUnreadable);
    } else if (auto* pdf = dynamic_cast<PdfItem*>(&item); pdf && MediaStateOf(*pdf) != MediaState::Unreadable) {
        // The page's render either reaches the cache or fails there.
        pdf->PrefetchHighRes(
            [pdf = QPointer(pdf), future] { future->Resolve(pdf && MediaStateOf(*pdf) == MediaState::Shown); });
    } else if (auto* image = dynamic_cast<ImageItem*>(&item)) {
        SettleOn(image, future, &ImageItem::imageLoaded, &BaseRectItem::downloadFailed);
    } else {
        future->Resolve(MediaStateOf(item) == MediaState::Shown);
    }
}

int ItemAwaitReady(lua_State* L)
{
    const ItemHandle* handle = CheckItem(L, 1);
    BoardCanvas* canvas = CanvasForHandle(L, handle->service, handle->boardId);
    const QSharedPointer<ScriptFutureState> future = handle->service->CreateFuture();
    if (BaseRectItem* item = canvas->FindItemByUuid(handle->itemUid))
        SettleWhenShown(*item, future);
    else
        future->Resolve(false);
    PushFuture(L, future);
    return 1;
}

int ItemIsValid(lua_State* L)
{
    lua_pushboolean(L, FindItem(*CheckItem(L, 1)) != nullptr);
    return 1;
}

int ItemSnapshot(lua_State* L)
{
    PushItemSnapshot(L, ResolveArgument(L).item);
    return 1;
}

double RequireFinite(lua_State* L, int index, const char* message)
{
    const double value = luaL_checknumber(L, index);
    if (!std::isfinite(value))
        Raise(L, QCoreApplication::translate("ScriptingApi", message));
    return value;
}

void MoveByScene(lua_State* L, const Resolved& target, const QPointF& sceneDistance)
{
    const QPointF local = SceneDeltaToLocal(*target.item, sceneDistance);
    ApplyItemTransformDelta(L, target.handle->service, target.canvas, *target.item,
                            QTransform::fromTranslate(local.x(), local.y()));
}

int ItemMoveBy(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    const double dx = RequireFinite(L, 2, QT_TRANSLATE_NOOP("ScriptingApi", "Move distance must be finite."));
    const double dy = RequireFinite(L, 3, QT_TRANSLATE_NOOP("ScriptingApi", "Move distance must be finite."));
    MoveByScene(L, target, {dx, dy});
    return 0;
}

int ItemMoveTo(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    const double x = RequireFinite(L, 2, QT_TRANSLATE_NOOP("ScriptingApi", "Target position must be finite."));
    const double y = RequireFinite(L, 3, QT_TRANSLATE_NOOP("ScriptingApi", "Target position must be finite."));
    MoveByScene(L, target, QPointF(x, y) - target.item->scenePos());
    return 0;
}

using AmountCheck = double (*)(lua_State*, double);
using TransformAbout = void (*)(lua_State*, ScriptingService*, BoardCanvas*, BaseRectItem&, const QPointF&, double);

/// rotateBy and scaleBy act about the item's centre; rotateAround and scaleAround about the point given before the
/// amount.
template <AmountCheck check, TransformAbout transform, bool aroundPoint>
int ItemTransformBy(lua_State* L)
{
    const Resolved target = ResolveArgument(L);
    const QPointF pivot =
        aroundPoint ? ResolveScenePivot(L, 2, *target.item) : target.item->sceneBoundingRect().center();
    const double amount = check(L, luaL_checknumber(L, aroundPoint ? 3 : 2));
    transform(L, target.handle->service, target.canvas, *target.item, pivot, amount);
    return 0;
}

constexpr ApiFunction kMethods[] = {
    {"get", ItemGet},
    {"set", ItemSet},
    {"setProperties", ItemSetProperties},
    {"addTags", ItemAddTags},
    {"removeTags", ItemRemoveTags},
    {"delete", ItemDelete},
    {"duplicate", ItemDuplicate},
    {"select", ItemSelect},
    {"frame", ItemFrame},
    {"capture", ItemCapture},
    {"awaitReady", ItemAwaitReady},
    {"isValid", ItemIsValid},
    {"snapshot", ItemSnapshot},
    {"moveBy", ItemMoveBy},
    {"moveTo", ItemMoveTo},
    {"rotateBy", ItemTransformBy<RequireFiniteRotation, RotateItemAbout, false>},
    {"rotateAround", ItemTransformBy<RequireFiniteRotation, RotateItemAbout, true>},
    {"scaleBy", ItemTransformBy<RequirePositiveScale, ScaleItemAbout, false>},
    {"scaleAround", ItemTransformBy<RequirePositiveScale, ScaleItemAbout, true>},
};

int ItemIndex(lua_State* L)
{
    // Methods come without a look-up, so that a script can still ask a handle of a deleted item isValid().
    const auto* handle = static_cast<const ItemHandle*>(CheckSelf(L, kItemMetatable));
    // Only a name can be a property or a method; a key of another type is as unknown as a name that is none.
    if (const int keyType = lua_type(L, 2); keyType != LUA_TSTRING && keyType != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    size_t length = 0;
    const char* key = luaL_checklstring(L, 2, &length);
    if (PushMethod(L, 2))
        return 1;
    if (!PushItemProperty(L, ResolveItem(L, *handle), QByteArrayView(key, qsizetype(length))))
        lua_pushnil(L);
    return 1;
}

int ItemNewIndex(lua_State* L)
{
    const auto* handle = static_cast<const ItemHandle*>(CheckSelf(L, kItemMetatable));
    const QByteArrayView key = PropertyNameAt(L, 2);
    if (PushMethod(L, 2))
        luaL_error(L, "Item methods are read-only");
    if (key == "uid" || key == "type")
        luaL_error(L, "Item property is read-only: %s", key.data());
    BoardCanvas* canvas = nullptr;
    BaseRectItem* item = ResolveItem(L, *handle, &canvas);
    if (!SetItemProperty(L, handle->service, canvas, item, key, 3))
        RaiseRefusedProperty(L, key);
    return 0;
}

int ItemToString(lua_State* L)
{
    const BaseRectItem* item = FindItem(*CheckItem(L, 1));
    const QString text =
        item ? QStringLiteral("Item(%1, %2)").arg(item->GetUID().toString(QUuid::WithoutBraces), FriendlyType(item))
             : QStringLiteral("Item(<deleted>)");
    lua_pushstring(L, text.toUtf8().constData());
    return 1;
}

int ItemNamecall(lua_State* L)
{
    // The handle and the arguments stand as they would for the method itself.
    static const std::unordered_map<std::string_view, LuaFunction> kByName = [] {
        std::unordered_map<std::string_view, LuaFunction> byName;
        for (const ApiFunction& method : kMethods)
            byName.emplace(method.name, method.fn);
        return byName;
    }();
    const char* name = lua_namecallatom(L, nullptr);
    const auto method = name ? kByName.find(name) : kByName.end();
    if (method == kByName.end())
        luaL_error(L, "attempt to call a nil value (method '%s')", name ? name : "?");
    return method->second(L);
}

} // namespace

void RegisterItemMetatable(lua_State* L)
{
    RegisterMetatable(
        L, kItemMetatable,
        {.index = ItemIndex, .newindex = ItemNewIndex, .tostring = ItemToString, .namecall = ItemNamecall}, kMethods);
}

} // namespace tessary::scripting::api_detail

/*
 * Lets Lua scripts read and change the items of the active board. Each entry point fetches the
 * service, then the active canvas, reads its arguments from the Lua stack and returns how many
 * results it left there. Code that changes the board calls EnsureSceneWritable just before the
 * change; several functions also call CheckSceneWritable earlier, ahead of work that should not
 * start otherwise. Creating functions build a JSON record and hand it to AddJsonItem, layout
 * functions pass an item list straight to the canvas, and functions built on selection commands go
 * through WithListSelected, which swaps the user's selection out and back. FillItems publishes the
 * functions under their script names.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/notes/NoteItem.h"
#include "app/scripting/ScriptingService.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/ScriptEngine.h"
#include "lua.h"
#include "lualib.h"

// tessary.items: every function works on the active board.

namespace tessary::scripting::api_detail {

namespace {

// Added to both x and y for each further imported file, so by default the third file lands 40
// units right of and below the first. It also replaces a spread that is NaN or infinite.
constexpr double kDefaultImportSpread = 20;
/// The largest spacing of an arrangement, in scene units: one much larger places the items of a large board where a
/// number can no longer tell them apart, and beyond that at infinity, where the board file cannot keep them.
constexpr double kMaxSpacing = 1'000'000;

// A field left at its default sets no condition: empty text, no tags, a null uid. A limit of 0 or
// less means no limit. The conditions that are set must hold together.
struct ItemFilter {
    QString type;
    QString labelContains;
    QStringList tags;
    QUuid uid;
    int limit = 0;
};

// Reads one text field of the table at `index`. The type is looked at first, so a missing field, a
// boolean or a table counts as empty text, while a number is accepted as its text. The pop leaves
// the stack as it was found, which ReadFilter relies on between its reads.
QString FilterText(lua_State* L, int index, const char* key)
{
    lua_getfield(L, index, key);
    const int type = lua_type(L, -1);
    const QString text = type == LUA_TSTRING || type == LUA_TNUMBER ? LuaString(L, -1) : QString();
    lua_pop(L, 1);
    return text;
}

// Anything but a table, including no argument, gives the default filter, which matches every item.
ItemFilter ReadFilter(lua_State* L, int index)
{
    ItemFilter filter;
    if (!lua_istable(L, index))
        return filter;
    filter.type = FilterText(L, index, "type");
    filter.labelContains = FilterText(L, index, "labelContains");
    // Both keys feed one list, so a filter that gives one tag under "tag" and two under "tags"
    // asks for items that carry all three.
    for (const char* key : {"tag", "tags"}) {
        lua_getfield(L, index, key);
        filter.tags += LuaStringList(L, -1);
        lua_pop(L, 1);
    }
    filter.uid = QUuid(FilterText(L, index, "uid"));
    lua_getfield(L, index, "limit");
    // Converting a double outside the range of int is undefined, so the value is clamped first:
    // 1e12 becomes INT_MAX. NaN would pass through the clamp and is dropped here, leaving 0. The
    // fraction is cut off, so 2.9 gives 2, and 0.5 gives 0, which means no limit.
    if (const double limit = lua_tonumber(L, -1); lua_type(L, -1) == LUA_TNUMBER && !std::isnan(limit))
        filter.limit = int(std::clamp(limit, double(INT_MIN), double(INT_MAX)));
    lua_pop(L, 1);
    return filter;
}

// Stops at the first condition that fails. The type must equal the friendly type exactly,
// including case; the label need only contain the text, in any case.
bool Matches(const ItemFilter& filter, const BaseRectItem& item)
{
    if (!filter.uid.isNull() && item.GetUID() != filter.uid)
        return false;
    if (!filter.type.isEmpty() && FriendlyType(&item) != filter.type)
        return false;
    if (!filter.labelContains.isEmpty() && !item.GetLabel().contains(filter.labelContains, Qt::CaseInsensitive))
        return false;
    const QStringList tags = item.GetTags();
    // Each wanted tag must be present as a whole tag, case aside: "red" matches "Red" but not
    // "dark red".
    for (const QString& wanted : filter.tags) {
        if (!tags.contains(wanted, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

/// Pushes the command that adds the record, which creates and selects the item at once, and pushes its handle.
void AddJsonItem(lua_State* L, ScriptingService* service, BoardCanvas* canvas, const QUuid& uid,
                 const QJsonObject& record)
{
    // The caller has already built the record by now, since arguments are evaluated before the
    // call. A record whose making has side effects therefore needs its own check in the caller, as
    // in ItemsCreateNote.
    EnsureSceneWritable(L, service, canvas);
    canvas->PushCommand(new AddItemToCanvasCommand(canvas, uid, record, true));
    PushItem(L, service, service->BoardId(canvas), uid);
}

/// Runs `command` on the listed items that exist, as the canvas's command for the selection, and puts the selection
/// back afterwards. `command` returns what to select then, beyond the remembered selection.
template <typename Command>
void WithListSelected(lua_State* L, ScriptingService* service, BoardCanvas* canvas, const QList<QUuid>& uids,
                      Command command)
{
    // Comes before the look at the list, so a list that names no existing item goes through this
    // check as well.
    CheckSceneWritable(L, service, canvas);
    // `command` does not run in this case and the selection stays untouched. Results that a caller
    // captures by reference keep their initial values, so these must already mean "nothing": an
    // empty list or a null uid.
    if (ExistingItems(canvas, uids).isEmpty())
        return;
    EnsureSceneWritable(L, service, canvas);
    // Must be read before the replacement below, which overwrites it.
    QList<QUuid> selection = SelectedUids(canvas);
    // From here until the selection is put back, `command` must not raise a Lua error or leave in
    // another way, or the user would be left with the script's list selected.
    canvas->ReplaceSelectionWith(uids);
    // With A selected by the user and B and C grouped into G by the script, the selection ends up
    // as A and G.
    selection += command();
    canvas->ReplaceSelectionWith(selection);
}

/// The optional spacing at `index`, 0 by default, within kMaxSpacing either way.
double LuaSpacing(lua_State* L, int index)
{
    const double spacing = LuaOptionalNumber(L, index, 0);
    // Written as a negated comparison so that NaN is refused too: any comparison with NaN is
    // false, so `> kMaxSpacing` would let it through. Exactly 1000000 and -1000000 are accepted,
    // and so are negative values in between.
    if (!(std::abs(spacing) <= kMaxSpacing))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Spacing must be a number from %1 to %2.")
                     .arg(-kMaxSpacing, 0, 'f', 0)
                     .arg(kMaxSpacing, 0, 'f', 0));
    return spacing;
}

/// The value that `name` stands for in `table`; raises `unknown`, with the names it knows, for any other.
template <typename Value, std::size_t Count>
Value ValueByName(lua_State* L, const QString& name, const std::pair<QLatin1StringView, Value> (&table)[Count],
                  const QString& unknown)
{
    // Collected while searching. The list is complete only when no entry matched, which is the one
    // case that uses it.
    QStringList names;
    for (const auto& [known, value] : table) {
        // The comparison is exact, so "MER" is not taken for "mer".
        if (name == known)
            return value;
        names.append(known);
    }
    // `unknown` needs %1 for the given name and %2 for the known ones. Both are filled in by one
    // call, so a "%2" inside the script's own text is not replaced in turn. Raise must not return,
    // as there is no value to give back after it.
    Raise(L, unknown.arg(name, names.join(QStringLiteral(", "))));
}

/// Raises for a name it does not know, rather than arranging some other way.
boardtypes::EArrangementType ArrangementByName(lua_State* L, const QString& name)
{
    using boardtypes::EArrangementType;
    // The names are what scripts write, so changing one breaks scripts that use it. The error
    // message lists them in this order.
    static const std::pair<QLatin1StringView, EArrangementType> kByName[] = {
        {QLatin1StringView("bfdw"), EArrangementType::BFDW},
        {QLatin1StringView("bfdh"), EArrangementType::BFDH},
        {QLatin1StringView("mer"), EArrangementType::MER},
        {QLatin1StringView("added_date"), EArrangementType::AddedDate},
        {QLatin1StringView("file_creation_date"), EArrangementType::FileCreationDate},
        {QLatin1StringView("file_modification_date"), EArrangementType::FileModificationDate},
        {QLatin1StringView("file_name"), EArrangementType::FileName},
    };
    return ValueByName(L, name, kByName,
                       QCoreApplication::translate("ScriptingApi", "Unknown arrangement mode '%1'; use %2."));
}

/// Raises for a name it does not know, rather than aligning left.
Qt::Alignment AlignmentByName(lua_State* L, const QString& name)
{
    // A name added here is accepted and also appears in the error message, with no other change.
    static const std::pair<QLatin1StringView, Qt::Alignment> kByName[] = {
        {QLatin1StringView("left"), Qt::AlignLeft},
        {QLatin1StringView("right"), Qt::AlignRight},
        {QLatin1StringView("top"), Qt::AlignTop},
        {QLatin1StringView("bottom"), Qt::AlignBottom},
        {QLatin1StringView("vertical_center"), Qt::AlignVCenter},
        {QLatin1StringView("horizontal_center"), Qt::AlignHCenter},
    };
    return ValueByName(L, name, kByName,
                       QCoreApplication::translate("ScriptingApi", "Unknown alignment '%1'; use %2."));
}

/// Raises for a name it does not know, rather than distributing horizontally.
Qt::Orientation OrientationByName(lua_State* L, const QString& name)
{
    if (name == QLatin1StringView("horizontal"))
        return Qt::Horizontal;
    if (name == QLatin1StringView("vertical"))
        return Qt::Vertical;
    // The names are spelled out by hand here, so they must be kept in step with the two
    // comparisons above.
    Raise(L, QCoreApplication::translate("ScriptingApi", "Unknown orientation '%1'; use %2.")
                 .arg(name, QStringLiteral("horizontal, vertical")));
}

// Lists the same canvas items that ItemsFind goes through, without a filter.
int ItemsAll(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    PushItemArray(L, service, canvas, canvas->GetCanvasItems(false));
    return 1;
}

// A null uid, or one that no item on the canvas has, gives nil rather than an error, so a script
// can use this to test whether an item is still there.
int ItemsGet(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QUuid uid = LuaUidAt(L, 1);
    if (!uid.isNull() && canvas->GetItemByUuid(uid))
        PushItem(L, service, service->BoardId(canvas), uid);
    else
        lua_pushnil(L);
    return 1;
}

// Fills a Lua list with the handles of the matching items, in the order in which the canvas gives
// them. No match gives an empty list, not nil.
int ItemsFind(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const ItemFilter filter = ReadFilter(L, 1);
    const QUuid boardId = service->BoardId(canvas);
    hx::scripting::NewList(L, 0);
    int count = 0;
    for (const QWeakPointer<BaseRectItem>& weak : canvas->GetCanvasItems(false)) {
        const QSharedPointer<BaseRectItem> item = weak.toStrongRef();
        // An item that no longer exists is skipped. The count grows only for stored items, so the
        // list has no holes.
        if (!item || !Matches(filter, *item))
            continue;
        PushItem(L, service, boardId, item->GetUID());
        // The handle is on top of the stack and the list just below it, at -2. Storing pops the
        // handle, so the list is on top again for the next round. Counting up first makes the
        // indexes start at 1, as Lua expects.
        lua_rawseti(L, -2, ++count);
        // Tested after storing: with a limit of 2 and five matches, the loop ends once the second
        // is in the list.
        if (filter.limit > 0 && count >= filter.limit)
            break;
    }
    return 1;
}

// Works in two stages: the arguments are checked and large images scaled for the whole list, then
// the files are added one by one. A file that cannot be added is logged and left out, and the
// others still come in.
int ItemsImport(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    // Needed this early because the scaling below can already leave new files behind, before any
    // item is added.
    CheckSceneWritable(L, service, canvas);
    const QStringList paths = LuaStringList(L, 1);
    // Nothing of a folder would come in, and a script that is told nothing takes the empty list for an empty folder.
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir())
            Raise(L, QCoreApplication::translate("ScriptingApi", "%1 is a folder: import the files in it instead.")
                         .arg(path));
    }
    const QPointF start = LuaFinitePoint(L, 2, {});
    // The spread is read from the same argument as the position. If that is no table, or its
    // "spread" is not a number, the default stays. Zero puts the files on top of each other, and a
    // negative value steps the other way.
    double spread = kDefaultImportSpread;
    if (lua_istable(L, 2)) {
        lua_getfield(L, 2, "spread");
        if (lua_type(L, -1) == LUA_TNUMBER)
            spread = lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    if (!std::isfinite(spread))
        spread = kDefaultImportSpread;
    // Each file goes further along than the one before; the last place must still be one that the board can keep.
    const QPointF last = start + QPointF(spread, spread) * double(std::max<qsizetype>(paths.size() - 1, 0));
    // Finite inputs can still overflow: a spread of 1e308 with three files gives 2e308 for the
    // last place, more than a double holds, hence infinity. For an empty list the factor is held
    // at 0, so the start itself is tested.
    if (!std::isfinite(last.x()) || !std::isfinite(last.y()))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Target position must be finite."));
    if (!BaseRectItem::IsPlaceOnBoard(last))
        RaiseOutOfRange(L);

    // Scaled to the user's limit, as the same files dropped would be.
    const QStringList files =
        PreprocessLargeImagesParallel(paths, canvas->EffectiveContentFolder(), canvas->ContentFileNamesInUse(), nullptr)
            .paths;
    // The run's limit cannot stop the scaling, and would end the run right after it: a run that is told it failed
    // must have added nothing.
    if (hx::scripting::ScriptEngine* engine = service->Engine(); engine && engine->StopDue()) {
        for (qsizetype index = 0; index < paths.size(); ++index) {
            // `files` runs parallel to `paths`. An entry that differs is a scaled copy and may be
            // removed; an equal entry is the script's own source file and must stay.
            if (files[index] != paths[index])
                QFile::remove(files[index]);
        }
        // Comes after the clean-up, because nothing below it runs once the stop takes effect.
        engine->StopIfDue(L);
    }
    const QUuid boardId = service->BoardId(canvas);
    hx::scripting::NewList(L, int(paths.size()));
    int count = 0;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths[index];
        EnsureSceneWritable(L, service, canvas);
        // Steps by the files imported so far, not by the position in the list, so a failed file
        // leaves no gap: if the second of three fails, the third lands at 20, 20 by default. The
        // count never exceeds the index, so no step goes beyond the last place tested above.
        const QPointF offset(count * spread, count * spread);
        const QUuid uid = canvas->AddItemFromlocalFile(files[index], start + offset, false);
        if (uid.isNull()) {
            // No item uses the scaled copy, so it would be left over in the content folder. The
            // source file is kept.
            if (files[index] != path)
                QFile::remove(files[index]);
            // The list is shorter by it; without a word a script could not tell which, nor why.
            if (hx::scripting::ScriptEngine* engine = service->Engine())
                engine->AppendLog(
                    hx::scripting::ScriptLogLevel::Warning,
                    QFileInfo::exists(path)
                        ? QCoreApplication::translate("ScriptingApi",
                                                      "%1 was not imported: a board does not take this kind of file.")
                              .arg(path)
                        : QCoreApplication::translate("ScriptingApi", "%1 was not imported: it does not exist.")
                              .arg(path));
            continue;
        }
        PushItem(L, service, boardId, uid);
        lua_rawseti(L, -2, ++count);
    }
    return 1;
}

// Returns the handle of the new item, or nil if the canvas gives no uid for the address.
int ItemsImportUrl(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    CheckSceneWritable(L, service, canvas);
    // In tolerant mode Qt repairs common slips, such as a space that is not percent-encoded.
    const QUrl url(LuaString(L, 1), QUrl::TolerantMode);
    const QPointF position = LuaFinitePoint(L, 2, {});
    EnsureSceneWritable(L, service, canvas);
    const QUuid uid = canvas->AddItemFromWebUrl(url, QUrl(), position);
    if (uid.isNull())
        lua_pushnil(L);
    else
        PushItem(L, service, service->BoardId(canvas), uid);
    return 1;
}

int ItemsCreateText(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QString html = LuaString(L, 1);
    const QPointF position = LuaFinitePoint(L, 2, {});
    // Made here because the record and the command must carry the same uid, by which the handle
    // then finds the item.
    const QUuid uid = QUuid::createUuid();
    AddJsonItem(L, service, canvas, uid,
                TextItem::CreateJsonData(uid, html, QTransform::fromTranslate(position.x(), position.y())));
    return 1;
}

int ItemsCreateNote(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    // Before the record, which writes the note's file into the board's content folder.
    CheckSceneWritable(L, service, canvas);
    // Read before the record is made, so that an error raised over the position leaves no note
    // file behind.
    const QPointF position = LuaFinitePoint(L, 1, {});
    const QUuid uid = QUuid::createUuid();
    AddJsonItem(L, service, canvas, uid, NoteItem::CreateJsonData(uid, position));
    return 1;
}

// Takes the colour first and the position second; the write check follows in AddJsonItem, once
// both are read.
int ItemsCreateColorSwatch(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QColor color = LuaColor(L, 1);
    const QPointF position = LuaFinitePoint(L, 2, {});
    const QUuid uid = QUuid::createUuid();
    AddJsonItem(L, service, canvas, uid, ColorSwatchItem::CreateJsonFromColor(uid, color, position));
    return 1;
}

int ItemsDelete(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QList<QUuid> uids = LuaUidList(L, 1);
    // An empty list is no error and ends here, before the board is even checked for writing.
    if (uids.isEmpty())
        return 0;
    CheckSceneWritable(L, service, canvas);
    // Uids without an item are left out, so a list that holds some stale ones still deletes the
    // rest.
    const QList<QWeakPointer<BaseRectItem>> existing = ExistingItems(canvas, uids);
    if (existing.isEmpty())
        return 0;
    // Refused before anything goes, so that the step holds all of the list or none of it.
    for (const QWeakPointer<BaseRectItem>& item : existing) {
        if (const QSharedPointer<BaseRectItem> strong = item.toStrongRef())
            RequireUserItem(L, *strong, true);
    }
    EnsureSceneWritable(L, service, canvas);
    // A named object, so that it lives until the function returns and the removals pushed below
    // fall within its scope. As an unnamed temporary it would end before the first of them.
    const UndoMacro step(canvas->GetUndoStack(), QCoreApplication::translate("UndoCommand", "Delete items"));
    // The edges go with their items, as with a delete by hand: the board would keep them without an end, and lose
    // them when opened again; so does a group that the items leave empty.
    canvas->PushItemRemovals(uids);
    return 0;
}

// Returns the handles of the copies, which are placed with no offset from the originals. The list
// is empty if none of the given items exists.
int ItemsDuplicate(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    QList<QWeakPointer<BaseRectItem>> copies;
    WithListSelected(L, service, canvas, LuaUidList(L, 1), [&] {
        copies = canvas->DuplicateSelection(QPointF(0, 0));
        // Nothing is added to the remembered selection, so the user's own selection comes back and
        // the copies are not part of it.
        return QList<QUuid>();
    });
    PushItemArray(L, service, canvas, copies);
    return 1;
}

// Returns the handle of the new group, or nil if none came about, which includes a list without a
// single existing item.
int ItemsGroup(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    QUuid groupUid;
    WithListSelected(L, service, canvas, LuaUidList(L, 1), [&] {
        // The canvas hands out a weak pointer, which gives a null strong one when there is no
        // group; `groupUid` then stays null.
        if (const QSharedPointer<ItemGroup> group = canvas->GroupSelection(false).toStrongRef())
            groupUid = group->GetUID();
        // Unlike the copies in ItemsDuplicate, the new group joins the remembered selection.
        return groupUid.isNull() ? QList<QUuid>() : QList<QUuid>{groupUid};
    });
    if (groupUid.isNull())
        lua_pushnil(L);
    else
        PushItem(L, service, service->BoardId(canvas), groupUid);
    return 1;
}

// Gives the script no result.
int ItemsUngroup(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    WithListSelected(L, service, canvas, LuaUidList(L, 1), [&] {
        canvas->UngroupSelection();
        return QList<QUuid>();
    });
    return 0;
}

/// The listed items that exist, after refusing the whole list if it names an item that work under way owns.
QList<QWeakPointer<BaseRectItem>> ItemsToLayOut(lua_State* L, BoardCanvas* canvas, const QList<QUuid>& uids)
{
    const QList<QWeakPointer<BaseRectItem>> existing = ExistingItems(canvas, uids);
    for (const QWeakPointer<BaseRectItem>& item : existing) {
        if (const QSharedPointer<BaseRectItem> strong = item.toStrongRef())
            RequireUserItem(L, *strong, false);
    }
    return existing;
}

// Works on the items directly, without touching the selection. With only a list given, the mode is
// "mer" and the spacing 0.
int ItemsArrange(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QList<QUuid> uids = LuaUidList(L, 1);
    const QString mode = LuaOptionalString(L, 2, QStringLiteral("mer"));
    const double spacing = LuaSpacing(L, 3);
    // Looked up before the list is examined, so a misspelt mode raises even when there is nothing
    // to arrange. The spacing was read first, so if both are wrong the error is about the spacing.
    const boardtypes::EArrangementType arrangement = ArrangementByName(L, mode);
    CheckSceneWritable(L, service, canvas);
    const QList<QWeakPointer<BaseRectItem>> items = ItemsToLayOut(L, canvas, uids);
    if (items.isEmpty())
        return 0;
    EnsureSceneWritable(L, service, canvas);
    canvas->ArrangeItems(items, arrangement, spacing);
    return 0;
}

// Follows the same steps as ItemsArrange, with "left" as the default and no spacing.
int ItemsAlign(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QList<QUuid> uids = LuaUidList(L, 1);
    const Qt::Alignment alignment = AlignmentByName(L, LuaOptionalString(L, 2, QStringLiteral("left")));
    CheckSceneWritable(L, service, canvas);
    const QList<QWeakPointer<BaseRectItem>> items = ItemsToLayOut(L, canvas, uids);
    if (items.isEmpty())
        return 0;
    EnsureSceneWritable(L, service, canvas);
    canvas->AlignItems(items, alignment);
    return 0;
}

// The defaults are "horizontal" and a spacing of 0. Here the orientation is read before the
// spacing, so its error comes first.
int ItemsDistribute(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QList<QUuid> uids = LuaUidList(L, 1);
    const Qt::Orientation orientation = OrientationByName(L, LuaOptionalString(L, 2, QStringLiteral("horizontal")));
    const double spacing = LuaSpacing(L, 3);
    CheckSceneWritable(L, service, canvas);
    const QList<QWeakPointer<BaseRectItem>> items = ItemsToLayOut(L, canvas, uids);
    if (items.isEmpty())
        return 0;
    EnsureSceneWritable(L, service, canvas);
    canvas->DistributeItems(items, orientation, spacing);
    return 0;
}

// The canvas offers this for its selection only in the call used here, hence the detour through
// WithListSelected; the user's selection is the same afterwards.
int ItemsBringToFront(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    WithListSelected(L, service, canvas, LuaUidList(L, 1), [&] {
        canvas->BringSelectionToFront();
        return QList<QUuid>();
    });
    return 0;
}

// The counterpart of ItemsBringToFront, with the same handling of the selection and of a list
// without existing items.
int ItemsSendToBack(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    WithListSelected(L, service, canvas, LuaUidList(L, 1), [&] {
        canvas->PutSelectionToBack();
        return QList<QUuid>();
    });
    return 0;
}

} // namespace

// The names on the left are the ones scripts call. A new function can be reached from a script
// only once it has an entry here.
void FillItems(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service,
                 {
                     {"all", ItemsAll},
                     {"get", ItemsGet},
                     {"find", ItemsFind},
                     {"import", ItemsImport},
                     {"importUrl", ItemsImportUrl},
                     {"createText", ItemsCreateText},
                     {"createNote", ItemsCreateNote},
                     {"createColorSwatch", ItemsCreateColorSwatch},
                     {"delete", ItemsDelete},
                     {"duplicate", ItemsDuplicate},
                     {"group", ItemsGroup},
                     {"ungroup", ItemsUngroup},
                     {"arrange", ItemsArrange},
                     {"align", ItemsAlign},
                     {"distribute", ItemsDistribute},
                     {"bringToFront", ItemsBringToFront},
                     {"sendToBack", ItemsSendToBack},
                 });
}

} // namespace tessary::scripting::api_detail

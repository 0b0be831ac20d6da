#include "app/scripting/plugins/ScriptStubs.h"

#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"

#include <QAction>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace tessary::scripting {
namespace {

const QString kIndent = QStringLiteral("    ");

/// One line of a record: a member and its type, or, without a name, a comment.
struct Member {
    const char* name;
    const char* type;
};

struct Record {
    /// With its type parameters, as in "Future<T>".
    const char* name;
    std::vector<Member> members;
};

/// A member of `Tessary`: a field or function, a comment without a name, or, with members, a table of functions.
struct ApiEntry {
    const char* name;
    const char* type;
    std::vector<Member> members;
};

/// The closed sets of strings that the API reads, each written as a union over lines of a few values.
struct StringUnion {
    const char* name;
    std::vector<std::vector<const char*>> lines;
};

const std::vector<Record>& Records()
{
    static const std::vector<Record> records{
        {"ActionInfo",
         {{"id", "ActionId | string"},
          {"text", "string"},
          {"tooltip", "string"},
          {"shortcut", "string"},
          {"enabled", "boolean"},
          {"script", "boolean"}}},
        {"Future<T>",
         {{"await", "(self: Future<T>) -> T"},
          {"andThen", "(self: Future<T>, callback: (T) -> ()) -> ()"},
          {"catch", "(self: Future<T>, callback: (string) -> ()) -> ()"},
          {"isDone", "(self: Future<T>) -> boolean"},
          {"cancel", "(self: Future<T>) -> ()"}}},
        {"Capture", {{"mime", "string"}, {"base64", "string"}, {"width", "number"}, {"height", "number"}}},
        {"Item",
         {{"uid", "string"},
          {"type", "ItemType"},
          {"label", "string"},
          {"caption", "string"},
          {"tags", "{string}"},
          {"rating", "number"},
          {"x", "number"},
          {"y", "number"},
          {"rotation", "number"},
          {"scale", "number"},
          {"width", "number"},
          {"height", "number"},
          {"z", "number"},
          {"opacity", "number"},
          {"locked", "boolean"},
          {"visible", "boolean"},
          {"sourceURL", "string"},
          {nullptr, "Only items backed by a file have one; nil for the others."},
          {"filePath", "string?"},
          {"downloadURL", "string"},
          {nullptr, "Images, GIFs, PDFs and videos; nil for the others."},
          {"annotationPath", "string?"},
          {nullptr, "Groups: the uids of their children; nil for the others."},
          {"children", "{string}?"},
          {"fromItem", "string?"},
          {"toItem", "string?"},
          {"get", "(self: Item, name: string) -> any"},
          {"set", "(self: Item, name: string, value: any) -> ()"},
          {"setProperties", "(self: Item, values: {[string]: any}) -> ()"},
          {"addTags", "(self: Item, tags: {string}) -> ()"},
          {"removeTags", "(self: Item, tags: {string}) -> ()"},
          {"delete", "(self: Item) -> ()"},
          {"duplicate", "(self: Item) -> Item?"},
          {"select", "(self: Item) -> ()"},
          {"frame", "(self: Item) -> ()"},
          {"moveBy", "(self: Item, dx: number, dy: number) -> ()"},
          {"moveTo", "(self: Item, x: number, y: number) -> ()"},
          {"rotateBy", "(self: Item, degrees: number) -> ()"},
          {"rotateAround", "(self: Item, point: Vec2 | Item, degrees: number) -> ()"},
          {"scaleBy", "(self: Item, factor: number) -> ()"},
          {"scaleAround", "(self: Item, point: Vec2 | Item, factor: number) -> ()"},
          {"capture", "(self: Item, options: {maxSize: number?, format: string?}?) -> Capture"},
          {"awaitReady", "(self: Item) -> Future<boolean>"},
          {"isValid", "(self: Item) -> boolean"},
          {"snapshot", "(self: Item) -> {[string]: any}"}}},
        {"Board",
         {{"id", "string"},
          {"title", "string"},
          {"path", "string"},
          {"readOnly", "boolean"},
          {"dirty", "boolean"},
          {"selection", "(self: Board) -> {Item}"},
          {"items", "(self: Board) -> {Item}"},
          {"snapshot", "(self: Board) -> {[string]: any}"},
          {"save", "(self: Board) -> boolean"},
          {"saveAs", "(self: Board, path: string) -> Future<boolean>"},
          {"undo", "(self: Board) -> ()"},
          {"redo", "(self: Board) -> ()"},
          {"frame", "(self: Board, items: {Item}?) -> ()"},
          {"activate", "(self: Board) -> boolean"}}},
        {"SearchResult",
         {{nullptr, "kind is \"navigation\" for an item match and \"action\" for a menu action."},
          {"kind", "\"navigation\" | \"action\""},
          {"title", "string"},
          {"description", "string"},
          {"rating", "number"},
          {nullptr, "Action results expose the input action id."},
          {"action", "string?"},
          {nullptr, "Navigation results expose the matched item handle."},
          {"item", "Item?"},
          {nullptr, "Triggers the action or frames the matched item."},
          {"activate", "(self: SearchResult) -> boolean"}}},
        {"InputField",
         {{"key", "string"},
          {"label", "string?"},
          {"type", "(\"string\" | \"int\" | \"float\" | \"bool\" | \"choice\")?"},
          {"values", "{string}?"},
          {"default", "any?"},
          {"placeholder", "string?"},
          {"min", "number?"},
          {"max", "number?"}}},
        {"InputForm", {{"title", "string?"}, {"text", "string?"}, {"fields", "{InputField}"}}},
    };
    return records;
}

const std::vector<ApiEntry>& ApiEntries()
{
    static const std::vector<ApiEntry> entries{
        {"version", "string", {}},
        {"apiVersion", "number", {}},
        {"boards",
         nullptr,
         {{"active", "() -> Board?"}, {"list", "() -> {Board}"}, {"activate", "(board_id: string) -> boolean"}}},
        {"selection",
         nullptr,
         {{"items", "() -> {Item}"},
          {"uids", "() -> {string}"},
          {"set", "(items: {Item | string}) -> ()"},
          {"clear", "() -> ()"},
          {"add", "(items: {Item | string}) -> ()"},
          {"remove", "(items: {Item | string}) -> ()"}}},
        {"items",
         nullptr,
         {{"all", "() -> {Item}"},
          {"find", "(filter: {[string]: any}?) -> {Item}"},
          {"get", "(uid: string) -> Item?"},
          {"import", "(paths: {string} | string, options: {[string]: any}?) -> {Item}"},
          {"importUrl", "(url: string, options: {[string]: any}?) -> Item?"},
          {"createText", "(html: string, options: {[string]: any}?) -> Item?"},
          {"createNote", "(options: {[string]: any}?) -> Item?"},
          {"createColorSwatch", "(color: string, options: {[string]: any}?) -> Item?"},
          {"delete", "(items: {Item | string}) -> ()"},
          {"duplicate", "(items: {Item | string}) -> {Item}"},
          {"group", "(items: {Item | string}) -> Item?"},
          {"ungroup", "(items: {Item | string}) -> ()"},
          {"arrange", "(items: {Item | string}, mode: Arrangement?, spacing: number?) -> ()"},
          {"align", "(items: {Item | string}, mode: Alignment?) -> ()"},
          {"distribute", "(items: {Item | string}, orientation: Orientation?, spacing: number?) -> ()"},
          {"bringToFront", "(items: {Item | string}) -> ()"},
          {"sendToBack", "(items: {Item | string}) -> ()"}}},
        {"actions",
         nullptr,
         {{"list", "() -> {ActionInfo}"},
          {"run", "(id: ActionId | string) -> boolean"},
          {"setShortcut", "(id: string, shortcut: string) -> boolean"}}},
        {"undo",
         nullptr,
         {{"begin", "(name: string?) -> ()"},
          {"commit", "() -> ()"},
          {"cancel", "() -> ()"},
          {"undo", "() -> ()"},
          {"redo", "() -> ()"},
          {"canUndo", "() -> boolean"},
          {"canRedo", "() -> boolean"}}},
        {"events",
         nullptr,
         {{"on", "(name: EventName | string, callback: (...any) -> ()) -> number"},
          {"once", "(name: EventName | string, callback: (...any) -> ()) -> number"},
          {"off", "(id: number) -> boolean"}}},
        {"async",
         nullptr,
         {{"defer", "(callback: () -> ()) -> ()"}, {"delay", "(seconds: number, callback: () -> ()) -> ()"}}},
        {"storage",
         nullptr,
         {{"get", "(key: string) -> any"},
          {"set", "(key: string, value: any) -> ()"},
          {"remove", "(key: string) -> ()"},
          {"save", "() -> (boolean, string?)"}}},
        {"settings",
         nullptr,
         {{"get", "(category: string, key: string) -> any"},
          {"set", "(category: string, key: string, value: any) -> boolean"}}},
        {"project",
         nullptr,
         {{"current", "() -> {[string]: any}"},
          {"save", "() -> (boolean, string?)"},
          {"saveAs", "(path: string) -> boolean"}}},
        {"clipboard", nullptr, {{"copy", "() -> ()"}, {"cut", "() -> ()"}, {"paste", "() -> {Item}"}}},
        {"image", nullptr, {{"capture", "(item: Item, options: {maxSize: number?, format: string?}?) -> Capture"}}},
        {"input", nullptr, {{"form", "(data: InputForm) -> Future<{[string]: any}?>"}}},
        {nullptr, "Searches the active board and returns actionable item matches", {}},
        {nullptr, "and menu actions.", {}},
        {"search", "(query: string) -> {SearchResult}", {}},
        {"log", "(message: string) -> ()", {}},
        {"notify", "(message: string) -> ()", {}},
    };
    return entries;
}

const std::vector<StringUnion>& Unions()
{
    static const std::vector<StringUnion> unions{
        // The names that the item property "type" gives, "item" being any kind without a name of its own.
        {"ItemType",
         {{"image", "video", "gif", "text", "note"},
          {"todo", "group", "shape", "pdf", "color_swatch"},
          {"audio", "portal", "weblink", "edge"},
          {"line", "svg", "item"}}},
        {"Arrangement",
         {{"bfdw", "bfdh", "mer"}, {"added_date", "file_creation_date"}, {"file_modification_date", "file_name"}}},
        {"Alignment", {{"left", "right", "top", "bottom"}, {"vertical_center", "horizontal_center"}}},
        {"Orientation", {{"horizontal", "vertical"}}},
        {"EventName",
         {{"board.activated", "board.opened", "board.closed"},
          {"board.saved", "selection.changed", "scene.changed"},
          {"undo.changed", "project.changed"}}},
    };
    return unions;
}

QString Quoted(const char* value)
{
    return u'"' + QString::fromUtf8(value) + u'"';
}

QString UnionLine(const std::vector<const char*>& values)
{
    QStringList quoted;
    for (const char* value : values)
        quoted << Quoted(value);
    return quoted.join(QStringLiteral(" | "));
}

/// One line for a single line of values, else a continuation line for each, all but the last ending in a bar.
QString UnionText(const StringUnion& type)
{
    const QString head = QStringLiteral("export type %1 =").arg(QString::fromUtf8(type.name));
    if (type.lines.size() == 1)
        return head + u' ' + UnionLine(type.lines.front()) + u'\n';
    QString text = head + u'\n';
    for (size_t index = 0; index < type.lines.size(); ++index)
        text += kIndent + UnionLine(type.lines[index]) + (index + 1 < type.lines.size() ? " |\n" : "\n");
    return text;
}

QString MemberLine(const Member& member, int level)
{
    const QString indent = kIndent.repeated(level);
    if (!member.name)
        return indent + QStringLiteral("-- ") + QString::fromUtf8(member.type) + u'\n';
    return indent + QString::fromUtf8(member.name) + QStringLiteral(": ") + QString::fromUtf8(member.type) +
           QStringLiteral(",\n");
}

QString RecordText(const Record& record)
{
    QString text = QStringLiteral("export type %1 = {\n").arg(QString::fromUtf8(record.name));
    for (const Member& member : record.members)
        text += MemberLine(member, 1);
    return text + QStringLiteral("}\n");
}

QString ApiText()
{
    QString text = QStringLiteral("export type Tessary = {\n");
    for (const ApiEntry& entry : ApiEntries()) {
        if (entry.members.empty()) {
            text += MemberLine({entry.name, entry.type}, 1);
            continue;
        }
        text += kIndent + QString::fromUtf8(entry.name) + QStringLiteral(": {\n");
        for (const Member& member : entry.members)
            text += MemberLine(member, 2);
        text += kIndent + QStringLiteral("},\n");
    }
    return text + QStringLiteral("}\n");
}

/// Everything before the union of action ids.
const QString& Head()
{
    static const QString head = [] {
        QString text = QStringLiteral("-- Auto-generated Tessary scripting definitions. Do not edit.\n--!strict\n\n"
                                      "export type Vec2 = { x: number, y: number }\n");
        for (const StringUnion& type : Unions())
            text += UnionText(type) + u'\n';
        return text + QStringLiteral("export type ActionId = ");
    }();
    return head;
}

/// Everything after it.
const QString& Tail()
{
    static const QString tail = [] {
        QString text = QStringLiteral("\n\n");
        for (const Record& record : Records())
            text += RecordText(record) + u'\n';
        return text + ApiText() + QStringLiteral("\ndeclare tessary: Tessary\n\n");
    }();
    return tail;
}

QString ActionIdUnion()
{
    QStringList ids;
    if (const hx::input::InputManager* input = hx::input::InputManager::Get()) {
        for (const QAction* action : input->GetActions()) {
            if (action && !action->objectName().isEmpty())
                ids << u'"' + action->objectName() + u'"';
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids.isEmpty() ? QStringLiteral("string") : ids.join(QStringLiteral(" | "));
}

} // namespace

QString ScriptStubs::Generate(const ScriptingService* service)
{
    QString text = Head() + ActionIdUnion() + Tail();
    if (const hx::scripting::ScriptEngine* engine = service ? service->Engine() : nullptr)
        text += QStringLiteral("-- Value types and QObject bindings registered by Tessary.\n") +
                engine->ExportTypeDefinitions();
    return text;
}

} // namespace tessary::scripting

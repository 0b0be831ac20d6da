/*
 * Builds the catalogue of completion entries for the script console: Luau's keywords and
 * libraries, the tessary API and the members of its handles. BuildScriptCompletions() passes one
 * Catalogue through AddLuau(), AddApi() and AddHandleMembers(), all of which end in Add(), where
 * the first entry for a scope and label wins; the order of the calls is therefore part of the
 * result. ApplyStubSignatures() then gets the whole list. ScriptQualifiedName() and
 * ScriptParameterDescription() serve lookups afterwards and share one way of writing names.
 */
#include "app/scripting/completion/ScriptCompletions.h"

#include "app/scripting/ScriptingService.h"
#include "app/scripting/completion/StubSignatures.h"

#include <QCoreApplication>
#include <QSet>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;

// The macro only marks the text for the translation tools and leaves it in English; Tr() looks up
// the translation when a catalogue is built.
constexpr const char* kLuauBuiltin = QT_TRANSLATE_NOOP("ScriptCompletion", "Luau builtin.");

/// A text of the catalogue in the language of the user interface. Only descriptions are translated: names, types,
/// call hints and examples are code.
QString Tr(const char* text)
{
    // The context has to be spelled as in the QT_TRANSLATE_NOOP marks, since a text is looked up
    // by context and source together. A text without a translation comes back as it is.
    return QCoreApplication::translate("ScriptCompletion", text);
}

/// The entries of one build and the scope and label of each, so that a second entry of the same name in the same
/// scope is left out.
struct Catalogue {
    // In the order added, which is also the order in which they are handed to
    // ApplyStubSignatures() and returned.
    QList<CodeCompletion> entries;
    // Filled by Add() alone and needed just while the catalogue is built.
    QSet<QString> keys;
};

// Every entry goes through here. A repeated scope and label is dropped without a sign, whatever
// its kind or text, so a specific description has to be added before a general one for the same
// name.
void Add(Catalogue& catalogue, const QString& scope, const QString& label, const QString& detail, const QString& kind,
         const QString& insertText, const QString& documentation)
{
    // The newline keeps the two parts apart: without it, scope "a" with label "bc" and scope "ab"
    // with label "c" would share a key. An empty scope is the global one, so print has the key
    // "\nprint".
    const QString key = scope + u'\n' + label;
    if (catalogue.keys.contains(key))
        return;
    catalogue.keys.insert(key);
    CodeCompletion entry;
    entry.label = label;
    entry.insertText = insertText;
    entry.detail = detail;
    entry.kind = kind;
    entry.scope = scope;
    // An entry without a description shows its detail instead. Keywords have neither, so theirs
    // stays empty.
    entry.documentation = documentation.isEmpty() ? detail : documentation;
    catalogue.entries.append(entry);
}

// The parentheses go into the inserted text but not into the label, so "print" is listed and
// matched against earlier entries without them, while "print()" is inserted.
void AddFunction(Catalogue& catalogue, const QString& scope, const QString& label, const QString& detail,
                 const QString& documentation)
{
    Add(catalogue, scope, label, detail, "function", label + "()", documentation);
}

// The inserted text ends in a dot, so that accepting "math" leaves the caret ready for a member.
void AddNamespace(Catalogue& catalogue, const QString& scope, const QString& label, const QString& detail,
                  const QString& documentation)
{
    Add(catalogue, scope, label, detail, "namespace", label + ".", documentation);
}

// A property is inserted as its bare label. Its parameters are the same as those of AddFunction()
// and AddNamespace(), which lets AddEach() take any of the three.
void AddProperty(Catalogue& catalogue, const QString& scope, const QString& label, const QString& detail,
                 const QString& documentation)
{
    Add(catalogue, scope, label, detail, "property", label, documentation);
}

// Adds the library itself to the global scope and its members to a scope named after it: "math"
// becomes a global namespace, and "abs" goes into scope "math" with the detail "math.abs(...)".
void AddLuauLibrary(Catalogue& catalogue, const QString& library, const QList<QString>& functions,
                    const QList<QString>& properties)
{
    const QString builtin = Tr(kLuauBuiltin);
    AddNamespace(catalogue, {}, library, builtin, builtin);
    for (const QString& function : functions)
        AddFunction(catalogue, library, function, QStringLiteral("%1.%2(...)").arg(library, function), builtin);
    // Properties added here are described as numbers, which fits math.huge and math.pi. A property
    // of another type needs a call of its own, as utf8.charpattern has in AddLuau().
    for (const QString& property : properties)
        AddProperty(catalogue, library, property, "number", builtin);
}

// The names of the catalogue's table-driven parts.

const QList<QString>& Keywords()
{
    // Built at the first call and shared by later ones, like the other name lists below. The lists
    // hold code and not translated text, so they do not depend on the language of the user
    // interface.
    static const QList<QString> keywords{
        "and",   "break", "continue", "do", "else",   "elseif", "end",  "false", "for",   "function", "if",     "in",
        "local", "nil",   "not",      "or", "repeat", "return", "then", "true",  "until", "while",    "export", "type",
    };
    return keywords;
}

// Global functions; AddLuau() gives them the empty scope and one common description.
const QList<QString>& Builtins()
{
    static const QList<QString> builtins{
        "print",        "warn",         "error",  "assert", "tostring", "tonumber", "type",
        "typeof",       "pairs",        "ipairs", "next",   "select",   "pcall",    "xpcall",
        "setmetatable", "getmetatable", "rawget", "rawset", "rawequal", "rawlen",   "gcinfo",
    };
    return builtins;
}

// These names have to be spelled as scripts write them after "tessary.items.", since AddGroup()
// puts them unchanged into the label, the detail and the inserted text.
const QList<QString>& ItemApi()
{
    static const QList<QString> names{
        "all",        "find",      "get",   "import",  "importUrl", "createText", "createNote", "createColorSwatch",
        "delete",     "duplicate", "group", "ungroup", "arrange",   "align",      "distribute", "bringToFront",
        "sendToBack",
    };
    return names;
}

const QList<QString>& ActionApi()
{
    static const QList<QString> names{"list", "run", "setShortcut"};
    return names;
}

const QList<QString>& UndoApi()
{
    static const QList<QString> names{"begin", "commit", "cancel", "undo", "redo", "canUndo", "canRedo"};
    return names;
}

const QList<QString>& EventApi()
{
    static const QList<QString> names{"on", "once", "off"};
    return names;
}

const QList<QString>& AsyncApi()
{
    static const QList<QString> names{"defer", "delay"};
    return names;
}

const QList<QString>& StorageApi()
{
    static const QList<QString> names{"get", "set", "remove", "save"};
    return names;
}

const QList<QString>& ProjectApi()
{
    static const QList<QString> names{"current", "save", "saveAs"};
    return names;
}

const QList<QString>& ClipboardApi()
{
    static const QList<QString> names{"copy", "cut", "paste"};
    return names;
}

// Names of the "*" scope, which ScriptQualifiedName() leaves out of qualified names.
// AddHandleMembers() gives them a common description, except for those it has described before.
const QList<QString>& HandleProperties()
{
    static const QList<QString> names{
        "uid",       "type",     "label",       "caption",        "tags",        "rating",   "x",      "y",
        "rotation",  "scale",    "width",       "height",         "z",           "opacity",  "locked", "visible",
        "sourceURL", "filePath", "downloadURL", "annotationPath", "children",    "fromItem", "toItem", "id",
        "title",     "path",     "readOnly",    "dirty",          "description", "kind",     "action", "item",
    };
    return names;
}

// Also of the "*" scope, so a name must not stand both here and in HandleProperties(): the
// properties are added first and the method would be dropped.
const QList<QString>& HandleMethods()
{
    static const QList<QString> names{
        "get",    "set",      "setProperties", "addTags",    "removeTags",  "delete",    "duplicate",
        "select", "frame",    "capture",       "awaitReady", "isValid",     "snapshot",  "moveBy",
        "moveTo", "rotateBy", "rotateAround",  "scaleBy",    "scaleAround", "selection", "items",
        "save",   "saveAs",   "undo",          "redo",       "activate",
    };
    return names;
}

/// A group of API functions whose details follow one pattern, with texts of their own for a few of them. The texts are
/// marked for translation, the pattern is code.
struct ApiGroup {
    // Dotted path of the table that holds the functions, such as "tessary.items".
    const char* scope;
    // Holds one "%1" for the function's name: "tessary.items.%1" and "find" give
    // "tessary.items.find".
    const char* detailPattern;
    // Untranslated text for the names that `cases` does not list.
    const char* documentation;
    // Pairs of a function name and its own untranslated text. A pair whose name is not in `names`
    // has no effect, since AddGroup() goes through `names`.
    QList<std::pair<const char*, const char*>> cases;
    // A reference and not a copy, so the list has to outlive the group. The lists passed in this
    // way are function-local statics, which last until the program ends.
    const QList<QString>& names;
};

// Adds one function per name. A case replaces the description only; the detail still comes from
// the pattern. For "tessary.items", "find" gets its own text, while "get" falls back to "Items
// API.".
void AddGroup(Catalogue& catalogue, const ApiGroup& group)
{
    for (const QString& name : group.names) {
        const char* documentation = group.documentation;
        for (const auto& [caseName, text] : group.cases) {
            if (name == caseName) {
                documentation = text;
                break;
            }
        }
        // Translated here and not in the group, because the group carries marked source texts.
        AddFunction(catalogue, group.scope, name, QString(group.detailPattern).arg(name), Tr(documentation));
    }
}

// Puts the example between two translated paragraphs, one text per line. The code lines are not
// marked for translation, since the keys and type names in them have to stay as scripts write
// them. The text is put together again at each call and so follows the current language.
QString FormDocumentation()
{
    return QStringList{
        Tr(QT_TRANSLATE_NOOP("ScriptCompletion",
                             "Shows a form built from a data table and returns a Future that resolves to a table keyed "
                             "by field key, or nil when cancelled.")),
        "data = { title = 'Import', text = 'Choose options', fields = {",
        "  { key = 'name', label = 'Name', type = 'string', default = '' },",
        "  { key = 'count', label = 'Count', type = 'int', default = 1, min = 1, max = 100 },",
        "  { key = 'scale', label = 'Scale', type = 'float', default = 1.0 },",
        "  { key = 'enabled', label = 'Enabled', type = 'bool', default = true },",
        "  { key = 'format', label = 'Format', type = 'choice', values = {'png', 'jpg'}, default = 1 },",
        "} }",
        "local values = tessary.input.form(data):await()",
        "if values then print(values.name, values.count) end",
        Tr(QT_TRANSLATE_NOOP("ScriptCompletion",
                             "Field types: string, int, float, bool and choice. Optional keys: placeholder (string), "
                             "min/max (numbers), values (string list for choice) and a 1-based default index for "
                             "choice fields.")),
    }
        .join(u'\n');
}

// Fills the global scope with keywords and builtins, then adds the standard libraries, each with a
// scope of its own.
void AddLuau(Catalogue& catalogue)
{
    // Keywords come first. The word type stands in both lists, so its keyword entry is kept and
    // the one from Builtins() is left out. Detail and description are empty, because a keyword has
    // nothing to explain.
    for (const QString& keyword : Keywords())
        Add(catalogue, {}, keyword, {}, "keyword", keyword, {});
    const QString builtin = Tr(kLuauBuiltin);
    const QString builtinHint = Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "builtin"));
    for (const QString& name : Builtins())
        AddFunction(catalogue, {}, name, builtinHint, builtin);
    // The global table is listed as a namespace, so accepting it inserts "_G." with the dot.
    AddNamespace(catalogue, {}, "_G", builtin, builtin);
    AddProperty(catalogue, {}, "_VERSION", "string", builtin);

    AddLuauLibrary(catalogue, "coroutine",
                   {"close", "create", "isyieldable", "resume", "running", "status", "wrap", "yield"}, {});
    // The second list holds the properties: "huge" and "pi" are inserted without parentheses,
    // unlike the functions before them.
    AddLuauLibrary(catalogue, "math",
                   {"abs",   "acos",  "asin", "atan",  "atan2",    "ceil",  "clamp", "cos",   "cosh",   "deg",
                    "exp",   "floor", "fmod", "frexp", "isfinite", "isinf", "isnan", "ldexp", "lerp",   "log",
                    "log10", "map",   "max",  "min",   "modf",     "noise", "pow",   "rad",   "random", "randomseed",
                    "round", "sign",  "sin",  "sinh",  "sqrt",     "tan",   "tanh"},
                   {"huge", "pi"});
    AddLuauLibrary(catalogue, "string",
                   {"byte", "char", "find", "format", "gmatch", "gsub", "len", "lower", "match", "pack", "packsize",
                    "rep", "reverse", "split", "sub", "unpack", "upper"},
                   {});
    AddLuauLibrary(catalogue, "table",
                   {"clear", "clone", "concat", "create", "find", "foreach", "foreachi", "freeze", "getn", "insert",
                    "isfrozen", "maxn", "move", "pack", "remove", "sort", "unpack"},
                   {});
    AddLuauLibrary(catalogue, "os", {"clock", "date", "difftime", "time"}, {});
    AddLuauLibrary(catalogue, "utf8", {"char", "codepoint", "codes", "len", "offset"}, {});
    // Added apart from the library's functions because AddLuauLibrary() would give it the detail
    // "number". The scope has to be "utf8", the name used in the call above, for it to stand among
    // the other members.
    AddProperty(catalogue, "utf8", "charpattern", "string", builtin);
    AddLuauLibrary(catalogue, "bit32",
                   {"arshift", "band", "bnot", "bor", "btest", "bxor", "byteswap", "countlz", "countrz", "extract",
                    "lrotate", "lshift", "replace", "rrotate", "rshift"},
                   {});
    AddLuauLibrary(catalogue, "buffer",
                   {"copy",    "create",      "fill",      "fromstring", "len",        "readbits", "readf32",
                    "readf64", "readi16",     "readi32",   "readi8",     "readstring", "readu16",  "readu32",
                    "readu8",  "tostring",    "writebits", "writef32",   "writef64",   "writei16", "writei32",
                    "writei8", "writestring", "writeu16",  "writeu32",   "writeu8"},
                   {});
    AddLuauLibrary(catalogue, "vector",
                   {"abs", "angle", "ceil", "clamp", "create", "cross", "dot", "floor", "lerp", "magnitude", "max",
                    "min", "normalize", "sign"},
                   {});
}

/// A function or property with a description of its own. The detail is code; the description is marked for
/// translation.
struct Member {
    // "*" for members of handles, otherwise the dotted path of the table, such as
    // "tessary.boards".
    const char* scope;
    // The bare name. It is half of the key in Add() and the base of the inserted text, so the
    // signature belongs in `detail`.
    const char* label;
    // A signature such as "active() -> Board?", or just a type such as "string" for a property.
    const char* detail;
    // Source text marked with QT_TRANSLATE_NOOP; AddEach() translates it, so a text that is
    // translated already does not belong here.
    const char* documentation;
};

using Adder = void (*)(Catalogue&, const QString&, const QString&, const QString&, const QString&);

// `add` settles the kind and the inserted text for the whole list, so functions and properties
// need separate calls. The members only have to live for the duration of the call, because their
// texts are turned into QStrings on the way to Add().
void AddEach(Catalogue& catalogue, Adder add, std::initializer_list<Member> members)
{
    for (const Member& member : members)
        add(catalogue, member.scope, member.label, member.detail, Tr(member.documentation));
}

// Adds the root "tessary", then the tables below it, then what the tables contain. An entry is
// tied to its table by the text of its scope alone: Add() does not check that a namespace with
// that path exists.
void AddApi(Catalogue& catalogue)
{
    AddNamespace(catalogue, {}, "tessary", Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "Tessary API")),
                 Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "Entry point of the Tessary scripting API. All application "
                                                          "access goes through this table.")));
    // Each label has to agree with the last part of the scope used for its members further down:
    // "boards" here belongs to "tessary.boards" there. A table renamed in one place only would be
    // listed apart from its functions.
    const std::pair<const char*, std::pair<const char*, const char*>> tables[] = {
        {"boards",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Open boards"),
          QT_TRANSLATE_NOOP("ScriptCompletion",
                            "Open boards. Use boards.active() for the focused board and boards.list() for all.")}},
        {"selection",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Current selection"),
          QT_TRANSLATE_NOOP("ScriptCompletion",
                            "The current board selection. Changes are reflected on the canvas immediately.")}},
        {"items",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Canvas items"),
          QT_TRANSLATE_NOOP("ScriptCompletion",
                            "Canvas items: query, import, create, delete, group, duplicate and arrange.")}},
        {"actions",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Application actions"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Application actions. run() triggers an action by its stable id.")}},
        {"undo",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Undo stack"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Undo access. A whole script run is already one undo step; "
                                                "begin()/commit() group explicitly.")}},
        {"events",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Event subscriptions"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Board events for plugins. Events are only available to installed "
                                                "plugins, not to transient console scripts.")}},
        {"async",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Deferred callbacks"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Deferred callbacks. Only available to installed plugins.")}},
        {"storage",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Plugin storage"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Per-plugin JSON storage. Only available to installed plugins.")}},
        {"settings",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Preferences"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Read and write allowlisted preferences.")}},
        {"project",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Current project"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "The current project folder and save operations.")}},
        {"clipboard",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Clipboard"),
          QT_TRANSLATE_NOOP("ScriptCompletion", "Copy, cut and paste the current selection.")}},
        {"image",
         {QT_TRANSLATE_NOOP("ScriptCompletion", "Image helper"),
          QT_TRANSLATE_NOOP("ScriptCompletion",
                            "Render item thumbnails to base64 images for reports or external tools.")}},
    };
    // The pairs hold a short detail first and the longer description second, both still
    // untranslated.
    for (const auto& [label, texts] : tables)
        AddNamespace(catalogue, "tessary", label, Tr(texts.first), Tr(texts.second));

    // These are values of the root table, so accepting one inserts "version" or "apiVersion"
    // without parentheses.
    AddEach(catalogue, AddProperty,
            {
                {"tessary", "version", "string", QT_TRANSLATE_NOOP("ScriptCompletion", "Tessary application version.")},
                {"tessary", "apiVersion", "number", QT_TRANSLATE_NOOP("ScriptCompletion", "Scripting API version.")},
            });
    // Functions whose signature says more than a common pattern could are listed one by one. Their
    // scopes differ from row to row, so the list can mix the root's own functions with those of
    // "tessary.boards".
    AddEach(
        catalogue, AddFunction,
        {
            {"tessary", "search", "search(query: string)",
             QT_TRANSLATE_NOOP("ScriptCompletion", "Search the active board and return matching items and actions.")},
            {"tessary", "log", "log(message: string)",
             QT_TRANSLATE_NOOP("ScriptCompletion", "Write a message to the script output.")},
            {"tessary", "notify", "notify(message: string)",
             QT_TRANSLATE_NOOP("ScriptCompletion", "Show a transient notification in Tessary.")},
            {"tessary.boards", "active", "active() -> Board?",
             QT_TRANSLATE_NOOP("ScriptCompletion", "Returns the focused board, or nil when no board is open.")},
            {"tessary.boards", "list", "list() -> {Board}",
             QT_TRANSLATE_NOOP("ScriptCompletion", "Returns every open board.")},
            {"tessary.boards", "activate", "activate(board_id: string) -> boolean",
             QT_TRANSLATE_NOOP("ScriptCompletion",
                               "Switches to the open board with the given id. Use boards.list() to enumerate ids.")},
        });

    // Added on its own rather than as a row of the table above; the effect is the same, a
    // namespace in scope "tessary".
    AddNamespace(
        catalogue, "tessary", "input", Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "User input")),
        Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "Asks the user for primitive values. form() shows a modal "
                                                 "form and returns a Future; call :await() to get the values.")));
    // Calls AddFunction() directly, because FormDocumentation() returns finished, partly
    // translated text, while AddEach() would take a marked source text and translate it.
    AddFunction(catalogue, "tessary.input", "form", "form(data) -> Future<{[string]: any}?>", FormDocumentation());

    // The signatures show that the functions which take items accept handles and UID strings
    // alike.
    AddEach(catalogue, AddFunction,
            {
                {"tessary.selection", "items", "items() -> {Item}",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Returns the selected items as handles.")},
                {"tessary.selection", "uids", "uids() -> {string}",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Returns the UIDs of the selected items.")},
                {"tessary.selection", "set", "set(items: {Item | string})",
                 QT_TRANSLATE_NOOP("ScriptCompletion",
                                   "Replaces the selection with the given items or UIDs. An empty list clears it.")},
                {"tessary.selection", "clear", "clear()",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Deselects every item on the active board.")},
                {"tessary.selection", "add", "add(items: {Item | string})",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Adds items to the current selection.")},
                {"tessary.selection", "remove", "remove(items: {Item | string})",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Removes items from the current selection.")},
            });

    // Three of the seventeen names in ItemApi() have a text of their own; the other fourteen share
    // "Items API.". A name added to ItemApi() appears without a change here, with the shared text
    // until a case is written for it.
    AddGroup(catalogue,
             {"tessary.items",
              "tessary.items.%1",
              QT_TRANSLATE_NOOP("ScriptCompletion", "Items API."),
              {{"find", QT_TRANSLATE_NOOP("ScriptCompletion", "Filters items by uid, type, labelContains and tag(s).")},
               {"import", QT_TRANSLATE_NOOP("ScriptCompletion", "Imports files from disk. Options: x, y and spread.")},
               {"group", QT_TRANSLATE_NOOP("ScriptCompletion", "Groups items into a new group item.")}},
              ItemApi()});
    // Of the three names in ActionApi(), "list" has no case and so gets "Actions API.".
    AddGroup(catalogue,
             {"tessary.actions",
              "tessary.actions.%1",
              QT_TRANSLATE_NOOP("ScriptCompletion", "Actions API."),
              {{"run", QT_TRANSLATE_NOOP("ScriptCompletion", "Triggers an application action by id.")},
               {"setShortcut", QT_TRANSLATE_NOOP("ScriptCompletion",
                                                 "Assigns a shortcut to an action and stores it in preferences.")}},
              ActionApi()});
    // With no cases, the operations of this group share one description and differ in label,
    // detail and inserted text.
    AddGroup(catalogue, {"tessary.undo",
                         "tessary.undo.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Undo stack operation."),
                         {},
                         UndoApi()});
    AddGroup(catalogue, {"tessary.events",
                         "tessary.events.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Subscribes to a board event (plugins only)."),
                         {},
                         EventApi()});
    // The description repeats the limit to plugins that the namespace entry states, because a
    // function's entry carries its own text and takes none from its table.
    AddGroup(catalogue, {"tessary.async",
                         "tessary.async.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Runs a callback later (plugins only)."),
                         {},
                         AsyncApi()});
    AddGroup(catalogue, {"tessary.storage",
                         "tessary.storage.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Per-plugin JSON storage (plugins only)."),
                         {},
                         StorageApi()});

    // Listed one by one and not as a group, so that the details can show the arguments, which
    // differ between get and set.
    AddEach(catalogue, AddFunction,
            {
                {"tessary.settings", "get", "get(category, key)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Reads an allowlisted preference.")},
                {"tessary.settings", "set", "set(category, key, value)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Writes an allowlisted preference.")},
            });

    AddGroup(catalogue, {"tessary.project",
                         "tessary.project.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Project information and save."),
                         {},
                         ProjectApi()});
    AddGroup(catalogue, {"tessary.clipboard",
                         "tessary.clipboard.%1",
                         QT_TRANSLATE_NOOP("ScriptCompletion", "Clipboard operation."),
                         {},
                         ClipboardApi()});

    // The same name is also in HandleMethods(). Both entries stay, because the scopes
    // "tessary.image" and "*" give different keys.
    AddEach(catalogue, AddFunction,
            {
                {"tessary.image", "capture", "capture(item, options?)",
                 QT_TRANSLATE_NOOP("ScriptCompletion",
                                   "Renders an item to a base64 JPEG or PNG. Options: maxSize and format.")},
            });
}

// Adds the members with a description of their own first and the complete name lists after them.
// Add() then skips the names already present, such as "rotation" and "moveBy". With the order
// reversed, the general entries would win and the specific texts would never show.
void AddHandleMembers(Catalogue& catalogue)
{
    AddEach(catalogue, AddProperty,
            {
                {"*", "rotation", "rotation: number",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Clockwise rotation in degrees, in scene space. Assigning it "
                                                       "rotates around the item's visual center.")},
                {"*", "scale", "scale: number",
                 QT_TRANSLATE_NOOP("ScriptCompletion",
                                   "Uniform scale in scene space. Assigning it scales around the item's visual "
                                   "center. Text items resize through width/height instead of keeping a scale.")},
            });
    AddEach(catalogue, AddFunction,
            {
                {"*", "moveBy", "moveBy(dx, dy)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Moves the item by a scene-space offset.")},
                {"*", "moveTo", "moveTo(x, y)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Moves the item's scene origin to x, y.")},
                {"*", "rotateBy", "rotateBy(degrees)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Rotates the item clockwise around its center.")},
                {"*", "rotateAround", "rotateAround(point | item, degrees)",
                 QT_TRANSLATE_NOOP("ScriptCompletion",
                                   "Rotates around a scene point or another item's visual center. The rotation is "
                                   "relative.")},
                {"*", "scaleBy", "scaleBy(factor)",
                 QT_TRANSLATE_NOOP("ScriptCompletion", "Scales the item uniformly around its center.")},
                {"*", "scaleAround", "scaleAround(point | item, factor)",
                 QT_TRANSLATE_NOOP("ScriptCompletion",
                                   "Scales around a scene point or another item's visual center. The factor is "
                                   "relative.")},
            });

    const QString propertyHint = Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "handle property"));
    const QString property = Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "Item or board property."));
    // "rotation" and "scale" are passed over here, as they were added above; the other names get
    // the common hint and description.
    for (const QString& name : HandleProperties())
        AddProperty(catalogue, "*", name, propertyHint, property);
    const QString methodHint = Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "handle method"));
    const QString method = Tr(QT_TRANSLATE_NOOP("ScriptCompletion", "Item or board method."));
    // The six methods that move, rotate and scale are in this list too and keep their entries from
    // above.
    for (const QString& name : HandleMethods())
        AddFunction(catalogue, "*", name, methodHint, method);
}

/// Keys are the function's qualified name and the parameter's, joined by "::".
const QList<std::pair<const char*, const char*>>& ParameterDescriptions()
{
    // The key begins with the name as ScriptQualifiedName() writes it: the full path for API
    // functions, as in "tessary.items.find::filter", and the bare method name for handles, as in
    // "moveBy::dx". A function or parameter that is renamed needs its key changed as well, or its
    // description is no longer found. The second texts are untranslated, so the table can be built
    // once and still serve any language.
    static const QList<std::pair<const char*, const char*>> descriptions{
        {"tessary.items.find::filter",
         QT_TRANSLATE_NOOP("ScriptCompletion", "Optional filter table: uid, type, labelContains, tag or tags.")},
        {"tessary.items.import::paths", QT_TRANSLATE_NOOP("ScriptCompletion", "File paths, or a single path.")},
        {"tessary.items.arrange::mode",
         QT_TRANSLATE_NOOP("ScriptCompletion", "Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, "
                                               "file_modification_date or file_name.")},
        {"tessary.selection.set::items",
         QT_TRANSLATE_NOOP("ScriptCompletion", "Items or UIDs. An empty list clears the selection.")},
        {"tessary.selection.add::items",
         QT_TRANSLATE_NOOP("ScriptCompletion", "Items or UIDs to add. An empty list leaves the selection as it is.")},
        {"tessary.selection.remove::items",
         QT_TRANSLATE_NOOP("ScriptCompletion",
                           "Items or UIDs to remove. An empty list leaves the selection as it is.")},
        {"tessary.boards.activate::board_id", QT_TRANSLATE_NOOP("ScriptCompletion", "Board id from boards.list().")},
        {"tessary.actions.run::id", QT_TRANSLATE_NOOP("ScriptCompletion", "Stable action id from actions.list().")},
        {"tessary.input.form::data",
         QT_TRANSLATE_NOOP("ScriptCompletion", "Form description table: title, text and fields.")},
        {"tessary.search::query", QT_TRANSLATE_NOOP("ScriptCompletion", "Text to search for.")},
        {"moveBy::dx", QT_TRANSLATE_NOOP("ScriptCompletion", "Horizontal scene offset or position.")},
        {"moveTo::x", QT_TRANSLATE_NOOP("ScriptCompletion", "Horizontal scene offset or position.")},
        {"moveBy::dy", QT_TRANSLATE_NOOP("ScriptCompletion", "Vertical scene offset or position.")},
        {"moveTo::y", QT_TRANSLATE_NOOP("ScriptCompletion", "Vertical scene offset or position.")},
        {"rotateAround::point", QT_TRANSLATE_NOOP("ScriptCompletion", "Scene point table or another item handle.")},
        {"capture::options", QT_TRANSLATE_NOOP("ScriptCompletion", "Capture options: maxSize and format.")},
    };
    return descriptions;
}

} // namespace

// A null service is allowed: the stub text is then empty, and the entries written down here are
// still built.
QList<CodeCompletion> BuildScriptCompletions(const ScriptingService* service)
{
    return BuildScriptCompletions(service ? service->GenerateStubs() : QString());
}

// Starts from an empty catalogue at each call, so the descriptions are translated anew and the
// returned list belongs to the caller.
QList<CodeCompletion> BuildScriptCompletions(const QString& apiStubs)
{
    Catalogue catalogue;
    AddLuau(catalogue);
    AddApi(catalogue);
    AddHandleMembers(catalogue);
    // Has to come last: it is given the list as it stands, so an entry added afterwards would not
    // pass through it.
    ApplyStubSignatures(apiStubs, &catalogue.entries);
    return catalogue.entries;
}

// Gives the name under which ScriptParameterDescription() looks a function up. Scope
// "tessary.items" with label "find" gives "tessary.items.find", while "print" from the global
// scope and "moveBy" from "*" stay bare. A global function and a handle member of the same name
// thus share one qualified name.
QString ScriptQualifiedName(const CodeCompletion& entry)
{
    if (entry.scope.isEmpty() || entry.scope == u"*")
        return entry.label;
    return entry.scope + u'.' + entry.label;
}

QString ScriptParameterDescription(const QString& qualifiedName, const QString& parameterName)
{
    // For "moveBy" and "dx" the key is "moveBy::dx". The match is exact and depends on upper and
    // lower case.
    const QString key = qualifiedName + "::" + parameterName;
    // Tries the pairs one after the other, which a table this short allows, and translates just
    // the description it returns.
    for (const auto& [name, description] : ParameterDescriptions()) {
        if (key == QLatin1String(name))
            return Tr(description);
    }
    // Most parameters have no description, "tessary.log::message" among them; the caller then gets
    // an empty string.
    return {};
}

} // namespace tessary::scripting

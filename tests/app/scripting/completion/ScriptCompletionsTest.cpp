/*
 * Checks the catalogue that completion and quick help read: its fixed entries and order, their
 * texts, and the signatures filled in from a stub text. Entries come from built-in tables, so they
 * exist without stubs; a stub text only adds signature, parameters and return type to entries of
 * the same scope and name. An empty scope means a global, a dotted scope a table of the API or of
 * Luau, and `*` a member of any handle. The tests look entries up with `Only` by scope and label,
 * or with `Named` by label alone.
 */
#include "app/scripting/completion/ScriptCompletions.h"

#include "app/scripting/plugins/ScriptStubs.h"

#include "tests/app/scripting/completion/ApiStubs.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Testing.h"

#include <QSet>

using namespace tessary::scripting;
using hx::ui::widgets::CodeCompletion;

namespace {

// Collects the entries with this label from every scope, in catalogue order. The pointers lead
// into `catalogue`, so the list must outlive the result and must not be a temporary.
QList<const CodeCompletion*> Named(const QList<CodeCompletion>& catalogue, const QString& label)
{
    QList<const CodeCompletion*> entries;
    for (const CodeCompletion& entry : catalogue) {
        if (entry.label == label)
            entries.append(&entry);
    }
    return entries;
}

// Returns the first entry with this scope and label. A missing entry is recorded as a failure but
// does not stop the test: the caller goes on with an empty entry, so further expectations on it
// may fail too. The result refers into `catalogue`; a temporary list is good only within the same
// full expression.
const CodeCompletion& Only(const QList<CodeCompletion>& catalogue, const QString& scope, const QString& label)
{
    for (const CodeCompletion& entry : catalogue) {
        if (entry.scope == scope && entry.label == label)
            return entry;
    }
    // Static, since the reference returned below has to stay valid after the call.
    static const CodeCompletion none;
    ADD_FAILURE() << "no " << scope << " " << label;
    return none;
}

// Flattens each parameter to one string, so that a whole list compares at once: `spacing: number?`
// becomes "spacing|number?|optional", and a parameter without a type keeps its bar, as in "T|".
QStringList Parameters(const CodeCompletion& entry)
{
    QStringList parameters;
    for (const auto& parameter : entry.parameters)
        parameters.append(parameter.name + u'|' + parameter.type + (parameter.optional ? "|optional" : ""));
    return parameters;
}

/// The stub text with only a global table of these member lines.
QString Api(const QString& members)
{
    return "export type Tessary = {\n" + members + "\n}\n";
}

} // namespace

TEST(ScriptCompletions, HoldLuauAndTheApiInAFixedOrder)
{
    const QList<CodeCompletion> catalogue = BuildScriptCompletions();
    // The count is exact, so adding or removing an entry means changing it here and in the two
    // tests below that build from the stubs.
    ASSERT_EQ(catalogue.size(), 333);
    EXPECT_EQ(catalogue.front().label, "and");
    EXPECT_EQ(catalogue[24].label, "print") << "the builtins follow the 24 keywords";
    EXPECT_EQ(catalogue.back().label, "activate");
    EXPECT_EQ(catalogue.back().scope, "*");

    // Scope and label together identify an entry. The line feed keeps the two apart: without it,
    // scope "a" with label "bc" and scope "ab" with label "c" would give the same key.
    QSet<QString> keys;
    for (const CodeCompletion& entry : catalogue) {
        // Built without stubs, no entry has anything that describes a call.
        EXPECT_TRUE(entry.signature.isEmpty() && entry.parameters.isEmpty() && entry.returnType.isEmpty());
        EXPECT_TRUE(entry.returnDescription.isEmpty());
        EXPECT_EQ(entry.documentation.isEmpty(), entry.kind == u"keyword") << entry.label;
        EXPECT_TRUE(QSet<QString>({"keyword", "function", "namespace", "property"}).contains(entry.kind));
        // The kind decides what is inserted: `print` gives "print()", `math` gives "math." and a
        // keyword or property gives just its label.
        const QString expected = entry.kind == u"function"    ? entry.label + "()"
                                 : entry.kind == u"namespace" ? entry.label + "."
                                                              : entry.label;
        EXPECT_EQ(entry.insertText, expected) << entry.label;
        EXPECT_FALSE(keys.contains(entry.scope + u'\n' + entry.label)) << entry.label;
        keys.insert(entry.scope + u'\n' + entry.label);
    }

    const QList<const CodeCompletion*> types = Named(catalogue, "type");
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0]->kind, "keyword") << "the builtin of that name is left out";
    EXPECT_TRUE(types[0]->detail.isEmpty());
    EXPECT_EQ(types[1]->scope, "*");

    // The same label may stand in several scopes: here a table of the API, a function of the
    // selection and a handle's member, in catalogue order.
    const QList<const CodeCompletion*> items = Named(catalogue, "items");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->scope, "tessary");
    EXPECT_EQ(items[1]->scope, "tessary.selection");
    EXPECT_EQ(items[2]->scope, "*");
    EXPECT_EQ(Named(catalogue, "undo").size(), 3);
    EXPECT_EQ(Only(catalogue, "", "_G").insertText, "_G.");
    EXPECT_EQ(Only(catalogue, "", "tessary").insertText, "tessary.");
}

TEST(ScriptCompletions, DescribeEachEntry)
{
    const QList<CodeCompletion> catalogue = BuildScriptCompletions();
    // The rows cover the sources a text can come from. A member without a description of its own
    // falls back to a general one: `delete` gets that of its table, "Items API.", and `uid` that
    // of handle properties. A library's constant shows its type as detail, while its function
    // shows a call such as "math.abs(...)".
    const struct {
        const char* scope;
        const char* label;
        const char* detail;
        const char* documentation;
    } cases[] = {
        {"math", "abs", "math.abs(...)", "Luau builtin."},
        {"buffer", "readu8", "buffer.readu8(...)", "Luau builtin."},
        {"math", "pi", "number", "Luau builtin."},
        {"utf8", "charpattern", "string", "Luau builtin."},
        {"", "_VERSION", "string", "Luau builtin."},
        {"", "string", "Luau builtin.", "Luau builtin."},
        {"", "print", "builtin", "Luau builtin."},
        {"tessary.items", "find", "tessary.items.find", "Filters items by uid, type, labelContains and tag(s)."},
        {"tessary.items", "delete", "tessary.items.delete", "Items API."},
        {"tessary.actions", "setShortcut", "tessary.actions.setShortcut",
         "Assigns a shortcut to an action and stores it in preferences."},
        {"tessary.boards", "activate", "activate(board_id: string) -> boolean",
         "Switches to the open board with the given id. Use boards.list() to enumerate ids."},
        {"tessary", "input", "User input",
         "Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get "
         "the values."},
        {"*", "moveTo", "moveTo(x, y)", "Moves the item's scene origin to x, y."},
        {"*", "rotation", "rotation: number",
         "Clockwise rotation in degrees, in scene space. Assigning it rotates around the item's visual center."},
        {"*", "uid", "handle property", "Item or board property."},
        {"*", "saveAs", "handle method", "Item or board method."},
    };
    for (const auto& [scope, label, detail, documentation] : cases) {
        const CodeCompletion& entry = Only(catalogue, scope, label);
        EXPECT_EQ(entry.detail, detail) << label;
        EXPECT_EQ(entry.documentation, documentation) << label;
    }
    // Ten line feeds make eleven lines, the number the translation test splits this text into.
    EXPECT_EQ(Only(catalogue, "tessary.input", "form").documentation.count(u'\n'), 10);

    // The members with texts of their own stand before the handles' generic ones.
    const auto indexOf = [&](const QString& label) {
        for (int index = 0; index < catalogue.size(); ++index) {
            if (catalogue[index].scope == u"*" && catalogue[index].label == label)
                return index;
        }
        return -1;
    };
    // Order matters to whoever reads the list from the top, so both the groups and two neighbours
    // are pinned.
    EXPECT_LT(indexOf("scaleAround"), indexOf("uid"));
    EXPECT_EQ(indexOf("rotation") + 1, indexOf("scale"));
}

// The popup and quick help showed the API's descriptions in English whatever the language.
TEST(ScriptCompletions, TranslateTheirDescriptionsButNotTheirCode)
{
    // Created before the catalogue, because the texts are translated while the catalogue is built.
    // Text that went through translation carries the marks, and text that did not stays bare.
    const test::MarkingTranslator translator(test::ExtractedSourceTexts());
    const QList<CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    ASSERT_EQ(catalogue.size(), 333);
    const auto marked = [](const QString& text) {
        return test::MarkingTranslator::kMarkedOpen + text + test::MarkingTranslator::kMarkedClose;
    };

    // Two comparisons are used below. If nothing is left without the marked parts, the whole text
    // was translated; if the text is unchanged, none of it was.
    for (const CodeCompletion& entry : catalogue) {
        for (const QString& code : {entry.label, entry.insertText, entry.kind, entry.scope, entry.signature})
            EXPECT_EQ(test::WithoutMarkedParts(code), code) << entry.label;
        // The documentation of `form` mixes sentences with code, so it is checked line by line at
        // the end of this test. Keywords have no documentation.
        if (entry.kind != u"keyword" && entry.label != u"form") {
            EXPECT_TRUE(test::WithoutMarkedParts(entry.documentation).isEmpty()) << entry.documentation;
        }
        // A detail is either a description or code, never a mixture.
        EXPECT_TRUE(test::WithoutMarkedParts(entry.detail).isEmpty() ||
                    test::WithoutMarkedParts(entry.detail) == entry.detail)
            << entry.detail;
    }

    // Descriptions are expected inside marks and code without them. The same column can hold
    // either: the `string` library has a marked description, while `version` has the bare type
    // name "string".
    const struct {
        const char* scope;
        const char* label;
        QString detail;
    } details[] = {
        {"", "string", marked("Luau builtin.")},
        {"", "print", marked("builtin")},
        {"", "tessary", marked("Tessary API")},
        {"tessary", "boards", marked("Open boards")},
        {"*", "uid", marked("handle property")},
        {"*", "saveAs", marked("handle method")},
        {"math", "abs", "math.abs(...)"},
        {"math", "pi", "number"},
        {"tessary", "version", "string"},
        {"tessary.items", "find", "tessary.items.find"},
        {"tessary.boards", "activate", "activate(board_id: string) -> boolean"},
        {"*", "rotation", "rotation: number"},
    };
    for (const auto& [scope, label, detail] : details)
        EXPECT_EQ(Only(catalogue, scope, label).detail, detail) << label;
    EXPECT_EQ(Only(catalogue, "tessary.items", "find").documentation,
              marked("Filters items by uid, type, labelContains and tag(s)."));
    EXPECT_EQ(Only(catalogue, "tessary.items", "delete").documentation, marked("Items API."));

    // The example in the middle is code; the sentences around it are not.
    const QStringList form = Only(catalogue, "tessary.input", "form").documentation.split(u'\n');
    ASSERT_EQ(form.size(), 11);
    EXPECT_TRUE(test::WithoutMarkedParts(form.first()).isEmpty());
    EXPECT_TRUE(test::WithoutMarkedParts(form.last()).isEmpty());
    EXPECT_EQ(form[8], "local values = tessary.input.form(data):await()");
    for (const QString& line : form.mid(1, 9))
        EXPECT_EQ(test::WithoutMarkedParts(line), line);
}

TEST(ScriptCompletions, TakeTheApisSignaturesFromItsStubs)
{
    const QList<CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    ASSERT_EQ(catalogue.size(), 333) << "the stubs change no count and no order";
    const QList<CodeCompletion> plain = BuildScriptCompletions();
    // Compared index by index, so a stub that moved an entry would show up even with the count
    // unchanged.
    for (int index = 0; index < catalogue.size(); ++index)
        EXPECT_EQ(catalogue[index].label, plain[index].label);

    // Only the call's shape comes from the stubs; detail and documentation stay those of the
    // catalogue. The `?` at the end of the type makes the parameter optional and also remains part
    // of the type.
    const CodeCompletion& find = Only(catalogue, "tessary.items", "find");
    EXPECT_EQ(find.signature, "(filter: {[string]: any}?) -> {Item}");
    EXPECT_EQ(Parameters(find), QStringList{"filter|{[string]: any}?|optional"});
    EXPECT_EQ(find.returnType, "{Item}");
    EXPECT_EQ(find.detail, "tessary.items.find");
    EXPECT_EQ(find.documentation, "Filters items by uid, type, labelContains and tag(s).");

    // The bar inside `{Item | string}` splits nothing, and the return type `()` is kept as text,
    // unlike the empty return type of an entry without a signature.
    const CodeCompletion& arrange = Only(catalogue, "tessary.items", "arrange");
    EXPECT_EQ(Parameters(arrange),
              (QStringList{"items|{Item | string}", "mode|Arrangement", "spacing|number?|optional"}));
    EXPECT_EQ(arrange.returnType, "()");
    EXPECT_EQ(Only(catalogue, "tessary.boards", "active").signature, "() -> Board?");
    EXPECT_TRUE(Only(catalogue, "tessary.boards", "active").parameters.isEmpty());
    EXPECT_EQ(Only(catalogue, "tessary", "search").signature, "(query: string) -> {SearchResult}");
    EXPECT_EQ(Only(catalogue, "tessary.input", "form").returnType, "Future<{[string]: any}?>");

    // The stub declares `(self: Item, dx: number, dy: number)`. The leading `self` is dropped from
    // both signature and parameters, since a call with a colon passes it by itself.
    const CodeCompletion& moveBy = Only(catalogue, "*", "moveBy");
    EXPECT_EQ(moveBy.signature, "(dx: number, dy: number) -> ()");
    EXPECT_EQ(Parameters(moveBy), (QStringList{"dx|number", "dy|number"}));
    EXPECT_EQ(Only(catalogue, "*", "frame").signature, "() -> ()") << "the item's, not the board's";
    // One `*` scope serves several stub types: `saveAs` is declared by Board alone and `activate`
    // by SearchResult, yet both are found there.
    EXPECT_EQ(Only(catalogue, "*", "saveAs").signature, "(path: string) -> Future<boolean>");
    EXPECT_EQ(Only(catalogue, "*", "activate").signature, "() -> boolean");
    // The comma and the `?` marks inside the braces belong to the option table's type. Only the
    // last `?`, after the closing brace, makes the parameter optional.
    EXPECT_EQ(Parameters(Only(catalogue, "*", "capture")),
              QStringList{"options|{maxSize: number?, format: string?}?|optional"});
    EXPECT_EQ(Parameters(Only(catalogue, "*", "rotateAround")), (QStringList{"point|Vec2 | Item", "degrees|number"}));

    // Entries stay without a signature for two reasons: `print`, `abs` and `delete` are not
    // declared in this stub text, while `version` and `rotation` are declared as values, not
    // functions.
    for (const auto& [scope, label] : {std::pair{"", "print"},
                                       {"math", "abs"},
                                       {"tessary.items", "delete"},
                                       {"tessary", "version"},
                                       {"*", "rotation"}})
        EXPECT_TRUE(Only(catalogue, scope, label).signature.isEmpty()) << label;
}

TEST(ScriptCompletions, ReadTheStubsLineByLine)
{
    // The parser works on indentation and single lines, and broken input costs only what it
    // touches. Trailing commas after a member go, but one inside the parentheses stays in the
    // signature without adding a parameter. `self` is no parameter even in second place, and a
    // comma in quotes splits nothing. An unclosed `(broken` is kept as signature with no
    // parameters. `boards` opens its own table although `items` was never closed. Of two `}` at
    // column 0, the first closes `items` and the second the API's table, so `notify` after it gets
    // nothing.
    const struct {
        const char* members;
        const char* scope;
        const char* label;
        const char* signature;
        QStringList parameters;
        const char* returnType;
    } cases[] = {
        {"    log: (),,  ", "tessary", "log", "()", {}, ""},
        {"    log: (message: string,) -> ()", "tessary", "log", "(message: string,) -> ()", {"message|string"}, "()"},
        {"    log: (T, self: X, b: \"a, b\") -> ()",
         "tessary",
         "log",
         "(T, self: X, b: \"a, b\") -> ()",
         {"T|", "b|\"a, b\""},
         "()"},
        {"    log: (callback: (T) -> ()) -> number",
         "tessary",
         "log",
         "(callback: (T) -> ()) -> number",
         {"callback|(T) -> ()"},
         "number"},
        {"    log: (broken", "tessary", "log", "(broken", {}, ""},
        {"    items: {\n        find: (a: number) -> (),\n    boards: {\n        list: () -> {Board},\n    },\n"
         "    notify: (message: string) -> ()",
         "tessary.boards",
         "list",
         "() -> {Board}",
         {},
         "{Board}"},
        {"    items: {\n        find: (a: number) -> (),\n    boards: {\n        list: () -> {Board},\n    },\n"
         "    notify: (message: string) -> ()",
         "tessary",
         "notify",
         "(message: string) -> ()",
         {"message|string"},
         "()"},
        {"    items: {\n        find: (a: number) -> (),\n}\n    log: (b: number) -> ()\n}\n    notify: () -> ()",
         "tessary",
         "log",
         "(b: number) -> ()",
         {"b|number"},
         "()"},
        {"    items: {\n        find: (a: number) -> (),\n}\n    log: (b: number) -> ()\n}\n    notify: () -> ()",
         "tessary",
         "notify",
         "",
         {},
         ""},
        {"    -- log: (a: number) -> ()\n    version: string", "tessary", "log", "", {}, ""},
    };
    for (const auto& [members, scope, label, signature, parameters, returnType] : cases) {
        const QList<CodeCompletion> catalogue = BuildScriptCompletions(Api(members));
        // The looked-up entries exist whatever the stub holds, so a line that was not read shows
        // as an empty signature, not as a missing entry.
        const CodeCompletion& entry = Only(catalogue, scope, label);
        EXPECT_EQ(entry.signature, signature) << members;
        EXPECT_EQ(Parameters(entry), parameters) << members;
        EXPECT_EQ(entry.returnType, returnType) << members;
    }
}

TEST(ScriptCompletions, LeaveTheEnginesDefinitionsUnread)
{
    // The marker stands before the table here, so the reader stops before reaching `log`. The same
    // table without that line gives the signature, which shows that the marker alone makes the
    // difference.
    const QString engine =
        "-- Value types and QObject bindings registered by Tessary.\n" + Api("    log: (message: string) -> ()");
    EXPECT_TRUE(Only(BuildScriptCompletions(engine), "tessary", "log").signature.isEmpty());
    EXPECT_EQ(Only(BuildScriptCompletions(Api("    log: (message: string) -> ()")), "tessary", "log").signature,
              "(message: string) -> ()")
        << "without the marker the text is read whole";
}

TEST(ScriptCompletions, DescribeTheParametersThatHaveADescription)
{
    // The function is matched by its exact qualified name: a different case or a leading space
    // finds nothing. Handle methods go by their bare name, so `capture` has a text and
    // `tessary.image.capture` has none. An empty result means that there is no description.
    const struct {
        const char* function;
        const char* parameter;
        const char* description;
    } cases[] = {
        {"tessary.items.find", "filter", "Optional filter table: uid, type, labelContains, tag or tags."},
        {"tessary.items.arrange", "mode",
         "Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or "
         "file_name."},
        {"tessary.selection.set", "items", "Items or UIDs. An empty list clears the selection."},
        // The help of add and remove was that of set, though an empty list changes nothing there.
        {"tessary.selection.add", "items", "Items or UIDs to add. An empty list leaves the selection as it is."},
        {"tessary.selection.remove", "items", "Items or UIDs to remove. An empty list leaves the selection as it is."},
        {"moveBy", "dx", "Horizontal scene offset or position."},
        {"moveTo", "x", "Horizontal scene offset or position."},
        {"moveBy", "dy", "Vertical scene offset or position."},
        {"moveTo", "y", "Vertical scene offset or position."},
        {"capture", "options", "Capture options: maxSize and format."},
        {"tessary.image.capture", "options", ""},
        {"MoveBy", "dx", ""},
        {" moveBy", "dx", ""},
        {"tessary.items.import", "options", ""},
        {"tessary.undo.begin", "name", ""},
    };
    for (const auto& [function, parameter, description] : cases)
        EXPECT_EQ(ScriptParameterDescription(function, parameter), description) << function << "::" << parameter;
}

TEST(ScriptCompletions, ReadTheStubsThatTheApplicationWrites)
{
    // Uses the generated stubs instead of the shortened text, so a function of the API or of a
    // handle that the generator does not declare, or declares in a form the reader misses, fails
    // here.
    const QList<CodeCompletion> catalogue = BuildScriptCompletions(ScriptStubs::Generate(nullptr));
    // Names are gathered first and reported in one message, so a single run shows the complete
    // list.
    QStringList withoutSignature;
    for (const CodeCompletion& entry : catalogue) {
        // The dot in the prefix limits the match to tables below `tessary`; the table itself is
        // compared separately.
        const bool api = entry.scope == u"tessary" || entry.scope.startsWith("tessary.");
        if (entry.kind == u"function" && (api || entry.scope == u"*") && entry.signature.isEmpty())
            withoutSignature.append(ScriptQualifiedName(entry));
    }
    // The members that only boards or search results have too.
    EXPECT_TRUE(withoutSignature.isEmpty()) << withoutSignature.join(", ").toStdString();
    EXPECT_EQ(Only(catalogue, "tessary.items", "arrange").returnType, "()");
    EXPECT_EQ(Parameters(Only(catalogue, "*", "moveBy")), (QStringList{"dx|number", "dy|number"}));
}

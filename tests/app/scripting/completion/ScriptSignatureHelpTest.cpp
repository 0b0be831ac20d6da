/*
 * Checks the steps that lead from a piece of script text to the signature help of the call being
 * typed. Comments and strings are blanked, the innermost open call and its argument index are
 * found, the callee's path is looked up in a catalogue built from stubs, and a marked-up signature
 * comes out. The first three tests feed short inputs to one step each; the last gives whole texts
 * to BuildScriptSignatureHelp.
 */
#include "app/scripting/completion/ScriptSignatureHelp.h"

#include "app/scripting/completion/LuauScan.h"
#include "app/scripting/completion/ScriptCompletions.h"
#include "tests/app/scripting/completion/ApiStubs.h"
#include "tests/support/Testing.h"

using namespace tessary::scripting;
using hx::ui::widgets::CodeCompletion;

TEST(SanitizeLuau, BlanksCommentsAndStringsKeepingTheLength)
{
    // A blanked character becomes one space and line feeds stay, so positions keep their meaning.
    // In the first row "a(b" with its quotes is 5 characters and becomes 5 spaces, which leaves
    // the comma after it at index 7. A backslash keeps the quote after it from ending the string.
    const struct {
        const char* text;
        const char* code;
        // True where the text stops inside a comment or a quoted string, so that what is typed
        // next still belongs to it. A line comment that reaches the end counts too.
        bool unterminated;
    } cases[] = {
        {"f(\"a(b\", 'c,d') -- x(", "f(     ,      )      ", true},
        {"a --[[ (\n ]] b", "a       \n    b", false},
        {"a --[==[ x\nb", "a         \nb", false},
        {"s = \"x\\\"y\" .. z", "s =        .. z", false},
        {"s = 'open\nstill", "s =      \n     ", true},
        {"--[[ open", "         ", true},
        {"'\\", "  ", true},
        {"x -", "x -", false},
        {"x = [[ kept ]]", "x = [[ kept ]]", false},
        {"-- to the end", "             ", true},
    };
    for (const auto& [text, code, unterminated] : cases) {
        const SanitizedLuau sanitized = SanitizeLuau(text);
        EXPECT_EQ(sanitized.code, code) << text;
        EXPECT_EQ(sanitized.code.size(), QString(text).size()) << text;
        EXPECT_EQ(sanitized.unterminated, unterminated) << text;
    }
}

TEST(ScriptCallContext, FindsTheInnermostOpenCall)
{
    // Only commas directly in the innermost open call count. In "item:moveBy (1, g(2, 3), " the
    // comma inside g(...) is skipped with its closed pair, which leaves two and so index 2. An
    // open brace or bracket hides the call around it, and a parenthesis with no name before it is
    // no call.
    const struct {
        const char* text;
        bool valid;
        const char* callee;
        int argument;
    } cases[] = {
        {"tessary.items.find(", true, "tessary.items.find", 0},
        {"tessary.items.arrange(list, ", true, "tessary.items.arrange", 1},
        {"item:moveBy (1, g(2, 3), ", true, "item:moveBy", 2},
        {"f(a, g(b, ", true, "g", 1},
        {"f(\"a, b\", ", true, "f", 1},
        {"f({1, 2}, t[3], ", true, "f", 2},
        {"f(\n  a,\n  b,\n  ", true, "f", 2},
        {"f(a) g(", true, "g", 0},
        {"f(a)", false, "", 0},
        {"f(a); x = ", false, "", 0},
        {"f(a, {", false, "", 0},
        {"f(a, t[", false, "", 0},
        // Typing a string argument is typing the argument; help went away at its quote.
        {"f(a, \"open", true, "f", 1},
        {"f(a, 'it, (too", true, "f", 1},
        {"f(a -- note", false, "", 0},
        {"f(a)(", false, "", 0},
        {"x = (", false, "", 0},
        {"local a = 1\nlocal b = 2\n", false, "", 0},
    };
    for (const auto& [text, valid, callee, argument] : cases) {
        const ScriptCallContext context = DetectScriptCallContext(text);
        EXPECT_EQ(context.valid, valid) << text;
        EXPECT_EQ(context.callee, callee) << text;
        EXPECT_EQ(context.argumentIndex, argument) << text;
    }
}

TEST(ScriptCallContext, ResolvesPathsToCatalogueEntries)
{
    const QList<CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    const struct {
        const char* path;
        // "*" is the scope of handle members, which are found by their last name whatever stands
        // before it: item, board or x. A full library path goes first, so
        // "tessary.boards.activate" gets its own scope although handles have an activate too.
        const char* scope;
    } cases[] = {
        {"tessary.items.find", "tessary.items"},       {"print", ""},       {"item:moveBy", "*"}, {"board.save", "*"},
        {"tessary.boards.activate", "tessary.boards"}, {"x:activate", "*"},
    };
    for (const auto& [path, scope] : cases) {
        const CodeCompletion* entry = FindScriptCompletion(catalogue, path);
        ASSERT_TRUE(entry) << path;
        EXPECT_EQ(entry->scope, scope) << path;
        EXPECT_EQ(entry->label, QString(path).section(QRegularExpression("[.:]"), -1)) << path;
    }
    EXPECT_FALSE(FindScriptCompletion(catalogue, ""));
    EXPECT_FALSE(FindScriptCompletion(catalogue, "tessary.items.Find")) << "names are case-sensitive";
    // A bare name showed the signature of a handle's method of that name.
    EXPECT_FALSE(FindScriptCompletion(catalogue, "moveBy")) << "a handle member needs a handle";

    // The lookup of "h:activate" needs the handle method activate to be the last entry of the
    // catalogue; an entry placed after it breaks this part.
    QList<CodeCompletion> shared{catalogue.back(), catalogue.back()};
    shared[1].detail = "later";
    EXPECT_EQ(FindScriptCompletion(shared, "h:activate")->detail, "later") << "the last handle member wins";
}

TEST(ScriptSignatureHelp, EmphasisesTheArgumentBeingTyped)
{
    const QList<CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    // The call to selection.items() is closed again and adds nothing; the one comma after it makes
    // index 1, the mode parameter, active.
    const hx::ui::widgets::CodeSignatureHelp help =
        BuildScriptSignatureHelp(catalogue, "local x = tessary.items.arrange(tessary.selection.items(), ");
    ASSERT_TRUE(help.valid);
    EXPECT_EQ(help.activeParameter, 1);
    // A call that returns nothing showed " -> ()".
    EXPECT_EQ(help.text, "<code>tessary.items.arrange(items: {Item | string}, <b><u>mode: Arrangement</u></b>, "
                         "spacing: number?)</code>");
    ASSERT_EQ(help.parameters.size(), 3);
    EXPECT_EQ(help.parameters[1].label, "mode");
    EXPECT_EQ(help.parameters[1].insertText, "mode");
    EXPECT_EQ(help.parameters[1].detail, "Arrangement");
    EXPECT_EQ(help.parameters[1].kind, "parameter");
    EXPECT_EQ(help.parameters[1].documentation, ScriptParameterDescription("tessary.items.arrange", "mode"));
    EXPECT_EQ(help.parameters[2].detail, "number?");
    EXPECT_EQ(help.parameters[2].documentation, "") << "the type was shown twice where no description is written";

    // Three commas give argument 3, but moveBy has only dx and dy, so the index is held at 1.
    const auto moved = BuildScriptSignatureHelp(catalogue, "item:moveBy(1, 2, 3, ");
    ASSERT_TRUE(moved.valid);
    EXPECT_EQ(moved.activeParameter, 1) << "past the last parameter the last one stays active";
    EXPECT_TRUE(moved.text.startsWith("<code>moveBy(dx: number, <b><u>dy: number</u></b>)"));
    EXPECT_EQ(moved.parameters[0].documentation, "Horizontal scene offset or position.");

    const auto text = BuildScriptSignatureHelp(catalogue, "tessary.items.find(\"<p>Hi, ");
    EXPECT_TRUE(text.valid && text.inLiteral) << "help stays in a string argument";
    EXPECT_EQ(text.activeParameter, 0) << "a comma in the string separates nothing";
    EXPECT_FALSE(BuildScriptSignatureHelp(catalogue, "tessary.items.find(\"<p>Hi\", ").inLiteral);
    EXPECT_FALSE(BuildScriptSignatureHelp(catalogue, "moveBy(").valid) << "no handle, no method";
    EXPECT_FALSE(BuildScriptSignatureHelp(catalogue, "tessary.boards.active(").valid) << "no parameters";
    EXPECT_FALSE(BuildScriptSignatureHelp(catalogue, "print(").valid) << "builtins have no signature";
    EXPECT_FALSE(BuildScriptSignatureHelp(catalogue, "unknown(").valid);
    EXPECT_FALSE(BuildScriptSignatureHelp(BuildScriptCompletions(), "tessary.items.find(").valid);
}

/*
 * Checks two things: whether the caret at the end of a text stands where a type is written, and
 * which type names are offered there. The first is a yes or no from the text before the caret; the
 * second is a list in a fixed order, which the tests compare by position.
 */
#include "app/scripting/completion/LuauTypeCompletions.h"

#include "tests/support/Testing.h"

using namespace tessary::scripting;

namespace {

QStringList TypeNames(const QString& text, const QString& prefix = {})
{
    QStringList names;
    for (const hx::ui::widgets::CodeCompletion& entry : BuildLuauTypeCompletions(text, prefix))
        names.append(entry.label);
    return names;
}

} // namespace

TEST(LuauTypeContext, TellsWhereATypeIsWritten)
{
    // A comma ends a parameter's type but not one inside braces, so `a: number, b` is no type
    // while `a: {x: number, y` still is. A line break ends a type unless a `|` before it leaves
    // the type open. `typeof(` takes a value, and the word `type` as a field or method name starts
    // no declaration.
    const struct {
        const char* text;
        bool type;
    } cases[] = {
        {"local x: ", true},
        {"local x: number = ", false},
        {"local x", false},
        {"local function f(a: ", true},
        {"local function f(a", false},
        {"local function f(a: number, b", false},
        {"local function f(a: number): ", true},
        {"local function f(a: number) ", false},
        {"function f(a: {x: number, y", true},
        {"type Point = ", true},
        {"type Point", false},
        {"type Map<K, V = ", true},
        {"type Map<K, V = string> = ", true},
        {"export type Callback = (number) ", true},
        {"local f = x :: ", true},
        {"local v: number |\n  ", true},
        {"local v: number\nprint(", false},
        {"local x: typeof(", false},
        {"local x: typeof(f(a: ", true},
        {"local x = obj.type", false},
        {"local t = {type = ", false},
        {"local s = 'a: ", false},
        {"local x: -- note", false},
        {"", false},
        {"x = 1; local y: ", true},
        {"if a then local b: ", true},
        {"function M:type(", false},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(IsLuauTypeContext(text), type) << text;
}

TEST(LuauTypeCompletions, ListBuiltInApiAndDeclaredTypes)
{
    const QStringList all = TypeNames("type Point = {x: number}\nexport type Map<K, V = string> = {}\n"
                                      "function f<T, U...>(x: T) end\nlocal p: ");
    // Built-in types take indexes 0 to 11, the API's 12 to 27 and the script's own 28 to 32.
    ASSERT_EQ(all.size(), 12 + 16 + 5);
    EXPECT_EQ(all.mid(0, 3), (QStringList{"any", "boolean", "buffer"}));
    EXPECT_EQ(all[12], "Vec2");
    EXPECT_EQ(all[27], "Tessary");
    EXPECT_EQ(all.mid(28), (QStringList{"Point", "Map", "K", "V", "T"})) << "a pack with dots is left out";

    EXPECT_EQ(TypeNames("type Point = {}\nlocal p: ", "p"), (QStringList{"Point"}));
    // Case is ignored, and matches keep the API's order rather than being sorted, so `ItemType`
    // stands before `Item`.
    EXPECT_EQ(TypeNames("local p: ", "IT"), (QStringList{"ItemType", "Item"}));
    EXPECT_EQ(TypeNames("-- type Hidden = number\nlocal p: ", "H"), QStringList{});

    const auto entries = BuildLuauTypeCompletions("local p: ", "numb");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].kind, "type");
    EXPECT_EQ(entries[0].insertText, "number");
    EXPECT_EQ(entries[0].detail, "number");
}

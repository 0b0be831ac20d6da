/*
 * Checks which names a script's text offers as local completions, in which order, and how a prefix
 * narrows them. The tests go through `Names`, which keeps the order of the result, so a changed
 * order fails as well as a missing name.
 */
#include "app/scripting/completion/LuauLocalCompletions.h"

#include "tests/support/Testing.h"

using namespace tessary::scripting;

namespace {

QStringList Names(const QString& text, const QString& prefix = {})
{
    QStringList names;
    for (const hx::ui::widgets::CodeCompletion& entry : BuildLuauLocalCompletions(text, prefix))
        names.append(entry.label);
    return names;
}

} // namespace

TEST(LuauLocalCompletions, OfferTheNamesDeclaredBeforeTheCaret)
{
    // Names come grouped by kind of declaration, not by position: `count` precedes the loop's
    // `item` although it is declared later. The first type annotation ends a `local` list, so `b`
    // is lost after `a: number`. A `)` inside a parameter's type ends the parameter list, so
    // `after` is lost behind `callback`.
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"local a, b = 1, 2", {"a", "b"}},
        {"local a: number, b = 1, 2", {"a"}},
        {"local function helper(x, y) end", {"helper", "x", "y"}},
        {"function M.run(self, options: {[string]: any}, after) end", {"self", "options", "after"}},
        {"function M.run(self, callback: (number) -> (), after) end", {"self", "callback"}},
        {"local f = function(count: number, ...) end", {"f", "count", "..."}},
        {"for key, value in pairs(t) do end\nfor i = 1, 3 do end", {"key", "value", "i"}},
        {"for i=1, 3 do end", {}},
        {"local _ = 1\nlocal used = 2", {"used"}},
        {"-- local hidden = 1\nlocal s = 'local quoted = 2'", {"s"}},
        {"local x = 1\nlocal x = 2\nfunction g(x) end", {"x"}},
        {"for item in list do\nlocal count = 0\nend", {"count", "item"}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(Names(text), names) << text;
}

TEST(LuauLocalCompletions, KeepTheNamesThatBeginWithThePrefix)
{
    // The prefix ignores case both ways, and a name equal to the whole prefix, such as `it`, stays
    // in the list.
    const QString text = "local Items, itemCount, other = 1\nlocal function iterate(it) end";
    EXPECT_EQ(Names(text, "it"), (QStringList{"Items", "itemCount", "iterate", "it"}));
    EXPECT_EQ(Names(text, "ITEMC"), QStringList{"itemCount"});
    EXPECT_TRUE(Names(text, "zz").isEmpty());

    const QList<hx::ui::widgets::CodeCompletion> entries = BuildLuauLocalCompletions("local a = 1", "");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].kind, "variable");
    EXPECT_EQ(entries[0].detail, "local variable");
    EXPECT_EQ(entries[0].documentation, "local variable");
    EXPECT_TRUE(entries[0].insertText.isEmpty() && entries[0].scope.isEmpty());
}

/*
 * Shows Luau text in a QTextDocument with a LuauHighlighter attached and checks the colours that
 * single characters receive. The formats are read back from the block layouts and turned into a
 * Look by comparing them with the theme's current colours, so the expectations name kinds of token
 * instead of colours. Some cases hand the catalogue's symbols to the highlighter before showing
 * text, others leave them out to test what it tells from the shape of the code alone. The last
 * test checks the symbol catalogue itself.
 */
#include "app/scripting/highlighting/LuauHighlighter.h"
#include "app/scripting/highlighting/HighlightSymbols.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/Testing.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace tessary::scripting;
using hx::ui::ThemeManager;

namespace {

/// Numbers look as builtins do.
enum class Look { Plain, Comment, String, Type, Call, Member, Namespace, ApiRoot, Keyword, Builtin };

/// The format the highlighter gave the character at `column` of the line.
QTextCharFormat FormatAt(const QTextBlock& block, int column)
{
    // A character that no range covers keeps this empty format, which LookOf() reads as Plain.
    QTextCharFormat format;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // The end is exclusive: a range with start 6 and length 5 covers columns 6 to 10. Where
        // ranges overlap, the last one wins.
        if (column >= range.start && column < range.start + range.length)
            format = range.format;
    }
    return format;
}

// Works backwards from colour, weight and slant to the kind of token. Roles that serve two kinds
// are told apart by weight or slant, and the answer is only reliable while the theme gives these
// roles different colours.
Look LookOf(const QTextCharFormat& format)
{
    // Must come first: without a brush, foreground() returns a default one whose colour is black,
    // which could match a role.
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return Look::Plain;
    const auto colour = [](hx::ui::ERole role) { return ThemeManager::Get()->Color(role, Qt::black); };
    const QColor foreground = format.foreground().color();
    // 700 is QFont::Bold.
    const bool bold = format.fontWeight() == 700;
    const bool italic = format.fontItalic();
    if (foreground == colour(hx::ui::TEXT_MUTED) && italic)
        return Look::Comment;
    if (foreground == colour(hx::ui::SUCCESS))
        return Look::String;
    if (foreground == colour(hx::ui::SECONDARY))
        return italic ? Look::Type : Look::Namespace;
    if (foreground == colour(hx::ui::INFO))
        return bold ? Look::Call : Look::Builtin;
    if (foreground == colour(hx::ui::PRIMARY))
        return bold ? Look::Keyword : Look::Member;
    if (foreground == colour(hx::ui::WARNING) && bold)
        return Look::ApiRoot;
    // An unexpected mix, such as the warning colour without bold, also ends here, so it shows up
    // as Plain where another look was expected.
    return Look::Plain;
}

} // namespace

class HighlighterTest : public testing::Test
{
protected:
    /// The look of the first character of each `word` found on the line, in order.
    std::vector<Look> Looks(const QString& line, const QStringList& words, int lineNumber = -1)
    {
        // Without a line number the last block is read, which is the whole text when a single line
        // is shown. The given line only serves to find columns, so it has to match the block's
        // text.
        const QTextBlock block = lineNumber < 0 ? document.lastBlock() : document.findBlockByNumber(lineNumber);
        std::vector<Look> looks;
        qsizetype from = 0;
        for (const QString& word : words) {
            // Each search starts behind the previous word, so words must be listed from left to
            // right, and a repeated word means its next occurrence. Parts of names match too.
            const qsizetype at = line.indexOf(word, from);
            // An ASSERT cannot be used in a function that returns a value. A missing word is
            // reported here and then read at column -1, which gives Plain.
            EXPECT_GE(at, 0) << word;
            looks.push_back(LookOf(FormatAt(block, int(at))));
            from = at + word.size();
        }
        return looks;
    }
    void Show(const QString& text)
    {
        document.setPlainText(text);
        // A highlighter's first pass over a new document waits for the event loop.
        test::FlushEvents();
    }

    /// With a layout, as every document shown in an editor has: a document without one reports no changes.
    QTextDocument document;
    // Has to stay below the document, as does the highlighter: members are initialised in the
    // order of their declaration, and both use it.
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    LuauHighlighter* highlighter = new LuauHighlighter(&document);
};

TEST_F(HighlighterTest, ColoursTheApiChainsBySymbols)
{
    // Set before the text is shown, so that the first pass already knows the names.
    highlighter->SetSymbols(HighlightSymbols());
    const QString line = "local found = tessary.items:find(x) + tessary.version + item.rotation + item:frame()";
    Show(line);
    EXPECT_EQ(
        Looks(line, {"local", "found", "tessary", "items", "find", "tessary", "version", "item", "rotation", "frame"}),
        (std::vector{Look::Keyword, Look::Plain, Look::ApiRoot, Look::Namespace, Look::Call, Look::ApiRoot,
                     Look::Member, Look::Plain, Look::Member, Look::Call}));

    // print is followed by a parenthesis and still is a builtin, while moveBy is followed by a dot
    // and still is a call: known names count for more than shape.
    const QString library = "print(string.format('%d', math.pi), x.moveBy.y, tessary.items)";
    Show(library);
    EXPECT_EQ(Looks(library, {"print", "string", "format", "'%d'", "math", "pi", "moveBy", "items"}),
              (std::vector{Look::Builtin, Look::Builtin, Look::Call, Look::String, Look::Builtin, Look::Member,
                           Look::Call, Look::Namespace}))
        << "builtins win over calls; a handle method is a call and a table a table wherever they stand";
}

TEST_F(HighlighterTest, FallsBackToTheChainsShapeWithoutSymbols)
{
    // With no symbols, the position decides: in foo.bar.baz( ) the first name is plain, the middle
    // one a namespace and the last a call, even with a space inside the parentheses. In
    // foo.bar.qux no call follows, so qux is a member.
    const QString line = "foo.bar.baz( ) foo.bar.qux type 0x1F 10 1.5 2e-3 a1";
    Show(line);

    // The last "1" is the digit in a1, which belongs to a name and must not be coloured as a
    // number.
    EXPECT_EQ(Looks(line, {"foo", "bar", "baz", "qux", "type", "0x1F", "10", "1.5", "2e-3", "1"}),
              (std::vector{Look::Plain, Look::Namespace, Look::Call, Look::Member, Look::Builtin, Look::Builtin,
                           Look::Builtin, Look::Builtin, Look::Builtin, Look::Plain}));
}

// A very long chain of names on one line, such as a generated script may hold, took minutes to colour: each name
// cost as much as the whole chain before it.
TEST_F(HighlighterTest, ColoursAVeryLongChainAsAShortOne)
{
    highlighter->SetSymbols(HighlightSymbols());
    // The first link of the chain, and the call at its end.
    const QStringList words{"local", "v", "tessary", "items", "find", "q", "apply(", "1"};
    const std::vector expected{Look::Keyword, Look::Plain,     Look::ApiRoot, Look::Namespace,
                               Look::Call,    Look::Namespace, Look::Call,    Look::Builtin};
    // Still long enough under the sanitizers for a cost that grows with the square of the chain to take minutes.
    for (const int links : {3, test::kSanitized ? 125'000 : 1'250'000}) {
        // With 3 links this gives tessary.items.find.q.q.q.apply(1); with 1,250,000 the links
        // alone take 2.5 million characters. Both lengths must give the same looks.
        const QString line = "local v = tessary.items.find" + QString(".q").repeated(links) + ".apply(1)";
        Show(line);
        EXPECT_EQ(Looks(line, words), expected) << links;
    }
}

TEST_F(HighlighterTest, MarksTypePositions)
{
    // Covers a type after the type keyword, in angle brackets, after the equals sign of a type
    // declaration, after a single and a double colon, and after an arrow.
    const QString line = "type Map<K> = Pair local p: Point = f(x :: number) -> Result<Item>";
    Show(line);
    EXPECT_EQ(Looks(line, {"Map", "K", "Pair", "Point", "number", "Result", "Item"}),
              (std::vector{Look::Type, Look::Type, Look::Type, Look::Type, Look::Type, Look::Type, Look::Type}));
    // The colon here looks like the one in p: Point, but the name behind it is being called.
    const QString method = "obj:method(1)";
    Show(method);
    EXPECT_EQ(Looks(method, {"method"}), std::vector{Look::Call}) << "a colon call is no type";
}

TEST_F(HighlighterTest, FollowsCommentsAndStringsAcrossLines)
{
    Show("x = 1 --[[ open\nstill -- comment\nclosed ]] y = tessary.log(1)\nz = [[ long\n-- text\n]] -- after\n"
         "s = 'it\\'s' .. \"open\nnext = 2");
    EXPECT_EQ(Looks("x = 1 --[[ open", {"x", "1", "--[[", "open"}, 0),
              (std::vector{Look::Plain, Look::Builtin, Look::Comment, Look::Comment}));
    EXPECT_EQ(Looks("still -- comment", {"still", "comment"}, 1), (std::vector{Look::Comment, Look::Comment}));
    EXPECT_EQ(Looks("closed ]] y = tessary.log(1)", {"closed", "]]", "y", "tessary", "log"}, 2),
              (std::vector{Look::Comment, Look::Comment, Look::Plain, Look::ApiRoot, Look::Call}));
    EXPECT_EQ(Looks("z = [[ long", {"z", "[[", "long"}, 3), (std::vector{Look::Plain, Look::String, Look::String}));
    EXPECT_EQ(Looks("-- text", {"--", "text"}, 4), (std::vector{Look::String, Look::String}));
    EXPECT_EQ(Looks("]] -- after", {"]]", "--"}, 5), (std::vector{Look::String, Look::Comment}));
    // The escaped quote in 'it\'s' does not end the string, so the s behind it is still string
    // text; the dots after the real closing quote are plain.
    EXPECT_EQ(Looks("s = 'it\\'s' .. \"open", {"'it", "s'", "..", "\"open"}, 6),
              (std::vector{Look::String, Look::String, Look::Plain, Look::String}));
    EXPECT_EQ(Looks("next = 2", {"next", "2"}, 7), (std::vector{Look::Builtin, Look::Builtin}))
        << "a string never runs on to the next line";
    EXPECT_EQ(document.findBlockByNumber(0).userState(), 1);
    EXPECT_EQ(document.findBlockByNumber(3).userState(), 2);
    EXPECT_EQ(document.findBlockByNumber(5).userState(), 0);

    // Names joined by dots inside a string or a comment must not be coloured as a chain.
    Show("a = 'x.y' -- b.c(");
    EXPECT_EQ(Looks("a = 'x.y' -- b.c(", {"y", "c"}), (std::vector{Look::String, Look::Comment}));
}

TEST_F(HighlighterTest, TakesTheNewColoursOfATheme)
{
    Show("local x = 1");
    ThemeManager* theme = ThemeManager::Get();
    // The theme manager is shared by the whole process, so the old colour is kept and put back
    // below. The check in between is an EXPECT, which lets the test go on to restore it even on
    // failure.
    const QColor before = theme->Color(hx::ui::PRIMARY, Qt::black);
    theme->SetColor(hx::ui::PRIMARY, QColor("#123456"));
    // Read without running the event loop, so the recolouring has to be finished when SetColor()
    // returns. Column 0 is the keyword local, which takes the primary colour.
    EXPECT_EQ(FormatAt(document.firstBlock(), 0).foreground().color(), QColor("#123456"));
    theme->SetColor(hx::ui::PRIMARY, before);
    EXPECT_EQ(FormatAt(document.firstBlock(), 0).foreground().color(), before);
}

TEST(HighlightSymbols, AreTakenOnceFromTheCatalogue)
{
    const LuauHighlightSymbols& symbols = HighlightSymbols();
    // The same address twice means one shared set, not one built for each call.
    EXPECT_EQ(&symbols, &HighlightSymbols());
    // The sizes are exact, so a change to the catalogue that adds or removes a name has to be
    // matched here.
    EXPECT_EQ(symbols.namespaces.size(), 24);
    EXPECT_EQ(symbols.functions.size(), 221);
    EXPECT_EQ(symbols.properties.size(), 6);
    EXPECT_EQ(symbols.memberFunctions.size(), 26);
    EXPECT_EQ(symbols.memberProperties.size(), 32);
    // The first three sets hold full dotted paths, the member sets bare names, since a handle may
    // be held in a variable of any name.
    EXPECT_TRUE(symbols.namespaces.contains("tessary.items"));
    EXPECT_TRUE(symbols.functions.contains("print"));
    EXPECT_TRUE(symbols.functions.contains("math.abs"));
    EXPECT_TRUE(symbols.functions.contains("tessary.items.find"));
    EXPECT_TRUE(symbols.properties.contains("utf8.charpattern"));
    EXPECT_TRUE(symbols.memberFunctions.contains("moveBy"));
    EXPECT_TRUE(symbols.memberProperties.contains("rotation"));
    for (const QSet<QString>* set : {&symbols.namespaces, &symbols.functions, &symbols.properties,
                                     &symbols.memberFunctions, &symbols.memberProperties})
        EXPECT_FALSE(set->contains("and"));
    // A handle's method must not pass for a free function.
    EXPECT_FALSE(symbols.functions.contains("moveBy"));
}

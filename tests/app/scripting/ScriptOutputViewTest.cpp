/*
 * Appends entries to the script output view and checks the text blocks they become, the category
 * reported for a line and the colours laid over the text. A block's text includes the marker and,
 * for some categories, a tag, while OutputText() gives the messages without either. The colour
 * checks find a character by its position in the block's text and read the formats from the
 * block's layout. Line numbers count from 0 through the whole document, not within an entry.
 */
#include "app/scripting/output/ScriptOutputView.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using tessary::scripting::ScriptOutputCategory;
using tessary::scripting::ScriptOutputView;

// A vertical bar and a space, two characters, at the start of an entry's first block. Further
// lines of the same entry do not have it.
const QString kMarker = QStringLiteral("\u2502 ");

// A block is a paragraph of the document, so a long line that the view wraps is still one text
// here.
QStringList BlockTexts(const ScriptOutputView& view)
{
    QStringList texts;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

/// The colour the highlighter gave the character, or an invalid colour when it gave none.
QColor ColourAt(const ScriptOutputView& view, int line, qsizetype position)
{
    // A syntax highlighter stores its formats in the block's layout and leaves the document's own
    // character formats unchanged, so the cursor's format would not show them. Where ranges
    // overlap, the last one with a foreground wins.
    const QTextBlock block = view.document()->findBlockByNumber(line);
    QColor colour;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length &&
            range.format.hasProperty(QTextFormat::ForegroundBrush))
            colour = range.format.foreground().color();
    }
    return colour;
}

// Unlike the colour lookup, the last range over the character decides even when it sets no weight,
// and then counts as not bold.
bool BoldAt(const ScriptOutputView& view, int line, qsizetype position)
{
    const QTextBlock block = view.document()->findBlockByNumber(line);
    bool bold = false;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length)
            bold = range.format.fontWeight() == QFont::Bold;
    }
    return bold;
}

// Without a theme manager the expected colour is the fallback, which must therefore equal the one
// the view uses for that role.
QColor RoleColour(hx::ui::ERole role, const char* fallback)
{
    const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get();
    return theme ? theme->Color(role, Qt::black) : QColor(QLatin1String(fallback));
}

// Text with Windows line ends, or a bare carriage return or paragraph separator, broke a line into blocks that belonged
// to no entry: a blank untagged line after every line, and lines the output took for the opening of an info entry.
TEST(ScriptOutputView, KeepsEveryLineBreakOfAMessageInsideItsEntry)
{
    ScriptOutputView view;
    // The closing "\n" is dropped but the "\r" before it stays and still breaks the line, hence
    // the empty fifth block and the "\r" at the end of the output text.
    view.AppendEntry(ScriptOutputCategory::Error, "first\r\nsecond\rthird\u2029fourth\r\n");
    EXPECT_EQ(BlockTexts(view), (QStringList{kMarker + "[error] first", "second", "third", "fourth", ""}));
    for (int line = 0; line < view.LineCount(); ++line)
        EXPECT_EQ(view.CategoryAtLine(line), ScriptOutputCategory::Error) << line;
    EXPECT_EQ(view.document()->findBlockByNumber(3).blockFormat().leftMargin(), 16);
    EXPECT_EQ(view.OutputText(), "first\r\nsecond\rthird\u2029fourth\r");

    view.ClearOutput();
    // QTextDocument uses these two noncharacters internally as frame delimiters, so the view shows
    // the replacement character U+FFFD for each.
    view.AppendEntry(ScriptOutputCategory::Info, QString("a") + QChar(0xfdd0) + "b" + QChar(0xfdd1));
    EXPECT_EQ(BlockTexts(view), (QStringList{kMarker + "[info] a\ufffdb\ufffd"}));
}

TEST(ScriptOutputView, LaysEachEntryOutAsOneBlockPerLineWithMarkerAndTag)
{
    ScriptOutputView view;
    // An empty QTextDocument still has one block. It belongs to no entry, and such a line is
    // reported as Info.
    EXPECT_EQ(view.LineCount(), 1);
    EXPECT_EQ(view.CategoryAtLine(0), ScriptOutputCategory::Info);

    // Both newlines at the end are dropped, while the empty line in the middle stays a block of
    // its own.
    view.AppendEntry(ScriptOutputCategory::Info, "a\n\nb\n\n");
    EXPECT_EQ(BlockTexts(view), (QStringList{kMarker + "[info] a", "", "b"}));
    EXPECT_EQ(view.OutputText(), "a\n\nb");
    EXPECT_EQ(view.LineCount(), 3);
    const QTextBlock first = view.document()->firstBlock();
    EXPECT_EQ(first.blockFormat().topMargin(), 4);
    EXPECT_EQ(first.blockFormat().bottomMargin(), 2);
    // Lines after the first are indented by 16 and have no top margin, so the gap of 4 appears
    // only above the entry.
    EXPECT_EQ(first.next().blockFormat().leftMargin(), 16);
    EXPECT_EQ(first.next().blockFormat().topMargin(), 0);

    view.AppendEntry(ScriptOutputCategory::Warning, "careful", "main", 12);
    view.AppendEntry(ScriptOutputCategory::Separator, "");
    view.AppendEntry(ScriptOutputCategory::Info, "");
    view.AppendEntry(ScriptOutputCategory::Result, "42", "main", 0);
    EXPECT_EQ(BlockTexts(view).mid(3),
              (QStringList{kMarker + "[warn] careful (main:12)", kMarker, kMarker + "[info] ", kMarker + "42 (main)"}));
    EXPECT_EQ(view.LineCount(), 7);
    EXPECT_EQ(view.CategoryAtLine(1), ScriptOutputCategory::Info);
    EXPECT_EQ(view.CategoryAtLine(3), ScriptOutputCategory::Warning);
    EXPECT_EQ(view.CategoryAtLine(6), ScriptOutputCategory::Result);
    // The seven blocks are numbered 0 to 6, so 7 is past the end and falls back to Info.
    EXPECT_EQ(view.CategoryAtLine(7), ScriptOutputCategory::Info);

    view.ClearOutput();
    EXPECT_EQ(view.OutputText(), "");
    view.AppendEntry(ScriptOutputCategory::Error, "x", "main", 3);
    view.AppendEntry(ScriptOutputCategory::Traceback, "y");
    // The location is part of the output text, though the marker and tag are not.
    EXPECT_EQ(view.OutputText(), "x (main:3)\ny");
    EXPECT_EQ(view.LineCount(), 2);
}

TEST(ScriptOutputView, ColoursJsonResultsByPart)
{
    ScriptOutputView view;
    const QString json = R"({"name":"a","n":-2.5e3,"ok":true})";
    view.AppendEntry(ScriptOutputCategory::Result, json);
    const QString line = kMarker + json;

    const QColor key = RoleColour(hx::ui::SECONDARY, "#d7ba7d");
    const QColor string = RoleColour(hx::ui::SUCCESS, "#6fbf73");
    const QColor number = RoleColour(hx::ui::INFO, "#3dc9d6");
    const QColor keyword = RoleColour(hx::ui::PRIMARY, "#4f8cff");
    EXPECT_EQ(ColourAt(view, 0, 0), RoleColour(hx::ui::PRIMARY, "#4f8cff")) << "the marker";
    EXPECT_EQ(ColourAt(view, 0, line.indexOf("name")), key);
    EXPECT_EQ(ColourAt(view, 0, line.indexOf("\"ok\"") + 1), key);
    // Searches with the colon because an "a" also occurs in "name"; adding 2 steps over the colon
    // and the quote to the value itself.
    EXPECT_EQ(ColourAt(view, 0, line.indexOf(":\"a\"") + 2), string);
    EXPECT_EQ(ColourAt(view, 0, line.indexOf("-2.5e3")), number);
    // The exponent must belong to the number and not be left out as a plain word.
    EXPECT_EQ(ColourAt(view, 0, line.indexOf("e3")), number);
    EXPECT_EQ(ColourAt(view, 0, line.indexOf("true")), keyword);
    EXPECT_TRUE(BoldAt(view, 0, line.indexOf("true")));
    EXPECT_FALSE(ColourAt(view, 0, line.indexOf("\"name\"")).isValid()) << "the quote itself";
}

// A line with no place to break it took a time that grew with the square of its length to lay out: a script that
// printed a capture in base64 held the program for minutes.
TEST(ScriptOutputView, ShowsTheStartOfAVeryLongLineAndKeepsItWhole)
{
    const QString line = QString(u'x').repeated(600'000);
    QElapsedTimer clock;
    clock.start();
    ScriptOutputView view;
    view.resize(400, 300);
    // The view is shown at a fixed width so that the line really is wrapped and laid out when the
    // events are processed.
    view.show();
    view.AppendEntry(ScriptOutputCategory::Info, line + "\nnext");
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 10'000) << "a fraction of a second for what the pane shows";

    const QStringList blocks = BlockTexts(view);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[0].startsWith(kMarker + "[info] xxx"));
    EXPECT_TRUE(blocks[0].endsWith(u'\u2026')) << "the rest is left out, and said to be";
    EXPECT_LT(blocks[0].size(), 10'000);
    // The shortening works per line: the line after the long one is shown in full.
    EXPECT_EQ(blocks[1], "next");
    EXPECT_EQ(view.OutputText(), line + "\nnext") << "the entry itself is whole";
}

TEST(ScriptOutputView, ColoursTheErrorWordLocationsAndTagsByTheirText)
{
    ScriptOutputView view;
    view.AppendEntry(ScriptOutputCategory::Error, "ERROR: main:12: attempt to index nil");
    const QString error = BlockTexts(view)[0];
    const QColor danger = RoleColour(hx::ui::DANGER, "#e06a6a");
    EXPECT_EQ(ColourAt(view, 0, error.indexOf("[error]")), danger);
    EXPECT_EQ(ColourAt(view, 0, error.indexOf("ERROR")), danger);
    EXPECT_TRUE(BoldAt(view, 0, error.indexOf("ERROR")));
    EXPECT_EQ(ColourAt(view, 0, error.indexOf("main:12")), RoleColour(hx::ui::TEXT_MUTED, "#8a8f98"));
    EXPECT_EQ(ColourAt(view, 0, error.indexOf("nil")), RoleColour(hx::ui::PRIMARY, "#4f8cff"));
    // Ordinary words get no format at all and keep the view's text colour.
    EXPECT_FALSE(ColourAt(view, 0, error.indexOf("attempt")).isValid());

    // A tag is known by its text: in a result it takes the result's colour.
    view.AppendEntry(ScriptOutputCategory::Result, "[warn] later");
    // Position 2 is the first character after the marker, here the bracket of "[warn]". That is
    // message text, as a result has no tag of its own.
    EXPECT_EQ(ColourAt(view, 1, 2), RoleColour(hx::ui::PRIMARY, "#4f8cff"));
    EXPECT_FALSE(ColourAt(view, 1, BlockTexts(view)[1].indexOf("later")).isValid());

    view.AppendEntry(ScriptOutputCategory::Timing, "Finished in 12 ms");
    EXPECT_EQ(ColourAt(view, 2, BlockTexts(view)[2].indexOf("Finished")), RoleColour(hx::ui::SUCCESS, "#6fbf73"));
}

TEST(ScriptOutputView, TakesNoTypingAndReportsOnlyRealWrapChanges)
{
    ScriptOutputView view;
    view.show();
    view.AppendEntry(ScriptOutputCategory::Info, "kept");
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClicks(&view, "typed");
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(view.toPlainText(), kMarker + "[info] kept");

    QSignalSpy changes(&view, &ScriptOutputView::wordWrapChanged);
    view.SetWordWrapEnabled(true);
    // Wrapping is on from the start, so switching it on again must emit nothing.
    EXPECT_EQ(changes.count(), 0);
    view.SetWordWrapEnabled(false);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toBool(), false);
    EXPECT_EQ(view.lineWrapMode(), QTextEdit::NoWrap);
    // Without wrapping, the scroll bar is the way to the end of a long line.
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    view.SetWordWrapEnabled(true);
    EXPECT_EQ(view.lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace

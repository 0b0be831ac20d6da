/*
 * Changes the text for line breaks, indentation, pairs of brackets and quotes, and line comments,
 * on behalf of keyPressEvent(). Line breaks and pairs go through ApplyToAllCursors(); indenting
 * and commenting take line numbers from AllCursors() and open an edit block of their own, so that
 * a line covered by several selections is changed once. DedentClosingLine() runs after a character
 * has gone in and works at the widget's cursor alone. HandleAutoPair() answers false to leave a
 * key to the rest of the key handling.
 */
#include "framework/codeeditor/CodeEditor.h"

#include "framework/codeeditor/CodeText.h"

#include <QKeyEvent>
#include <QSet>
#include <QTextBlock>

namespace hx::ui::widgets {
namespace {

/// The numbers of the lines a selection covers; one that ends at the start of a line leaves that line out.
std::pair<int, int> SelectedLines(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    QTextBlock last = document->findBlock(cursor.selectionEnd());
    if (first != last && cursor.selectionEnd() == last.position())
        last = last.previous();
    return {first.blockNumber(), last.blockNumber()};
}

// Null for a character that opens nothing, closing brackets included; HandleAutoPair() tells its
// two halves apart by that. A quote is its own partner.
QChar ClosingPartner(QChar c)
{
    switch (c.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    case u'"':
    case u'\'':
        return c;
    default:
        return {};
    }
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

} // namespace

void CodeEditor::InsertNewLine()
{
    const bool autoIndent = m_autoIndentEnabled;
    const QString unit = IndentUnit();
    ApplyToAllCursors([autoIndent, &unit](QTextCursor& cursor) {
        const QString line = cursor.block().text();
        const int column = cursor.positionInBlock();
        // Copied even with automatic indent off, which only skips the opener and closer rules
        // below.
        QString indentation = code::LeadingWhitespace(line);
        if (autoIndent) {
            if (code::EndsWithBlockOpener(line.left(column).trimmed()))
                indentation += unit;
            // Tested after the opener, so that it wins: with an opener left of the caret and a
            // closer right of it, the closer lands at the line's own indentation, not one unit
            // deeper.
            if (code::StartsWithBlockCloser(line.mid(column).trimmed()))
                indentation = code::LeadingWhitespace(line);
        }
        cursor.insertText(u'\n' + indentation);
    });
}

void CodeEditor::DedentClosingLine()
{
    if (!m_autoIndentEnabled || !m_secondaryCursors.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QString line = block.text();
    const QString word = line.trimmed();
    static const QStringList closers{"end", "else", "elseif", "until", "}"};
    // The word must be alone on its line with nothing but blanks after the caret, so an "end"
    // inside a longer statement moves nothing.
    if (!closers.contains(word) || !line.mid(cursor.positionInBlock()).trimmed().isEmpty())
        return;
    QTextBlock previous = block.previous();
    while (previous.isValid() && previous.text().trimmed().isEmpty())
        previous = previous.previous();
    if (!previous.isValid())
        return;
    // The line above opens the block, or stands inside it one level deeper than the closing word.
    QString target = code::LeadingWhitespace(previous.text());
    if (!code::EndsWithBlockOpener(previous.text().trimmed())) {
        if (target.endsWith(u'\t'))
            target.chop(1);
        else
            target.chop(std::min(IndentUnit().size(), target.size()));
    }
    const QString current = code::LeadingWhitespace(line);
    // Keeps a second match from moving the line again: "else" goes from 8 spaces to 4 under a line
    // indented by 8, and when it grows into "elseif" the target is still 4, so nothing is removed.
    // Indentation that mixes tabs and spaces differently from the target is left alone too.
    if (current.size() <= target.size() || !current.startsWith(target))
        return;
    QTextCursor edit(block);
    // Joins the typing that has just completed the word, so one undo takes back both.
    edit.joinPreviousEditBlock();
    edit.setPosition(block.position() + int(target.size()));
    edit.setPosition(block.position() + int(current.size()), QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
}

void CodeEditor::IndentSelection(bool unindent)
{
    QList<QTextCursor> cursors = AllCursors();
    // By number rather than by start: indenting a line moves the starts of the lines below it, which a later cursor
    // would then find unvisited and indent a second time.
    QSet<int> visited;
    const auto visit = [&](int number) {
        if (visited.contains(number))
            return;
        visited.insert(number);
        IndentBlock(document()->findBlockByNumber(number), unindent);
    };
    // An edit block belongs to the document, so the edits made through the other cursors fall into
    // the same undo step.
    cursors.front().beginEditBlock();
    for (QTextCursor& cursor : cursors) {
        if (cursor.hasSelection()) {
            const auto [first, last] = SelectedLines(cursor);
            for (int number = last; number >= first; --number)
                visit(number);
        } else if (unindent) {
            visit(cursor.blockNumber());
        } else {
            cursor.insertText(IndentUnit());
        }
    }
    cursors.front().endEditBlock();
    // AllCursors() hands out copies; the widget's own cursor has to be set back.
    setTextCursor(cursors.front());
    RefreshSecondarySelections();
}

void CodeEditor::IndentBlock(const QTextBlock& block, bool unindent)
{
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    if (!unindent) {
        cursor.insertText(IndentUnit());
        return;
    }
    const QString text = block.text();
    int remove = 0;
    if (text.startsWith(u'\t')) {
        remove = 1;
    } else {
        // Takes at most one tab width, and fewer spaces if the line has fewer: with a width of 4,
        // six leading spaces become two, and two become none.
        while (remove < m_tabWidth && remove < text.size() && text[remove] == u' ')
            ++remove;
    }
    if (remove == 0)
        return;
    cursor.setPosition(block.position() + remove, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool CodeEditor::HandleAutoPair(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event->text().size() != 1)
        return false;
    const QChar typed = event->text().front();
    QTextDocument* doc = document();
    const QChar closer = ClosingPartner(typed);
    // Inside a string a bracket or the other quote is text, and the string's own quote closes it.
    const QTextCursor caret = textCursor();
    // Only the caret's own line is looked at, and the answer decides for all cursors. A selection
    // counts as outside a string, so that it can be wrapped there as well.
    const QChar openQuote =
        caret.hasSelection() ? QChar() : code::OpenQuoteAtEnd(caret.block().text().left(caret.positionInBlock()));
    if (!openQuote.isNull() && !closer.isNull() && (typed != openQuote || doc->characterAt(caret.position()) != typed))
        return false;
    if (!closer.isNull()) {
        // A quote typed right in front of a word more likely opens a string around it, so no
        // partner is added.
        if (IsQuote(typed) && code::IsIdentifierChar(doc->characterAt(textCursor().position())))
            return false;
        ApplyToAllCursors([&](QTextCursor& cursor) {
            if (cursor.hasSelection()) {
                const int start = cursor.selectionStart();
                const int end = cursor.selectionEnd();
                // The closer goes in first, since inserting at the end leaves the start where it
                // was. A selection from 5 to 8 gets its closer at 8 and its opener at 5, and is
                // selected again from 6 to 9.
                cursor.setPosition(end);
                cursor.insertText(closer);
                cursor.setPosition(start);
                cursor.insertText(typed);
                cursor.setPosition(start + 1);
                cursor.setPosition(end + 1, QTextCursor::KeepAnchor);
            } else if (IsQuote(typed) && doc->characterAt(cursor.position()) == typed) {
                cursor.movePosition(QTextCursor::Right);
            } else {
                cursor.insertText(QString(typed) + closer);
                cursor.movePosition(QTextCursor::Left);
            }
        });
        return true;
    }
    if (typed != u')' && typed != u']' && typed != u'}')
        return false;
    const auto stepsOver = [&](const QTextCursor& cursor) {
        return !cursor.hasSelection() && doc->characterAt(cursor.position()) == typed;
    };
    const QList<QTextCursor> cursors = AllCursors();
    // With no cursor in front of this same bracket there is nothing to step over, and the key is
    // typed as usual.
    if (std::none_of(cursors.begin(), cursors.end(), stepsOver))
        return false;
    ApplyToAllCursors([&](QTextCursor& cursor) {
        if (stepsOver(cursor))
            cursor.movePosition(QTextCursor::Right);
    });
    return true;
}

void CodeEditor::ToggleComment()
{
    const QString prefix = m_commentPrefix.isEmpty() ? QStringLiteral("--") : m_commentPrefix;
    QList<int> lines;
    QSet<int> collected;
    const auto collect = [&](int number) {
        if (!collected.contains(number)) {
            collected.insert(number);
            lines.append(number);
        }
    };
    for (const QTextCursor& cursor : AllCursors()) {
        if (!cursor.hasSelection()) {
            collect(cursor.blockNumber());
            continue;
        }
        const auto [first, last] = SelectedLines(cursor);
        for (int number = first; number <= last; ++number)
            collect(number);
    }
    if (lines.isEmpty())
        return;

    QTextDocument* doc = document();
    bool anyText = false;
    bool allCommented = true;
    for (const int number : lines) {
        const QString trimmed = doc->findBlockByNumber(number).text().trimmed();
        // Blank lines have no say in the choice; otherwise one between commented lines would have
        // the whole block commented a second time.
        if (trimmed.isEmpty())
            continue;
        anyText = true;
        allCommented = allCommented && trimmed.startsWith(prefix);
    }
    // When all lines are blank they are commented, as there is nothing to uncomment.
    const bool uncomment = anyText && allCommented;

    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (const int number : lines) {
        // Looked up anew for each line, because the edits before may have shifted its position;
        // its number stays the same.
        const QTextBlock block = doc->findBlockByNumber(number);
        const QString text = block.text();
        const int indentation = int(code::LeadingWhitespace(text).size());
        edit.setPosition(block.position() + indentation);
        if (!uncomment) {
            edit.insertText(prefix + u' ');
            continue;
        }
        // Passes over the blank lines among the commented ones.
        if (!QStringView(text).mid(indentation).startsWith(prefix))
            continue;
        const int after = indentation + int(prefix.size());
        // Takes the one space that commenting adds, if it is there: "    -- x" loses 3 characters
        // after its indentation, "    --x" only 2, and both become "    x".
        const int length = int(prefix.size()) + (after < text.size() && text[after] == u' ' ? 1 : 0);
        edit.setPosition(block.position() + indentation + length, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
    RefreshSecondarySelections();
}

} // namespace hx::ui::widgets

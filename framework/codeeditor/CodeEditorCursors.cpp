#include "framework/codeeditor/CodeEditor.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QTextDocument>

namespace hx::ui::widgets {
namespace {

constexpr int kSelectionAlpha = 70;

bool Overlaps(const QTextCursor& selection, const QTextCursor& match)
{
    return selection.hasSelection() && selection.selectionStart() < match.selectionEnd() &&
           match.selectionStart() < selection.selectionEnd();
}

// Two cursors that would edit the same text: their selections overlap, a caret lies inside or at the edge of the
// other's selection, or both stand at the same place.
bool Collide(const QTextCursor& first, const QTextCursor& second)
{
    if (first.hasSelection() && second.hasSelection())
        return Overlaps(first, second);
    const int firstStart = first.selectionStart();
    const int firstEnd = first.selectionEnd();
    const int secondStart = second.selectionStart();
    const int secondEnd = second.selectionEnd();
    return firstStart <= secondEnd && secondStart <= firstEnd;
}

} // namespace

QList<QTextCursor> CodeEditor::AllCursors() const
{
    QList<QTextCursor> cursors{textCursor()};
    cursors.append(m_secondaryCursors);
    return cursors;
}

void CodeEditor::ApplyToAllCursors(const std::function<void(QTextCursor&)>& edit)
{
    EditAllCursors(edit, false);
}

void CodeEditor::EditAllCursors(const std::function<void(QTextCursor&)>& edit, bool joinPrevious)
{
    // A selection made over the others (Select All) or an edit that ran two cursors together would
    // otherwise type the same text once for each of them.
    QList<QTextCursor> cursors;
    for (const QTextCursor& cursor : AllCursors()) {
        if (std::none_of(cursors.begin(), cursors.end(),
                         [&cursor](const QTextCursor& kept) { return Collide(kept, cursor); }))
            cursors.append(cursor);
    }
    // Typing over such a selection is an undo step of its own, as it is at one cursor.
    if (cursors.size() < m_secondaryCursors.size() + 1)
        joinPrevious = false;
    if (joinPrevious)
        cursors.front().joinPreviousEditBlock();
    else
        cursors.front().beginEditBlock();
    for (QTextCursor& cursor : cursors) {
        const int start = cursor.selectionStart();
        QList<std::pair<int, int>> before;
        for (const QTextCursor& other : cursors)
            before.append({other.anchor(), other.position()});
        edit(cursor);
        // A cursor that ends where this one starts (the first of "foofoo" once typed over) stays before what goes in
        // there: moved along, it would meet this one, and from then on the two would type as one.
        for (qsizetype index = 0; index < cursors.size(); ++index) {
            QTextCursor& other = cursors[index];
            const auto [anchor, position] = before[index];
            if (&other == &cursor || qMax(anchor, position) > start)
                continue;
            const bool anchorMoved = anchor == start && other.anchor() > start;
            const bool positionMoved = position == start && other.position() > start;
            if (!anchorMoved && !positionMoved)
                continue;
            other.setPosition(anchorMoved ? start : other.anchor());
            other.setPosition(positionMoved ? start : other.position(), QTextCursor::KeepAnchor);
        }
    }
    cursors.front().endEditBlock();
    setTextCursor(cursors.front());
    // The edited copies, not the cursors they were copied from: an edit that only moves a cursor, or leaves it
    // inside what it inserted, would otherwise be lost at every cursor but the widget's own.
    m_secondaryCursors = cursors.mid(1);
    RefreshSecondarySelections();
}

void CodeEditor::AddNextOccurrence()
{
    QTextCursor own = textCursor();
    if (!own.hasSelection()) {
        own.select(QTextCursor::WordUnderCursor);
        if (!own.hasSelection())
            return;
        setTextCursor(own);
    }
    const QString search = own.selectedText();
    const QList<QTextCursor> cursors = AllCursors();
    int start = 0;
    for (const QTextCursor& cursor : cursors)
        start = qMax(start, cursor.selectionEnd());

    QTextDocument* doc = document();
    for (const int from : {start, 0}) {
        for (int position = from; position <= doc->characterCount();) {
            const QTextCursor match = doc->find(search, position);
            if (match.isNull())
                break;
            if (std::none_of(cursors.begin(), cursors.end(),
                             [&match](const QTextCursor& cursor) { return Overlaps(cursor, match); })) {
                m_secondaryCursors.append(match);
                m_typingRevision = -1;
                RefreshSecondarySelections();
                return;
            }
            if (match.selectionEnd() <= position)
                break;
            position = match.selectionEnd();
        }
    }
}

void CodeEditor::ClearSecondaryCursors()
{
    if (m_secondaryCursors.isEmpty())
        return;
    m_secondaryCursors.clear();
    m_typingRevision = -1;
    RefreshSecondarySelections();
}

void CodeEditor::RefreshSecondarySelections()
{
    QColor background = ThemeManager::Get()->Color(PRIMARY, Qt::black);
    background.setAlpha(kSelectionAlpha);
    QList<ExtraSelection> selections;
    for (const QTextCursor& cursor : m_secondaryCursors) {
        ExtraSelection selection;
        selection.cursor = cursor;
        if (cursor.hasSelection())
            selection.format.setBackground(background);
        selections.append(selection);
    }
    setExtraSelections(selections);
    viewport()->update();
}

} // namespace hx::ui::widgets

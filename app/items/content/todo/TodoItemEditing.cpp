// Editing the title or a row of a checklist in place. The list follows every keystroke.

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemHost.h"
#include "app/items/content/TextEditItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal kTodoEditorZ = 2;

} // namespace

void TodoItem::EnsureEditor()
{
    if (m_editor)
        return;
    m_editor = new TextEditItem(this);
    m_editor->setZValue(kTodoEditorZ);
    // A row is one line of plain text: a paste from a page must not show its pictures and headings while typing.
    m_editor->SetAcceptsRichText(false);
    m_editor->document()->setDocumentMargin(0);
    m_editor->installEventFilter(this);
    m_editor->hide();
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &TodoItem::ApplyEditorTextToModel);
}

void TodoItem::BeginEditingSession(bool title, int row)
{
    ItemHost* canvas = GetOwningCanvas();
    if (!canvas || canvas->IsReadOnly() || (!title && !HasRow(row)))
        return;
    CommitEditing();
    if (canvas->GetCurrentStateId() != stateids::IDLE)
        return;

    // Filled before the edit counts as open, so that this is not taken for typing.
    EnsureEditor();
    m_editor->setFont(title ? TodoTitleFont() : TodoRowFont(IsRowDone(row)));
    m_editor->setDefaultTextColor(IsRowDone(row) ? m_mutedTextColor : m_textColor);
    m_editor->setPlainText(title ? m_title : GetRowText(row));

    m_stateAtEditingStart = SnapshotState();
    m_editingTitle = title;
    m_editingRow = row;
    UpdateEditorGeometry();
    m_editor->show();
    m_editor->Open();
    QTextCursor cursor = m_editor->WholeDocument();
    if (!title)
        cursor.clearSelection();
    m_editor->setTextCursor(cursor);

    SetTranslationLocked(true);
    canvas->SetUIActionsDisabled(true);
    canvas->TransitionToState(stateids::TEXT_EDITING);
    update();
}

QJsonObject TodoItem::FinishEditingSession()
{
    m_editingTitle = false;
    m_editingRow = -1;
    m_editor->Close();
    m_editor->hide();

    SetTranslationLocked(false);
    if (ItemHost* canvas = GetOwningCanvas()) {
        canvas->SetUIActionsDisabled(false);
        if (canvas->GetCurrentStateId() == stateids::TEXT_EDITING)
            canvas->TransitionToState(stateids::IDLE);
    }
    UpdateCanvasDecorations();
    update();
    return std::exchange(m_stateAtEditingStart, {});
}

void TodoItem::CommitEditing()
{
    if (!IsEditing())
        return;
    const QJsonObject before = FinishEditingSession();
    PushStateChange(before, SnapshotState());
}

void TodoItem::CancelEditing()
{
    if (!IsEditing())
        return;
    const QJsonObject before = FinishEditingSession();
    // An autosave may have written the text that is now put back.
    if (before != SnapshotState())
        MarkBoardModified();
    RestoreState(before);
}

void TodoItem::OnAboutToBeRemoved()
{
    // No undo step: the removal may be one itself.
    if (IsEditing())
        FinishEditingSession();
    BaseRectItem::OnAboutToBeRemoved();
}

void TodoItem::UpdateEditorGeometry()
{
    if (!m_editingTitle && !HasRow(m_editingRow))
        return;
    const Layout layout = ComputeLayout();
    const QRectF target = m_editingTitle ? layout.title : layout.rows[m_editingRow].text;
    m_editor->setPos(target.topLeft());
    if (m_editor->textWidth() != target.width())
        m_editor->setTextWidth(target.width());
}

void TodoItem::ApplyEditorTextToModel()
{
    if (!m_editingTitle && !HasRow(m_editingRow))
        return;
    // The joining changes the text again, and that change comes back here.
    if (JoinEditorLines())
        return;
    (m_editingTitle ? m_title : m_rows[m_editingRow].text) =
        todorows::SanitizeSingleLine(hx::ui::widgets::PlainTextOf(*m_editor->document()));
    UpdateLayoutHeight();
    update();
    // The undo step comes only when the edit ends, and until then an autosave must still keep what is typed.
    MarkBoardModified();
}

bool TodoItem::JoinEditorLines()
{
    QTextDocument& document = *m_editor->document();
    const QString text = document.toRawText();
    if (document.blockCount() == 1 && !text.contains(QChar::LineSeparator))
        return false;
    // A paste of several lines would otherwise show them on lines of their own, over the rows below. Each break is
    // one character, so the caret keeps its place.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != QChar::ParagraphSeparator && text[at] != QChar::LineSeparator && text[at] != u'\n')
            continue;
        cursor.setPosition(int(at));
        cursor.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral(" "));
    }
    cursor.endEditBlock();
    return true;
}

bool TodoItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || !IsEditing())
        return false;
    // Escape belongs to the edit, not to a menu's shortcut.
    const bool handled = event->type() == QEvent::ShortcutOverride
                             ? static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
                             : event->type() == QEvent::KeyPress && HandleEditorKey(*static_cast<QKeyEvent*>(event));
    if (handled)
        event->accept();
    return handled;
}

bool TodoItem::HandleEditorKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        CancelEditing();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitAndInsertRowBelow();
        return true;
    case Qt::Key_Tab:
        ChangeEditingRowDepth(event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        ChangeEditingRowDepth(-1);
        return true;
    case Qt::Key_Backspace:
        if (!HasRow(m_editingRow) || m_rows.size() == 1 || !m_editor->document()->isEmpty())
            return false;
        CommitAndRemoveEmptyRow();
        return true;
    default:
        return false;
    }
}

void TodoItem::CommitAndInsertRowBelow()
{
    // The row below the title is the first one, which is there already.
    const int nextRow = m_editingRow + 1;
    if (!m_editingTitle)
        todorows::InsertAfter(m_rows, m_editingRow);
    CommitEditing();
    StartEditingRow(std::min(nextRow, GetRowCount() - 1));
}

void TodoItem::CommitAndRemoveEmptyRow()
{
    const int row = m_editingRow;
    m_rows.removeAt(row);
    todorows::Normalize(m_rows);
    CommitEditing();
    StartEditingRow(std::min(row, GetRowCount() - 1));
}

void TodoItem::ChangeEditingRowDepth(int delta)
{
    if (!HasRow(m_editingRow))
        return;
    todorows::Indent(m_rows, m_editingRow, delta);
    UpdateLayoutHeight();
    update();
    MarkBoardModified();
}

#include "framework/codeeditor/CodeEditor.h"

#include "framework/codeeditor/CodeText.h"
#include "framework/codeeditor/CompletionPopup.h"

#include <QKeyEvent>
#include <QSet>
#include <QTextBlock>

namespace hx::ui::widgets {
namespace {

constexpr int kVisibleRows = 10;
constexpr int kPopupGapPx = 2;
constexpr int kMinimumPopupWidthPx = 340;
constexpr int kMaximumPopupWidthPx = 640;
constexpr int kPopupWidthPaddingPx = 120;
constexpr int kPageRows = 5;

bool StartsWithPrefix(const CodeCompletion& entry, const QString& prefix)
{
    return prefix.isEmpty() || entry.label.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

void CodeEditor::SetCompletions(const QList<CodeCompletion>& completions)
{
    m_completions = completions;
    if (completions.isEmpty())
        HideCompletionPopup();
}

void CodeEditor::SetLocalCompletionProvider(LocalCompletionProvider provider)
{
    m_localCompletionProvider = std::move(provider);
}

void CodeEditor::SetTypeContextPredicate(TypeContextPredicate predicate)
{
    m_typeContextPredicate = std::move(predicate);
}

void CodeEditor::SetCallSignatureProvider(CallSignatureProvider provider)
{
    m_callSignatureProvider = std::move(provider);
    if (!m_callSignatureProvider)
        HideCompletionPopup();
}

CodeEditor::CompletionContext CodeEditor::CurrentCompletionContext(bool explicitRequest) const
{
    CompletionContext context;
    const bool typeContext = m_typeContextPredicate && m_typeContextPredicate(TextBeforeCaret());
    const QTextCursor cursor = textCursor();
    const QString block = cursor.block().text();
    const QStringView line = QStringView(block).left(cursor.positionInBlock());
    const int caret = cursor.position();
    if (typeContext) {
        context.prefix = code::TrailingWord(line).toString();
        context.typeContext = true;
        context.replaceStart = caret - int(context.prefix.size());
        context.active = !context.prefix.isEmpty() || explicitRequest;
        return context;
    }
    const code::QualifiedWord found = code::TrailingQualifiedWord(line);
    context.qualifier = found.qualifier.toString();
    context.prefix = found.prefix.toString();
    if (!context.qualifier.isEmpty() || !context.prefix.isEmpty() || explicitRequest) {
        context.replaceStart = caret - int(context.prefix.size());
        context.active = true;
    }
    return context;
}

void CodeEditor::UpdateCompletionPopup(bool explicitRequest)
{
    if (!m_completionEnabled || (m_completions.isEmpty() && !m_localCompletionProvider && !m_signatureHelpActive)) {
        HideCompletionPopup();
        return;
    }
    QFont font = this->font();
    if (GetZoomPointSize() > 0)
        font.setPointSize(GetZoomPointSize());
    m_completionPopup->setFont(font);

    if (m_signatureHelpActive && UpdateCallSignaturePopup())
        return;
    m_completionPopup->ClearSignature();
    const CompletionContext context = CurrentCompletionContext(explicitRequest);
    if (!context.active) {
        HideCompletionPopup();
        return;
    }

    QList<CodeCompletion> list;
    if (context.typeContext) {
        if (m_localCompletionProvider)
            list = m_localCompletionProvider(TextBeforeCaret(), context.prefix);
    } else {
        QList<CodeCompletion> anyHandle;
        for (const CodeCompletion& entry : m_completions) {
            if (!StartsWithPrefix(entry, context.prefix))
                continue;
            if (context.qualifier.isEmpty()) {
                if (entry.scope.isEmpty())
                    list.append(entry);
            } else if (entry.scope == context.qualifier) {
                list.append(entry);
            } else if (entry.scope == u"*") {
                anyHandle.append(entry);
            }
        }
        if (!context.qualifier.isEmpty() && list.isEmpty())
            list = anyHandle;
        if (context.qualifier.isEmpty() && m_localCompletionProvider) {
            QSet<QString> labels;
            for (const CodeCompletion& entry : list)
                labels.insert(entry.label);
            for (const CodeCompletion& entry : m_localCompletionProvider(TextBeforeCaret(), context.prefix)) {
                if (entry.label.isEmpty() || labels.contains(entry.label))
                    continue;
                labels.insert(entry.label);
                list.append(entry);
            }
        }
    }
    if (list.isEmpty()) {
        HideCompletionPopup();
        return;
    }
    m_completionPopup->SetCompletions(list, kVisibleRows);
    ShowPopupAtCaret();
}

void CodeEditor::ShowPopupAtCaret(int currentRow)
{
    const QRect caret = cursorRect();
    // Measured again only when the font changes.
    thread_local QFont measuredFont;
    thread_local int sampleWidth = -1;
    if (sampleWidth < 0 || measuredFont != m_completionPopup->font()) {
        measuredFont = m_completionPopup->font();
        sampleWidth = QFontMetrics(measuredFont).horizontalAdvance(QString(30, u'M'));
    }
    const int width = qBound(kMinimumPopupWidthPx, sampleWidth + kPopupWidthPaddingPx, kMaximumPopupWidthPx);
    m_completionPopup->ShowAt(QPoint(caret.left(), caret.top() + caret.height() + kPopupGapPx), width, currentRow);
}

void CodeEditor::ShowCompletionPopup()
{
    UpdateCompletionPopup(true);
}

void CodeEditor::HideCompletionPopup()
{
    m_signatureHelpActive = false;
    if (!m_completionPopup)
        return;
    m_completionPopup->ClearSignature();
    m_completionPopup->hide();
}

bool CodeEditor::IsCompletionPopupVisible() const
{
    return m_completionPopup && !m_completionPopup->isHidden();
}

bool CodeEditor::HandleCompletionKey(QKeyEvent* event)
{
    if (!IsCompletionPopupVisible())
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        HideCompletionPopup();
        event->accept();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return after a whole word, such as "then", ends the line: the entry would only write the word again.
        if (m_completionPopup->CurrentRow() < 0 ||
            (event->key() != Qt::Key_Tab && RepeatsTypedWord(m_completionPopup->CurrentCompletion()))) {
            HideCompletionPopup();
            return false;
        }
        AcceptCompletion();
        event->accept();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int rows = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ? 1 : kPageRows;
        const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
        m_completionPopup->MoveSelection(up ? -rows : rows);
        event->accept();
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        HideCompletionPopup();
        return false;
    default:
        return false;
    }
}

bool CodeEditor::RepeatsTypedWord(const CodeCompletion& completion) const
{
    const CompletionContext context = CurrentCompletionContext(false);
    const QString& text = completion.insertText.isEmpty() ? completion.label : completion.insertText;
    return context.active && !context.prefix.isEmpty() && text == context.prefix;
}

void CodeEditor::AcceptCompletion()
{
    if (IsCompletionPopupVisible())
        InsertCompletion(m_completionPopup->CurrentCompletion());
}

void CodeEditor::InsertCompletion(const CodeCompletion& completion)
{
    if (completion.label.isEmpty() && completion.insertText.isEmpty()) {
        HideCompletionPopup();
        return;
    }
    const CompletionContext context = CurrentCompletionContext(false);
    const QString text = completion.insertText.isEmpty() ? completion.label : completion.insertText;
    const bool between = text.endsWith(u"()") || text.endsWith(u"{}") || text.endsWith(u"[]");
    const auto insert = [&text, between](QTextCursor& cursor, int replaceStart) {
        const int caret = cursor.position();
        cursor.setPosition(replaceStart);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        cursor.insertText(text);
        if (between)
            cursor.movePosition(QTextCursor::Left);
    };
    if (m_secondaryCursors.isEmpty()) {
        QTextCursor cursor = textCursor();
        insert(cursor, context.active ? context.replaceStart : cursor.position());
        setTextCursor(cursor);
        DedentClosingLine();
    } else {
        // Typed at every cursor, the word is completed at every cursor: each replaces the word that stands before it.
        EditAllCursors(
            [&](QTextCursor& cursor) {
                const QString blockText = cursor.block().text();
                const QStringView line = QStringView(blockText).left(cursor.positionInBlock());
                qsizetype typed = 0;
                if (context.active)
                    typed = context.typeContext ? code::TrailingWord(line).size()
                                                : code::TrailingQualifiedWord(line).prefix.size();
                insert(cursor, cursor.position() - int(typed));
            },
            false);
    }
    HideCompletionPopup();
    if (text.endsWith(u"()") && m_callSignatureProvider)
        ShowCallSignaturePopup();
}

void CodeEditor::ShowCallSignaturePopup()
{
    if (!m_callSignatureProvider)
        return;
    const CodeSignatureHelp help = m_callSignatureProvider(TextBeforeCaret());
    if (!help.valid || help.parameters.isEmpty()) {
        HideCompletionPopup();
        return;
    }
    m_signatureHelpActive = true;
    UpdateCompletionPopup(true);
}

bool CodeEditor::UpdateCallSignaturePopup()
{
    if (!m_callSignatureProvider || !m_completionPopup) {
        m_signatureHelpActive = false;
        return false;
    }
    const CodeSignatureHelp help = m_callSignatureProvider(TextBeforeCaret());
    const auto end = [this] {
        m_signatureHelpActive = false;
        m_completionPopup->ClearSignature();
        return false;
    };
    if (!help.valid || help.parameters.isEmpty())
        return end();
    const CompletionContext context = CurrentCompletionContext(true);
    QList<CodeCompletion> parameters;
    for (const CodeCompletion& parameter : help.parameters) {
        if (help.inLiteral || StartsWithPrefix(parameter, context.prefix))
            parameters.append(parameter);
    }
    if (parameters.isEmpty())
        return end();
    m_completionPopup->SetSignature(help.text);
    m_completionPopup->SetCompletions(parameters, kVisibleRows);
    ShowPopupAtCaret(qBound(0, help.activeParameter, int(parameters.size()) - 1));
    return true;
}

} // namespace hx::ui::widgets

#include "framework/codeeditor/LineNumberGutter.h"

#include "framework/codeeditor/CodeEditor.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace hx::ui::widgets {
namespace {

constexpr int kRightPaddingPx = 8;

} // namespace

LineNumberGutter::LineNumberGutter(CodeEditor* editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("lineNumberGutter"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    // It fills what it paints, so that the widget behind it need not paint there first at every keystroke.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize LineNumberGutter::sizeHint() const
{
    return {m_editor ? m_editor->GetLineNumberAreaWidth() : 0, 0};
}

QRect LineNumberGutter::FirstLineRect(int blockNumber) const
{
    if (!m_editor || !m_editor->document())
        return {};
    const QTextBlock block = m_editor->document()->findBlockByNumber(blockNumber);
    if (!block.isValid())
        return {};
    // Where the caret at the start of the paragraph would stand, from the layout alone: asking the editor for the
    // caret's rectangle would shape the line's glyphs for its horizontal position, which the gutter does not need.
    const QRectF bounds = m_editor->document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(0);
    const int lineTop = line.isValid() ? qRound(line.y()) : 0;
    const int lineHeight = line.isValid() ? qRound(line.height()) : qRound(bounds.height());
    const int top = qRound(bounds.top()) + lineTop - m_editor->verticalScrollBar()->value();
    // Through global coordinates, so that the gutter may sit anywhere beside the editor.
    const int offset = mapFromGlobal(m_editor->viewport()->mapToGlobal(QPoint(0, 0))).y();
    return {0, top + offset, width(), lineHeight};
}

int LineNumberGutter::BlockTop(int blockNumber) const
{
    return FirstLineRect(blockNumber).top();
}

int LineNumberGutter::BlockLineHeight(int blockNumber) const
{
    return FirstLineRect(blockNumber).height();
}

void LineNumberGutter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_editor || !m_editor->document()) {
        painter.fillRect(event->rect(), palette().color(QPalette::Base));
        return;
    }
    painter.fillRect(event->rect(), m_editor->viewport()->palette().color(QPalette::Base));
    painter.setFont(m_editor->document()->defaultFont());
    painter.setPen(ThemeManager::Get()->Color(TEXT_MUTED, Qt::black));

    // From the paragraph at the top of what needs painting, which a keystroke keeps to the line it changed.
    const int offset = mapFromGlobal(m_editor->viewport()->mapToGlobal(QPoint(0, 0))).y();
    const QPoint first(0, qMax(0, event->rect().top() - offset));
    for (QTextBlock block = m_editor->cursorForPosition(first).block(); block.isValid(); block = block.next()) {
        const QRect line = FirstLineRect(block.blockNumber());
        if (line.top() > height() || line.top() > event->rect().bottom())
            break;
        if (line.bottom() < event->rect().top())
            continue;
        const QRect area(0, line.top(), width() - kRightPaddingPx, line.height());
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
    }
}

} // namespace hx::ui::widgets

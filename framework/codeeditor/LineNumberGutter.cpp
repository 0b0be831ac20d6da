#include "framework/codeeditor/LineNumberGutter.h"

#include "framework/codeeditor/CodeEditor.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>
#include <QTextBlock>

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
    QTextCursor cursor(block);
    const QRect rect = m_editor->cursorRect(cursor);
    // Through global coordinates, so that the gutter may sit anywhere beside the editor.
    const int offset = mapFromGlobal(m_editor->viewport()->mapToGlobal(QPoint(0, 0))).y();
    return rect.translated(0, offset);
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
    if (!m_editor || !m_editor->document())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_editor->viewport()->palette().color(QPalette::Base));
    painter.setFont(m_editor->document()->defaultFont());
    painter.setPen(ThemeManager::Get()->Color(TEXT_MUTED, Qt::black));

    for (QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block(); block.isValid(); block = block.next()) {
        const QRect line = FirstLineRect(block.blockNumber());
        if (line.top() > height())
            break;
        const QRect area(0, line.top(), width() - kRightPaddingPx, line.height());
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
    }
}

} // namespace hx::ui::widgets

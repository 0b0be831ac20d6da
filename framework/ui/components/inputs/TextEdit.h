#pragma once

#include <QTextEdit>

namespace hx::ui::widgets {

/// A rich-text edit in which Return, with any modifiers, starts a paragraph that keeps the current formatting.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace hx::ui::widgets

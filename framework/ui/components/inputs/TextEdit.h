#pragma once

#include <QTextEdit>

namespace hx::ui::widgets {

/// A rich-text edit in which Return, with any modifiers, starts a paragraph that keeps the current formatting. What
/// its HTML names is read as `BoundedTextDocument` allows.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);

    /// The text as typed, one line for each paragraph. Unlike toPlainText(), which gives plain spaces for them, it
    /// keeps non-breaking spaces.
    QString PlainText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace hx::ui::widgets

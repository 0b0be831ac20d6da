#pragma once

#include "framework/paint/layers/TextContent.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace hx::ui::widgets {
class TextEdit;
class TextFormatEditor;
} // namespace hx::ui::widgets

namespace hx::paint {

/// Types and formats one text of a painting: SetContent(), exec(), and Content() when GetResult() is OK.
class TextInputDialog : public ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit TextInputDialog(QWidget* parent = nullptr);

    void SetContent(const TextContent& content);
    /// The text is a whole HTML document, even when nothing was typed.
    TextContent Content() const;

    /// These two work on the selection, or else on the word under the caret.
    void ApplyCharFormat(const QTextCharFormat& format);
    void ResetFormat();
    /// Aligns every paragraph.
    void ApplyAlignment(Qt::Alignment alignment);

private:
    void BuildBody(QWidget* body, QVBoxLayout* layout);
    void UpdateToolbarFormat();
    void ApplyDefaultFormat(QTextCursor& cursor);

    ui::widgets::TextEdit* m_editor = nullptr;
    ui::widgets::TextFormatEditor* m_formatBar = nullptr;
    QTextCharFormat m_defaultFormat;
    TextContent m_content; ///< All but the text, which lives in the editor.
};

} // namespace hx::paint

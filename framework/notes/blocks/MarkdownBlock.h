#pragma once

#include "framework/notes/AbstractBlock.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>

class QKeyEvent;
class QTextDocument;

namespace hx::ui::widgets {

class TextEdit;
class TextFormatEditor;

/// A paragraph of rich text that grows with its content. It is stored as the editor's HTML, unchanged.
class MarkdownBlock : public AbstractBlock
{
    Q_OBJECT

public:
    explicit MarkdownBlock(QWidget* parent = nullptr);

    BlockType GetBlockType() const override { return BlockType::Markdown; }
    QString GetBlockTypeName() const override;
    QJsonObject Serialize() const override;
    /// HTML without any text leaves the block as it is.
    void Deserialize(const QJsonObject& data) override;
    QWidget* CreateToolbar(QWidget* parent) override;
    bool TakeOverToolbar(QWidget* toolbar) override;
    void ReleaseToolbar(QWidget* toolbar) override;

    void SetContent(const QString& html);
    QString GetContent() const;
    /// Whether the block holds no text at all.
    bool IsEmpty() const;
    void AppendHtml(const QString& html);
    QTextCursor GetContentCursor() const;
    void SetContentCursor(const QTextCursor& cursor);
    void SetCursorToEnd();
    TextEdit* GetEditor() const { return m_editor; }

    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void ApplyCharFormat(const QTextCharFormat& format);
    void ApplyFillColor(const QColor& color);
    void ResetFormat();
    /// One alignment holds for the whole block.
    void ApplyAlignment(Qt::Alignment alignment);
    void UpdateToolbarFormat();
    void EmitCursorFormat() { UpdateToolbarFormat(); }
    void AdjustDocumentSize();

    static QTextCharFormat GetDefaultCharFormat();

signals:
    void urlClicked(const QString& href);
    void ctrlEnterPressed();
    void moveToPreviousBlock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowPlaceholder();
    void focusInEvent(QFocusEvent* event) override;

private:
    bool HandleKeyEvent(QKeyEvent* event);
    bool HandleBackspace();
    /// Shows the block in `toolbar` as a bar made for it, and acts on what the bar reports.
    void ShowInToolbar(TextFormatEditor* toolbar);

    QPointer<TextFormatEditor> m_toolbar;
    TextEdit* m_editor;
    QTextCharFormat m_defaultFormat;
    bool m_adjusting = false;
};

/// Lets a document's text start at its editor's edge, as the blocks around it do.
void ZeroDocumentMargins(QTextDocument& document);

} // namespace hx::ui::widgets

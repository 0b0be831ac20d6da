#pragma once

#include <QTextCharFormat>
#include <QWidget>

#include <memory>

namespace hx::ui::widgets {

/// A one-row formatting bar for rich text. It touches no text: the owner shows a format with the setters, which are
/// silent, and applies what the signals report.
class TextFormatEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TextFormatEditor(QWidget* parent = nullptr);
    ~TextFormatEditor() override;

    /// Does nothing when `format` is invalid.
    void SetCharFormat(const QTextCharFormat& format, const QColor& fillColor);
    /// The format last shown, without the user's changes since.
    QTextCharFormat GetCharFormat() const;
    /// What "Clear formatting" shows.
    void SetDefaultCharFormat(const QTextCharFormat& format);

    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    /// A paragraph's alignment; one without a horizontal alignment of its own lies to the left.
    void SetHorizontalAlignment(Qt::Alignment alignment);
    void SetFillColorButtonVisible(bool visible);
    /// Leaves the size list with only its own sizes, without those the user entered, as a new bar has it.
    void ForgetEnteredFontSizes();

signals:
    /// Carries only the property that changed, for the owner to merge.
    void charFormatChanged(const QTextCharFormat& newFormat);
    void fillColorChanged(const QColor& newColor);
    void resetFormatRequested();
    void textHorizontalAlignmentChanged(Qt::Alignment alignment);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AddColorButtons();
    void AddFontBoxes();
    void AddAlignmentButtons();
    void ReportFontSize();
    void Translate();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets

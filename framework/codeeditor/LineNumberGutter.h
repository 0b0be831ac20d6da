#pragma once

#include <QPointer>
#include <QWidget>

namespace hx::ui::widgets {

class CodeEditor;

/// The line numbers of a code editor, in a narrow widget that the host lays out beside it. Everything it draws comes
/// from the editor, so the numbers stay level with the text while it scrolls, changes and zooms. The editor creates
/// it (CodeEditor::CreateLineNumberGutter) and refreshes it.
class LineNumberGutter : public QWidget
{
    Q_OBJECT

public:
    /// Without an editor the gutter has no width and draws nothing.
    LineNumberGutter(CodeEditor* editor, QWidget* parent);

    QSize sizeHint() const override;

    /// Top of the paragraph's first line, in the gutter's coordinates; 0 for a number that names no paragraph.
    int BlockTop(int blockNumber) const;
    /// Height of the paragraph's first line only, also when it wraps.
    int BlockLineHeight(int blockNumber) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FirstLineRect(int blockNumber) const;

    /// The host may delete the editor before the gutter.
    QPointer<CodeEditor> m_editor;
};

} // namespace hx::ui::widgets

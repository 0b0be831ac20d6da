#pragma once

#include <QAbstractTextDocumentLayout>

#include <vector>

namespace hx::ui::widgets {

/// Lays out a plain-text document paragraph under paragraph and remembers the height of each, so that typing lays out
/// only the paragraphs that changed. Qt's own document layout moves every paragraph below a change, which in a script
/// of thousands of lines costs more than the keystroke itself. The code editor installs it on every document it
/// shows. It knows the document's margin, default text option and font, and nothing of frames, tables, images,
/// paragraph formats or full-width selections, which a code editor's documents do not hold.
class CodeDocumentLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT

public:
    explicit CodeDocumentLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    /// Lays the paragraph out first when it has no lines, as the cursor's line movements expect.
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    /// Height of the paragraph's lines.
    qreal LayOut(const QTextBlock& block) const;
    static qreal NaturalWidth(const QTextBlock& block);
    /// Lays out every paragraph again when the document has changed without telling: it clears itself unannounced.
    void Resync() const;
    /// Width available to a line; 0 when lines do not wrap.
    qreal LineWidth() const;
    /// Top of the paragraph with that number, counted from the top of the text (without the margin).
    qreal Top(int blockNumber) const;
    /// The number of the paragraph that holds the height `y`, counted as in Top().
    int BlockAtHeight(qreal y) const;
    qreal TextHeight() const;
    qreal WidestLine() const;
    /// Places the paragraph's layout at its top and returns that top in document coordinates.
    QPointF Place(const QTextBlock& block) const;

    // One entry per paragraph, in paragraph order. Tops are summed on demand from the first changed paragraph on.
    mutable std::vector<qreal> m_heights;
    mutable std::vector<qreal> m_widths;
    mutable std::vector<qreal> m_tops;
    mutable int m_topsValid = 0;
    mutable qreal m_widest = -1;
    QSizeF m_reportedSize;
};

} // namespace hx::ui::widgets

#pragma once

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QHash>
#include <QImage>

#include <optional>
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
    /// The solid colour the text is drawn on, which lets it keep pictures of the paragraphs it drew; an invalid colour
    /// keeps none.
    void SetBackground(const QColor& colour);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    /// Height of the paragraph's lines.
    qreal LayOut(const QTextBlock& block) const;
    static qreal NaturalWidth(const QTextBlock& block);
    /// The advance of one character and the height of one line of the document's font.
    QSizeF LineOfFont() const;
    /// The room of the paragraph's lines as the font gives it, without laying it out.
    QSizeF Reckon(const QTextBlock& block, const QSizeF& lineOfFont) const;
    /// Lays the paragraph out and measures it, or, given the font's line, only reckons its size and leaves it to be
    /// laid out when it is shown.
    void Measure(const QTextBlock& block, const std::optional<QSizeF>& lineOfFont, qreal* height, qreal* width) const;
    /// Lays out a paragraph whose size was reckoned, and takes its true size, which is told once the caller is done.
    void LayOutReckoned(const QTextBlock& block) const;
    void ReportSize();
    /// Measures every paragraph again when the document has changed without telling: it clears itself unannounced.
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
    /// Draws the paragraph's text from its picture, made on its second drawing; false when it has to be drawn as it
    /// is, for its selections or a transformed painter.
    bool DrawPicture(QPainter* painter, const QTextBlock& block, const QRectF& bounds, const QRectF& clip) const;

    // One entry per paragraph, in paragraph order. Tops are summed on demand from the first changed paragraph on.
    mutable std::vector<qreal> m_heights;
    mutable std::vector<qreal> m_widths;
    mutable std::vector<qreal> m_tops;
    mutable int m_topsValid = 0;
    mutable qreal m_widest = -1;
    QSizeF m_reportedSize;
    mutable bool m_sizeReportPending = false;

    /// The text of paragraphs as drawn on their background, by their layouts. A popup moving over the text uncovers a
    /// strip of many lines at each keystroke, and copying those pixels is far quicker than drawing the glyphs again.
    struct Picture {
        /// Null until the paragraph is drawn a second time as it is laid out: the line being typed never is.
        QImage image;
        /// Where the image's top-left corner lies in document coordinates.
        QPointF origin;
        QRgb text = 0;
        QRgb background = 0;
    };
    /// Laying a paragraph out again drops its picture, before any other paragraph can have the same layout.
    mutable QHash<const QTextLayout*, Picture> m_pictures;
    QColor m_background;
};

} // namespace hx::ui::widgets

#include "framework/codeeditor/CodeDocumentLayout.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {
namespace {

// QTextLine takes widths in 26.6 fixed point: this is wide enough for any line and far from its limit.
constexpr qreal kUnwrappedLineWidthPx = 1'000'000;
/// Paragraphs whose pictures are kept; more than a tall window shows.
constexpr int kMostPictures = 256;
/// Paragraphs wider than this are drawn as they are.
constexpr int kWidestPicturePx = 4'096;
/// Room beside the lines for glyphs that reach past their advance, such as italics.
constexpr int kPictureOverhangPx = 16;
/// Paragraphs that one change lays out at once. Beyond it their size is reckoned from the font and they are laid out
/// when first shown: shaping a pasted or restored script of a hundred thousand lines whole held the window for
/// seconds.
constexpr int kMostLaidOutAtOnce = 2'000;

} // namespace

CodeDocumentLayout::CodeDocumentLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document)
{
    // QTextEdit gives an unwrapped document no page width only when its layout says it aligns nothing.
    setProperty("contentHasAlignment", false);
}

qreal CodeDocumentLayout::LineWidth() const
{
    const qreal width = document()->pageSize().width() - 2 * document()->documentMargin();
    return document()->defaultTextOption().wrapMode() == QTextOption::NoWrap ? 0 : qMax<qreal>(0, width);
}

qreal CodeDocumentLayout::LayOut(const QTextBlock& block) const
{
    QTextLayout* layout = block.layout();
    m_pictures.remove(layout);
    const qreal width = LineWidth();
    QTextOption option = document()->defaultTextOption();
    if (width <= 0)
        option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    // Keeps the shaped glyphs: painting and caret positions then take them as they are.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width > 0 ? width : kUnwrappedLineWidthPx);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return y;
}

QSizeF CodeDocumentLayout::LineOfFont() const
{
    // Laid out as a paragraph is, so that the height is the one its lines take, rounded as theirs are.
    constexpr int kSampleLength = 64;
    QTextLayout sample(QString(kSampleLength, QLatin1Char('x')), document()->defaultFont());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    sample.setTextOption(option);
    sample.beginLayout();
    QTextLine line = sample.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(kUnwrappedLineWidthPx);
    sample.endLayout();
    return {line.naturalTextWidth() / kSampleLength, line.height()};
}

QSizeF CodeDocumentLayout::Reckon(const QTextBlock& block, const QSizeF& lineOfFont) const
{
    // The editor's fonts are of fixed pitch, so that every character but a tab takes the same room.
    const qreal advance = lineOfFont.width();
    const qreal tabStop = document()->defaultTextOption().tabStopDistance();
    qreal width = 0;
    const QString text = block.text();
    for (const QChar character : text) {
        if (character == QLatin1Char('\t') && tabStop > 0)
            width = (std::floor(width / tabStop) + 1) * tabStop;
        else
            width += advance;
    }
    const qreal lineWidth = LineWidth();
    const int lines = lineWidth > 0 ? qMax(1, qCeil(width / lineWidth)) : 1;
    return {lineWidth > 0 ? qMin(width, lineWidth) : width, lines * lineOfFont.height()};
}

void CodeDocumentLayout::Measure(const QTextBlock& block, const std::optional<QSizeF>& lineOfFont, qreal* height,
                                 qreal* width) const
{
    if (!lineOfFont) {
        *height = LayOut(block);
        *width = NaturalWidth(block);
        return;
    }
    // Laid out, and measured again, when it is first shown.
    m_pictures.remove(block.layout());
    block.layout()->clearLayout();
    const QSizeF reckoned = Reckon(block, *lineOfFont);
    *height = reckoned.height();
    *width = reckoned.width();
}

void CodeDocumentLayout::Resync() const
{
    if (int(m_heights.size()) == document()->blockCount())
        return;
    m_pictures.clear();
    m_heights.clear();
    m_widths.clear();
    const std::optional<QSizeF> lineOfFont =
        document()->blockCount() <= kMostLaidOutAtOnce ? std::nullopt : std::optional(LineOfFont());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        qreal height = 0;
        qreal width = 0;
        Measure(block, lineOfFont, &height, &width);
        m_heights.push_back(height);
        m_widths.push_back(width);
    }
    m_topsValid = 0;
    m_widest = -1;
}

void CodeDocumentLayout::LayOutReckoned(const QTextBlock& block) const
{
    const int number = block.blockNumber();
    const qreal height = LayOut(block);
    const qreal width = NaturalWidth(block);
    if (number < 0 || size_t(number) >= m_heights.size())
        return;
    if (m_heights[size_t(number)] != height) {
        m_heights[size_t(number)] = height;
        m_topsValid = qMin(m_topsValid, number + 1);
    }
    if (m_widths[size_t(number)] != width) {
        if (m_widest >= 0 && (m_widths[size_t(number)] == m_widest || width > m_widest))
            m_widest = -1;
        m_widths[size_t(number)] = width;
    }
    if (m_sizeReportPending)
        return;
    // Not from inside a drawing or a hit test, which asked for this paragraph.
    m_sizeReportPending = true;
    auto* self = const_cast<CodeDocumentLayout*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_sizeReportPending = false;
            self->ReportSize();
        },
        Qt::QueuedConnection);
}

void CodeDocumentLayout::ReportSize()
{
    const QSizeF size = documentSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        emit documentSizeChanged(size);
    }
}

qreal CodeDocumentLayout::NaturalWidth(const QTextBlock& block)
{
    qreal widest = 0;
    for (int line = 0; line < block.layout()->lineCount(); ++line)
        widest = qMax(widest, block.layout()->lineAt(line).naturalTextWidth());
    return widest;
}

void CodeDocumentLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded)
{
    QTextDocument* doc = document();
    const int count = doc->blockCount();
    const QTextBlock first = doc->findBlock(from);
    // The paragraph of the last character changed, and those that a line break added after it.
    const QTextBlock last = doc->findBlock(qMin(qMax(from, from + charsAdded - 1), doc->characterCount() - 1));
    const int oldCount = int(m_heights.size());
    int firstNumber = first.isValid() ? first.blockNumber() : 0;
    int lastNumber = last.isValid() ? qMax(last.blockNumber(), firstNumber + count - oldCount) : count - 1;
    // The paragraphs outside the change are the old ones, shifted by the number of paragraphs gained or lost.
    int oldLast = lastNumber - (count - oldCount);
    if (oldLast < firstNumber - 1 || oldLast >= oldCount || lastNumber < firstNumber) {
        firstNumber = 0;
        lastNumber = count - 1;
        oldLast = oldCount - 1;
    }

    bool heightsChanged = oldLast - firstNumber != lastNumber - firstNumber;
    std::vector<qreal> heights;
    std::vector<qreal> widths;
    const std::optional<QSizeF> lineOfFont =
        lastNumber - firstNumber < kMostLaidOutAtOnce ? std::nullopt : std::optional(LineOfFont());
    QTextBlock block = doc->findBlockByNumber(firstNumber);
    for (int number = firstNumber; number <= lastNumber && block.isValid(); ++number, block = block.next()) {
        qreal height = 0;
        qreal width = 0;
        Measure(block, lineOfFont, &height, &width);
        heights.push_back(height);
        widths.push_back(width);
        heightsChanged = heightsChanged || number > oldLast || m_heights[number] != heights.back();
    }
    // The widest line stays known unless the widest one may have been replaced. The end is taken in one step: no
    // iterator may point before the first paragraph, nor into an empty vector.
    const auto replacedWidths = m_widths.begin() + firstNumber;
    const auto replacedWidthsEnd = m_widths.begin() + (oldLast + 1);
    if (m_widest >= 0 && std::find(replacedWidths, replacedWidthsEnd, m_widest) != replacedWidthsEnd)
        m_widest = -1;
    else if (m_widest >= 0 && !widths.empty())
        m_widest = qMax(m_widest, *std::max_element(widths.begin(), widths.end()));
    if (lastNumber - firstNumber == oldLast - firstNumber) {
        std::copy(heights.begin(), heights.end(), m_heights.begin() + firstNumber);
        std::copy(widths.begin(), widths.end(), m_widths.begin() + firstNumber);
    } else {
        m_heights.erase(m_heights.begin() + firstNumber, m_heights.begin() + (oldLast + 1));
        m_heights.insert(m_heights.begin() + firstNumber, heights.begin(), heights.end());
        m_widths.erase(m_widths.begin() + firstNumber, m_widths.begin() + (oldLast + 1));
        m_widths.insert(m_widths.begin() + firstNumber, widths.begin(), widths.end());
    }
    if (heightsChanged)
        m_topsValid = qMin(m_topsValid, firstNumber + 1);

    const qreal margin = doc->documentMargin();
    const qreal top = margin + Top(firstNumber);
    const qreal bottom = heightsChanged ? qreal(INT_MAX) : margin + Top(lastNumber + 1);
    emit update(QRectF(0, top, qreal(INT_MAX), bottom - top));
    ReportSize();
}

qreal CodeDocumentLayout::Top(int blockNumber) const
{
    const int count = int(m_heights.size());
    blockNumber = std::clamp(blockNumber, 0, count);
    if (m_tops.size() != size_t(count) + 1) {
        m_tops.resize(size_t(count) + 1);
        m_topsValid = qMin(m_topsValid, 1);
    }
    if (m_topsValid < 1) {
        m_tops[0] = 0;
        m_topsValid = 1;
    }
    for (; m_topsValid <= blockNumber; ++m_topsValid)
        m_tops[m_topsValid] = m_tops[m_topsValid - 1] + m_heights[m_topsValid - 1];
    return m_tops[blockNumber];
}

qreal CodeDocumentLayout::TextHeight() const
{
    return Top(int(m_heights.size()));
}

int CodeDocumentLayout::BlockAtHeight(qreal y) const
{
    const int count = int(m_heights.size());
    if (count == 0)
        return 0;
    TextHeight();
    // The last paragraph whose top lies at or above `y`.
    const auto end = m_tops.begin() + count;
    const auto after = std::upper_bound(m_tops.begin(), end, y);
    return std::clamp(int(after - m_tops.begin()) - 1, 0, count - 1);
}

qreal CodeDocumentLayout::WidestLine() const
{
    if (m_widest < 0)
        m_widest = m_widths.empty() ? 0 : *std::max_element(m_widths.begin(), m_widths.end());
    return m_widest;
}

QSizeF CodeDocumentLayout::documentSize() const
{
    Resync();
    const qreal margin = document()->documentMargin();
    const qreal width = qMax(document()->pageSize().width(), WidestLine() + 2 * margin);
    return QSizeF(width, TextHeight() + 2 * margin);
}

QRectF CodeDocumentLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (frame != document()->rootFrame())
        return QRectF();
    return QRectF(QPointF(0, 0), documentSize());
}

QPointF CodeDocumentLayout::Place(const QTextBlock& block) const
{
    const qreal margin = document()->documentMargin();
    const QPointF position(margin, margin + Top(block.blockNumber()));
    block.layout()->setPosition(position);
    return position;
}

QRectF CodeDocumentLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return QRectF();
    QTextLayout* layout = block.layout();
    qreal height = 0;
    if (layout->lineCount() == 0) {
        LayOutReckoned(block);
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        height = last.isValid() ? last.y() + last.height() : 0;
    } else {
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        height = last.y() + last.height();
    }
    const QPointF position = Place(block);
    const qreal width = LineWidth() > 0 ? LineWidth() : layout->boundingRect().width();
    return QRectF(position, QSizeF(width, height));
}

void CodeDocumentLayout::draw(QPainter* painter, const PaintContext& context)
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    Resync();
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(0, 0, qreal(INT_MAX), qreal(INT_MAX));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    painter->setPen(context.palette.color(QPalette::Text));

    for (QTextBlock block = doc->findBlockByNumber(BlockAtHeight(clip.top() - margin)); block.isValid();
         block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        if (bounds.top() > clip.bottom())
            break;
        const int start = block.position();
        const int length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = selection.cursor.selectionStart() - start;
            const int to = selection.cursor.selectionEnd() - start;
            if (from < length && to > 0 && to > from)
                selections.append({qMax(from, 0), qMin(to, length) - qMax(from, 0), selection.format});
        }
        QTextLayout* layout = block.layout();
        if (!selections.isEmpty() || !layout->preeditAreaText().isEmpty() || !DrawPicture(painter, block, bounds, clip))
            layout->draw(painter, QPointF(), selections, clip);

        int cursor = context.cursorPosition;
        if (cursor < -1 && !layout->preeditAreaText().isEmpty())
            layout->drawCursor(painter, QPointF(), layout->preeditAreaPosition() - (cursor + 2), cursorWidth);
        else if (cursor >= start && cursor < start + length)
            layout->drawCursor(painter, QPointF(), cursor - start, cursorWidth);
    }
}

bool CodeDocumentLayout::DrawPicture(QPainter* painter, const QTextBlock& block, const QRectF& bounds,
                                     const QRectF& clip) const
{
    // Only the pixels of an untransformed painter on an image can be copied as they would be drawn. A widget's
    // painter paints on the image of its window.
    const QTransform transform = painter->deviceTransform();
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
    // The markers of visible tabs and spaces come out other than on the window when drawn on a picture, and the
    // lines would change as they are drawn from one or afresh.
    const bool markers = document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces;
    if (!m_background.isValid() || markers || transform.type() > QTransform::TxTranslate || !device ||
        device->devType() != QInternal::Image || device->devicePixelRatio() != 1 ||
        transform.dx() != qRound(transform.dx()) || transform.dy() != qRound(transform.dy()))
        return false;
    const QTextLayout* layout = block.layout();
    const QRectF lines = layout->boundingRect().translated(layout->position());
    const QPointF origin(qFloor(bounds.left()), qFloor(bounds.top()));
    const QSize size(qCeil(lines.right() - origin.x()) + kPictureOverhangPx, qCeil(bounds.bottom() - origin.y()));
    if (size.isEmpty() || size.width() > kWidestPicturePx)
        return false;

    const QRgb text = painter->pen().color().rgba();
    const QRgb background = m_background.rgba();
    auto found = m_pictures.find(layout);
    if (found == m_pictures.end() || found->text != text || found->background != background ||
        found->origin != origin) {
        if (m_pictures.size() >= kMostPictures)
            m_pictures.clear();
        // Drawn once as it is: the next drawing, if any, makes the picture.
        m_pictures.insert(layout, Picture{QImage(), origin, text, background});
        return false;
    }
    if (found->image.isNull() || found->image.size() != size) {
        QImage image(size, static_cast<const QImage*>(device)->format());
        image.fill(m_background);
        QPainter picture(&image);
        picture.setRenderHints(painter->renderHints());
        picture.setPen(painter->pen());
        picture.translate(-origin);
        layout->draw(&picture, QPointF());
        picture.end();
        found->image = std::move(image);
    }
    // Within the paragraph's band, so that the room below and beside it covers no other line; overhanging glyphs may
    // reach past its width.
    QRectF target = QRectF(origin, QSizeF(size)).intersected(clip);
    target.setTop(qMax(target.top(), bounds.top()));
    target.setBottom(qMin(target.bottom(), bounds.bottom()));
    if (!target.isEmpty())
        painter->drawImage(target, found->image, target.translated(-origin));
    return true;
}

void CodeDocumentLayout::SetBackground(const QColor& colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    m_pictures.clear();
}

int CodeDocumentLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    const QTextBlock block = doc->findBlockByNumber(BlockAtHeight(point.y() - margin));
    if (!block.isValid())
        return -1;
    const QRectF bounds = blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const qreal y = point.y() - bounds.top();
    const qreal x = point.x() - bounds.left();
    const int lines = layout->lineCount();
    int index = 0;
    while (index + 1 < lines && y >= layout->lineAt(index + 1).y())
        ++index;
    const QTextLine line = layout->lineAt(index);
    if (!line.isValid())
        return accuracy == Qt::ExactHit ? -1 : block.position();
    if (accuracy == Qt::ExactHit &&
        (y < line.y() || y >= line.y() + line.height() || x < line.x() || x > line.x() + line.naturalTextWidth()))
        return -1;
    return block.position() + line.xToCursor(x);
}

} // namespace hx::ui::widgets

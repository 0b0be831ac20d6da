/*
 * Renders rich text into transparent images and keeps the source text beside the pixels, per frame
 * or as one base text. SetTextRaw() and ClearTextRaw() change picture and text together, so that
 * the lookups can tell which text belongs to the drawing seen at a frame. The last text frame at
 * or before the requested one decides, and the base text is the fallback.
 */
#include "framework/paint/layers/TextLayer.h"

#include "framework/paint/layers/LayerImage.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace hx::paint {

namespace {

// Room on each side of the text, so the glyphs start this far inside TextContent::position.
constexpr qreal kTextMarginPx = 2.0;

} // namespace

TextLayer::TextLayer(const QSize& size, const QString& name, QObject* parent)
    : PaintLayer(size, name, parent)
{
}

QImage TextLayer::Rasterize(const TextContent& content, const QSize& size)
{
    QImage image = TransparentImage(AtLeastOnePixel(size));
    if (content.text.trimmed().isEmpty())
        return image;

    ui::widgets::BoundedTextDocument document;
    document.setDocumentMargin(kTextMarginPx);
    document.setHtml(content.text);
    QTextBlockFormat format;
    format.setAlignment(content.alignment);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    // Merging sets the alignment alone and leaves the other block formatting from the HTML.
    cursor.mergeBlockFormat(format);
    // Without a width, Qt leaves every line at the left. The natural width breaks no line.
    document.setTextWidth(document.size().width());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (content.background.alpha() > 0)
        painter.fillRect(QRectF(content.position, document.size()), content.background);
    // Moved after the fill, whose rectangle already includes the position; moved earlier, a
    // position of (10, 5) would put the background at (20, 10).
    painter.translate(content.position);
    // Text without a colour of its own is black, whatever the application's palette: the picture is the
    // document's, not the theme's.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    // Ended by hand because the return value is built before the painter's destructor runs.
    painter.end();
    return image;
}

std::optional<int> TextLayer::LastTextFrameUpTo(int frame) const
{
    // The hash has no order, so all of it is searched for the largest fitting key.
    std::optional<int> last;
    for (auto text = m_frameTexts.begin(); text != m_frameTexts.end(); ++text) {
        if (text.key() <= frame && (!last || text.key() > *last))
            last = text.key();
    }
    return last;
}

TextContent TextLayer::TextAtFrame(int frame) const
{
    const std::optional<int> textFrame = LastTextFrameUpTo(frame);
    return textFrame ? m_frameTexts.value(*textFrame) : m_baseText;
}

TextContent TextLayer::TextForHold(int frame, FrameHoldMode mode) const
{
    const std::optional<int> textFrame = LastTextFrameUpTo(frame);
    if (!textFrame)
        return m_baseText;
    // A text at frame 4 with a hold of 3 shows through frame 7, as 7 - 4 <= 3; at 8 the base text
    // returns. Without a hold the mode decides.
    const bool shown = HasHoldAt(*textFrame) ? frame - *textFrame <= HoldFramesAt(*textFrame)
                                             : *textFrame == frame || mode == FrameHoldMode::HoldPrevious;
    return shown ? m_frameTexts.value(*textFrame) : m_baseText;
}

bool TextLayer::HasTextAt(int frame) const
{
    return m_frameTexts.isEmpty() ? !m_baseText.text.trimmed().isEmpty() : m_frameTexts.contains(frame);
}

void TextLayer::SetTextRaw(int frame, const TextContent& content, bool animated)
{
    const QImage& current = ContentAtFrame(animated ? frame : 0);
    const QImage rendered = Rasterize(content, current.isNull() ? Size() : current.size());
    if (animated) {
        RestoreKeyRaw(frame, rendered);
        m_frameTexts.insert(frame, content);
    } else {
        SetBaseContentAt(rendered, Offset());
        m_baseText = content;
    }
}

void TextLayer::ClearTextRaw(int frame, bool animated)
{
    if (animated) {
        RemoveKeyRaw(frame);
        m_frameTexts.remove(frame);
    } else {
        // Empty text renders to a transparent picture, which replaces the base drawing.
        SetTextRaw(0, {}, false);
    }
}

void TextLayer::RestoreTextRaw(const QHash<int, TextContent>& frameTexts, const TextContent& baseText)
{
    m_frameTexts = frameTexts;
    m_baseText = baseText;
}

// Positions are relative to the image, so they must move with its pixels.
void TextLayer::OnContentShifted(const QPoint& shift)
{
    m_baseText.position += shift;
    for (TextContent& text : m_frameTexts)
        text.position += shift;
}

} // namespace hx::paint

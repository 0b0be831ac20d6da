/*
 * Turns completion entries into list rows, paints those rows, and measures and paints rich text,
 * doing as little layout work as it can while someone types. SetEntries() stores the entries and
 * tells the views which rows differ. The delegate then reads each row back through data(), the
 * label under Qt::DisplayRole and the hint under kDetailRole. Its sizeHint() and paint() use
 * separate spacing numbers that have to stay compatible. In Label, measuring and painting both go
 * through Document(), whose cache is mutable because const methods fill it.
 */
#include "framework/codeeditor/CompletionPopupParts.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>

namespace hx::ui::widgets::completion {
namespace {

/// Between the label of a row and its hint.
constexpr int kHintGapPx = 16;

/// How many texts a label keeps laid out.
constexpr int kKnownLabelTexts = 64;
constexpr int kRowPaddingPx = 16;
constexpr int kMinimumRowHeightPx = 22;

// Compares just what a row displays. Entries that differ elsewhere count as the same row, so
// SetEntries() replaces the stored list even when it reports no change.
bool SameRow(const CodeCompletion& a, const CodeCompletion& b)
{
    return a.label == b.label && a.detail == b.detail;
}

} // namespace

// The model

void ListModel::SetEntries(const QList<CodeCompletion>& entries)
{
    const int oldCount = int(m_entries.size());
    const int newCount = int(entries.size());
    // Rows are compared at equal positions in both lists. Going from a, b, c, d to a, x, c gives
    // common = 3 and both firstChanged and lastChanged = 1: row 3 is removed and only row 1 is
    // reported.
    const int common = qMin(oldCount, newCount);
    int firstChanged = 0;
    while (firstChanged < common && SameRow(m_entries[firstChanged], entries[firstChanged]))
        ++firstChanged;
    int lastChanged = common - 1;
    while (lastChanged >= firstChanged && SameRow(m_entries[lastChanged], entries[lastChanged]))
        --lastChanged;

    // Rows come and go at the end, whichever entries really left. The list is swapped between the
    // begin and end calls, as QAbstractItemModel requires, so that views see the row count change
    // at the announced moment.
    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        m_entries = entries;
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        m_entries = entries;
        endInsertRows();
    } else {
        m_entries = entries;
    }
    // Emitted once the new entries are stored, since views read them back on this signal. With
    // identical or no common rows, lastChanged ends below firstChanged and nothing is emitted.
    if (lastChanged >= firstChanged)
        emit dataChanged(index(firstChanged), index(lastChanged), {Qt::DisplayRole, kDetailRole});
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const CodeCompletion& entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return entry.label;
    case kDetailRole:
        return entry.detail;
    default:
        return {};
    }
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// The delegate

int CompletionItemDelegate::RowHeight(const QFont& font)
{
    // A font 15 px high gives 31; the minimum takes effect only for fonts less than 6 px high.
    return qMax(kMinimumRowHeightPx, QFontMetrics(font).height() + kRowPaddingPx);
}

void CompletionItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const ThemeManager* theme = ThemeManager::Get();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (item.state & QStyle::State_Selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme->Color(BACKGROUND, Qt::black));
        painter->drawRoundedRect(QRectF(item.rect).adjusted(2, 1, -2, -1), 4, 4);
    }
    const QRect text = item.rect.adjusted(10, 0, -10, 0);
    const QFontMetrics metrics(item.font);
    // The label is what is typed: it stays whole, and a long hint such as a full path gives way, losing its start,
    // which repeats the owner typed in front of the caret.
    const QString label = metrics.elidedText(item.text, Qt::ElideRight, text.width());
    // In a text area 280 px wide, a 100 px label leaves 164 px for the hint. A label filling the
    // area makes this -16, and the hint is then skipped below.
    const int hintSpace = text.width() - metrics.horizontalAdvance(label) - kHintGapPx;
    const QString hint = metrics.elidedText(index.data(kDetailRole).toString(), Qt::ElideLeft, hintSpace);
    painter->setFont(item.font);
    painter->setPen(theme->Color(TEXT, Qt::black));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    if (hintSpace > 0 && !hint.isEmpty()) {
        painter->setPen(theme->Color(TEXT_MUTED, Qt::black));
        painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, hint);
    }
    painter->restore();
}

QSize CompletionItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    const QString hint = index.data(kDetailRole).toString();
    // Has to cover the insets of 10 px a side and the hint gap in paint(). A 100 px label with a
    // 60 px hint asks for 208 px; paint() then has 72 px for the hint, so nothing is elided.
    int width = metrics.horizontalAdvance(item.text) + 28;
    if (!hint.isEmpty())
        width += metrics.horizontalAdvance(hint) + 20;
    return {width, RowHeight(item.font)};
}

// The label

Label::~Label() = default;

// The reference holds until a later call empties the cache, so callers use it at once and don't
// keep it.
QTextDocument& Label::Document(int width) const
{
    // Documents are built with the font, so a new font invalidates them all. A full cache is
    // emptied whole, even if the text asked for is in it.
    if (m_font != font() || m_documents.size() >= kKnownLabelTexts) {
        m_font = font();
        m_documents.clear();
    }
    std::unique_ptr<QTextDocument>& document = m_documents[text()];
    if (!document) {
        // Set up as QLabel sets up the document of its text.
        document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setDefaultFont(font());
        document->setHtml(text());
        QTextOption option = document->defaultTextOption();
        // Alignment and wrapping are read only here and are not part of the key, so set them
        // before a text is first measured or painted.
        option.setAlignment(alignment());
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document->setDefaultTextOption(option);
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        // QTextDocument's default margin would inset the text and add to its height.
        frame.setMargin(0);
        document->rootFrame()->setFrameFormat(frame);
        // Drawn again at every keystroke that moves the popup: the lines keep their shaped glyphs.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }
    // -1 is QTextDocument's value for no set width. Setting a width lays the text out again, hence
    // the comparison first.
    const qreal textWidth = wordWrap() ? qMax(width, 0) : -1;
    if (document->textWidth() != textWidth)
        document->setTextWidth(textWidth);
    return *document;
}

int Label::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Wraps at the width inside the margins, the same width paintEvent() passes, so painting
    // reuses this layout. With 8 px margins, 300 wraps at 284, and text 31.2 high gives 32 + 16 =
    // 48.
    const QSizeF size = Document(width - margins.left() - margins.right()).size();
    return qMax(qCeil(size.height()) + margins.top() + margins.bottom(), minimumHeight());
}

QSize Label::sizeHint() const
{
    // Equal, positive minimum and maximum widths mean a fixed width; otherwise QLabel decides.
    if (minimumWidth() > 0 && minimumWidth() == maximumWidth())
        return {minimumWidth(), heightForWidth(minimumWidth())};
    return QLabel::sizeHint();
}

QSize Label::minimumSizeHint() const
{
    if (minimumWidth() > 0 && minimumWidth() == maximumWidth())
        return {minimumWidth(), heightForWidth(minimumWidth())};
    return QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* /*event*/)
{
    const QRect area = contentsRect();
    QTextDocument& document = Document(area.width());
    // QLabel draws its text in the colour of its foreground, centred in its height unless aligned otherwise.
    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The document layout draws in the Text role, so the label's foreground colour is copied into
    // it.
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    const int height = qRound(document.documentLayout()->documentSize().height());
    int top = 0;
    // Text 20 high in an area of 40 starts at 10. Text taller than the area starts at 0, so its
    // beginning stays visible.
    if (alignment() & Qt::AlignVCenter)
        top = qMax((area.height() - height) / 2, 0);
    else if (alignment() & Qt::AlignBottom)
        top = qMax(area.height() - height, 0);

    QPainter painter(this);
    // The style may leave the painter's hints changed for the text.
    drawFrame(&painter);
    painter.translate(area.left(), area.top() + top);
    // Set after the translation, so the clip is in the text's own coordinates.
    painter.setClipRect(QRect(0, 0, area.width(), area.height()));
    document.documentLayout()->draw(&painter, context);
}

} // namespace hx::ui::widgets::completion

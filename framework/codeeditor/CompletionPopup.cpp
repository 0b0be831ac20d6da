#include "framework/codeeditor/CompletionPopup.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kDetailRole = Qt::UserRole + 1;
constexpr int kMarginPx = 4;
constexpr int kMinimumWidthPx = 160;
/// Between the label of a row and its hint.
constexpr int kHintGapPx = 16;
/// How many texts a label keeps the sizes of before it measures afresh.
constexpr int kKnownLabelTexts = 64;
/// How many sizes of the panel are kept painted: typing goes back and forth between a few.
constexpr int kKnownPanels = 8;

QColor Themed(ERole role)
{
    return ThemeManager::Get()->Color(role, Qt::black);
}

/// Draws a row as its label on the left and its hint on the right, the current row on a rounded background.
class CompletionItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (item.state & QStyle::State_Selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Themed(BACKGROUND));
            painter->drawRoundedRect(QRectF(item.rect).adjusted(2, 1, -2, -1), 4, 4);
        }
        const QRect text = item.rect.adjusted(10, 0, -10, 0);
        const QFontMetrics metrics(item.font);
        // The label is what is typed: it stays whole, and a long hint such as a full path gives way, losing its
        // start, which repeats the owner typed in front of the caret.
        const QString label = metrics.elidedText(item.text, Qt::ElideRight, text.width());
        const int hintSpace = text.width() - metrics.horizontalAdvance(label) - kHintGapPx;
        const QString hint = metrics.elidedText(index.data(kDetailRole).toString(), Qt::ElideLeft, hintSpace);
        painter->setFont(item.font);
        painter->setPen(Themed(TEXT));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
        if (hintSpace > 0 && !hint.isEmpty()) {
            painter->setPen(Themed(TEXT_MUTED));
            painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, hint);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QFontMetrics metrics(item.font);
        const QString hint = index.data(kDetailRole).toString();
        int width = metrics.horizontalAdvance(item.text) + 28;
        if (!hint.isEmpty())
            width += metrics.horizontalAdvance(hint) + 20;
        return {width, qMax(22, metrics.height() + 16)};
    }
};

/// A rich-text label that remembers its sizes for the texts it showed lately: laying rich text out is slow, a label
/// lays it out several times over for its size hints whenever its text changes, and typing goes back and forth
/// between a few entries. At a fixed width, which the popup gives it, its hints are its height for that width.
class CompletionLabel : public QLabel
{
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        Sizes& sizes = SizesOfText();
        const auto found = sizes.heightsForWidths.constFind(width);
        if (found != sizes.heightsForWidths.constEnd())
            return *found;
        return *sizes.heightsForWidths.insert(width, QLabel::heightForWidth(width));
    }

    QSize sizeHint() const override { return Hints().first; }
    QSize minimumSizeHint() const override { return Hints().second; }

private:
    struct Sizes {
        QHash<int, int> heightsForWidths;
        /// The size hint and the minimum one, while not measured an empty size.
        std::pair<QSize, QSize> hints;
    };

    std::pair<QSize, QSize> Hints() const
    {
        if (minimumWidth() > 0 && minimumWidth() == maximumWidth()) {
            const QSize size(minimumWidth(), heightForWidth(minimumWidth()));
            return {size, size};
        }
        Sizes& sizes = SizesOfText();
        if (sizes.hints.first.isEmpty())
            sizes.hints = {QLabel::sizeHint(), QLabel::minimumSizeHint()};
        return sizes.hints;
    }

    Sizes& SizesOfText() const
    {
        if (m_font != font() || m_sizes.size() >= kKnownLabelTexts) {
            m_font = font();
            m_sizes.clear();
        }
        return m_sizes[text()];
    }

    mutable QFont m_font;
    mutable QHash<QString, Sizes> m_sizes;
};

} // namespace

CompletionPopup::CompletionPopup(QWidget* parent)
    : QWidget(parent)
    , m_model(new QStandardItemModel(this))
    , m_listView(new QListView(this))
    , m_signatureLabel(new CompletionLabel(this))
    , m_separator(new QFrame(this))
    , m_descriptionLabel(new CompletionLabel(this))
{
    setObjectName(QStringLiteral("codeCompletionPopup"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(false);
    // It paints every pixel itself, the corners in the colour of the text area, so that the editor need not paint the
    // text under it again whenever it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginPx, kMarginPx, kMarginPx, kMarginPx);
    layout->setSpacing(0);
    layout->addWidget(m_signatureLabel);
    layout->addWidget(m_listView);
    layout->addWidget(m_separator);
    layout->addWidget(m_descriptionLabel);

    m_signatureLabel->setObjectName(QStringLiteral("completionSignature"));
    m_signatureLabel->setTextFormat(Qt::RichText);
    m_signatureLabel->setWordWrap(true);
    m_signatureLabel->setContentsMargins(8, 6, 8, 6);
    m_signatureLabel->hide();

    m_listView->setObjectName(QStringLiteral("codeCompletionList"));
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(new CompletionItemDelegate(m_listView));
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setFocusPolicy(Qt::NoFocus);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setUniformItemSizes(true);
    m_listView->setAutoFillBackground(false);
    m_listView->viewport()->setAutoFillBackground(false);

    m_separator->setObjectName(QStringLiteral("completionSeparator"));
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Plain);

    m_descriptionLabel->setObjectName(QStringLiteral("completionDescription"));
    m_descriptionLabel->setTextFormat(Qt::RichText);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setContentsMargins(8, 6, 8, 8);

    const auto applyColours = [this] {
        QPalette list = m_listView->palette();
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight})
            list.setColor(role, Qt::transparent);
        list.setColor(QPalette::HighlightedText, Themed(TEXT));
        m_listView->setPalette(list);
        QPalette line = m_separator->palette();
        line.setColor(QPalette::WindowText, Themed(BORDER));
        m_separator->setPalette(line);
        update();
    };
    applyColours();
    connect(ThemeManager::Get(), &ThemeManager::themeChanged, this, applyColours);
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, applyColours);

    connect(m_listView, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            AcceptRow(index.row());
    });
}

void CompletionPopup::SetCompletions(const QList<CodeCompletion>& entries, int maxVisibleRows)
{
    const bool sameRows = std::equal(
        entries.begin(), entries.end(), m_entries.begin(), m_entries.end(),
        [](const CodeCompletion& a, const CodeCompletion& b) { return a.label == b.label && a.detail == b.detail; });
    m_entries = entries;
    m_visibleRows = qMax(1, maxVisibleRows);
    if (!sameRows) {
        // One insertion for all rows: the view then lays itself out once, not once per row.
        m_model->setRowCount(0);
        QList<QStandardItem*> items;
        items.reserve(entries.size());
        for (const CodeCompletion& entry : entries) {
            auto* item = new QStandardItem(entry.label);
            item->setData(entry.detail, kDetailRole);
            item->setEditable(false);
            items.append(item);
        }
        m_model->invisibleRootItem()->appendRows(items);
    }
    if (entries.isEmpty()) {
        m_signatureLabel->hide();
        m_separator->hide();
        m_descriptionLabel->hide();
        return;
    }
    // Placed by ShowAt(), which follows: placing here too would move the shown popup twice, and the editor would
    // paint the text it uncovers in between.
    MakeCurrent(0, false);
}

int CompletionPopup::RowHeight() const
{
    return qMax(m_listView->sizeHintForRow(0), m_listView->fontMetrics().height() + 8);
}

bool CompletionPopup::ShowAt(const QPoint& point, int requestedWidth, int currentRow)
{
    if (m_entries.isEmpty()) {
        hide();
        return false;
    }
    m_point = point;
    m_requestedWidth = requestedWidth;
    // The current row first: its description decides the height, which decides the rows in view.
    MakeCurrent(currentRow, false);
    Place();
    KeepCurrentRowInView();
    show();
    // Raising repaints the popup even where it is on top already.
    if (parentWidget() && parentWidget()->children().constLast() != this)
        raise();
    return true;
}

void CompletionPopup::Place()
{
    const QWidget* area = parentWidget();
    const QPoint point = m_point;
    const int h = RowHeight();
    int width = qMax(kMinimumWidthPx, m_requestedWidth);
    if (area)
        width = qMin(width, qMax(kMinimumWidthPx, area->width()));

    const bool descriptionCounts = !m_descriptionLabel->isHidden();
    const bool separatorCounts = descriptionCounts && !m_separator->isHidden();
    const bool signatureCounts = !m_signatureLabel->isHidden();
    const int labelWidth = width - 2 * kMarginPx;
    const int descriptionHeight = descriptionCounts ? HeightFor(m_descriptionLabel, labelWidth) : 0;
    const int signatureHeight = signatureCounts ? HeightFor(m_signatureLabel, labelWidth) : 0;
    const int separatorHeight = separatorCounts ? m_separator->sizeHint().height() : 0;
    const int extra = separatorHeight + 10 + descriptionHeight + signatureHeight;

    int available = extra + h * m_visibleRows;
    bool flipped = false;
    if (area) {
        const int below = qMax(0, area->height() - point.y());
        const int above = qMax(0, point.y() - h);
        flipped = below < extra + h && above > below;
        available = flipped ? above : below;
    }
    const int rows = std::min({int(m_entries.size()), m_visibleRows, qMax(1, (available - extra) / qMax(1, h))});
    const int height = rows * h + extra;
    // The list would take more than its rows when they are few, and the description below would lose its last lines.
    m_listView->setFixedHeight(rows * h);

    QPoint position = point;
    if (area) {
        if (flipped)
            position.setY(point.y() - height - h);
        position.setY(qMax(0, position.y()));
        position.setX(qBound(0, position.x(), qMax(0, area->width() - width)));
    }
    move(position);
    resize(width, height);
}

int CompletionPopup::HeightFor(QLabel* label, int width)
{
    label->setFixedWidth(width);
    return qMax(0, label->heightForWidth(width));
}

void CompletionPopup::SetSignature(const QString& text)
{
    if (text.isEmpty()) {
        ClearSignature();
        return;
    }
    if (m_signatureLabel->text() != text)
        m_signatureLabel->setText(text);
    m_signatureLabel->show();
}

void CompletionPopup::ClearSignature()
{
    // Clearing even an empty label asks the popup's layout to run again.
    if (!m_signatureLabel->text().isEmpty())
        m_signatureLabel->clear();
    if (!m_signatureLabel->isHidden())
        m_signatureLabel->hide();
}

QString CompletionPopup::SignatureText() const
{
    return m_signatureLabel->isHidden() ? QString() : m_signatureLabel->text();
}

QString CompletionPopup::DescriptionText() const
{
    return m_descriptionLabel->text();
}

void CompletionPopup::Clear()
{
    m_entries.clear();
    m_model->setRowCount(0);
    ClearSignature();
    m_separator->hide();
    m_descriptionLabel->hide();
    hide();
}

int CompletionPopup::CurrentRow() const
{
    const QModelIndex index = m_listView->currentIndex();
    return index.isValid() ? index.row() : -1;
}

CodeCompletion CompletionPopup::CurrentCompletion() const
{
    const int row = CurrentRow();
    return row >= 0 && row < m_entries.size() ? m_entries[row] : CodeCompletion();
}

void CompletionPopup::SetCurrentRow(int row)
{
    MakeCurrent(row, true);
}

void CompletionPopup::MakeCurrent(int row, bool place)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex index = m_model->index(qBound(0, row, rows - 1), 0);
    if (m_listView->currentIndex() != index)
        m_listView->setCurrentIndex(index);
    KeepCurrentRowInView();
    const QString description = m_descriptionLabel->text();
    UpdateDescription();
    // Another entry's description may take more or fewer lines.
    if (place && !isHidden() && m_descriptionLabel->text() != description)
        Place();
    emit currentCompletionChanged(CurrentCompletion());
}

void CompletionPopup::KeepCurrentRowInView()
{
    const QModelIndex index = m_listView->currentIndex();
    // The view repaints a row that it is asked to show although it is in view already.
    if (index.isValid() && !m_listView->viewport()->rect().contains(m_listView->visualRect(index)))
        m_listView->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void CompletionPopup::MoveSelection(int delta)
{
    if (m_model->rowCount() == 0)
        return;
    SetCurrentRow(qMax(0, CurrentRow()) + delta);
}

void CompletionPopup::AcceptRow(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const CodeCompletion entry = m_entries[row];
    hide();
    emit completionAccepted(entry);
}

void CompletionPopup::UpdateDescription()
{
    const CodeCompletion entry = CurrentCompletion();
    if (entry.label.isEmpty()) {
        m_separator->hide();
        m_descriptionLabel->hide();
        return;
    }
    const QString code = entry.signature.isEmpty() ? entry.detail : entry.label + entry.signature;
    QString text;
    if (!code.isEmpty())
        text += QStringLiteral("<p style='margin:0'><code>%1</code></p>").arg(code.toHtmlEscaped());
    if (!entry.documentation.isEmpty())
        text += QStringLiteral("<p style='margin:4px 0 0 0'>%1</p>").arg(entry.documentation.toHtmlEscaped());
    if (text.isEmpty())
        text = entry.label.toHtmlEscaped();
    if (m_descriptionLabel->text() != text)
        m_descriptionLabel->setText(text);
    m_separator->show();
    m_descriptionLabel->show();
}

void CompletionPopup::paintEvent(QPaintEvent* event)
{
    const QColor corners =
        parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole()) : QColor(Qt::transparent);
    const qreal radius = ThemeManager::Get()->Metric(PANEL, CORNER_RADIUS, 8);
    const QColor border = Themed(BORDER);
    const QColor fill = Themed(BACKGROUND_LIGHT);
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1x%2 %3 %4 %5 %6 %7")
                            .arg(width())
                            .arg(height())
                            .arg(corners.rgba())
                            .arg(border.rgba())
                            .arg(fill.rgba())
                            .arg(radius)
                            .arg(ratio);
    auto found = m_panels.find(key);
    if (found == m_panels.end()) {
        if (m_panels.size() >= kKnownPanels)
            m_panels.clear();
        QPixmap panel(size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(corners);
        QPainter painter(&panel);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.end();
        found = m_panels.insert(key, panel);
    }
    QPainter painter(this);
    for (const QRect& part : event->region())
        painter.drawPixmap(part, *found, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

} // namespace hx::ui::widgets

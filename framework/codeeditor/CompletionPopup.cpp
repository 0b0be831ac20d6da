#include "framework/codeeditor/CompletionPopup.h"

#include "framework/codeeditor/CompletionPopupParts.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kMarginPx = 4;
constexpr int kMinimumWidthPx = 160;
/// How many widths of the panel are kept painted.
constexpr int kKnownPanels = 8;

QColor Themed(ERole role)
{
    return ThemeManager::Get()->Color(role, Qt::black);
}

} // namespace

CompletionPopup::CompletionPopup(QWidget* parent)
    : QWidget(parent)
    , m_model(new completion::ListModel(this))
    , m_listView(new QListView(this))
    , m_signatureLabel(new completion::Label(this))
    , m_separator(new QFrame(this))
    , m_descriptionLabel(new completion::Label(this))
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
    m_listView->setItemDelegate(new completion::CompletionItemDelegate(m_listView));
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
    if (!sameRows)
        m_model->SetEntries(entries);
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
    return qMax(completion::CompletionItemDelegate::RowHeight(m_listView->font()),
                m_listView->fontMetrics().height() + 8);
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
    if (m_listView->minimumHeight() != rows * h || m_listView->maximumHeight() != rows * h)
        m_listView->setFixedHeight(rows * h);

    QPoint position = point;
    if (area) {
        if (flipped)
            position.setY(point.y() - height - h);
        position.setY(qMax(0, position.y()));
        position.setX(qBound(0, position.x(), qMax(0, area->width() - width)));
    }
    // In one step: moved and resized apart, the popup would uncover the text below it twice.
    setGeometry(QRect(position, QSize(width, height)));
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
    m_model->SetEntries({});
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

const CompletionPopup::Panel& CompletionPopup::PaintedPanel()
{
    Panel wanted;
    wanted.corners =
        parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole()) : QColor(Qt::transparent);
    wanted.border = Themed(BORDER);
    wanted.fill = Themed(BACKGROUND_LIGHT);
    wanted.radius = ThemeManager::Get()->Metric(PANEL, CORNER_RADIUS, 8);
    wanted.ratio = devicePixelRatioF();
    // Between its rounded ends every row of the panel is the same, so it is painted once for each width, as high as its
    // two ends and one such row between them. At a fractional scale a row of pixels is no row of the widget.
    const int endRows = qCeil(wanted.radius) + 1;
    const bool sliced = wanted.ratio == qFloor(wanted.ratio) && height() > 2 * endRows + 1;
    wanted.endRows = sliced ? endRows : 0;
    wanted.size = QSize(width(), sliced ? 2 * endRows + 1 : height());
    const auto same = [&wanted](const Panel& panel) {
        return panel.size == wanted.size && panel.endRows == wanted.endRows && panel.corners == wanted.corners &&
               panel.border == wanted.border && panel.fill == wanted.fill && panel.radius == wanted.radius &&
               panel.ratio == wanted.ratio;
    };
    if (const auto found = std::find_if(m_panels.begin(), m_panels.end(), same); found != m_panels.end())
        return *found;

    if (m_panels.size() >= kKnownPanels)
        m_panels.erase(m_panels.begin());
    const qreal ratio = wanted.ratio;
    wanted.pixmap = QPixmap(wanted.size * ratio);
    wanted.pixmap.setDevicePixelRatio(ratio);
    wanted.pixmap.fill(wanted.corners);
    QPainter painter(&wanted.pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(wanted.border, 1));
    painter.setBrush(wanted.fill);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(wanted.size)).adjusted(0.5, 0.5, -0.5, -0.5), wanted.radius,
                            wanted.radius);
    painter.end();
    if (sliced) {
        wanted.middleRow =
            wanted.pixmap.copy(QRect(0, qRound(endRows * ratio), qRound(width() * ratio), qRound(ratio)));
        wanted.middleRow.setDevicePixelRatio(ratio);
    }
    m_panels.push_back(std::move(wanted));
    return m_panels.back();
}

void CompletionPopup::paintEvent(QPaintEvent* event)
{
    const Panel& panel = PaintedPanel();
    const qreal ratio = panel.ratio;
    const auto copy = [&](QPainter& painter, const QRect& target, int sourceTop) {
        if (!target.isEmpty())
            painter.drawPixmap(target, panel.pixmap,
                               QRectF(QPointF(target.left(), sourceTop) * ratio, QSizeF(target.size()) * ratio));
    };
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        if (panel.endRows == 0) {
            copy(painter, part, part.top());
            continue;
        }
        const int bottomEnd = height() - panel.endRows;
        const QRect top = part & QRect(0, 0, width(), panel.endRows);
        const QRect middle = part & QRect(0, panel.endRows, width(), bottomEnd - panel.endRows);
        const QRect bottom = part & QRect(0, bottomEnd, width(), panel.endRows);
        copy(painter, top, top.top());
        if (!middle.isEmpty())
            painter.drawTiledPixmap(middle, panel.middleRow, QPointF(middle.left(), 0));
        copy(painter, bottom, bottom.top() - (height() - panel.size.height()));
    }
}

} // namespace hx::ui::widgets

/*
 * Shows the assignable actions as wrapped tiles that can be searched, narrowed to one menu and
 * dragged out. The rows live in a standard item model; a proxy decides which of them appear, and a
 * delegate paints them. A drag carries the action's id as UTF-8 under one MIME type. In the other
 * direction, an action dropped here changes no rows: if it came from a slot tile, the list only
 * signals that the slot should be emptied, and the receiver has to do it.
 */
#include "framework/input/hotbar/HotbarActionList.h"

#include "framework/input/hotbar/HotbarRecords.h"
#include "framework/input/hotbar/HotbarSlotWidget.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace hx::ui::widgets {
namespace {

// AddAction() fills these roles; the proxy reads the menu and the search text, and startDrag()
// reads the id.
constexpr int kActionIdRole = Qt::UserRole;
constexpr int kMenuIdRole = Qt::UserRole + 1;
constexpr int kSearchTextRole = Qt::UserRole + 2;
constexpr int kLayoutBatchSize = 64;

constexpr qreal kEntryRadiusPx = 6.0;
constexpr int kEntryIconSidePx = 16;
constexpr int kEntryInsetPx = 8;
constexpr int kEntryTextAfterIconPx = 30;
constexpr int kEntryRightInsetPx = 6;
constexpr int kEntryTextPaddingPx = 22;
constexpr int kEntryIconAllowancePx = 22;
constexpr int kEntryVerticalPaddingPx = 10;

/// Draws a palette entry as a tile with its icon and text; selection and hover are not shown.
class HotbarActionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QColor fill = ThemeManager::Get()->Color(BORDER_MUTED);
        const QRect tile = option.rect.adjusted(1, 1, -1, -1);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(tile, kEntryRadiusPx, kEntryRadiusPx);
        // The 8 px inset also serves as half the 16 px icon height, which centres the icon
        // vertically. Changing either constant alone moves it off centre.
        if (!icon.isNull())
            icon.paint(painter, QRect(tile.left() + kEntryInsetPx, tile.center().y() - kEntryInsetPx, kEntryIconSidePx,
                                      kEntryIconSidePx));
        const int textLeft = tile.left() + (icon.isNull() ? kEntryInsetPx : kEntryTextAfterIconPx);
        const QRect textRect(textLeft, tile.top(), tile.right() - kEntryRightInsetPx - textLeft, tile.height());
        painter->setFont(QApplication::font());
        painter->setPen(GetTextColorFor(fill));
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    // Has to agree with the offsets in paint(), or texts get clipped. A text 100 px wide without
    // an icon asks for 122; the tile is 2 narrower, and after the 8 px and 6 px insets the text
    // rectangle is 105 wide. An icon moves the text 22 px to the right (30 instead of 8) and adds
    // the same 22 here.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(QApplication::font());
        const bool hasIcon = !index.data(Qt::DecorationRole).value<QIcon>().isNull();
        const int width = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + kEntryTextPaddingPx +
                          (hasIcon ? kEntryIconAllowancePx : 0);
        return {width, metrics.height() + kEntryVerticalPaddingPx};
    }
};

// The caller owns the result until it hands it to a QDrag.
QMimeData* ActionPayload(const QString& id)
{
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kHotbarActionMimeType), id.toUtf8());
    return mime;
}

bool CarriesAction(const QMimeData* mime)
{
    return mime && mime->hasFormat(QString::fromLatin1(kHotbarActionMimeType));
}

} // namespace

void HotbarFilterProxy::SetSearchText(const QString& text)
{
    m_searchText = text;
    invalidateRowsFilter();
}

void HotbarFilterProxy::SetMenuFilter(const QString& menuId)
{
    m_menuFilter = menuId;
    invalidateRowsFilter();
}

// A row has to pass both tests, and an empty criterion passes every row. The search finds "cop" in
// "Copy", whereas the menu id must match exactly, including case.
bool HotbarFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (!m_searchText.isEmpty() && !index.data(kSearchTextRole).toString().contains(m_searchText, Qt::CaseInsensitive))
        return false;
    return m_menuFilter.isEmpty() || index.data(kMenuIdRole).toString() == m_menuFilter;
}

HotbarActionList::HotbarActionList(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
    , m_filter(new HotbarFilterProxy(this))
{
    m_filter->setSourceModel(m_model);
    setModel(m_filter);
    setItemDelegate(new HotbarActionDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    // Items are laid out in batches of 64 with event handling in between, so a long palette does
    // not block the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(kLayoutBatchSize);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setFrameShape(QFrame::NoFrame);
    // Lets the parent's background show between the tiles.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    transparent.setColor(QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

// The search text and the menu filter belong to the proxy and stay in force for rows added later.
void HotbarActionList::ClearActions()
{
    m_model->clear();
}

// The shown text is also what the search looks through. Ids are not checked for duplicates: adding
// one twice gives two tiles.
void HotbarActionList::AddAction(const QString& actionId, const QString& menuId, const QString& text,
                                 const QString& toolTip, const QIcon& icon)
{
    if (actionId.isEmpty())
        return;
    auto* item = new QStandardItem(icon, text);
    item->setToolTip(toolTip);
    item->setData(actionId, kActionIdRole);
    item->setData(menuId, kMenuIdRole);
    item->setData(text, kSearchTextRole);
    item->setEditable(false);
    item->setDragEnabled(true);
    item->setDropEnabled(false);
    m_model->appendRow(item);
}

void HotbarActionList::SetSearchText(const QString& text)
{
    m_filter->SetSearchText(text.trimmed());
}

void HotbarActionList::SetMenuFilter(const QString& menuId)
{
    m_filter->SetMenuFilter(menuId);
}

void HotbarActionList::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndex current = currentIndex();
    // Copied before exec(), which runs its own event loop until the drop, during which the rows
    // may be rebuilt.
    const QString id = current.isValid() ? current.data(kActionIdRole).toString() : QString();
    if (id.isEmpty()) {
        QListView::startDrag(supportedActions);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(ActionPayload(id));
    // Only a copy is offered, so the action stays in the palette after it is dropped on a slot.
    drag->exec(Qt::CopyAction);
}

void HotbarActionList::dragEnterEvent(QDragEnterEvent* event)
{
    if (CarriesAction(event->mimeData()))
        event->acceptProposedAction();
    else
        QListView::dragEnterEvent(event);
}

// Qt asks again while the drag moves, so the answer has to agree with dragEnterEvent().
void HotbarActionList::dragMoveEvent(QDragMoveEvent* event)
{
    if (CarriesAction(event->mimeData()))
        event->acceptProposedAction();
    else
        QListView::dragMoveEvent(event);
}

void HotbarActionList::dropEvent(QDropEvent* event)
{
    if (!CarriesAction(event->mimeData())) {
        QListView::dropEvent(event);
        return;
    }
    // When no slot tile is found as the source, the drop is accepted without any effect.
    if (HotbarSlotWidget* tile = HotbarSlotWidget::DragSource(event))
        emit slotClearRequested(tile);
    event->acceptProposedAction();
}

} // namespace hx::ui::widgets

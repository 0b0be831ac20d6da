/*
 * Paints one slot of the hotbar editor and turns mouse and drag events into signals. A left press
 * arms a drag, a move past the threshold starts it, and the payload carries both the action id and
 * the tile it came from. On a drop, that source tile decides between a swap and a plain
 * assignment. The drop handler leaves the tile's own name and icon alone: it emits a signal, and
 * the tile shows whatever the setters are given.
 */
#include "framework/input/hotbar/HotbarSlotWidget.h"

#include "framework/input/HotbarConfig.h"
#include "framework/input/hotbar/HotbarRecords.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {
namespace {

constexpr int kTileSidePx = 44;
constexpr qreal kTileRadiusPx = 6.0;
constexpr int kTileIconSidePx = 22;
/// The icon sits a little above the centre, clear of the badge's line.
constexpr int kTileIconRaisePx = 13;
constexpr int kBadgeInsetPx = 2;
constexpr int kBadgePaddingPx = 4;
constexpr qreal kBadgeRadiusPx = 3.0;

/// A tile's payload. Within the process the drop sees this very object; from elsewhere only its formats arrive.
class TilePayload : public QMimeData
{
public:
    explicit TilePayload(HotbarSlotWidget* tile)
        : m_tile(tile)
    {
    }

    HotbarSlotWidget* Tile() const { return m_tile; }

private:
    // Turns null if the tile is destroyed while the payload is still alive, so Tile() cannot
    // return a dangling pointer.
    QPointer<HotbarSlotWidget> m_tile;
};

} // namespace

HotbarSlotWidget::HotbarSlotWidget(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    setFixedSize(kTileSidePx, kTileSidePx);
    setAcceptDrops(true);
    setToolTip(QString());
}

void HotbarSlotWidget::SetActionName(const QString& id)
{
    m_actionName = id;
    // The name also decides between the dashed outline and the filled tile, so a repaint is needed
    // even when the icon stays the same.
    update();
}

void HotbarSlotWidget::SetActionIcon(const QIcon& icon)
{
    // Painted only while the action name is not empty; an icon on its own leaves the slot looking
    // empty.
    m_actionIcon = icon;
    update();
}

void HotbarSlotWidget::SetActionToolTipText(const QString& text)
{
    m_toolTipText = text;
    setToolTip(text);
}

void HotbarSlotWidget::StartDrag()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(CreateDragData());
    // Blocks in a nested event loop until the drag ends, so other events are handled before this
    // returns. The drag owns the payload, and Qt deletes the drag itself afterwards.
    drag->exec(Qt::CopyAction);
}

QMimeData* HotbarSlotWidget::CreateDragData()
{
    auto* mime = new TilePayload(this);
    mime->setData(QString::fromLatin1(kHotbarActionMimeType), m_actionName.toUtf8());
    return mime;
}

HotbarSlotWidget* HotbarSlotWidget::DragSource(const QDropEvent* event)
{
    const auto* payload = dynamic_cast<const TilePayload*>(event->mimeData());
    return payload ? payload->Tile() : nullptr;
}

void HotbarSlotWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressPosition = event->position().toPoint();
    m_dragArmed = true;
    event->accept();
}

void HotbarSlotWidget::mouseMoveEvent(QMouseEvent* event)
{
    // With a drag distance of 10 and a pixel ratio of 2 the threshold is 5. The floor of 1 keeps a
    // move of zero length from starting a drag.
    const int threshold =
        std::max(1, static_cast<int>(std::lround(QApplication::startDragDistance() / devicePixelRatioF())));
    if (m_dragArmed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPosition).manhattanLength() >= threshold) {
        // Must come before StartDrag(), which does not return until the drop: the release that
        // ends a drag may never reach mouseReleaseEvent(), and a tile still armed could start a
        // second drag.
        m_dragArmed = false;
        StartDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void HotbarSlotWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragArmed = false;
    QWidget::mouseReleaseEvent(event);
}

void HotbarSlotWidget::paintEvent(QPaintEvent*)
{
    const ThemeManager* theme = ThemeManager::Get();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel in from each edge, so that the antialiased outline is not cut off at the widget's
    // border.
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (m_actionName.isEmpty()) {
        painter.setPen(QPen(theme->Color(BORDER_MUTED), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme->Color(BACKGROUND_LIGHT));
    }
    painter.drawRoundedRect(tile, kTileRadiusPx, kTileRadiusPx);
    if (!m_actionName.isEmpty() && !m_actionIcon.isNull()) {
        // For a 44 px tile the integer centre is (21, 21), which puts the icon's top left corner
        // at (10, 8).
        const QPoint centre = rect().center();
        m_actionIcon.paint(&painter, QRect(centre.x() - kTileIconSidePx / 2, centre.y() - kTileIconRaisePx,
                                           kTileIconSidePx, kTileIconSidePx));
    }

    const QString digit = QString::number(HotbarConfig::SlotNumberForIndex(m_index));
    const QFont font = theme->font(TYPOGRAPHY_SMALL);
    const QFontMetrics metrics(font);
    // The padding is shared by both sides: a digit 7 px wide gives a badge 11 px wide, with 2 px
    // free on either side of the centred digit.
    const QRectF badge(kBadgeInsetPx, kBadgeInsetPx, metrics.horizontalAdvance(digit) + kBadgePaddingPx,
                       metrics.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->Color(BACKGROUND));
    painter.drawRoundedRect(badge, kBadgeRadiusPx, kBadgeRadiusPx);
    painter.setFont(font);
    painter.setPen(theme->Color(TEXT_MUTED));
    painter.drawText(badge, Qt::AlignCenter, digit);
}

void HotbarSlotWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kHotbarActionMimeType))) {
        QWidget::dragEnterEvent(event);
        return;
    }
    // Forces a copy whatever action was proposed; acceptProposedAction() here would put the
    // proposed one back.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void HotbarSlotWidget::dropEvent(QDropEvent* event)
{
    const QString format = QString::fromLatin1(kHotbarActionMimeType);
    if (!event->mimeData()->hasFormat(format)) {
        QWidget::dropEvent(event);
        return;
    }
    // A tile dropped on itself matches neither branch below: no signal is sent, yet the drop still
    // counts as accepted.
    HotbarSlotWidget* source = DragSource(event);
    if (!source)
        emit actionAssigned(QString::fromUtf8(event->mimeData()->data(format)));
    else if (source != this)
        emit swapRequested(source);
    event->acceptProposedAction();
}

} // namespace hx::ui::widgets

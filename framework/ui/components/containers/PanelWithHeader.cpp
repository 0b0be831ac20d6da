/*
 * Puts a row of window buttons at the top of a panel and paints an icon and a title beside them,
 * without child widgets for either. The row is a nested layout that moves between the main layout
 * and detachedHeader, and an empty detachedHeader is what marks the header as visible. The setters
 * change the shared private state, and paintEvent reads it together with the geometry of the
 * buttons, so icon and title follow the place the layout gives them.
 */
#include "framework/ui/components/containers/PanelWithHeader.h"
#include "framework/ui/icons/Icons.h"

#include "framework/platform/Platform.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>

namespace hx::ui::components {
namespace {

constexpr int kHeaderLeftPx = 12;
constexpr int kHeaderIconWidthPx = 16;
constexpr int kHeaderIconOverhangPx = 2;

} // namespace

struct PanelWithHeader::Self {
    WindowButtons* windowButtons = nullptr;
    QVBoxLayout* layout = nullptr;
    // Stays valid while the row is detached, so header widgets can be added in both states.
    QHBoxLayout* header = nullptr;
    /// Owns the header row while it is out of the layout.
    std::unique_ptr<QLayoutItem> detachedHeader;
    QString title;
    QIcon icon;
    bool drawTitle = false;
    bool drawIcon = false;
    bool centered = false;
    QFont titleFont = ThemeManager::Get()->fontTitle(TYPOGRAPHY_MEDIUM);
};

PanelWithHeader::PanelWithHeader(QWidget* parent)
    : Panel(parent)
    , m_self(std::make_unique<Self>())
{
    m_self->windowButtons = new WindowButtons(this);
    m_self->layout = new QVBoxLayout(this);
    m_self->header = new QHBoxLayout;
    m_self->header->setContentsMargins({});
    m_self->layout->addLayout(m_self->header);
    m_self->header->addWidget(m_self->windowButtons, 0, Qt::AlignLeft);
}

PanelWithHeader::~PanelWithHeader() = default;

bool PanelWithHeader::IsHeaderVisible() const
{
    return !m_self->detachedHeader;
}

void PanelWithHeader::SetHeaderVisible(bool visible)
{
    // Needed for more than speed: hiding twice would find no row to take and delete the detached
    // one, and showing twice would use a null item.
    if (visible == IsHeaderVisible())
        return;
    // Ownership moves with the row: release() gives it back to the main layout, at index 0 above
    // the owner's content, while takeAt() hands it over to detachedHeader.
    if (visible)
        m_self->layout->insertLayout(0, m_self->detachedHeader.release()->layout());
    else
        m_self->detachedHeader.reset(m_self->layout->takeAt(m_self->layout->indexOf(m_self->header)));
    m_self->windowButtons->setVisible(visible);
    update();
}

void PanelWithHeader::SetHeaderTitle(const QString& title)
{
    m_self->title = title;
    update();
}

void PanelWithHeader::SetHeaderIcon(const QString& path)
{
    SetHeaderIcon(hx::ui::IconFromFile(path));
}

void PanelWithHeader::SetHeaderIcon(const QIcon& icon)
{
    m_self->icon = icon;
    update();
}

void PanelWithHeader::SetHeaderCentered(bool centered)
{
    m_self->centered = centered;
    update();
}

void PanelWithHeader::SetDrawTitle(bool draw)
{
    m_self->drawTitle = draw;
}

void PanelWithHeader::SetDrawIcon(bool draw)
{
    m_self->drawIcon = draw;
}

void PanelWithHeader::AddHeaderWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_self->header->addWidget(widget, stretch, alignment);
}

void PanelWithHeader::InsertHeaderWidget(QWidget* widget, int stretch, Qt::Alignment alignment, int index)
{
    m_self->header->insertWidget(index, widget, stretch, alignment);
}

void PanelWithHeader::InsertHeaderLayoutStretch(int index, int stretch)
{
    m_self->header->insertStretch(index, stretch);
}

void PanelWithHeader::InsertHeaderLayoutSpacing(int index, int size)
{
    m_self->header->insertSpacing(index, size);
}

WindowButtons* PanelWithHeader::GetWindowButtons() const
{
    return m_self->windowButtons;
}

void PanelWithHeader::paintEvent(QPaintEvent* event)
{
    // The panel's background comes first, or it would cover the icon and title.
    Panel::paintEvent(event);
    if (!IsHeaderVisible())
        return;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The buttons also set the top and height for icon and title, which keeps all three on one
    // line.
    const QRect buttons = m_self->windowButtons->geometry();
    // Where the window buttons lead the row, icon and title start behind them instead of underneath.
    int left = buttons.center().x() < width() / 2 ? buttons.right() + m_self->header->spacing() : kHeaderLeftPx;

    if (m_self->drawIcon && !m_self->icon.isNull() && !platform::kIsMacOS) {
        // A QRect made from two corners includes both: a left of 12 covers 12 to 28, and the
        // overhang widens that to 10 to 30.
        const QRect iconRect(QPoint(left, buttons.top()), QPoint(left + kHeaderIconWidthPx, buttons.bottom()));
        m_self->icon.paint(&painter, iconRect.marginsAdded(QMargins() + kHeaderIconOverhangPx));
        left += kHeaderIconWidthPx + m_self->header->spacing();
    }

    if (m_self->drawTitle) {
        painter.setFont(m_self->titleFont);
        painter.setPen(ThemeColor(TEXT));
        const int advance = painter.fontMetrics().horizontalAdvance(m_self->title);
        // Centring uses the full panel width and replaces the position worked out above: a title
        // of 100 in a panel of 400 starts at 150.
        if (platform::kIsMacOS || m_self->centered)
            left = (width() - advance) / 2;
        painter.drawText(QRect(left, buttons.top(), advance, buttons.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, m_self->title);
    }
}

} // namespace hx::ui::components

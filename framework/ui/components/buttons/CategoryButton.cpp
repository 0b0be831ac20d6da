#include "framework/ui/components/buttons/CategoryButton.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

#include <algorithm>

namespace hx::ui::components {
namespace {

constexpr int kCategoryButtonMinimumHeight = 28;
constexpr int kCategorySidePaddingPx = 8;
constexpr int kCategoryVerticalPaddingPx = 5;
constexpr int kCategoryRadiusPx = 4;

} // namespace

CategoryButton::CategoryButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , m_font(ThemeManager::Get()->fontTitle(TYPOGRAPHY_BODY))
{
    setText(text);
    setCheckable(true);
    setAutoExclusive(true);
    setCursor(GetAppCursors()->arrow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QSize CategoryButton::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(text()) + 2 * kCategorySidePaddingPx,
            std::max(kCategoryButtonMinimumHeight, metrics.height() + 2 * kCategoryVerticalPaddingPx)};
}

void CategoryButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CategoryButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CategoryButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const ERole uncheckedRole = m_hovered ? m_hoverRole : BORDER_MUTED;
    const QColor fill = ThemeColor(isChecked() ? m_activeRole : uncheckedRole);
    FillRoundedRect(&painter, rect(), kCategoryRadiusPx, fill);

    painter.setFont(m_font);
    // White suits a dark active colour; a light one, such as the dark theme's primary, needs dark text.
    painter.setPen(isChecked() ? GetTextColorFor(fill) : ThemeColor(TEXT));
    painter.drawText(rect().adjusted(kCategorySidePaddingPx, 0, -kCategorySidePaddingPx, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace hx::ui::components

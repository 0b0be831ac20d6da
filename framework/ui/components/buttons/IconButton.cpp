#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace hx::ui::components {
namespace {

constexpr int kDefaultIconSizePx = 24;
constexpr int kIconPaddingPx = 2;
constexpr int kCornerBadgeGapPx = 2;
constexpr int kCornerBadgeTrimPx = 4;
constexpr int kCornerBadgeRadiusPx = 3;
constexpr int kCornerBadgeAlpha = 180;
constexpr qreal kDisabledOpacity = 0.35;

QColor CornerBadgeColor(ERole hoverRole)
{
    if (hoverRole != MAX_ROLE)
        return ThemeColor(hoverRole);
    QColor color = ThemeColor(BACKGROUND);
    color.setAlpha(kCornerBadgeAlpha);
    return color;
}

} // namespace

IconButton::IconButton(QWidget* parent)
    : IconButton(QString(), parent)
{
    connect(this, &IconButton::toggled, this, &IconButton::OnToggled);
}

IconButton::IconButton(const QString& iconPath, QWidget* parent)
    : QToolButton(parent)
    , m_component(new UIComponent(BUTTON_ICON, this))
{
    SetSize(kDefaultIconSizePx);
    SetIcon(iconPath);
}

void IconButton::SetSize(int size)
{
    setFixedSize(size + 2 * kIconPaddingPx, size + 2 * kIconPaddingPx);
    setIconSize({size, size});
}

void IconButton::SetIcon(const QString& path)
{
    SetIcon(hx::ui::IconFromFile(path));
}

void IconButton::SetIcon(const QIcon& icon)
{
    m_icon = icon;
    setIcon(icon);
}

void IconButton::SetCheckedIcon(const QString& path)
{
    SetCheckedIcon(hx::ui::IconFromFile(path));
}

void IconButton::SetCheckedIcon(const QIcon& icon)
{
    m_checkedIcon = icon;
}

void IconButton::UpdateIcon()
{
    setIcon(isChecked() && !m_checkedIcon.isNull() ? m_checkedIcon : m_icon);
}

void IconButton::SetCornerText(const QString& text)
{
    m_cornerText = text;
    m_cornerTextSize = {};
    update();
}

bool IconButton::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return QToolButton::event(event);
}

void IconButton::paintEvent(QPaintEvent* /*event*/)
{
    // A light icon greyed by the style looks as it did: a button that is off is dimmed instead.
    const qreal opacity = isEnabled() ? 1.0 : kDisabledOpacity;
    {
        QStylePainter button(this);
        button.setOpacity(opacity);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        button.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    if (m_cornerText.isEmpty())
        return;

    QPainter painter(this);
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont& font = ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
    painter.setFont(font);

    if (m_cornerTextSize.size.isEmpty() || m_cornerTextSize.dpi != logicalDpiY() || m_cornerTextSize.font != font)
        m_cornerTextSize = {font, logicalDpiY(), painter.fontMetrics().size(Qt::TextSingleLine, m_cornerText)};
    const QSize textSize = m_cornerTextSize.size;
    const int side = std::max(textSize.width(), textSize.height()) - kCornerBadgeTrimPx;
    const QRect badge(width() - side - kCornerBadgeGapPx, height() - side - kCornerBadgeGapPx, side, side);

    FillRoundedRect(&painter, badge, kCornerBadgeRadiusPx, CornerBadgeColor(m_component->hoverRoleOverride()));
    painter.setPen(ThemeColor(TEXT));
    painter.drawText(badge, Qt::AlignCenter | Qt::TextDontClip, m_cornerText);
}

void IconButton::OnToggled(bool checked)
{
    if (!m_checkedIcon.isNull())
        setIcon(checked ? m_checkedIcon : m_icon);
}

} // namespace hx::ui::components

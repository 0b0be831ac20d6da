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
constexpr int kCornerBadgeTrimPx = 4;
/// Icons are drawn on a 24 px grid with 2 px of margin.
constexpr double kIconMarginFraction = 2.0 / 24.0;
constexpr int kCornerBadgeRadiusPx = 3;
constexpr int kCornerBadgeAlpha = 180;

QColor CornerBadgeColor(ERole hoverRole)
{
    if (hoverRole != MAX_ROLE)
        return ThemeColor(hoverRole);
    QColor color = ThemeColor(BACKGROUND);
    color.setAlpha(kCornerBadgeAlpha);
    return color;
}

QFont CornerBadgeFont()
{
    return ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
}

int CornerBadgeSide(const QString& text)
{
    const QSize textSize = QFontMetrics(CornerBadgeFont()).size(Qt::TextSingleLine, text);
    return std::max(textSize.width(), textSize.height()) - kCornerBadgeTrimPx;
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
    m_iconSizePx = size;
    setIconSize({size, size});
    ApplySize();
}

void IconButton::ApplySize()
{
    const int square = m_iconSizePx + 2 * kIconPaddingPx;
    if (m_cornerText.isEmpty()) {
        setFixedSize(square, square);
        return;
    }
    // The tag starts where the icon's drawing ends, inside the icon's own margin.
    const int drawingRight = square - kIconPaddingPx - qRound(m_iconSizePx * kIconMarginFraction);
    setFixedSize(std::max(square, drawingRight + CornerBadgeSide(m_cornerText)), square);
}

QRect IconButton::CornerBadgeRect() const
{
    const int side = CornerBadgeSide(m_cornerText);
    return {width() - side, height() - side, side, side};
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
    if (text == m_cornerText)
        return;
    m_cornerText = text;
    ApplySize();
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

void IconButton::paintEvent(QPaintEvent* event)
{
    if (m_cornerText.isEmpty()) {
        QToolButton::paintEvent(event);
        return;
    }

    // The icon keeps its square at the left; the tag has the room to its right.
    QStylePainter button(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, height(), height());
    button.drawComplexControl(QStyle::CC_ToolButton, option);
    button.end();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(CornerBadgeFont());
    const QRect badge = CornerBadgeRect();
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

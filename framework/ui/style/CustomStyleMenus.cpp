#include "framework/ui/style/CustomStyle.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

namespace hx::ui {
namespace {

constexpr int kMenuSeparatorInsetPx = 10;
constexpr int kMenuSectionTitleGapPx = 4;
constexpr int kMenuItemPaddingPx = 8;
constexpr int kMenuIconWidthPx = 20;
constexpr int kSubmenuArrowSizePx = 10;
constexpr int kMenuHighlightAlpha = 150;
constexpr qreal kCheckBoxSizePx = 14;
constexpr qreal kCheckBoxRadiusPx = 3;
constexpr qreal kCheckBoxStrokePx = 1.2;
constexpr float kCheckBoxAlpha = 0.55f;
constexpr qreal kCheckMarkWidthPx = 8;
constexpr qreal kCheckMarkStrokePx = 1.8;

QColor MenuItemTextColor(const QStyleOptionMenuItem& option, const QWidget* widget)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return WithAlphaF(ThemeColor(TEXT_MUTED), 0.65f);

    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QAction* action = menu ? menu->actionAt(option.rect.center()) : nullptr;
    return ThemeColor(action && action->property("action_destructive").toBool() ? DANGER : TEXT);
}

/// The state of an entry that can be switched, centred in `column`: a box, or a ring for one of a group, with a tick
/// inside when the entry is on. An entry that is off must not look like one that cannot be switched.
void DrawCheckIndicator(QPainter* painter, const QRect& column, const QStyleOptionMenuItem& option,
                        const QColor& textColor)
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QPointF c = QRectF(column).center();
    const QRectF box(c.x() - kCheckBoxSizePx / 2, c.y() - kCheckBoxSizePx / 2, kCheckBoxSizePx, kCheckBoxSizePx);
    painter->setPen(QPen(WithAlphaF(textColor, textColor.alphaF() * kCheckBoxAlpha), kCheckBoxStrokePx));
    if (option.checkType == QStyleOptionMenuItem::Exclusive)
        painter->drawEllipse(box);
    else
        painter->drawRoundedRect(box, kCheckBoxRadiusPx, kCheckBoxRadiusPx);
    if (!option.checked)
        return;

    painter->setPen(QPen(textColor, kCheckMarkStrokePx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal w = kCheckMarkWidthPx;
    const QPointF tick[] = {c + QPointF(-w / 2, 0), c + QPointF(-w / 8, w * 0.375), c + QPointF(w / 2, -w * 0.375)};
    painter->drawPolyline(tick, int(std::size(tick)));
}

} // namespace

int CustomStyle::MenuTextIndent()
{
    return kMenuIconWidthPx + 2 * kMenuItemPaddingPx;
}

int CustomStyle::MenuTextEndMargin()
{
    return kMenuItemPaddingPx;
}

void CustomStyle::DrawMenuPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const
{
    if (widget && widget->testAttribute(Qt::WA_TranslucentBackground)) {
        const ScopedPainterState state(painter);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(option.rect, Qt::transparent);
    }
    DrawBorderedRect(painter, option.rect, ThemeMetric(MENU, CORNER_RADIUS, 10), ThemeColor(BACKGROUND_LIGHT),
                     WithAlphaF(ThemeColor(BORDER_MUTED), 0.9f), ThemeMetric(MENU, BORDER_WIDTH, 1));
}

void CustomStyle::DrawMenuSeparator(const QStyleOptionMenuItem& option, QPainter* painter) const
{
    const ScopedPainterState state(painter);
    const QRect& rect = option.rect;
    const int y = rect.center().y();
    const int left = rect.left() + kMenuSeparatorInsetPx;

    QPen linePen(WithAlphaF(ThemeColor(BORDER_MUTED), 0.65f), 1);
    linePen.setCosmetic(true);
    painter->setPen(linePen);
    // Antialiasing would spread so faint a line over two rows of pixels and lose it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (option.text.isEmpty()) {
        painter->drawLine(left, y, rect.right() - kMenuSeparatorInsetPx, y);
        return;
    }

    QFont font = ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
    font.setItalic(true);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    painter->drawLine(rect.left(), y, left - kMenuSectionTitleGapPx, y);
    painter->drawLine(left + metrics.horizontalAdvance(option.text) + kMenuSectionTitleGapPx, y, rect.right(), y);
    painter->setPen(ThemeColor(TEXT_MUTED));
    painter->drawText(left, y + metrics.ascent() / 2, option.text);
}

void CustomStyle::DrawMenuItem(const QStyleOptionMenuItem& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState state(painter);
    const QRect& rect = option.rect;

    if (option.state.testFlag(State_Selected)) {
        const int grow = pixelMetric(PM_MenuHMargin, &option, widget);
        const int shrink = pixelMetric(PM_MenuVMargin, &option, widget) / 2;
        QColor highlight = ThemeColor(BORDER_MUTED);
        highlight.setAlpha(kMenuHighlightAlpha);
        painter->fillRect(rect.adjusted(-grow, shrink, grow, -shrink), highlight);
    }

    // A menu keeps one column for icons and check marks when any of its entries has one, so that all its texts start
    // at one edge.
    const bool iconColumn = !option.icon.isNull() || option.maxIconWidth > 0 || option.menuHasCheckableItems;
    const int iconWidth = iconColumn ? kMenuIconWidthPx : 0;
    const QRect iconRect(rect.left() + kMenuItemPaddingPx, rect.top(), iconWidth, rect.height());
    const QColor textColor = MenuItemTextColor(option, widget);
    // An entry that can be switched shows its state where its icon would be: a toggle whose state cannot be seen is no
    // toggle. A drop-down's list marks its current entry so too, but there the picture is what tells the entries apart,
    // and the drop-down shows which one is current.
    const bool isDropDownPicture = !option.icon.isNull() && qobject_cast<const QComboBox*>(widget);
    if (option.checkType != QStyleOptionMenuItem::NotCheckable && !isDropDownPicture)
        DrawCheckIndicator(painter, QRect(iconRect.left(), iconRect.top(), kMenuIconWidthPx, iconRect.height()), option,
                           textColor);
    else
        option.icon.paint(painter, iconRect, Qt::AlignCenter,
                          option.state.testFlag(State_Enabled) ? QIcon::Normal : QIcon::Disabled, QIcon::Off);

    const QRect textRect = rect.adjusted(iconWidth + 2 * kMenuItemPaddingPx, 0, -MenuTextEndMargin(), 0);
    painter->setPen(textColor);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
                      option.text.section(u'\t', 0, 0));
    painter->setPen(WithAlphaF(textColor, textColor.alphaF() * 0.8f));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, option.text.section(u'\t', 1));

    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRect arrow(rect.right() - kMenuItemPaddingPx - kSubmenuArrowSizePx,
                          rect.center().y() - kSubmenuArrowSizePx / 2, kSubmenuArrowSizePx, kSubmenuArrowSizePx);
        DrawArrow(PE_IndicatorArrowRight, option, arrow, textColor, painter, widget);
    }
}

} // namespace hx::ui

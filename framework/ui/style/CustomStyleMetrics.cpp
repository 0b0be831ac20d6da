/*
 * Answers Qt's questions about sizes, positions, behaviour hints and standard icons for the
 * application style, and hands whatever it does not override to QProxyStyle. Fixed pixel metrics
 * come from one table, while geometry that depends on an option or a widget is computed per call,
 * mostly by adjusting the base style's result. The overrides here are const and write no members,
 * so a result depends on the arguments, the widget and the constants below.
 */
#include "framework/ui/style/CustomStyle.h"

#include "framework/ui/icons/Icons.h"
#include "framework/ui/style/StylePainting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QScrollBar>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace hx::ui {
namespace {

struct PixelMetricOverride {
    QStyle::PixelMetric metric;
    int pixels;
    // A row with this set applies only where ComponentOf() finds a component, so a plain widget or
    // a null one gets the base style's value.
    bool themedOnly = false;
};

// The negative submenu overlap leaves a gap of 6 pixels between a menu and its submenu instead of
// laying one over the other.
constexpr PixelMetricOverride kPixelMetrics[] = {
    {QStyle::PM_ScrollBarExtent, 10},
    {QStyle::PM_SplitterWidth, 12},
    {QStyle::PM_MenuHMargin, 8},
    {QStyle::PM_MenuVMargin, 8},
    {QStyle::PM_MenuPanelWidth, 0},
    {QStyle::PM_SubMenuOverlap, -6},
    {QStyle::PM_ExclusiveIndicatorWidth, 16},
    {QStyle::PM_ExclusiveIndicatorHeight, 24},
    {QStyle::PM_RadioButtonLabelSpacing, 8},
    {QStyle::PM_ToolTipLabelFrameWidth, 8},
    {QStyle::PM_LayoutLeftMargin, 10},
    {QStyle::PM_LayoutRightMargin, 10},
    {QStyle::PM_LayoutHorizontalSpacing, 6},
    {QStyle::PM_LayoutVerticalSpacing, 6},
    // The track of a switch and the gap before its label.
    {QStyle::PM_IndicatorWidth, 40, true},
    {QStyle::PM_IndicatorHeight, 20, true},
    {QStyle::PM_CheckBoxLabelSpacing, 8, true},
};

constexpr int kSliderHandleLengthPx = 2;
constexpr int kMenuItemMinimumHeightPx = 28;
constexpr QSize kExtraPadding(5, 5);
constexpr int kToolTipWakeUpDelayMs = 60;
constexpr int kToolTipFallAsleepDelayMs = 500;

// Places the handle across the full thickness of the groove. With a horizontal groove 102 pixels
// wide, a range of 0 to 100 and position 50, the span is 100 and the handle starts 50 pixels from
// the left.
QRect SliderHandleRect(const QStyleOptionSlider& option, const QRect& groove)
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    // The handle's own length is taken off, so that at the maximum it ends flush with the groove
    // instead of sticking out.
    const int span = (horizontal ? groove.width() : groove.height()) - kSliderHandleLengthPx;
    // Uses the slider's position, not its value: the two differ during a drag when tracking is
    // off, and the handle has to follow the mouse. Qt returns 0 for an empty range or a span that
    // is not positive.
    const int offset =
        QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition, span, option.upsideDown);
    return horizontal ? QRect(groove.left() + offset, groove.top(), kSliderHandleLengthPx, groove.height())
                      : QRect(groove.left(), groove.top() + offset, groove.width(), kSliderHandleLengthPx);
}

/// The combo box sizes its popup for its own field, but the popup draws its entries as menu items, which need room for
/// an icon column and padding: without this the longer entries are cut off.
int PopupWidth(const QComboBox& comboBox)
{
    const QAbstractItemView* view = comboBox.view();
    const auto* container = qobject_cast<const QFrame*>(view->parentWidget());
    // Both frames count on the left and on the right. A parent that is not a QFrame adds nothing.
    const int frame = 2 * (view->frameWidth() + (container ? container->frameWidth() : 0));
    // The scroll bar takes room from the entries only when there are more of them than the popup
    // shows at once.
    const int scrollBar =
        comboBox.count() > comboBox.maxVisibleItems() ? view->verticalScrollBar()->sizeHint().width() : 0;
    // An entry width of 120 with a view frame of 1, no container frame and a 10-pixel scroll bar
    // gives 132.
    return view->sizeHintForColumn(0) + frame + scrollBar;
}

} // namespace

QRect CustomStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // The whole area of a radio button reacts to a click, not just its indicator and label.
    return element == SE_RadioButtonClickRect ? option->rect : QProxyStyle::subElementRect(element, option, widget);
}

QRect CustomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option); slider && control == CC_Slider) {
        // The groove fills the whole widget, so painting and hit testing share the same
        // full-length track. Other parts of a slider, such as its tick marks, still come from the
        // base style.
        const QRect groove = widget ? widget->rect() : option->rect;
        if (subControl == SC_SliderGroove)
            return groove;
        if (subControl == SC_SliderHandle)
            return SliderHandleRect(*slider, groove);
    }

    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_ComboBox && subControl == SC_ComboBoxArrow)
        return rect.adjusted(0, 2, 0, -2);
    // The cast gives null for a null widget, which then keeps the base rectangle. The popup is
    // only ever widened, never made narrower than the base style wants.
    if (const auto* comboBox = qobject_cast<const QComboBox*>(widget);
        comboBox && control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup)
        rect.setWidth(std::max(rect.width(), PopupWidth(*comboBox)));
    return rect;
}

int CustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    for (const PixelMetricOverride& row : kPixelMetrics) {
        // A themed-only row that does not apply is passed over, and the metric then falls through
        // to the base style below.
        if (row.metric == metric && (!row.themedOnly || ComponentOf(widget)))
            return row.pixels;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize CustomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_MenuItem: {
        // A drop-down's list asks without the size of the entry's text, which then came out of the room for the text.
        int width = base.width();
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && qobject_cast<const QComboBox*>(widget)) {
            // In menu text "&&" stands for one literal ampersand, so "A && B" is measured as "A &
            // B".
            const QString text = QString(item->text).replace(QLatin1String("&&"), QLatin1String("&"));
            width = std::max(width,
                             QFontMetrics(item->font).horizontalAdvance(text) + MenuTextIndent() + MenuTextEndMargin());
        }
        // A base height of 22 becomes 28, while one of 30 stays.
        return {width, std::max(base.height(), kMenuItemMinimumHeightPx)};
    }
    case CT_PushButton:
    case CT_GroupBox:
        // A base size of 80 x 24 becomes 85 x 29.
        return base + kExtraPadding;
    default:
        return base;
    }
}

int CustomStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    // Menus too tall for the screen scroll, and the pointer may cross other entries on its way to
    // an open submenu.
    case SH_Menu_Scrollable:
    case SH_Menu_SloppySubMenus:
        return 1;
    case SH_ToolTip_WakeUpDelay:
        return kToolTipWakeUpDelayMs;
    // Within this time after a tool tip goes, the next one appears without waiting for the wake-up
    // delay.
    case SH_ToolTip_FallAsleepDelay:
        return kToolTipFallAsleepDelayMs;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon CustomStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    // The base style's toolbar extension icons are PNG files, and the first PNG icon loads every image format plugin:
    // a cost that each window with a toolbar would pay at start-up.
    switch (pixmap) {
    case SP_LineEditClearButton:
        return hx::ui::IconFromFile(QStringLiteral(":/resources/icons/backspace.svg"));
    case SP_ToolBarHorizontalExtensionButton:
        return hx::ui::IconFromFile(QStringLiteral(":/resources/icons/chevrons-right.svg"));
    case SP_ToolBarVerticalExtensionButton:
        return hx::ui::IconFromFile(QStringLiteral(":/resources/icons/chevrons-down.svg"));
    default:
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
}

} // namespace hx::ui

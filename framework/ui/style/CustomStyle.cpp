/*
 * Qt's paint requests arrive at the three draw overrides, which first set the painter's render
 * hints and then choose by element: a themed helper, nothing at all, or the base style. Helpers
 * often come back through the same overrides for a label or an arrow, and those requests fall
 * through to the base. Several helpers dereference the widget's UIComponent unchecked, so the
 * dispatch has to test ComponentOf before calling them. Menus are also prepared in polish, because
 * their rounded panel needs a translucent window before it is painted.
 */
#include "framework/ui/style/CustomStyle.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTime>

#include <algorithm>

namespace hx::ui {
namespace {

constexpr qreal kProgressRadiusPx = 4;
constexpr int kBusySweepMs = 1200;
constexpr qreal kBusySegmentFraction = 0.3;
constexpr qreal kBusySegmentMinimumPx = 8;
constexpr qreal kRubberBandRadiusPx = 4;
// Fusion outlines a field in the window colour darkened by this factor.
constexpr int kFusionOutlineDarkening = 140;

/// The busy segment's place follows the clock, so the bar moves whenever its owner repaints it.
QRectF BusySegment(const QRectF& bar)
{
    // A bar 200 wide gets a segment of 60. At phase 0 it lies wholly left of the bar, at 0.5 it
    // starts 70 in (0.5 * 260 - 60), and near 1 it has almost left on the right, so the jump back
    // to the start is not seen.
    const qreal width = std::max(bar.width(), 1.0);
    const qreal length = std::max(kBusySegmentFraction * width, kBusySegmentMinimumPx);
    const qreal phase = qreal(QTime::currentTime().msecsSinceStartOfDay() % kBusySweepMs) / kBusySweepMs;
    return {bar.left() + phase * (width + length) - length, bar.top(), length, bar.height()};
}

void DrawProgressFill(const QStyleOptionProgressBar& option, QPainter* painter)
{
    const ScopedPainterState state(painter);
    // Equal limits are Qt's sign for a busy bar with no known progress; taking this case first
    // also keeps the division below from having a zero divisor.
    if (option.minimum == option.maximum) {
        // The segment starts and ends its sweep outside the bar, so without the clip it would
        // paint over the neighbours.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        FillRoundedRect(painter, BusySegment(option.rect), kProgressRadiusPx, ThemeColor(PRIMARY));
    } else if (option.progress > option.minimum) {
        // Both limits become double before the subtraction, so a range wider than int cannot
        // overflow. With limits 0 and 200, progress 50 gives 0.25, which fills 75 px of a 300 px
        // bar.
        const double fraction = (double(option.progress) - option.minimum) / (double(option.maximum) - option.minimum);
        QRect filled = option.rect;
        filled.setWidth(static_cast<int>(filled.width() * fraction));
        FillRoundedRect(painter, filled, kProgressRadiusPx, ThemeColor(PRIMARY));
    }
}

void DrawProgressLabel(const QStyleOptionProgressBar& option, QPainter* painter)
{
    const ScopedPainterState state(painter);
    painter->setPen(ThemeColor(TEXT));
    painter->drawText(option.rect, Qt::AlignCenter, option.text);
}

void DrawRubberBand(const QRect& rect, QPainter* painter)
{
    const ScopedPainterState state(painter);
    QColor fill = ThemeColor(PRIMARY).darker(160);
    fill.setAlpha(40);
    painter->setPen(QPen(ThemeColor(PRIMARY), 2));
    painter->setBrush(fill);
    painter->drawRoundedRect(rect, kRubberBandRadiusPx, kRubberBandRadiusPx);
}

// The class is matched by its name as a string, so renaming or moving Panel would switch the
// rounded corners off without a compile error. The ComponentOf test must stay, since
// drawPanelWithRoundedCorners dereferences the component unchecked.
bool IsFramelessPanel(const QWidget* widget)
{
    return ComponentOf(widget) && widget->inherits("hx::ui::components::Panel") &&
           widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// DrawMenuPanel looks at WA_TranslucentBackground to decide whether to clear its rectangle first.
// An automatically filled background would show as square corners behind the rounded panel, so it
// is switched the opposite way.
void SetMenuTranslucent(QMenu* menu, bool translucent)
{
    menu->setAttribute(Qt::WA_TranslucentBackground, translucent);
    menu->setAttribute(Qt::WA_NoSystemBackground, translucent);
    menu->setAutoFillBackground(!translucent);
}

} // namespace

CustomStyle::CustomStyle()
{
    // The proxy takes ownership of the base style. DrawWithVisibleOutline depends on the base
    // being Fusion, because it counteracts the way Fusion derives its outline colour.
    setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void CustomStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        SetMenuTranslucent(menu, true);
        // The flags are added to the existing ones, so the menu stays a popup. A native frame or
        // shadow would follow the square window and not the rounded panel.
        menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    }
}

void CustomStyle::unpolish(QWidget* widget)
{
    if (auto* menu = qobject_cast<QMenu*>(widget))
        SetMenuTranslucent(menu, false);
    QProxyStyle::unpolish(widget);
}

void CustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    setupPainter(painter);
    switch (element) {
    case PE_FrameGroupBox:
        return DrawBorderedRect(painter, option->rect, ThemeMetric(BUTTON, CORNER_RADIUS), ThemeColor(BACKGROUND), {},
                                0);
    case PE_FrameMenu:
    case PE_PanelMenu:
        return DrawMenuPanel(*option, painter, widget);
    case PE_PanelTipLabel:
        return painter->fillRect(option->rect, ThemeColor(BACKGROUND_LIGHT));
    // Only a frameless panel is painted here; for other widgets the request ends without reaching
    // the base style.
    case PE_Widget:
        if (IsFramelessPanel(widget))
            drawPanelWithRoundedCorners(painter, widget);
        return;
    // Left empty on purpose: DrawSegment paints a radio button as a filled segment, which has no
    // round indicator.
    case PE_FrameTabWidget:
    case PE_IndicatorRadioButton:
        return;
    case PE_Frame:
    case PE_FrameLineEdit:
    case PE_IndicatorCheckBox:
        return DrawWithVisibleOutline(element, option, painter, widget);
    default:
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CustomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    setupPainter(painter);
    // Each cast gives null when the option is of another type, so a branch runs only with the data
    // it needs. An element that no branch handles drops out of the chain to the checks below,
    // which is how the progress bar's groove gets there.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        // DrawPushButton dereferences the component, so a button without one is left to Fusion.
        if (element == CE_PushButton && ComponentOf(widget))
            return DrawPushButton(*button, painter, widget);
        if (element == CE_CheckBox && ComponentOf(widget))
            return DrawSwitch(*button, painter, widget);
        if (element == CE_RadioButton)
            return DrawSegment(*button, painter, widget);
        if (element == CE_RadioButtonLabel)
            return DrawSegmentLabel(*button, painter, widget);
    } else if (const auto* progress = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
        if (element == CE_ProgressBarContents)
            return DrawProgressFill(*progress, painter);
        if (element == CE_ProgressBarLabel)
            return DrawProgressLabel(*progress, painter);
    } else if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // A separator arrives as CE_MenuItem too, so it has to be picked out before the general
        // case.
        if (element == CE_MenuItem && item->menuItemType == QStyleOptionMenuItem::Separator)
            return DrawMenuSeparator(*item, painter);
        if (element == CE_MenuItem)
            return DrawMenuItem(*item, painter, widget);
    }

    // Bars mostly stand on panels, which are BACKGROUND_LIGHT themselves: the track is sunk below them and outlined.
    if (element == CE_ProgressBarGroove)
        return DrawBorderedRect(painter, option->rect, kProgressRadiusPx, ThemeColor(BACKGROUND_DARK),
                                ThemeColor(BORDER_MUTED), 1);
    if (element == CE_RubberBand)
        return DrawRubberBand(option->rect, painter);
    // The labels that DrawPushButton, DrawSwitch and DrawToolButton send back through drawControl
    // end up here.
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CustomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    setupPainter(painter);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    switch (control) {
    case CC_Slider:
        // A request without the groove paints nothing. A slider without a component goes to
        // Fusion, since DrawSlider needs one for its corner radius.
        if (!slider || !slider->subControls.testFlag(SC_SliderGroove))
            return;
        if (ComponentOf(widget))
            return DrawSlider(*slider, painter, widget);
        break;
    case CC_ScrollBar:
        // With equal limits there is nothing to scroll, and the bar is left unpainted instead of
        // being passed to the base.
        if (slider && slider->minimum != slider->maximum)
            DrawScrollBar(*slider, painter, widget);
        return;
    case CC_ToolButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
            DrawToolButton(*button, painter, widget);
        return;
    case CC_GroupBox:
        if (const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            return DrawGroupBox(*groupBox, painter, widget);
        break;
    case CC_SpinBox:
        if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
            return DrawSpinBox(*spinBox, painter, widget);
        break;
    case CC_ComboBox:
        if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return DrawComboBox(*comboBox, painter, widget);
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void CustomStyle::setupPainter(QPainter* painter) const
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void CustomStyle::drawPanelWithRoundedCorners(QPainter* painter, const QWidget* widget) const
{
    const UIComponent* component = ComponentOf(widget);
    const EComponent kind = component->componentType();
    DrawBorderedRect(painter, widget->rect(), ThemeMetric(kind, CORNER_RADIUS), ThemeColor(component->role()),
                     ThemeColor(BORDER_MUTED), ThemeMetric(kind, BORDER_WIDTH));
}

/// On a window that is nearly black, Fusion's darker outline cannot be seen; this makes it come out as BORDER.
void CustomStyle::DrawWithVisibleOutline(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    // Taking the option by value keeps its concrete type, which the base style casts to, and
    // leaves the caller's palette untouched.
    const auto draw = [&](auto outlined) {
        // Lightening first cancels Fusion's darkening: a brightness of 100 becomes 140 here, and
        // 140 darkened by the same factor is 100 again.
        outlined.palette.setColor(QPalette::Window, ThemeColor(BORDER).lighter(kFusionOutlineDarkening));
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
    };
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        draw(*button);
    else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        draw(*frame);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CustomStyle::DrawArrow(PrimitiveElement arrow, const QStyleOption& control, const QRect& rect, const QColor& color,
                            QPainter* painter, const QWidget* widget) const
{
    QStyleOption option;
    option = control; // Assignment, unlike copying, keeps the plain option's own type and version.
    option.rect = rect;
    // Both text roles get the colour, so it holds whichever of the two the base style reads for
    // the arrow.
    option.palette.setColor(QPalette::ButtonText, color);
    option.palette.setColor(QPalette::WindowText, color);
    drawPrimitive(arrow, &option, painter, widget);
}

} // namespace hx::ui

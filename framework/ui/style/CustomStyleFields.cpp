/*
 * Sliders, group boxes, spin boxes, combo boxes and scroll bars are painted here from the
 * rectangles that subControlRect returns. Qt's widgets use the same geometry to find the part
 * under the pointer, so a part must be moved there and not in these methods. Backgrounds come
 * first and arrows or titles last, since later layers cover earlier ones. The arrows go through
 * DrawArrow to the base style.
 */
#include "framework/ui/style/CustomStyle.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace hx::ui {
namespace {

constexpr qreal kSpinBoxRadiusPx = 4;

/// Stops just short of the handle, but runs past it for the last step so that a full slider looks full.
QRect SliderFillRect(const QStyleOptionSlider& option, const QRect& groove, const QRect& handle)
{
    // The last step counts as full: with a maximum of 100, positions 99 and 100 turn the direction
    // round. A horizontal handle 10 wide centred at 50 then ends the fill at 60 instead of 40. The
    // subtraction is done in 64 bits because the limits may span the whole int range.
    const int direction = qint64(option.maximum) - option.sliderPosition <= 1 ? -1 : 1;
    QRect fill = groove;
    if (option.orientation == Qt::Horizontal)
        fill.setRight(handle.center().x() - direction * handle.width());
    else
        fill.setTop(handle.center().y() + direction * handle.height());
    return fill;
}

} // namespace

void CustomStyle::DrawSlider(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState state(painter);
    // drawComplexControl calls this only for a widget with a component, which is dereferenced here
    // unchecked.
    const int radius = ThemeMetric(ComponentOf(widget)->componentType(), CORNER_RADIUS);
    const QRect groove = subControlRect(CC_Slider, &option, SC_SliderGroove, widget);
    // The handle itself is not painted; its rectangle only tells where the fill ends. Near the
    // minimum the fill can come out with no width, and the isValid test below then leaves the bare
    // groove.
    const QRect handle = subControlRect(CC_Slider, &option, SC_SliderHandle, widget);

    FillRoundedRect(painter, groove, radius, ThemeColor(BACKGROUND_LIGHT));
    // Clipping the rounded shape to the fill, not the other way round, keeps its corners antialiased.
    if (const QRect fill = SliderFillRect(option, groove, handle); fill.isValid()) {
        painter->setClipRect(fill);
        FillRoundedRect(painter, groove, radius, ThemeColor(PRIMARY));
    }
}

void CustomStyle::DrawGroupBox(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState state(painter);
    FillRoundedRect(painter, subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, widget),
                    ThemeMetric(BUTTON, CORNER_RADIUS), ThemeColor(BACKGROUND));
    // The frame is painted in any case, the title only when the caller asks for that part.
    if (!option.subControls.testFlag(SC_GroupBoxLabel))
        return;

    // Bold text can be wider than the label's rectangle, which is why it is drawn with
    // Qt::TextDontClip.
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(ThemeColor(TEXT));
    // The label's rectangle was measured for the regular weight.
    painter->drawText(subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, option.text);
}

void CustomStyle::DrawSpinBox(const QStyleOptionSpinBox& option, QPainter* painter, const QWidget* widget) const
{
    const auto rectOf = [&](SubControl part) { return subControlRect(CC_SpinBox, &option, part, widget); };
    // The parts are tested one by one, so a spin box without a frame or without buttons skips just
    // those. The number is not drawn here, as it belongs to the line edit inside the widget.
    if (option.frame && option.subControls.testFlag(SC_SpinBoxFrame)) {
        DrawBorderedRect(painter, rectOf(SC_SpinBoxFrame), kSpinBoxRadiusPx, ThemeColor(BACKGROUND_LIGHT),
                         ThemeColor(option.state.testFlag(State_HasFocus) ? PRIMARY : BORDER),
                         ThemeMetric(TEXT_INPUT, BORDER_WIDTH, 1));
    }
    if (option.subControls.testFlag(SC_SpinBoxUp))
        DrawArrow(PE_IndicatorArrowUp, option, rectOf(SC_SpinBoxUp), ThemeColor(TEXT), painter, widget);
    if (option.subControls.testFlag(SC_SpinBoxDown))
        DrawArrow(PE_IndicatorArrowDown, option, rectOf(SC_SpinBoxDown), ThemeColor(TEXT), painter, widget);
}

void CustomStyle::DrawComboBox(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* widget) const
{
    const UIComponent* component = ComponentOf(widget);
    const QRect arrow = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
    // Uniting the two rectangles keeps the arrow inside the outline even where the frame's own
    // rectangle stops before it. The current text is not part of this control: QComboBox paints it
    // as a separate label.
    const QRect frame = subControlRect(CC_ComboBox, &option, SC_ComboBoxFrame, widget).united(arrow);

    DrawBorderedRect(painter, frame, ThemeMetric(DROPDOWN, CORNER_RADIUS),
                     ThemeColor(component ? component->role() : BACKGROUND_DARK), ThemeColor(BORDER),
                     ThemeMetric(DROPDOWN, BORDER_WIDTH, 1));
    DrawArrow(PE_IndicatorArrowDown, option, arrow, ThemeColor(TEXT), painter, widget);
}

void CustomStyle::DrawScrollBar(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState state(painter);
    const auto rectOf = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
    // Half the shorter side rounds the ends fully in either orientation: a bar of 12 by 200 gets a
    // radius of 6.
    const int radius = std::min(option.rect.width(), option.rect.height()) / 2;
    // The track and handle take their colours from the option's palette, so a palette set on one
    // widget changes its scroll bar. The arrows use the theme's TEXT.
    const auto handleRole = option.state.testFlag(State_MouseOver) ? QPalette::Highlight : QPalette::Button;

    painter->fillRect(option.rect, option.palette.color(QPalette::Base));
    FillRoundedRect(painter, rectOf(SC_ScrollBarSlider), radius, option.palette.color(handleRole));

    const bool horizontal = option.orientation == Qt::Horizontal;
    DrawArrow(horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp, option, rectOf(SC_ScrollBarSubLine),
              ThemeColor(TEXT), painter, widget);
    DrawArrow(horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown, option, rectOf(SC_ScrollBarAddLine),
              ThemeColor(TEXT), painter, widget);
}

} // namespace hx::ui

/*
 * Push buttons, switches, radio segments and tool buttons are painted here in layers: a background
 * chosen from the option's state and the theme, then the label on top. Labels are requested
 * through drawControl, which passes most of them to the base style but brings a segment's back to
 * DrawSegmentLabel. Where a label needs another colour, icon or rectangle, a copy of the option is
 * changed, never the caller's.
 */
#include "framework/ui/style/CustomStyle.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QAction>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace hx::ui {
namespace {

constexpr qreal kCornerShortcutMinimumSizePt = 6;
constexpr int kSegmentIconGapPx = 4;
constexpr qreal kOffKnobInsetPx = 2;

// The order of the tests is the priority: a disabled button ignores the pointer, and one that is
// both pressed and under the pointer counts as pressed.
EControlState ControlStateOf(QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return STATE_DISABLED;
    if (state.testFlag(QStyle::State_Sunken))
        return STATE_ACTIVE;
    return state.testFlag(QStyle::State_MouseOver) ? STATE_HOVER : STATE_DEFAULT;
}

QColor PushButtonFill(const UIComponent& component, bool checked, EControlState state)
{
    // Being checked replaces the component's own role with PRIMARY, and the state then shades that
    // colour. A brightness of 230 becomes 200 when pressed (230 / 1.15).
    const QColor fill = ThemeColor(checked ? PRIMARY : component.role());
    switch (state) {
    case STATE_ACTIVE:
        return fill.darker(115);
    case STATE_HOVER:
        // MAX_ROLE stands for "no override". A real override wins over the lightened fill, even on
        // a checked button.
        return component.hoverRoleOverride() != MAX_ROLE ? ThemeColor(component.hoverRoleOverride())
                                                         : saturate_fast(fill.lighter(115), 10);
    case STATE_DISABLED:
        return DisabledFill(fill);
    default:
        return fill;
    }
}

QString CornerShortcutText(const QWidget& widget)
{
    const QVariant value = widget.property("corner_shortcut");
    // An unset property is an invalid variant, which gives an empty text, so nothing is drawn.
    // Only a genuine bool asks for the action's shortcut; the string "true" would be drawn as that
    // word.
    if (value.typeId() != QMetaType::Bool)
        return value.toString();
    if (!value.toBool())
        return {};
    // With several actions, the first one that has a shortcut supplies the text.
    for (const QAction* action : widget.actions()) {
        if (!action->shortcut().isEmpty())
            return action->shortcut().toString(QKeySequence::NativeText);
    }
    return {};
}

/// Two fills instead of a pen, so that the border is exactly one device pixel wide.
void DrawOutlinedPill(QPainter* painter, const QRectF& rect, int radius, const QColor& fill, const QColor& border)
{
    // The border colour is filled first and the fill covers all but its outermost pixel. A
    // translucent fill, as on a disabled switch, lets the border colour tint the inside.
    const qreal pixel = DevicePixel(painter);
    FillRoundedRect(painter, Inset(rect, pixel), radius, border);
    FillRoundedRect(painter, Inset(rect, 2 * pixel), radius, fill);
}

void DrawSwitchTrack(QPainter* painter, const QRect& track, bool on, bool enabled)
{
    const int radius = track.height() / 2;
    const QColor border = enabled ? ThemeColor(BORDER) : WithAlphaF(ThemeColor(BORDER_MUTED), 0.75f);
    QColor fill = ThemeColor(on ? PRIMARY : BACKGROUND_DARK);
    if (!enabled)
        fill.setAlphaF(on ? 0.55f : 0.65f);

    // An enabled switch that is on gets the plain fill alone, and one that is off gets the
    // outlined pill alone. One that is on but disabled gets both, so its translucent fill is laid
    // on twice.
    if (on)
        FillRoundedRect(painter, track, radius, fill);
    if (!on || !enabled)
        DrawOutlinedPill(painter, track, radius, fill, border);
}

void DrawSwitchKnob(QPainter* painter, const QRect& track, bool on, bool enabled)
{
    const int margin = enabled ? 2 : 3;
    const int diameter = track.height() - 2 * margin;
    // QRect::right() is one less than the true edge, hence the added 1. For an enabled track 40
    // wide and 20 high at x = 0, the knob is 16 wide and starts at 39 + 1 - 2 - 16 = 22 when on
    // and at 2 when off, which leaves 2 px at either end.
    const int left = on ? track.right() + (enabled ? 1 : 0) - margin - diameter : track.left() + margin;
    const QRectF knob(left, track.top() + margin, diameter, diameter);

    painter->setPen(Qt::NoPen);
    painter->setBrush(enabled ? ThemeColor(TEXT) : WithAlphaF(ThemeColor(TEXT), 0.8f));
    // The knob shrinks around its own centre when off, for example from 16 px to 12, so the state
    // does not rest on place and colour alone.
    painter->drawEllipse(on ? knob : Inset(knob, kOffKnobInsetPx));
}

} // namespace

void CustomStyle::DrawPushButton(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState painterState(painter);
    // The component must exist; drawControl checks this before calling.
    const UIComponent& component = *ComponentOf(widget);
    const int radius = ThemeMetric(component.componentType(), CORNER_RADIUS);
    const int borderWidth = ThemeMetric(component.componentType(), BORDER_WIDTH);
    const bool checked = option.state.testFlag(State_On);
    const EControlState state = ControlStateOf(option.state);
    const QColor fill = PushButtonFill(component, checked, state);

    // A QPen of width 0 would still draw a hairline, so a theme without a border needs Qt::NoPen.
    painter->setPen(borderWidth > 0 ? QPen(ThemeManager::BorderColor(fill, state), borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    painter->drawRoundedRect(option.rect, radius, radius);

    QStyleOptionButton label = option;
    QColor textColor = ThemeColor(TEXT);
    // The usual text colour may not be readable on PRIMARY or on a disabled fill, so in these
    // cases it is derived from the fill. An enabled, unchecked button keeps the label colour of
    // its palette.
    if (checked || state == STATE_DISABLED) {
        textColor = state == STATE_DISABLED ? GetDisabledTextColor(fill) : GetTextColorFor(fill);
        label.palette.setColor(QPalette::ButtonText, textColor);
    }
    drawControl(CE_PushButtonLabel, &label, painter, widget);
    DrawCornerShortcut(painter, option.rect, widget, textColor);
}

// The size is one point below the small font but never under the minimum: 9 pt gives 8, and 6.5 pt
// gives 6.
QFont CustomStyle::CornerShortcutFont()
{
    QFont font = ThemeManager::Get()->font(TYPOGRAPHY_SMALL);
    // A font sized in pixels has no point size (-1) and keeps its size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(kCornerShortcutMinimumSizePt, font.pointSizeF() - 1));
    return font;
}

void CustomStyle::DrawCornerShortcut(QPainter* painter, const QRect& rect, const QWidget* widget,
                                     const QColor& color) const
{
    const QString text = CornerShortcutText(*widget);
    if (text.isEmpty())
        return;

    const ScopedPainterState state(painter);
    painter->setFont(CornerShortcutFont());
    // The alpha is scaled and not set, so a text colour that is already translucent becomes
    // fainter still.
    painter->setPen(WithAlphaF(color, color.alphaF() * 0.75f));
    painter->drawText(rect.adjusted(4, 2, -4, -2), Qt::AlignTop | Qt::AlignRight, text);
}

void CustomStyle::DrawSwitch(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const
{
    const ScopedPainterState state(painter);
    const bool on = option.state.testFlag(State_On);
    const bool enabled = option.state.testFlag(State_Enabled);
    const QRect track = subElementRect(SE_CheckBoxIndicator, &option, widget).adjusted(1, 1, -1, -1);
    DrawSwitchTrack(painter, track, on, enabled);
    DrawSwitchKnob(painter, track, on, enabled);

    QStyleOptionButton label = option;
    // The label is drawn into the option's rectangle, so it must be narrowed to the contents or
    // the text would run over the track.
    label.rect = subElementRect(SE_CheckBoxContents, &option, widget);
    drawControl(CE_CheckBoxLabel, &label, painter, widget);
}

void CustomStyle::DrawSegment(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const
{
    const ERole uncheckedRole = option.state.testFlag(State_MouseOver) ? BORDER : BORDER_MUTED;
    const ERole role = option.state.testFlag(State_On) ? PRIMARY : uncheckedRole;
    DrawBorderedRect(painter, option.rect, ThemeMetric(BUTTON, CORNER_RADIUS), ThemeColor(role), {}, 0);

    // The segment asks for its own label only inside a ButtonGroup, which is recognised by its
    // class name as a string.
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (parent && parent->inherits("hx::ui::components::ButtonGroup"))
        drawControl(CE_RadioButtonLabel, &option, painter, widget);
}

void CustomStyle::DrawSegmentLabel(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const
{
    const bool hasIcon = !option.icon.isNull();
    int width = painter->fontMetrics().horizontalAdvance(option.text);
    if (hasIcon)
        width += option.iconSize.width() + (option.text.isEmpty() ? 0 : kSegmentIconGapPx);

    QStyleOptionButton label = option;
    // The base style starts the label at the left, so the rectangle is cut to the content's width
    // and centred. In a segment 100 wide at x = 0, a 16 px icon, the gap and 40 px of text make
    // 60, which starts at 49 - 30 = 19.
    label.rect.setRect(option.rect.center().x() - width / 2, option.rect.top(), width, option.rect.height());
    if (!option.state.testFlag(State_On)) {
        label.palette.setColor(QPalette::WindowText, ThemeColor(TEXT));
        // An unchecked segment shows its icon in the disabled look, so that the checked one stands
        // out.
        if (hasIcon)
            label.icon = option.icon.pixmap(option.iconSize, QIcon::Disabled, QIcon::Off);
    }
    // The base is called directly, because drawControl would send this element straight back here.
    QProxyStyle::drawControl(CE_RadioButtonLabel, &label, painter, widget);
}

void CustomStyle::DrawToolButton(const QStyleOptionToolButton& option, QPainter* painter, const QWidget* widget) const
{
    const bool hovered = option.state.testFlag(State_MouseOver);
    if (hovered || option.state.testFlag(State_On)) {
        const UIComponent* component = ComponentOf(widget);
        // A tool button may have no component, unlike a push button, and then uses the default
        // colour. An override also colours a button that is checked but not hovered.
        const ERole hoverRole = component ? component->hoverRoleOverride() : MAX_ROLE;
        DrawBorderedRect(painter, Inset(option.rect, hovered ? 1 : 0), ThemeMetric(BUTTON_ICON, CORNER_RADIUS),
                         ThemeColor(hoverRole != MAX_ROLE ? hoverRole : BORDER_MUTED), {}, 0);
    }
    drawControl(CE_ToolButtonLabel, &option, painter, widget);
}

} // namespace hx::ui

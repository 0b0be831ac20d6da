/*
 * Paints a colour as a swatch or as a bar under an icon, reports clicks with the current colour
 * and offers a reset on right click. The setters of the look store a value and schedule a repaint;
 * paintEvent() then passes that state to one of two static painters, chosen by the draw mode. Both
 * painters take enabled, hover and pressed from the style option, not from the button. The two
 * right-click handlers share ShowResetMenu(), whose result tells them whether to consume the event
 * or pass it to the base class.
 */
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/icons/Icons.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/CachedPixmaps.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace hx::ui::widgets {
namespace {

constexpr QColor kEmptySwatchColor(200, 200, 200);
// Lightening does nothing for a colour that is nearly black, so it gets this outline instead.
constexpr QColor kDarkSwatchOutline(100, 100, 100);
// Compared with the HSL lightness, the mean of the largest and smallest channel: a grey of 30
// gives about 0.12 and counts as dark, a grey of 45 gives about 0.18 and does not.
constexpr float kDarkSwatchLightness = 0.15f;
constexpr qreal kSwatchOutlineWidthPx = 2;
constexpr qreal kSwatchMarginPx = 4;
constexpr int kSwatchCheckerCellPx = 8;

/// The upper-left half shows the colour without its alpha, the other half shows it as it is, over a checkerboard.
void DrawTranslucentSwatch(QPainter* painter, const QRectF& circle, const QColor& opaque, const QColor& color,
                           bool enabled)
{
    // QPainter counts chord angles in sixteenths of a degree, counter-clockwise from three
    // o'clock. Starting at 45 degrees and spanning 180 covers the upper-left half, starting at 225
    // the lower-right one.
    constexpr int kArcUnitsPerDegree = 16;
    const QColor light(Qt::white);
    const QColor dark(Qt::lightGray);
    painter->setBrush(enabled ? GetCheckerPixmap(kSwatchCheckerCellPx, dark, light)
                              : GetCheckerPixmap(kSwatchCheckerCellPx, DisabledFill(dark), DisabledFill(light)));
    painter->drawEllipse(circle);

    // The caller's pen has drawn the ring with the ellipse above; kept on, it would also trace the
    // diagonal of both chords.
    painter->setPen(Qt::NoPen);
    painter->setBrush(opaque);
    painter->drawChord(circle, 45 * kArcUnitsPerDegree, 180 * kArcUnitsPerDegree);
    painter->setBrush(color);
    painter->drawChord(circle, 225 * kArcUnitsPerDegree, 180 * kArcUnitsPerDegree);
}

} // namespace

ColorButton::ColorButton(QWidget* parent)
    : Button(parent)
{
}

ColorButton::ColorButton(const QColor& color, QWidget* parent)
    : Button(parent)
    , m_color(color)
    , m_resetAction(new QAction(tr("Reset"), this))
{
    SetSize(m_size);
    // The colour is read at the time of the click, so later SetColor() calls are respected.
    connect(this, &ColorButton::clicked, this, [this] { emit colorClicked(GetColor()); });

    // Visibility doubles as the switch for the whole reset menu, see ShowResetMenu().
    m_resetAction->setVisible(false);
    addAction(m_resetAction);
    connect(m_resetAction, &QAction::triggered, this, &ColorButton::ResetToDefault);
}

void ColorButton::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorButton::ResetToDefault()
{
    // Set before the signal, so that a listener calling GetColor() gets the default. Until
    // SetDefaultColor() is called the default is an invalid colour, which empties the swatch.
    SetColor(m_defaultColor);
    emit resetToDefault();
}

void ColorButton::SetResetActionVisible(bool visible)
{
    // Null for a button built without a colour.
    if (m_resetAction)
        m_resetAction->setVisible(visible);
}

void ColorButton::SetSize(int size)
{
    // The circle size is separate and stays as it is.
    m_size = size;
    setFixedSize(size, size);
}

void ColorButton::SetDrawMode(DrawMode mode)
{
    m_drawMode = mode;
    update();
}

void ColorButton::SetDrawCirclePen(bool draw)
{
    m_drawCirclePen = draw;
    update();
}

void ColorButton::SetIcon(const QString& path)
{
    m_icon = hx::ui::IconFromFile(path);
    update();
}

void ColorButton::SetHoverIcon(const QString& path)
{
    m_hoverIcon = hx::ui::IconFromFile(path);
    update();
}

void ColorButton::SetDrawHoverIcon(bool draw)
{
    m_drawHoverIcon = draw;
    update();
}

QSize ColorButton::sizeHint() const
{
    return {m_size, m_size};
}

void ColorButton::Draw(const ColorButton* button, QPainter* painter, int circleSize, const QColor& color,
                       const QIcon& hoverIcon, const QStyleOptionButton& option, bool drawHoverIcon, bool drawCirclePen)
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    // The default circle size of 24 gives 24 - 1 - 8 = 15 px.
    const qreal diameter = circleSize - 1 - 2 * kSwatchMarginPx;
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(QRectF(button->rect()).center());

    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    QColor fill = color.isValid() ? color : kEmptySwatchColor;
    // The alpha is left out of the shading here and handled at the end, where the translucent case
    // needs an opaque half as well.
    fill.setAlpha(255);
    if (!enabled)
        fill = DisabledFill(fill);
    else if (color.isValid() && option.state.testFlag(QStyle::State_MouseOver))
        fill = fill.lighter(150);
    // Judged after the hover lightening, so the ring and the pressed shade fit the fill on screen.
    const bool dark = fill.lightnessF() < kDarkSwatchLightness;
    const QColor outline = dark ? kDarkSwatchOutline : fill.lighter(150);

    if (!color.isValid()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, kSwatchOutlineWidthPx, Qt::DotLine));
        painter->drawEllipse(circle);
        return;
    }

    // Darkening a nearly black fill would hardly show, so a press lightens it: a grey of 20 is 30
    // under the pointer and 180 when pressed. The ring keeps the outline computed before.
    if (enabled && option.state.testFlag(QStyle::State_Sunken))
        fill = dark ? fill.lighter(600) : fill.darker(150);
    painter->setPen(drawCirclePen ? QPen(outline, kSwatchOutlineWidthPx) : QPen(Qt::NoPen));
    if (color.alpha() == 255) {
        painter->setBrush(fill);
        painter->drawEllipse(circle);
    } else {
        QColor translucent = enabled ? color : DisabledFill(color);
        // Restores the alpha whatever DisabledFill() returned. This half ignores hover and press,
        // which show in the opaque half.
        translucent.setAlpha(color.alpha());
        DrawTranslucentSwatch(painter, circle, fill, translucent, enabled);
    }

    if (drawHoverIcon)
        hoverIcon.paint(painter, circle.toRect(), Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
}

void ColorButton::DrawCustomIcon(const ColorButton* button, QPainter* painter, const QColor& color,
                                 const QStyleOptionButton& option, const QIcon& icon)
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    QRect square(0, 0, button->GetSize(), button->GetSize());
    square.moveCenter(option.rect.center());
    // For a size of 28 this leaves 26 px; the bar below is then 22 px wide and 4 px high, ending 1
    // px above the bottom.
    square.adjust(1, 1, -1, -1);

    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    if (enabled && option.state.testFlag(QStyle::State_MouseOver))
        FillRoundedRect(painter, square, ThemeMetric(BUTTON_ICON, CORNER_RADIUS), ThemeColor(BACKGROUND_LIGHT));
    icon.paint(painter, square.adjusted(1, -1, -1, -2), Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    const QRect bar = square.adjusted(2, square.height() - 5, -2, -1);
    if (!color.isValid()) {
        const QColor outline = enabled ? kEmptySwatchColor : DisabledFill(kEmptySwatchColor);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, 1, Qt::DotLine));
        // The half-pixel inset centres the 1 px pen on whole pixels, which keeps the dots sharp
        // and inside the bar.
        painter->drawRoundedRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        return;
    }
    FillRoundedRect(painter, bar, 2, enabled ? color : DisabledFill(color));
}

void ColorButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a menu to show, the release must reach the base class.
    if (event->button() == Qt::RightButton && ShowResetMenu(event->globalPosition().toPoint()))
        event->accept();
    else
        Button::mouseReleaseEvent(event);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (m_drawMode == Circle)
        Draw(this, &painter, m_circleSize, m_color, m_hoverIcon, option, m_drawHoverIcon, m_drawCirclePen);
    else if (m_drawMode == CustomIcon)
        DrawCustomIcon(this, &painter, m_color, option, m_icon);
}

void ColorButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (ShowResetMenu(event->globalPos()))
        event->accept();
    else
        Button::contextMenuEvent(event);
}

bool ColorButton::ShowResetMenu(const QPoint& globalPosition)
{
    if (!m_resetAction || !m_resetAction->isVisible())
        return false;
    // One right click can arrive both as a context menu request and as a release.
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && popup->parentWidget() == this)
        return true;

    m_resetAction->setText(tr("Reset")); // The language may have changed since the button was built.
    auto* menu = new QMenu(this);
    // The menu frees itself on closing. The action belongs to the button and survives for the next
    // menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_resetAction);
    // Returns at once, unlike exec(), so the mouse event is finished while the menu is open.
    menu->popup(globalPosition);
    return true;
}

} // namespace hx::ui::widgets

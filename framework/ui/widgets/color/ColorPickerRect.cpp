/*
 * Shows one hue in its shades and lets the user drag a selector over them. The selector's place
 * stands for saturation, from left to right, and for value, from bottom to top. SetColor() goes
 * from a colour to a place, ColorAtSelector() from a place to a colour, and PaintShades() draws
 * with two gradients what the latter computes. The caption's colour is kept apart because it
 * carries an alpha, so a caller of SetColor() has to renew it with SetFinalColor().
 */
#include "framework/ui/widgets/color/ColorPickerRect.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kFieldSelectorRadiusPx = 12;
constexpr int kFieldCaptionPaddingPx = 16;

QLinearGradient GradientAcross(const QPointF& end, const QColor& from, const QColor& to)
{
    // In ObjectBoundingMode the end point counts in fractions of the painted shape: {1, 0} is its
    // top right corner at any widget size.
    QLinearGradient gradient(QPointF(), end);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

} // namespace

// ColorAtSelector() can run in the initializer list because m_hue and m_position are declared, and
// so initialized, before m_color. White at (0.5, 0.5) gives the grey 127, 127, 127.
ColorPickerRect::ColorPickerRect(QWidget* parent)
    : QWidget(parent)
    , m_color(ColorAtSelector())
{
    setCursor(GetAppCursors()->arrow);
    setFont(ThemeManager::Get()->font(TYPOGRAPHY_SMALL));
}

void ColorPickerRect::SetColor(const QColor& color, bool updatePosition)
{
    // A grey has no hue: hsvHueF() is -1, fromHsvF() takes that as achromatic and the result is
    // white, so the field then runs from white to black.
    m_hue = QColor::fromHsvF(color.hsvHueF(), 1, 1).toRgb();
    if (updatePosition) {
        // Red goes to (1, 0), white to (0, 0) and black to (0, 1).
        m_position = QPointF(color.hsvSaturationF(), 1 - color.valueF());
        m_color = QColor(color.rgb());
    } else {
        m_color = ColorAtSelector();
    }
    update();
}

void ColorPickerRect::SetFinalColor(const QColor& color)
{
    m_finalColor = color;
    update();
}

void ColorPickerRect::SetClipRadius(int radius)
{
    m_clipRadius = radius;
    update();
}

QColor ColorPickerRect::ColorAtSelector() const
{
    // Mixes a channel from white to the pure hue by x, then darkens it by y, cutting off the
    // fraction each time. Pure red at (0.5, 0.5): the red channel gives 255, then 127; green and
    // blue give 127, then 63.
    const auto shade = [this](int pure) {
        const int tinted = static_cast<int>(255 + (pure - 255) * m_position.x());
        return static_cast<int>(tinted * (1 - m_position.y()));
    };
    return {shade(m_hue.red()), shade(m_hue.green()), shade(m_hue.blue())};
}

void ColorPickerRect::mousePressEvent(QMouseEvent* event)
{
    DragSelector(*event);
}

void ColorPickerRect::mouseMoveEvent(QMouseEvent* event)
{
    DragSelector(*event);
}

void ColorPickerRect::DragSelector(const QMouseEvent& event)
{
    // The left button has to be the only one held. An empty widget would make the divisions below
    // divide by zero.
    if (event.buttons() != Qt::LeftButton || rect().isEmpty())
        return;
    // A drag goes on outside the widget, so the place is clamped to the border.
    m_position = QPointF(std::clamp(event.position().x() / width(), 0.0, 1.0),
                         std::clamp(event.position().y() / height(), 0.0, 1.0));
    m_color = ColorAtSelector();
    // The selector knows no alpha, so the caption keeps the one it had.
    SetFinalColor(QColor(m_color.red(), m_color.green(), m_color.blue(), m_finalColor.alpha()));
    emit colorChanged(m_color);
}

void ColorPickerRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ClipToRoundedRect(painter, rect(), m_clipRadius);
    PaintShades(painter);

    const QPoint selector(qRound(m_position.x() * width()), qRound(m_position.y() * height()));
    // PaintShades() leaves the brush empty, so the ring is not filled and the shades inside it
    // stay visible.
    DrawSelectorRing(painter, selector, kFieldSelectorRadiusPx, 4, 100);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPoint(selector);

    PaintCaption(painter);
}

void ColorPickerRect::PaintShades(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(GradientAcross({1, 0}, Qt::white, m_hue));
    painter.drawRoundedRect(rect(), m_clipRadius, m_clipRadius);
    painter.setBrush(GradientAcross({0, 1}, Qt::transparent, Qt::black));
    painter.drawRoundedRect(rect(), m_clipRadius, m_clipRadius);

    QPen border(ThemeColor(BACKGROUND_DARK), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    border.setCosmetic(true);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(HairlineRect(painter, rect()), m_clipRadius, m_clipRadius);
}

void ColorPickerRect::PaintCaption(QPainter& painter) const
{
    const int bandHeight = fontMetrics().height() + kFieldCaptionPaddingPx;
    painter.setPen(ThemeColor(TEXT));
    painter.drawText(QRect(0, height() - bandHeight, width(), bandHeight), Qt::AlignCenter,
                     QStringLiteral("RGBA(%1, %2, %3, %4)")
                         .arg(m_finalColor.red())
                         .arg(m_finalColor.green())
                         .arg(m_finalColor.blue())
                         .arg(m_finalColor.alpha()));
}

} // namespace hx::ui::widgets

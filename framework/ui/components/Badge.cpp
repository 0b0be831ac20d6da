#include "framework/ui/components/Badge.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

#include <algorithm>

namespace hx::ui::components {
namespace {

constexpr int kBadgeSidePaddingPx = 12;
constexpr int kBadgeVerticalPaddingPx = 5;
constexpr int kBadgeMinimumHeightPx = 20;
constexpr qreal kBadgeRadiusPerHeight = 0.25;

} // namespace

Badge::Badge(QWidget* parent)
    : QWidget(parent)
    , m_font(ThemeManager::Get()->fontTitle(TYPOGRAPHY_SMALL))
    , m_color(ThemeColor(INFO))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Badge::Draw(QPainter* painter, const QRect& rect, const QColor& color, bool drawShadow, int shadowSize,
                 const QString& text, const QFont& font, bool drawOutline, const QColor& outlineColor,
                 int minimumRadius)
{
    const ScopedPainterState state(painter);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const QRect badge = rect.adjusted(0, 0, 0, drawShadow ? -shadowSize : 0);
    const QRectF body = Inset(badge, 1);
    const qreal radius = std::max<qreal>(minimumRadius, body.height() * kBadgeRadiusPerHeight);

    if (drawShadow && shadowSize > 0) {
        FillRoundedRect(painter, body.translated(0, shadowSize), radius, QColor(0, 0, 0, 40));
        FillRoundedRect(painter, body.translated(0, shadowSize + 1), radius, QColor(0, 0, 0, 20));
    }

    QColor fill = color.darker(140);
    fill.setAlpha(235);
    FillRoundedRect(painter, body, radius, fill);
    if (drawOutline)
        DrawBorderedRect(painter, body, radius, Qt::NoBrush, WithAlphaF(outlineColor, outlineColor.alphaF() * 0.75f),
                         1);

    painter->setFont(font);
    painter->setPen(IsLightColor(fill) ? QColor(0, 0, 0, 230) : QColor(255, 255, 255, 245));
    painter->drawText(badge, Qt::AlignCenter, text);
}

void Badge::SetBadgeText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

void Badge::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void Badge::SetFont(const QFont& font)
{
    m_font = font;
    updateGeometry();
    update();
}

void Badge::SetDrawShadow(bool draw)
{
    m_drawShadow = draw;
    update();
}

void Badge::SetShadowSize(int size)
{
    m_shadowSize = size;
    update();
}

QSize Badge::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    const int height = std::max(kBadgeMinimumHeightPx, metrics.height() + 2 * kBadgeVerticalPaddingPx);
    return {metrics.horizontalAdvance(m_text) + 2 * kBadgeSidePaddingPx, height + (m_drawShadow ? m_shadowSize : 0)};
}

void Badge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(&painter, rect(), m_color, m_drawShadow, m_shadowSize, m_text, m_font, true, ThemeColor(BORDER));
}

} // namespace hx::ui::components

#include "framework/ui/style/StylePainting.h"

#include "framework/ui/theme/IUIComponent.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace hx::ui {

const UIComponent* ComponentOf(const QWidget* widget)
{
    const auto* themed = dynamic_cast<const IUIComponent*>(widget);
    return themed ? themed->GetUIComponent() : nullptr;
}

ScopedPainterState::ScopedPainterState(QPainter* painter)
    : m_painter(painter)
{
    m_painter->save();
}

ScopedPainterState::~ScopedPainterState()
{
    m_painter->restore();
}

qreal DevicePixel(const QPainter* painter)
{
    const QPaintDevice* device = painter->device();
    return 1 / std::max(1.0, device ? device->devicePixelRatio() : 1.0);
}

QRectF Inset(const QRectF& rect, qreal inset)
{
    return rect.adjusted(inset, inset, -inset, -inset);
}

void FillRoundedRect(QPainter* painter, const QRectF& rect, qreal radius, const QBrush& fill)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(rect, radius, radius);
}

void DrawBorderedRect(QPainter* painter, const QRectF& rect, qreal radius, const QBrush& fill, const QColor& border,
                      int borderWidth)
{
    const ScopedPainterState state(painter);
    if (borderWidth <= 0) {
        FillRoundedRect(painter, rect, radius, fill);
        return;
    }

    QPen pen(border, borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(borderWidth == 1);
    const qreal penWidth = pen.isCosmetic() ? DevicePixel(painter) : borderWidth;
    painter->setPen(pen);
    painter->setBrush(fill);
    painter->drawRoundedRect(Inset(rect, penWidth / 2), radius, radius);
}

} // namespace hx::ui

#include "framework/ui/style/StylePainting.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hx::ui {

namespace {

/// Room around an outline that its clip leaves, so that no pixel of the stroke is cut: a one-pixel line covers parts
/// of two pixels, and its square caps reach half a pixel further.
constexpr qreal kOutlineClipMarginPx = 2;

} // namespace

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

QColor DisabledFill(const QColor& fill)
{
    return saturate_fast(fill, -70).darker(120);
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

void DrawOutlinedRect(QPainter* painter, const QRectF& rect)
{
    // Qt's raster engine writes a thin cosmetic stroke straight into the pixels only while the painter holds a
    // rectangular clip; without one, every pixel goes through a span of its own. Both ways blend with the same
    // arithmetic, so a clip that cuts nothing changes no pixel.
    const QTransform& world = painter->worldTransform();
    const QPen& pen = painter->pen();
    const bool clipped = !painter->hasClipping() && !painter->viewTransformEnabled() && painter->paintEngine() &&
                         painter->paintEngine()->type() == QPaintEngine::Raster && pen.isCosmetic() &&
                         pen.widthF() <= 1 && world.type() <= QTransform::TxScale && world.m11() != 0 &&
                         world.m22() != 0;
    if (clipped) {
        const qreal marginX = kOutlineClipMarginPx / std::abs(world.m11());
        const qreal marginY = kOutlineClipMarginPx / std::abs(world.m22());
        painter->setClipRect(rect.adjusted(-marginX, -marginY, marginX, marginY));
    }
    painter->drawRect(rect);
    if (clipped)
        painter->setClipping(false);
}

} // namespace hx::ui

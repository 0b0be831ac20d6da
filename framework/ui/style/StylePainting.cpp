#include "framework/ui/style/StylePainting.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hx::ui {

namespace {

/// Room around an outline that its clip leaves, so that no pixel of the stroke is cut: a one-pixel line covers parts
/// of two pixels, and its square caps reach half a pixel further.
constexpr qreal kOutlineClipMarginPx = 2;
/// Beyond any screen: an edge further out is drawn there, still out of sight, so that its pixel fits in an int.
constexpr qreal kFarthestEdgePx = 1 << 24;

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

int CrispOutlineWidth(const QPen& pen)
{
    const qreal widthPx = pen.widthF() == 0 ? 1 : pen.widthF();
    if (!pen.isCosmetic() || pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern ||
        widthPx != std::floor(widthPx) || widthPx > kFarthestEdgePx)
        return 0;
    return int(widthPx);
}

QVarLengthArray<QRect, 4> CrispOutlineRects(const QRectF& onDevice, int lineWidth)
{
    // The stroke covers half its width on either side of an edge; its line starts at the nearest whole pixel.
    const auto lineStart = [lineWidth](qreal edge) {
        return int(std::floor(std::clamp(edge, -kFarthestEdgePx, kFarthestEdgePx) - lineWidth / 2.0 + 0.5));
    };
    const int left = lineStart(onDevice.left());
    const int right = std::max(left, lineStart(onDevice.right()));
    const int top = lineStart(onDevice.top());
    const int bottom = std::max(top, lineStart(onDevice.bottom()));
    const QRect outer(left, top, right - left + lineWidth, bottom - top + lineWidth);
    const QRect inner(left + lineWidth, top + lineWidth, right - left - lineWidth, bottom - top - lineWidth);
    if (inner.isEmpty())
        return {outer};
    return {QRect(outer.left(), outer.top(), outer.width(), lineWidth),
            QRect(outer.left(), bottom, outer.width(), lineWidth),
            QRect(outer.left(), inner.top(), lineWidth, inner.height()),
            QRect(right, inner.top(), lineWidth, inner.height())};
}

bool DrawCrispOutline(QPainter* painter, const QRectF& rect, const QPen& pen)
{
    const int lineWidth = CrispOutlineWidth(pen);
    if (lineWidth == 0 || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    // A cosmetic pen's width is in pixels of the device, as on a screen of twice the pixels.
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return false;
    const std::optional<QTransform> devicePixels = DevicePixelWorld(*painter);
    if (!devicePixels)
        return false;
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(*devicePixels);
    // Whole pixels of a plain colour, each filled once, so that a translucent colour blends alike everywhere. Without
    // antialiasing and with nothing between them and the device's pixels, Qt fills them straight into the pixels.
    const QColor color = pen.color();
    for (const QRect& pixels : CrispOutlineRects(toDevice.mapRect(rect), lineWidth))
        painter->fillRect(pixels, color);
    painter->setWorldTransform(world);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    return true;
}

} // namespace hx::ui

#include "app/items/BaseRectItem.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

namespace {

constexpr float kMinItemOpacity = 0.01f;

} // namespace

int BaseRectItem::GetBorderWidth() const
{
    return pen().width();
}

void BaseRectItem::SetBorderWidth(int width)
{
    QPen border = pen();
    border.setWidth(width);
    setPen(border);
    MarkPreviewDirty();
}

QColor BaseRectItem::GetBorderColor() const
{
    return pen().color();
}

void BaseRectItem::SetBorderColor(const QColor& color)
{
    QPen border = pen();
    border.setColor(color);
    setPen(border);
    MarkPreviewDirty();
}

Qt::PenStyle BaseRectItem::GetBorderStyle() const
{
    return pen().style();
}

void BaseRectItem::SetBorderStyle(Qt::PenStyle style)
{
    QPen border = pen();
    border.setStyle(style);
    setPen(border);
    MarkPreviewDirty();
}

QColor BaseRectItem::GetBackgroundColor() const
{
    return brush().color();
}

void BaseRectItem::SetBackgroundColor(const QColor& color)
{
    QBrush background = brush();
    background.setColor(color);
    setBrush(background);
    MarkPreviewDirty();
    OnBackgroundColorWasSet();
}

void BaseRectItem::ResetBackgroundColor()
{
    setBrush(QColor(0, 0, 0, 0));
    MarkPreviewDirty();
}

void BaseRectItem::SetCornerRadius(float radius)
{
    m_cornerRadius = radius;
    MarkPreviewDirty();
    update();
}

void BaseRectItem::SetOpacity(float opacity)
{
    setOpacity(std::clamp(opacity, kMinItemOpacity, 1.0f));
    MarkPreviewDirty();
}

void BaseRectItem::SetAntialiased(bool antialiased)
{
    m_antialiased = antialiased;
    MarkPreviewDirty();
    update();
}

void BaseRectItem::SetDrawGrayscale(bool grayscale)
{
    m_drawGrayscale = grayscale;
    MarkPreviewDirty();
    Redraw();
}

void BaseRectItem::SetForceHighResRender(bool force)
{
    if (m_forceHighResRender == force)
        return;
    m_forceHighResRender = force;
    Redraw();
}

void BaseRectItem::SetCompositionOverlayConfigs(const QList<hx::overlay::CompositionOverlayConfig>& configs)
{
    if (m_overlays == configs)
        return;
    m_overlays = configs;
    MarkPreviewDirty();
    update();
}

QJsonArray BaseRectItem::GetCompositionOverlays() const
{
    return hx::overlay::CompositionOverlayConfig::ListToJson(m_overlays);
}

void BaseRectItem::SetCompositionOverlays(const QJsonArray& overlays)
{
    SetCompositionOverlayConfigs(hx::overlay::CompositionOverlayConfig::ListFromJson(overlays));
}

void BaseRectItem::ResetBorderAndBackgroundStyle()
{
    setPen(QPen(m_defaultBorderColor, m_defaultBorderWidth, m_defaultBorderStyle, Qt::SquareCap, Qt::BevelJoin));
    SetCornerRadius(m_defaultCornerRadius);
    setBrush(m_defaultBackgroundColor);
    MarkPreviewDirty();
    OnBackgroundColorWasSet();
}

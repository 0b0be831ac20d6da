#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

/// The state of an item after one crop.
class ItemCropInfo
{
public:
    ItemCropInfo() = default;
    ItemCropInfo(const QRectF& cropRect, const QRectF& localRect, const QTransform& itemTransform,
                 const QTransform& localTransform, const QPointF& cropOffset)
        : m_cropRect(cropRect)
        , m_localRect(localRect)
        , m_itemTransform(itemTransform)
        , m_localTransform(localTransform)
        , m_cropOffset(cropOffset)
    {
    }

    /// The kept part in item coordinates; its size becomes the item's size.
    QRectF GetLocalRect() const { return m_localRect; }
    QTransform GetItemTransform() const { return m_itemTransform; }
    /// The pan and zoom of the content inside the frame.
    QTransform GetLocalTransform() const { return m_localTransform; }
    QPointF GetCropOffset() const { return m_cropOffset; }

    bool IsCropped() const { return m_cropped; }
    void MarkAsCropped() { m_cropped = true; }

    /// The part of the source that stays visible, in units of the source's size.
    QRectF GetNormalizedCropRegion() const { return m_normalizedCropRegion; }
    void SetNormalizedCropRegion(const QRectF& region) { m_normalizedCropRegion = region; }

    bool operator==(const ItemCropInfo&) const = default;

private:
    QRectF m_cropRect; ///< What was asked for, in scene coordinates.
    QRectF m_localRect;
    QTransform m_itemTransform;
    QTransform m_localTransform;
    QPointF m_cropOffset;
    bool m_cropped = false;
    QRectF m_normalizedCropRegion{0, 0, 1, 1};
};

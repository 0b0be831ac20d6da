#pragma once

#include <QTransform>

/// An item whose content can be panned and zoomed inside its frame. Implementations keep the transform in
/// `BaseRectItem::SetLocalTransform`, where the clipping looks for it, and repaint.
class ILocalPanZoom
{
public:
    virtual QTransform GetLocalZoomPanTr() const = 0;
    virtual void SetLocalZoomPanTr(const QTransform& transform) = 0;
    virtual void ResetLocalZoomPanTr() = 0;

protected:
    ~ILocalPanZoom() = default;
};

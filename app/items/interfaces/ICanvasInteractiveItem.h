#pragma once

#include <QPointF>
#include <Qt>

/// An item that is offered a plain click before the canvas selects or drags it.
class ICanvasInteractiveItem
{
public:
    virtual ~ICanvasInteractiveItem() = default;

    /// True when the item has consumed the press.
    virtual bool HandleCanvasPress(const QPointF& scenePos, Qt::MouseButton button,
                                   Qt::KeyboardModifiers modifiers) = 0;
};

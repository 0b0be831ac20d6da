#pragma once

#include "app/items/BaseRectItem.h"

/// Held while items are rendered into an image, so that media items leave out their optional border.
class ScopedMediaBorderRenderSuppression
{
public:
    ScopedMediaBorderRenderSuppression() { BaseRectItem::PushMediaBorderRenderSuppression(); }
    ~ScopedMediaBorderRenderSuppression() { BaseRectItem::PopMediaBorderRenderSuppression(); }
    Q_DISABLE_COPY_MOVE(ScopedMediaBorderRenderSuppression)
};

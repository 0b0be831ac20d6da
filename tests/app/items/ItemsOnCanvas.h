#pragma once

#include "app/items/BaseRectItem.h"
#include "tests/support/CanvasFixture.h"

/// A plain rectangle that counts as a shape, so that it hosts edges and shows a label.
class HostItem : public BaseRectItem
{
public:
    int type() const override { return itemtype::kShape; }
};

/// The canvas fixture, centred on the scene's origin.
class ItemsOnCanvas : public test::CanvasFixture
{
protected:
    ItemsOnCanvas() { Zoom(1); }

    /// At its initial size, with its top-left corner at (x, y).
    template <typename Item = HostItem>
    Item* AddAt(qreal x, qreal y)
    {
        Item* item = Add<Item>();
        item->SetItemTransform(QTransform::fromTranslate(x, y));
        return item;
    }

    void Zoom(qreal scale) { canvas.SetView(QTransform::fromScale(scale, scale), {0, 0, 1, 1}); }
};

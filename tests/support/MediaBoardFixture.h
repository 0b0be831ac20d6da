#pragma once

#include "tests/support/CanvasFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"

#include <optional>

namespace test {

/// A canvas with the media services that an open project has.
class MediaBoardFixture : public CanvasFixture
{
protected:
    /// Adds the item of a record without an undo step.
    template <typename Item>
    Item* AddFromRecord(const QJsonObject& record)
    {
        const QSharedPointer<BaseRectItem> item = canvas.CreateItem(record);
        canvas.AddItem(item);
        return qobject_cast<Item*>(item.data());
    }

    /// What the canvas shows of an item.
    QImage Grab(const BaseRectItem* item)
    {
        return canvas.viewport()->grab(item->sceneBoundingRect().toRect()).toImage();
    }

    std::optional<MediaServices> services{std::in_place};
};

} // namespace test

#pragma once

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Testing.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace test {

/// A shown, focused canvas of 800 x 600 at scale 1, with the scene's origin at its top left corner.
/// A plain BaseRectItem, a "box", can be created from its record.
class CanvasFixture : public ::testing::Test
{
protected:
    CanvasFixture();
    /// For a kind of canvas. `create` gets the undo group.
    explicit CanvasFixture(std::unique_ptr<Canvas> (*create)(QUndoGroup*));

    /// Adds a new item without an undo step. The canvas owns it.
    template <typename Item>
    Item* Add(const QRectF& sceneRect = {})
    {
        const auto item = QSharedPointer<Item>::create();
        if (sceneRect.isValid())
            Place(*item, sceneRect);
        canvas.AddItem(item);
        return item.data();
    }
    BaseRectItem* AddBox(const QRectF& sceneRect = {0, 0, 100, 100}) { return Add<BaseRectItem>(sceneRect); }
    ItemGroup* AddGroup(const QList<BaseRectItem*>& members);

    /// Null when the item is not on the canvas.
    BaseRectItem* Find(const QUuid& uid) const { return canvas.GetItemByUuid(uid).lock().data(); }
    void Select(const QList<BaseRectItem*>& items);
    QSet<QUuid> SelectedUids() const;
    /// Topmost first.
    QList<QUuid> StackedUids() const;
    /// Replaces the board with `board`, as opening a file does.
    void Load(const QJsonObject& board);

    static void Place(BaseRectItem& item, const QRectF& sceneRect);
    static void SetPreference(const QString& category, const QString& key, const QVariant& value);

    QUndoGroup undoGroup;
    const std::unique_ptr<Canvas> ownedCanvas;
    Canvas& canvas = *ownedCanvas;
    QUndoStack& undoStack = *canvas.GetUndoStack();
    CanvasDriver mouse{canvas};
};

} // namespace test

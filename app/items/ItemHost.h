#pragma once

#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

#include <functional>

class BaseRectItem;
class QDir;
class QGraphicsItem;
class QGraphicsView;
class QObject;
class QUndoCommand;

/// The board as its items see it: the other items on it, the view that shows them, its undo stack and its
/// interaction state. The canvas is the one host; items ask this, and never the canvas itself.
///
/// Items are looked up by uid, as everywhere on a board: a raw pointer that a query returns is good for the current
/// call only.
class ItemHost
{
public:
    using ItemList = QList<QWeakPointer<BaseRectItem>>;

    virtual ~ItemHost() = default;

    /// The host of the view that shows `item`, or null.
    static ItemHost* FromItem(const QGraphicsItem* item);

    /// For mapping to the screen, parenting dialogs and notifications, and posting events to the board.
    virtual QGraphicsView* GetView() = 0;
    virtual const QGraphicsView* GetView() const = 0;

    // The other items

    virtual QWeakPointer<BaseRectItem> GetItemByUuid(const QUuid& uid) const = 0;
    /// All registered items, topmost first, or the selected ones, the last to have joined the board first.
    virtual ItemList GetCanvasItems(bool selectedOnly) const = 0;
    /// The scene's items that are a `T` (a class or an interface), registered or not, topmost first.
    template <typename T>
    QList<T*> GetCanvasItems(bool selectedOnly) const
    {
        return ItemsOfType<T>(GetSceneItems(selectedOnly));
    }
    /// The scene's items that are a `T` and meet the circle of `radius` scene units around the point.
    template <typename T>
    QList<T*> GetCanvasItems(const QPointF& scenePos, const QList<BaseRectItem*>& exclude, Qt::SortOrder order,
                             int radius, Qt::ItemSelectionMode mode) const
    {
        return ItemsOfType<T>(GetSceneItemsNear(scenePos, exclude, order, radius, mode));
    }
    /// Greater for an item that first joined the board later.
    virtual qsizetype GetJoinOrder(const QUuid& uid) const = 0;
    /// Neither selects nor records an undo step. An item that already has this uid is removed first.
    virtual QWeakPointer<BaseRectItem> AddItem(const QSharedPointer<BaseRectItem>& item) = 0;
    virtual void RemoveItem(const QUuid& uid) = 0;
    virtual void RemoveItem(QSharedPointer<BaseRectItem> item) = 0;

    // Editing

    /// Takes the command over. One that turns out obsolete is deleted at once, so do not use it afterwards.
    virtual void PushCommand(QUndoCommand* command) = 0;
    /// For a change to what the board file holds that records no undo step, such as a finished download or a fetched
    /// preview: only the undo stack marks a board modified otherwise, and an unmarked change is lost on closing.
    virtual void MarkBoardModified() = 0;
    /// Has the lines follow the items they are pinned to and the groups fit around their members, as every step does:
    /// for a change that neither records a step nor marks the board, such as a new item's taking its file's size.
    virtual void SettleDependentItems() = 0;
    /// Refusing an edit is up to the item that offers it.
    virtual bool IsReadOnly() const = 0;
    /// Turns the board's own keys off while an item's text is being edited.
    virtual void SetUIActionsDisabled(bool disabled) = 0;
    virtual QDir GetContentFolder() const = 0;
    /// Where a new file of the board goes, created when missing: its content folder, or for a board of no project the
    /// application's cache; never the folder of the project in view, which may be another board's.
    virtual QDir GetWritableContentFolder() const;
    /// The names of the files that the items and the records kept as they are name, and those that an undo or redo
    /// would bring back, whether or not the files are there, in lower case. A new file must not take one of them, and a
    /// file that a result left which none of them names belongs to no one. By name alone, which errs on the side of
    /// keeping.
    virtual QSet<QString> ContentFileNamesInUse() const = 0;
    /// Removes what cut-off saves left beside `path`, before an item reads it. Of files whose names end in `suffix`, of
    /// which the items read many, each folder is looked through once from one load of the board to the next.
    virtual void RemoveUnfinishedCopiesOfFile(const QString& path, const QString& suffix) = 0;
    /// One of `stateids`; empty until the first state is entered.
    virtual QString GetCurrentStateId() const = 0;
    virtual bool TransitionToState(const QString& id) = 0;

    // The view

    virtual float ViewScale() const = 0;
    /// How much detail to paint: 1 near, 2 and 3 farther out.
    virtual int GetLODLevel() const = 0;
    virtual QRect GetViewportSceneRect() const = 0;
    virtual QPointF GetSceneMousePosition() const = 0;
    virtual QPointF GetMousePressScenePos() const = 0;
    /// Whether the press that the scene now handles is the second of a double click, as the window system decided it
    /// by its own clock; the scene hands an item that missed the first press the second as a plain press.
    virtual bool IsHandlingDoubleClick() const = 0;
    /// While the view paints, the number of its frame, one more than the last; 0 at other times, as when the scene is
    /// rendered into an image. The view repaints in full, so an item painted in the previous frame was in view then. A
    /// paint of a part of the view, as under a widget over it, keeps the number of the frame it touches up; a view that
    /// has been hidden skips a number.
    virtual quint64 GetPaintingFrame() const = 0;
    /// The view's device pixel ratio; while the view paints, as the paint began, which each item in view asks at every
    /// frame and which the view otherwise looks up through its screen.
    virtual qreal GetViewPixelRatio() const = 0;
    /// Calls `slot` after each change of the view's scale, until `context` is destroyed or the connection is broken.
    virtual QMetaObject::Connection ConnectViewScaleChanged(const QObject* context, std::function<void()> slot) = 0;
    /// Remembers the view from before the first of a run of framings, for RestoreTempBookmark().
    virtual void FrameItemsAndStoreTempBookmark(const ItemList& items, const QMargins& margins = {}) = 0;
    virtual void RestoreTempBookmark() = 0;
    virtual bool IsTempBookmarkStored() const = 0;
    /// The item that a double click framed last on this board, whose next double click returns to the view before.
    virtual QUuid GetDoubleClickFramedUid() const = 0;
    virtual void SetDoubleClickFramedUid(const QUuid& uid) = 0;
    /// Jumps from the topmost selected portal to its partner. False when the view did not move.
    virtual bool TeleportToConnectedPortal() = 0;

    // What follows an item's bounds

    /// Fits the gizmo to the selection now. Costs time in proportion to the selection.
    virtual void UpdateGizmoRect() = 0;
    virtual void UpdatePropertiesWidgetPosition() = 0;

protected:
    ItemHost() = default;
    ItemHost(const ItemHost&) = delete;
    ItemHost& operator=(const ItemHost&) = delete;

    /// Every item of the scene, shown ones topmost first, then hidden ones; or only the selected among them.
    virtual QList<QGraphicsItem*> GetSceneItems(bool selectedOnly) const = 0;
    virtual QList<QGraphicsItem*> GetSceneItemsNear(const QPointF& scenePos, const QList<BaseRectItem*>& exclude,
                                                    Qt::SortOrder order, int radius,
                                                    Qt::ItemSelectionMode mode) const = 0;

    template <typename T>
    static QList<T*> ItemsOfType(const QList<QGraphicsItem*>& items)
    {
        QList<T*> matches;
        for (QGraphicsItem* item : items) {
            if (auto* match = dynamic_cast<T*>(item))
                matches.append(match);
        }
        return matches;
    }
};

/// Where a new file for the items of `board` goes: its ItemHost::GetWritableContentFolder(). Without a board (an item
/// not yet on one), GetWritableCacheFolder().
QDir WritableFolderFor(const ItemHost* board);

#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QPointF>
#include <QSharedPointer>

#include <functional>

class BaseRectItem;

/// One press, drag and release makes one item: the press creates it, the drag shapes it, and the release turns it
/// into an undo step. However else the state is left, the half-made item goes.
class ItemCreationState : public CanvasState
{
    Q_OBJECT

public:
    using ItemCreator = std::function<QSharedPointer<BaseRectItem>()>;

    static inline const QString ID = stateids::ITEM_CREATION;

    explicit ItemCreationState(CanvasStateMachine* machine);
    ~ItemCreationState() override;

    /// Call it after entering the state; leaving forgets the creator.
    void SetItemCreator(ItemCreator creator);

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override;
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;
    bool EndGesture() override;
    void Translate() override;

private:
    void StartItem(const QPointF& scenePos);
    void FinishItem(const QPointF& scenePos);
    void DiscardItem();

    ItemCreator m_itemCreator;
    QPointF m_pressScenePos;
    QWeakPointer<BaseRectItem> m_item;
    bool m_overridesCursor = false;
};

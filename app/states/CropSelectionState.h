#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QJsonObject>
#include <QMap>
#include <QRectF>
#include <QUndoStack>
#include <QUuid>

class QKeyEvent;
class QMouseEvent;

/// The user drags a rectangle over the selected pictures, which stand upright and whole meanwhile, and commits to crop
/// them to it. However else the state is left, they are put back as they were, with what changed in them meanwhile
/// from elsewhere kept.
class CropSelectionState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::CROP_SELECTION;

    explicit CropSelectionState(CanvasStateMachine* machine);
    ~CropSelectionState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override;
    void CancelAndExit() override;
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;
    void Draw(QPainter* painter, const QRectF& area) override;
    void CreateUI() override;
    void Translate() override;
    QList<UsageHint> GetUsageHints() const override;
    QUndoStack* GetOwnUndoStack() const override { return &m_undoStack; }

    /// In viewport coordinates.
    QRectF GetCropRect() const { return QRectF(m_cropStart, m_cropEnd).normalized(); }
    /// While it enters, commits or leaves: what its events call must not end it halfway.
    bool IsAtWork() const { return m_atWork; }

private:
    void HandleKey(const QKeyEvent& event);
    void DragRect(const QMouseEvent& event);
    void PanView(const QMouseEvent& event);
    void ResetRect(const QPointF& point);

    QPointF m_cropStart;
    QPointF m_cropEnd;
    QPointF m_lastMousePos;
    bool m_dragging = false;
    bool m_moving = false; ///< Space is held, so a drag moves the rectangle.
    bool m_atWork = false;
    QMap<QUuid, QJsonObject> m_savedRecords;
    /// The same pictures as the state left them, upright and whole: what differs from these changed meanwhile.
    QMap<QUuid, QJsonObject> m_uprightRecords;
    /// Empty, and active while the pictures stand upright: an undo of the board's meanwhile would be lost when they are
    /// put back as they were, and the board would keep a change that its steps no longer hold.
    mutable QUndoStack m_undoStack;
};

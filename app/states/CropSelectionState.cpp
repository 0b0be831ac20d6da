#include "app/states/CropSelectionState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/undo/ItemValueCommand.h"
#include "framework/input/InputManager.h"
#include "framework/math/Math.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QUndoGroup>
#include <QUndoStack>
#include <QWidgetAction>

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The turn that lays the picture's edges along the axes. A mirrored picture reads as one turned by half a turn, and
/// is straightened the short way: turned by that half, it would stand on its head.
float StraighteningAngle(const QTransform& transform)
{
    const float angle = hx::math::GetRotationFromTransformInDegrees(transform);
    return transform.determinant() < 0 ? std::remainder(angle, 180.0f) : angle;
}

constexpr QColor kCropDimColor(0, 0, 0, 200);

/// The picture as it was before the state stood it upright, with what changed meanwhile kept: a property that is no
/// longer as the state left it holds a change that came from elsewhere, an answer that came or a download. An entry
/// that standing upright took away, and that nothing gave again, comes back too: a new video standing whole at its
/// file's size no longer says that it will take that size.
QJsonObject PutBack(const QJsonObject& saved, const QJsonObject& upright, const QJsonObject& now)
{
    const auto byName = [](const QJsonObject& record) {
        QHash<QString, QJsonValue> entries;
        for (const QJsonValue entry : record.value(itemrecord::kProperties).toArray())
            entries.insert(entry[itemrecord::kName].toString(), entry);
        return entries;
    };
    const QHash<QString, QJsonValue> before = byName(saved);
    const QHash<QString, QJsonValue> left = byName(upright);
    const QHash<QString, QJsonValue> current = byName(now);
    QJsonArray entries;
    for (const QJsonValue entry : now.value(itemrecord::kProperties).toArray()) {
        const QString name = entry[itemrecord::kName].toString();
        entries.append(entry == left.value(name) && before.contains(name) ? before.value(name) : entry);
    }
    for (const QJsonValue entry : saved.value(itemrecord::kProperties).toArray()) {
        const QString name = entry[itemrecord::kName].toString();
        if (!left.contains(name) && !current.contains(name))
            entries.append(entry);
    }
    QJsonObject record = saved;
    record.insert(itemrecord::kProperties, entries);
    return record;
}

/// Where a playing item has got to, which moves by itself while it plays.
const QStringList kPlayhead = {QStringLiteral("positionMs"), QStringLiteral("seekTime")};

/// The record with the playhead of `now` in place of its own.
QJsonObject WithPlayheadOf(const QJsonObject& record, const QJsonObject& now)
{
    QHash<QString, QJsonValue> playhead;
    for (const QJsonValue entry : now.value(itemrecord::kProperties).toArray()) {
        if (kPlayhead.contains(entry[itemrecord::kName].toString()))
            playhead.insert(entry[itemrecord::kName].toString(), entry);
    }
    QJsonArray entries;
    for (const QJsonValue entry : record.value(itemrecord::kProperties).toArray()) {
        const QString name = entry[itemrecord::kName].toString();
        if (!kPlayhead.contains(name))
            entries.append(entry);
        else if (playhead.contains(name))
            entries.append(playhead.take(name));
    }
    for (const QJsonValue& entry : std::as_const(playhead))
        entries.append(entry);
    QJsonObject result = record;
    result.insert(itemrecord::kProperties, entries);
    return result;
}

/// The tool's records are of the picture's place and crop, and say nothing of its playback. Reading a record leaves a
/// video paused where the record was taken, as a board opened from its file shows it: one that plays goes on playing,
/// from where it has got to.
void RestoreRecord(BaseRectItem& item, const QJsonObject& record)
{
    auto* media = dynamic_cast<IMediaPlayback*>(&item);
    const bool playing = media && media->IsPlaying();
    item.Deserialize(playing ? WithPlayheadOf(record, item.Serialize(false)) : record);
    if (playing && !media->IsPlaying())
        media->Play();
    item.Redraw();
}

/// Takes a picture from how the user left it to upright and whole, which is what a crop is applied to.
class StraightenPictureCommand : public ItemValueCommand<QJsonObject>
{
public:
    StraightenPictureCommand(Canvas* canvas, const QUuid& uid, const QJsonObject& before, const QJsonObject& after)
        : ItemValueCommand(canvas, QCoreApplication::translate("UndoCommand", "Crop Item"), uid, before, after, nullptr)
    {
    }

    int id() const override { return -1; }

private:
    void Apply(BaseRectItem& item, const QJsonObject& record) override { RestoreRecord(item, record); }
};

} // namespace

CropSelectionState::CropSelectionState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
    SetDisplayName(tr("Crop Images"));
    SetFlag(CanvasStateFlag::CapturesMouse);
    SetFlag(CanvasStateFlag::DrawsOverlay);
    SetFlag(CanvasStateFlag::ShowsDisplayName);
}

CropSelectionState::~CropSelectionState()
{
    qDebug("~CropSelectionState()");
}

void CropSelectionState::CreateUI()
{
    CanvasFloatingToolbar* toolbar = GetCanvas()->GetBottomToolbar();
    const QList<QAction*> buttons = {CreateCommitAction(), CreateCancelAction()};
    // The toolbar deletes its own actions when the state is left.
    for (QAction* action : buttons)
        action->setParent(toolbar);
    toolbar->UpdateFromActions(buttons);
    toolbar->show();
}

void CropSelectionState::Enter()
{
    qDebug("CropSelectionState::Enter");
    const QScopedValueRollback atWork(m_atWork, true);
    Canvas* canvas = GetCanvas();
    if (QUndoGroup* group = canvas->GetUndoGroup()) {
        group->addStack(&m_undoStack);
        m_undoStack.setActive(true);
    }
    const QPointF centre = canvas->GetSelectionRect().center();
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(canvas->GetCroppableSelection())) {
        m_savedRecords.insert(item->GetUID(), item->Serialize(false));
        item->SetSceneTransform(item->sceneTransform() *
                                hx::math::RotateAroundPointTr(centre, -StraighteningAngle(item->GetItemTransform())));
        item->ResetCrop();
        m_uprightRecords.insert(item->GetUID(), item->Serialize(false));
    }
    canvas->UpdateGizmoRect();
    canvas->UpdatePropertiesWidgetPosition();
    canvas->HidePropertiesWidget();
    canvas->UpdateConstrainedItems();
}

void CropSelectionState::CommitAndExit()
{
    // The crop's step tells the board's listeners of it while the state is still current.
    const QScopedValueRollback atWork(m_atWork, true);
    // A rectangle that meets no picture crops nothing, and leaves the pictures as they were rather than upright and
    // whole.
    Canvas* canvas = GetCanvas();
    const QRectF sceneRect = canvas->mapToScene(GetCropRect().toRect()).boundingRect();
    const bool cropsAPicture =
        !GetCropRect().isEmpty() && std::ranges::any_of(m_savedRecords.keys(), [&](const QUuid& uid) {
            const QSharedPointer<BaseRectItem> item = canvas->GetItemByUuid(uid).lock();
            return item && item->sceneBoundingRect().intersects(sceneRect);
        });
    if (!cropsAPicture) {
        CancelAndExit();
        return;
    }
    // What Enter() did belongs to the same undo step as the crop, or undo could not bring back an earlier crop.
    const QMap<QUuid, QJsonObject> savedRecords = std::exchange(m_savedRecords, {});
    const QMap<QUuid, QJsonObject> uprightRecords = std::exchange(m_uprightRecords, {});
    QList<QUndoCommand*> straightening;
    for (const auto& [uid, saved] : savedRecords.asKeyValueRange()) {
        const QSharedPointer<BaseRectItem> item = canvas->GetItemByUuid(uid).lock();
        if (!item)
            continue;
        const QJsonObject record = item->Serialize(false);
        // Its undo gives back what changed while the state was at work, which has steps of its own before it.
        const QJsonObject before = PutBack(saved, uprightRecords.value(uid), record);
        if (record != before)
            straightening.append(new StraightenPictureCommand(canvas, uid, before, record));
    }

    if (straightening.isEmpty()) {
        canvas->ApplyCropRectangleToSelection(GetCropRect());
    } else {
        const UndoMacro step(canvas->GetUndoStack(), Canvas::tr("Crop selection"));
        for (QUndoCommand* command : std::as_const(straightening))
            canvas->PushCommand(command);
        canvas->ApplyCropRectangleToSelection(GetCropRect());
    }
    TransitionTo(stateids::IDLE);
}

void CropSelectionState::CancelAndExit()
{
    TransitionTo(stateids::IDLE);
}

void CropSelectionState::Exit()
{
    qDebug("CropSelectionState::Exit");
    const QScopedValueRollback atWork(m_atWork, true);
    ResetRect({});
    m_dragging = false;
    m_moving = false;

    Canvas* canvas = GetCanvas();
    // Unless another board has come to the front meanwhile.
    if (m_undoStack.isActive())
        canvas->GetUndoStack()->setActive(true);
    const QMap<QUuid, QJsonObject> savedRecords = std::exchange(m_savedRecords, {});
    const QMap<QUuid, QJsonObject> uprightRecords = std::exchange(m_uprightRecords, {});
    for (const auto& [uid, saved] : savedRecords.asKeyValueRange()) {
        if (const QSharedPointer<BaseRectItem> item = canvas->GetItemByUuid(uid).lock())
            RestoreRecord(*item, PutBack(saved, uprightRecords.value(uid), item->Serialize(false)));
    }
    canvas->UpdateConstrainedItems();
    canvas->UpdateGizmoRect();
    canvas->UpdatePropertiesWidgetPosition();
    canvas->TryFillPropertiesOnSelection();
}

bool CropSelectionState::Update(QEvent* event)
{
    if (CanvasState::Update(event))
        return true;
    if (const auto* key = dynamic_cast<QKeyEvent*>(event))
        HandleKey(*key);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    if (mouse->buttons() == input->selectButton) {
        DragRect(*mouse);
        return true;
    }
    if (mouse->buttons() == input->panButton)
        PanView(*mouse);
    else if (mouse->buttons() == Qt::NoButton)
        m_dragging = false;
    return false;
}

void CropSelectionState::HandleKey(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Space || event.isAutoRepeat())
        return;
    m_moving = event.type() == QEvent::KeyPress;
    if (!m_moving && m_dragging)
        m_cropEnd = m_lastMousePos;
}

void CropSelectionState::DragRect(const QMouseEvent& event)
{
    const QPointF position = event.position().toPoint();
    const QPointF travel = position - std::exchange(m_lastMousePos, position);
    if (event.type() == QEvent::MouseButtonPress) {
        ResetRect(position);
        m_dragging = true;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        m_dragging = false;
    } else if (m_dragging && m_moving) {
        m_cropStart += travel;
        m_cropEnd += travel;
    } else if (m_dragging) {
        m_cropEnd = position;
    }
}

void CropSelectionState::PanView(const QMouseEvent& event)
{
    const QPointF position = event.position().toPoint();
    const QPointF travel = position - std::exchange(m_lastMousePos, position);
    if (event.type() == QEvent::MouseMove)
        GetCanvas()->Pan(travel);
}

void CropSelectionState::ResetRect(const QPointF& point)
{
    m_cropStart = point;
    m_cropEnd = point;
}

void CropSelectionState::Draw(QPainter* painter, const QRectF& area)
{
    QPainterPath all;
    all.addRect(area);
    QPainterPath kept;
    kept.addRect(GetCropRect());
    // A selected picture that will not be cropped, a locked one, stays dimmed inside the rectangle too.
    const Canvas* canvas = GetCanvas();
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(canvas->GetCanvasItems(true))) {
        if (item->inherits("ImageItem") && !m_savedRecords.contains(item->GetUID())) {
            QPainterPath left;
            left.addPolygon(canvas->mapFromScene(item->mapToScene(item->boundingRect())));
            kept = kept.subtracted(left);
        }
    }
    // The selection's size stays readable: dimmed, its light text on a light badge went dark on dark.
    if (const Gizmo* gizmo = canvas->GetGizmo()) {
        QPainterPath badge;
        badge.addPolygon(gizmo->SizeBadgeInView(canvas->viewportTransform()));
        kept = kept.united(badge);
    }
    painter->fillPath(all.subtracted(kept), kCropDimColor);
}

void CropSelectionState::Translate()
{
    SetDisplayName(tr("Crop Images"));
}

QList<CanvasState::UsageHint> CropSelectionState::GetUsageHints() const
{
    const UsageHint zoom{tr("To zoom"), WheelInput()};
    if (m_dragging)
        return {zoom, {tr("To move crop area"), KeyInput(Qt::Key_Space)}};
    return {zoom,
            {tr("To pan"), DragInput(ButtonInput(Qt::MiddleButton))},
            {tr("Click and drag to create crop area"), ButtonInput(Qt::LeftButton)}};
}

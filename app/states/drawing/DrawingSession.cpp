/*
 * Draws and erases strokes as scene items, recorded on the session's own undo stack. A stroke
 * grows as the live item from BeginDrawing() through ContinueDrawing(), and StopDrawing() replaces
 * it by a command with a fresh uid. m_strokeItems holds the strokes now shown, while m_strokeOrder
 * also remembers erased ones. Deleted items are expected to report to OnStrokeItemDestroyed(),
 * which keeps the hash and m_liveItem free of dangling pointers.
 */
#include "app/states/drawing/DrawingSession.h"

#include "app/canvas/Canvas.h"
#include "app/states/drawing/SpawnDestroyPathItemCommand.h"
#include "framework/math/Math.h"

#include <QCursor>
#include <QLineF>
#include <QUndoGroup>

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

constexpr qreal kDotRadiusPx = 0.25;
// A 12 px brush takes a new point every 4 px of pointer travel.
constexpr float kPointsPerBrushWidth = 3;
constexpr float kSimplificationTolerance = 0.005f;

} // namespace

DrawingSession::DrawingSession(Canvas& canvas)
    : m_canvas(canvas)
{
    m_undoStack.setObjectName(QStringLiteral("DrawingUndoStack"));
    canvas.GetUndoGroup()->addStack(&m_undoStack);
}

DrawingSession::~DrawingSession()
{
    Reset();
}

void DrawingSession::Reset()
{
    // Closed before the stack is cleared, or the flag would stay set and the next erasure would
    // open no macro.
    CloseEraseMacro();
    m_undoStack.clear();
    // The hash is emptied first, because OnStrokeItemDestroyed() removes entries from it and would
    // disturb the iteration.
    qDeleteAll(std::exchange(m_strokeItems, {}));
    delete m_liveItem;
    m_strokeOrder.clear();
    m_topZ.reset();

    if (m_compoundTarget)
        m_compoundTarget->SetDrawingSessionActive(false);
    m_compoundTarget.clear();
    m_compoundChanged = false;
}

void DrawingSession::BeginDrawing(const QPointF& scenePos, const QColor& color, float brushSizePx)
{
    StopDrawing();
    // Comes before any size or position is worked out: it may reset the session, and with the
    // target gone both scale and coordinates differ.
    MaybeBreakCompoundForStandalone(scenePos, brushSizePx);

    hx::drawing::DrawStroke stroke{DotPath()};
    stroke.pen.setColor(color);
    // Screen pixels to item units: 6 px at view scale 2 in a drawing scaled by 1.5 gives a width
    // of 2.
    stroke.pen.setWidthF(brushSizePx / (m_canvas.ViewScale() * CompoundStrokeScale()));
    const QPointF position = m_compoundTarget ? m_compoundTarget->mapFromScene(scenePos) : scenePos;
    m_liveItem = CreateStrokeItem({QUuid(), position, stroke, TopZ()});
    m_livePoints = {QPointF()};
    m_minPointDistancePx = brushSizePx / kPointsPerBrushWidth;
}

void DrawingSession::ContinueDrawing()
{
    if (!m_liveItem)
        return;
    // The first segment skips the distance test, as the last accepted position still belongs to an
    // earlier stroke.
    const bool isFirstSegment = m_livePoints.size() == 1;
    if (!isFirstSegment && QLineF(m_lastAcceptedCursorPos, QCursor::pos()).length() < m_minPointDistancePx)
        return;
    m_lastAcceptedCursorPos = QCursor::pos();
    m_livePoints.append(m_liveItem->mapFromScene(m_canvas.GetSceneMousePosition()));

    QPainterPath path = m_liveItem->path();
    path.lineTo(m_livePoints.last());
    m_liveItem->setPath(path);
}

void DrawingSession::StopDrawing()
{
    if (!m_liveItem)
        return;
    // Copied before the item is deleted. The path is then rebuilt from the simplified points, not
    // taken from the live one.
    SessionStroke finished = m_liveItem->GetStroke();
    delete m_liveItem;

    finished.uid = QUuid::createUuid();
    finished.stroke.path = DotPath();
    for (const QPointF& point : hx::math::DouglasPeucker(kSimplificationTolerance, m_livePoints))
        finished.stroke.path.lineTo(point);
    m_undoStack.push(new SpawnDestroyPathItemCommand(&m_canvas, *this, finished, true));
    m_compoundChanged = IsCompoundMode();
}

QPainterPath DrawingSession::DotPath() const
{
    // A path without any length paints nothing, and a mere click is to leave a dot.
    const qreal radius = kDotRadiusPx / (m_canvas.ViewScale() * CompoundStrokeScale());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(), radius, radius);
    return path;
}

float DrawingSession::TopZ()
{
    // One above the highest visible item, but at least 0: a top of 3 gives 4, a top of -2 gives 0.
    // Kept until Reset().
    if (!m_topZ) {
        m_topZ = 0;
        for (const BaseRectItem* item : m_canvas.GetVisibleItems())
            m_topZ = std::max(*m_topZ, item->GetZ() + 1);
    }
    return *m_topZ;
}

void DrawingSession::EraseAtScenePosition(const QPointF& scenePos, float brushSizePx)
{
    const qreal side = brushSizePx / m_canvas.ViewScale();
    QPainterPath square;
    square.addRect(scenePos.x() - side / 2, scenePos.y() - side / 2, side, side);

    // values() is a copy, so strokes may leave the hash during the loop.
    for (const SessionStrokeItem* item : m_strokeItems.values()) {
        if (!item->collidesWithPath(item->mapFromScene(square)))
            continue;
        // Opened at the first hit, so a pass over empty canvas leaves no empty undo step.
        BeginEraseMacroIfNeeded();
        m_undoStack.push(new SpawnDestroyPathItemCommand(&m_canvas, *this, item->GetStroke(), false));
        // Leaving the drawing for a new one would bring back what was erased of it.
        m_compoundChanged = m_compoundChanged || IsCompoundMode();
    }
}

void DrawingSession::BeginEraseMacroIfNeeded()
{
    if (!std::exchange(m_eraseMacroOpen, true))
        m_undoStack.beginMacro(QCoreApplication::translate("UndoCommand", "Erase"));
}

void DrawingSession::CloseEraseMacro()
{
    if (std::exchange(m_eraseMacroOpen, false))
        m_undoStack.endMacro();
}

SessionStrokeItem* DrawingSession::CreateStrokeItem(const SessionStroke& stroke)
{
    // A child enters the scene with its parent; only a stroke without a target is added by hand.
    auto* item = new SessionStrokeItem(this, stroke, m_compoundTarget);
    if (!m_compoundTarget)
        m_canvas.scene()->addItem(item);
    return item;
}

void DrawingSession::SpawnStroke(const SessionStroke& stroke)
{
    SessionStrokeItem* item = CreateStrokeItem(stroke);
    m_strokeItems.insert(stroke.uid, item);

    const auto place = std::find(m_strokeOrder.cbegin(), m_strokeOrder.cend(), stroke.uid);
    if (place == m_strokeOrder.cend()) {
        m_strokeOrder.append(stroke.uid);
        return;
    }
    // A stroke that comes back goes under those that were drawn after it.
    const auto above =
        std::find_if(place + 1, m_strokeOrder.cend(), [this](const QUuid& uid) { return m_strokeItems.contains(uid); });
    // With order A, B, C and both A and B erased, a returning A goes under C, the next one still
    // shown.
    if (above != m_strokeOrder.cend())
        item->stackBefore(m_strokeItems.value(*above));
}

void DrawingSession::RemoveStroke(const QUuid& uid)
{
    // An unknown uid gives null, which delete ignores. The place in m_strokeOrder stays.
    delete m_strokeItems.value(uid);
}

void DrawingSession::OnStrokeItemDestroyed(const QUuid& uid, QGraphicsPathItem* item)
{
    // The live item has a null uid and is not in the hash, so it is recognised by its pointer.
    m_strokeItems.remove(uid);
    if (item == m_liveItem)
        m_liveItem = nullptr;
}

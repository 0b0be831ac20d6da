#include "app/states/drawing/DrawingSession.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/CommitDrawingSessionCommand.h"
#include "app/canvas/undo/UndoMacro.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

/// A first stroke that starts farther than this from the selected drawing begins a new one.
constexpr float kContinueReachPx = 32;

} // namespace

SvgItem* DrawingSession::LoadCompoundTargetIfAny()
{
    for (SvgItem* item : m_canvas.GetCanvasItems<SvgItem>(true)) {
        if (!item->IsDrawing() || item->GetFilePath().isEmpty())
            continue;
        const QList<hx::drawing::DrawStroke> strokes = item->ReadStrokes();
        if (strokes.isEmpty()) {
            qWarning() << "DrawingState: failed to parse drawing svg" << item->GetFilePath();
            continue;
        }

        m_compoundTarget = item;
        for (const hx::drawing::DrawStroke& stroke : strokes)
            SpawnStroke({QUuid::createUuid(), QPointF(), stroke});
        item->SetDrawingSessionActive(true);
        qDebug() << "DrawingState: continue drawing on svg" << item->GetFilePath();
        return item;
    }
    return nullptr;
}

float DrawingSession::CompoundStrokeScale() const
{
    const QTransform toScene = m_compoundTarget ? m_compoundTarget->sceneTransform() : QTransform();
    const auto scale = float(std::hypot(toScene.m11(), toScene.m12()));
    return scale > 0 ? scale : 1;
}

void DrawingSession::MaybeBreakCompoundForStandalone(const QPointF& scenePos, float brushSizePx)
{
    if (!m_compoundTarget || m_compoundChanged)
        return;
    const qreal reach = std::max(kContinueReachPx, brushSizePx) / m_canvas.ViewScale();
    if (!m_compoundTarget->sceneBoundingRect().adjusted(-reach, -reach, reach, reach).contains(scenePos))
        Reset();
}

QList<hx::drawing::DrawStroke> DrawingSession::CollectStrokes() const
{
    QList<hx::drawing::DrawStroke> strokes;
    for (const QUuid& uid : m_strokeOrder) {
        if (const SessionStrokeItem* item = m_strokeItems.value(uid))
            strokes.append({item->path().translated(item->pos()), item->pen(), item->brush()});
    }
    return strokes;
}

bool DrawingSession::Commit()
{
    CloseEraseMacro();
    StopDrawing();
    if (!(IsCompoundMode() ? RewriteSvgFile() : CommitNewDrawing()))
        return false;
    Reset();
    return true;
}

bool DrawingSession::CommitNewDrawing()
{
    if (m_strokeItems.isEmpty())
        return true;
    const QSharedPointer<SvgItem> drawing = SvgItem::CreateDrawing(&m_canvas, QUuid::createUuid(), CollectStrokes());
    if (!drawing)
        return false;
    drawing->SetZ(TopZ());
    m_canvas.PushCommand(new AddItemToCanvasCommand(&m_canvas, drawing->GetUID(), drawing->Serialize(false), false));
    return true;
}

bool DrawingSession::RewriteSvgFile()
{
    const QList<hx::drawing::DrawStroke> strokes = CollectStrokes();
    // A drawing with no stroke left would stay on the board unseen, to be selected, framed and saved all the same.
    // The edges to it go along in the same step, as with a delete by hand: the board would keep them without an end,
    // and lose them when opened again; so does a group that it leaves empty.
    if (strokes.isEmpty()) {
        const UndoMacro step(m_canvas.GetUndoStack(), QCoreApplication::translate("UndoCommand", "Remove Item"));
        m_canvas.PushItemRemovals({m_compoundTarget->GetUID()});
        return true;
    }
    // As the drawing is now, not as the session found it: steps taken meanwhile (a move, a recolouring by a script)
    // are undone by their own steps.
    const SvgItem::FileState before = m_compoundTarget->CaptureFileState();
    if (!m_compoundTarget->WriteStrokes(strokes))
        return false;
    m_canvas.PushCommand(new CommitDrawingSessionCommand(&m_canvas, m_compoundTarget->GetUID(), before,
                                                         m_compoundTarget->CaptureFileState()));
    return true;
}

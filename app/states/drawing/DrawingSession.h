#pragma once

#include "app/items/content/SvgItem.h"
#include "app/states/drawing/SessionStrokeItem.h"

#include <QHash>
#include <QPointer>
#include <QUndoStack>

#include <optional>

class Canvas;

/// The strokes of one visit to the drawing state, with an undo history of their own. Neither the board nor any file
/// changes before Commit(), so discarding a session has nothing to put back.
///
/// In compound mode the session continues a drawing of the board: it hides that drawing's file and shows its strokes
/// as children of the item. Brush sizes are in screen pixels.
class DrawingSession final : public SessionStrokeOwner
{
public:
    explicit DrawingSession(Canvas& canvas);
    ~DrawingSession();

    QUndoStack* GetUndoStack() { return &m_undoStack; }
    /// Discards everything.
    void Reset();

    // The pen (DrawingSession.cpp)

    void BeginDrawing(const QPointF& scenePos, const QColor& color, float brushSizePx);
    /// Extends the stroke to the pointer, if that has moved far enough.
    void ContinueDrawing();
    /// Makes the stroke an undo step.
    void StopDrawing();
    bool IsDrawingStroke() const { return m_liveItem != nullptr; }

    // The eraser (DrawingSession.cpp)

    /// Removes whole strokes. All that goes until CloseEraseMacro() is one undo step.
    void EraseAtScenePosition(const QPointF& scenePos, float brushSizePx);
    void CloseEraseMacro();

    // For undo commands (DrawingSession.cpp)

    void SpawnStroke(const SessionStroke& stroke);
    void RemoveStroke(const QUuid& uid);

    // From and to the board (DrawingSessionCommit.cpp)

    /// Continues the first selected drawing that has strokes, and returns it; null when there is none.
    SvgItem* LoadCompoundTargetIfAny();
    bool IsCompoundMode() const { return !m_compoundTarget.isNull(); }
    /// Makes the session at most one step on the canvas's undo stack, and ends it: a continued drawing whose strokes
    /// were all erased leaves the board. When the file cannot be written, the user is told, the session goes on and
    /// the result is false.
    [[nodiscard]] bool Commit();

private:
    // DrawingSession.cpp
    void OnStrokeItemDestroyed(const QUuid& uid, QGraphicsPathItem* item) override;
    SessionStrokeItem* CreateStrokeItem(const SessionStroke& stroke);
    QPainterPath DotPath() const;
    float TopZ();
    void BeginEraseMacroIfNeeded();

    // DrawingSessionCommit.cpp
    float CompoundStrokeScale() const;
    void MaybeBreakCompoundForStandalone(const QPointF& scenePos, float brushSizePx);
    /// In drawing order, and in the coordinates of the continued drawing or else of the scene.
    QList<hx::drawing::DrawStroke> CollectStrokes() const;
    bool CommitNewDrawing();
    bool RewriteSvgFile();

    Canvas& m_canvas;
    QUndoStack m_undoStack;
    QHash<QUuid, SessionStrokeItem*> m_strokeItems;
    QList<QUuid> m_strokeOrder; ///< Erased strokes keep their place, for undo.
    std::optional<float> m_topZ;
    bool m_eraseMacroOpen = false;

    SessionStrokeItem* m_liveItem = nullptr;
    QList<QPointF> m_livePoints; ///< In the live item's coordinates.
    QPoint m_lastAcceptedCursorPos;
    float m_minPointDistancePx = 0;

    QPointer<SvgItem> m_compoundTarget;
    bool m_compoundChanged = false; ///< Drawn or erased in: the session stays on the drawing.
};

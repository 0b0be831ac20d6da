#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/states/drawing/DrawingSession.h"

/// Adds a stroke to a drawing session, or erases one. It only ever lies on that session's own undo stack.
class SpawnDestroyPathItemCommand : public CanvasUndoCommand
{
public:
    SpawnDestroyPathItemCommand(Canvas* canvas, DrawingSession& session, const SessionStroke& stroke, bool spawn)
        : CanvasUndoCommand(canvas, spawn ? QStringLiteral("Add Stroke") : QStringLiteral("Erase stroke"))
        , m_session(session)
        , m_stroke(stroke)
        , m_spawn(spawn)
    {
    }

    void redo() override { m_spawn ? Spawn() : Delete(); }
    void undo() override { m_spawn ? Delete() : Spawn(); }

private:
    void Spawn() { m_session.SpawnStroke(m_stroke); }
    void Delete() { m_session.RemoveStroke(m_stroke.uid); }

    DrawingSession& m_session;
    SessionStroke m_stroke;
    bool m_spawn;
};

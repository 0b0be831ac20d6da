#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/states/drawing/DrawingSession.h"
#include <QCoreApplication>

/// Adds a stroke to a drawing session, or erases one. It only ever lies on that session's own undo stack.
class SpawnDestroyPathItemCommand : public CanvasUndoCommand
{
public:
    SpawnDestroyPathItemCommand(Canvas* canvas, DrawingSession& session, const SessionStroke& stroke, bool spawn)
        : CanvasUndoCommand(canvas, spawn ? QCoreApplication::translate("UndoCommand", "Add Stroke")
                                          : QCoreApplication::translate("UndoCommand", "Erase stroke"))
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

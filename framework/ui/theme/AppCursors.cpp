/*
 * Keeps one set of standard mouse cursors for the whole program, built on first use;
 * InitAppCursors() merely brings that moment forward.
 */
#include "framework/ui/theme/AppCursors.h"

namespace hx::ui {

void AppCursors::CreateCursors()
{
    arrow = Qt::ArrowCursor;
    sizeHor = Qt::SizeHorCursor;
    sizeVer = Qt::SizeVerCursor;
    sizeFDiag = Qt::SizeFDiagCursor;
    sizeBDiag = Qt::SizeBDiagCursor;
    dragMove = Qt::DragMoveCursor;
}

QCursor AppCursors::GetCursorFromShape(Qt::CursorShape shape, const QCursor& fallback) const
{
    for (const QCursor* cursor : {&arrow, &sizeHor, &sizeVer, &sizeFDiag, &sizeBDiag, &dragMove}) {
        if (cursor->shape() == shape)
            return *cursor;
    }
    return fallback;
}

void InitAppCursors()
{
    GetAppCursors();
}

AppCursors* GetAppCursors()
{
    // The lambda fills the set before the static counts as initialised, so no caller gets default
    // cursors.
    static AppCursors cursors = [] {
        AppCursors created;
        created.CreateCursors();
        return created;
    }();
    return &cursors;
}

} // namespace hx::ui

#pragma once

#include <QCursor>

namespace hx::ui {

/// The mouse cursors that all widgets share.
struct AppCursors {
    void CreateCursors();
    /// The shared cursor of that shape, or `fallback` when the set has none.
    QCursor GetCursorFromShape(Qt::CursorShape shape, const QCursor& fallback) const;

    QCursor arrow;
    QCursor sizeHor;
    QCursor sizeVer;
    QCursor sizeFDiag;
    QCursor sizeBDiag;
    QCursor dragMove;
};

/// Creates the shared cursors on the first call.
void InitAppCursors();
/// Never null.
AppCursors* GetAppCursors();

} // namespace hx::ui

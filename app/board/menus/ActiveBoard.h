#pragma once

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/statemachine/CanvasState.h"

#include <functional>

namespace menus {

/// A handler that runs `command` on the window's active board: a member of BoardCanvas or Canvas, or a callable that
/// takes the board.
template <typename Command>
std::function<void()> OnActiveBoard(const BoardWindow* window, Command command)
{
    return [window, command] {
        if (BoardCanvas* canvas = window->GetActiveBoardCanvas())
            std::invoke(command, *canvas);
    };
}

/// A handler that asks the active board's current interaction state, which decides whether the command applies.
inline std::function<void()> OnActiveState(const BoardWindow* window, void (CanvasState::*command)())
{
    return OnActiveBoard(window, [command](BoardCanvas& canvas) {
        if (CanvasState* state = canvas.GetCurrentState())
            (state->*command)();
    });
}

/// A handler that runs `command` on the active board with the board's selected items.
inline std::function<void()> OnActiveSelection(const BoardWindow* window,
                                               void (Canvas::*command)(const Canvas::ItemList&))
{
    return OnActiveBoard(window, [command](BoardCanvas& canvas) { (canvas.*command)(canvas.GetCanvasItems(true)); });
}

} // namespace menus

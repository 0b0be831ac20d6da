#pragma once

#include <QFlags>

/// How the canvas treats input and painting while a state is current.
enum class CanvasStateFlag {
    NoState = 1,           ///< Reported by the machine while no state is current.
    CapturesMouse = 2,     ///< Mouse events reach neither the items nor the gizmo.
    BlocksZoom = 4,        ///< No zooming by wheel or pinch.
    BlocksPan = 8,         ///< Canvas::Pan() does nothing.
    DrawsOverlay = 16,     ///< The state paints over the viewport.
    ShowsDisplayName = 32, ///< As DrawsOverlay, with the state's name in a badge at the top.
};
Q_DECLARE_FLAGS(CanvasStateFlags, CanvasStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(CanvasStateFlags)

inline bool PaintsOverViewport(CanvasStateFlags flags)
{
    return flags.testAnyFlags(CanvasStateFlag::DrawsOverlay | CanvasStateFlag::ShowsDisplayName);
}

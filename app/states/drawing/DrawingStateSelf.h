#pragma once

#include "app/states/drawing/DrawingSession.h"
#include "app/states/drawing/DrawingState.h"
#include "framework/ui/theme/UiEnums.h"
#include "framework/ui/widgets/color/ColorSampler.h"

#include <QKeySequence>
#include <QPointer>

#include <optional>

class QWidgetAction;

/// The fields of DrawingState, for its own source files only.
struct DrawingState::Self {
    explicit Self(Canvas& canvas)
        : session(canvas)
    {
    }

    DrawingSession session;

    // Kept from one visit to the next
    QColor penColor = Qt::white;
    float brushSizePx = 10;
    QPointF lastStrokeEnd; ///< In the scene: where a straight line starts.

    // Input
    DrawingTool tool = DrawingTool::Pen;
    std::optional<DrawingTool> toolBeforeTemporaryEraser;
    bool dragging = false;
    QPointF panAnchor;
    struct BrushDrag {
        float startSizePx;
        QPoint startCursorPos;
    };
    std::optional<BrushDrag> brushDrag;

    // The preferences as they were when the visit began
    QKeySequence increaseKey;
    QKeySequence decreaseKey;
    QKeySequence brushDragKey;
    hx::ui::EDirection2D brushDragDirection = hx::ui::EDirection2D::Horizontal;
    bool invertBrushDrag = false;

    // Choosing a colour
    bool colorPopupOpened = false;
    QPointer<ColorSampler> sampler;
    bool samplerAcceptsWithSpace = false;

    /// Empty between visits.
    struct Toolbar {
        QWidgetAction* pen = nullptr;
        QWidgetAction* eraser = nullptr;
        QWidgetAction* sampler = nullptr;
        QWidgetAction* colorPicker = nullptr;
        QList<QAction*> allActions;
    } toolbar;
};

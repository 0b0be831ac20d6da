#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <memory>

class QColor;
class QKeyEvent;
class QMouseEvent;

enum class DrawingTool { Pen, Eraser };

/// Freehand drawing and erasing. Each visit is one DrawingSession: committing makes it a drawing on the board, and
/// leaving in any other way discards it. The pen's colour and size carry over to the next visit.
class DrawingState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::DRAW;

    explicit DrawingState(CanvasStateMachine* machine);
    ~DrawingState() override;

    // The visit and what it shows (DrawingState.cpp)
    QString StateID() const override { return ID; }
    void CommitAndExit() override;
    void CancelAndExit() override;
    void Enter() override;
    void Exit() override;
    QUndoStack* GetOwnUndoStack() const override;
    bool EndGesture() override;
    void Draw(QPainter* painter, const QRectF& rect) override;
    QList<UsageHint> GetUsageHints() const override;

    // Input (DrawingStateInput.cpp)
    bool Update(QEvent* event) override;

    // Tools and colours (DrawingStateToolbar.cpp)
    void CreateUI() override;
    void DestroyUI() override;
    void Translate() override;

public slots:
    void OnPenColorButtonClicked();
    void OnColorSelected(const QColor& color);

private:
    // DrawingStateInput.cpp
    void ReadBindings();
    bool HandleMouse(const QMouseEvent& event);
    bool HandlePrimaryButton(const QMouseEvent& event);
    void EndDrag();
    void DragBrushSize();
    bool HandleKeyPress(const QKeyEvent& event);
    bool HandleKeyRelease(const QKeyEvent& event);
    void SetBrushSize(float sizePx);

    // DrawingStateToolbar.cpp
    void ActivateTool(DrawingTool tool);
    /// Releasing `commitKey` takes the colour under the pointer.
    void OpenColorSampler(Qt::Key commitKey);

    struct Self;
    std::unique_ptr<Self> m_self;
};

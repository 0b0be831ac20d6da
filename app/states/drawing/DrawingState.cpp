/*
 * Takes the user through one visit to drawing on the board and paints the brush circle over it.
 * Enter starts with the pen and makes the session's undo stack the active one; Exit empties the
 * session, drops half-finished gestures and gives undo back to the canvas. CommitAndExit leaves
 * through CancelAndExit once the session is committed, so both end in the initial state. CreateUI
 * must have run before Enter, because choosing the pen checks a toolbar button.
 */
#include "app/states/drawing/DrawingState.h"

#include "app/canvas/Canvas.h"
#include "app/states/drawing/DrawingStateSelf.h"
#include "framework/ui/theme/AppCursors.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

DrawingState::DrawingState(CanvasStateMachine* machine)
    : CanvasState(machine)
    , m_self(std::make_unique<Self>(*GetCanvas()))
{
    SetDisplayName(tr("Draw"));
    SetFlag(CanvasStateFlag::ShowsDisplayName);
    SetFlag(CanvasStateFlag::CapturesMouse);
    SetFlag(CanvasStateFlag::DrawsOverlay);
}

DrawingState::~DrawingState()
{
    // The sampler is created without a parent, so it would not go with this state.
    if (m_self->sampler)
        m_self->sampler->CancelAndExit();
    qDebug("~DrawingState()");
}

void DrawingState::Enter()
{
    qDebug("DrawingState::Enter");
    ActivateTool(DrawingTool::Pen);
    GetOwnUndoStack()->setActive(true);
    ReadBindings();
    if (!GetCanvas()->IsReadOnly()) {
        // The strokes to come match the SVG being continued; its colour replaces the one kept from
        // the last visit.
        if (const SvgItem* continued = m_self->session.LoadCompoundTargetIfAny())
            OnColorSelected(continued->GetStrokeColor());
    }
    GetCanvas()->HidePropertiesWidget();
}

void DrawingState::Exit()
{
    qDebug("DrawingState::Exit");
    m_self->session.Reset();
    // Keys and buttons that are still down will be released in another state.
    m_self->dragging = false;
    m_self->brushDrag.reset();
    // A Control released after this finds no tool to go back to, so it cannot switch tools in a
    // later visit.
    m_self->toolBeforeTemporaryEraser.reset();
    m_self->colorPopupOpened = false;
    if (m_self->sampler)
        m_self->sampler->CancelAndExit();

    // Unless another board has come to the front meanwhile.
    if (GetOwnUndoStack()->isActive())
        GetCanvas()->GetUndoStack()->setActive(true);
    GetCanvas()->viewport()->setCursor(hx::ui::GetAppCursors()->arrow);
}

void DrawingState::CommitAndExit()
{
    // Return belongs to whatever the user is choosing a colour with.
    if ((m_self->colorPopupOpened && QApplication::activePopupWidget()) || m_self->sampler)
        return;
    // A read-only board leaves without trying to commit. If Commit returns false, the visit goes
    // on.
    if (GetCanvas()->IsReadOnly() || m_self->session.Commit())
        CancelAndExit();
}

void DrawingState::CancelAndExit()
{
    m_self->session.Reset();
    GetCanvas()->GoToInitialState();
}

QUndoStack* DrawingState::GetOwnUndoStack() const
{
    return m_self->session.GetUndoStack();
}

void DrawingState::Draw(QPainter* painter, const QRectF& /*rect*/)
{
    const QWidget* viewport = GetCanvas()->viewport();
    const std::optional<Self::BrushDrag>& drag = m_self->brushDrag;
    // During a size drag the circles stay where it began, though the pointer moves away to set the
    // size.
    const QPoint center = viewport->mapFromGlobal(drag ? drag->startCursorPos : QCursor::pos());
    // A circle drawn while the pointer is away would stay where it left the board.
    if (m_self->tool != DrawingTool::Pen || !viewport->rect().contains(center) || !GetCanvas()->IsPointerOverViewport())
        return;

    const auto drawCircle = [painter, center](qreal diameter, Qt::PenStyle style) {
        painter->setPen(QPen(Qt::white, 1, style));
        // The brush size is a diameter: size 10 gives radii of 5.
        painter->drawEllipse(QPointF(center), diameter / 2, diameter / 2);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    drawCircle(m_self->brushSizePx, Qt::SolidLine);
    if (drag)
        drawCircle(drag->startSizePx, Qt::DotLine);
    painter->restore();
}

QList<CanvasState::UsageHint> DrawingState::GetUsageHints() const
{
    const auto keyText = [](Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    QList<UsageHint> hints;
    if (m_self->tool == DrawingTool::Pen) {
        hints = {{tr("Eraser"), keyText(Qt::Key_Control)},
                 {tr("Color sampler"), keyText(Qt::Key_Alt)},
                 {tr("Brush radius"), DragInput(m_self->brushDragKey.toString(QKeySequence::NativeText))},
                 {tr("Straight line"), KeyInput(Qt::Key_Shift) + u'+' + ButtonInput(Qt::LeftButton)}};
    }
    if (m_self->session.IsCompoundMode())
        hints.append({tr("Continue drawing on the selected SVG"), {}});
    // A sampler opened with Alt is accepted by releasing Alt, so Space is offered only for one
    // opened from the toolbar.
    if (m_self->sampler && m_self->samplerAcceptsWithSpace)
        hints.append({tr("Accept color"), KeyInput(Qt::Key_Space)});
    return hints;
}

/*
 * Turns mouse and key events into strokes, erasing, panning and changes of brush size. Update
 * handles key releases itself and offers other events to the base class first, then to the key
 * press or mouse handler. While a size drag is on, it takes the mouse events; otherwise the select
 * button draws or erases and the pan button moves the canvas. A stroke or an erasing drag ends in
 * EndDrag, whether by a release, by EndGesture or because a size drag begins.
 */
#include "app/states/drawing/DrawingState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/identifiers/Settings.h"
#include "app/states/drawing/DrawingStateSelf.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr float kMinBrushSizePx = 2;
constexpr float kMaxBrushSizePx = 50;
constexpr float kBrushSizeStepPx = 2;
// From size 10, a drag of 40 pixels gives 10 + 0.25 * 40 = 20.
constexpr float kBrushSizePerDraggedPx = 0.25f;

// The modifiers must match exactly too. A binding that is not set matches no key.
bool IsBoundKey(const QKeyEvent& event, const QKeySequence& binding)
{
    return !binding.isEmpty() && QKeySequence(event.keyCombination()) == binding;
}

} // namespace

void DrawingState::ReadBindings()
{
    using namespace Settings::Draw;
    using hx::ui::PreferenceOr;
    const QString& category = Settings::Categories::DRAW;
    const auto shortcut = [](const QString& key) {
        return QKeySequence::fromString(PreferenceOr(Settings::Categories::DRAW, key, QString()),
                                        QKeySequence::PortableText);
    };
    m_self->increaseKey = shortcut(INCREASE_BRUSH_RADIUS);
    m_self->decreaseKey = shortcut(DECREASE_BRUSH_RADIUS);
    m_self->brushDragKey = shortcut(BRUSH_SIZE_CHANGE_DRAG_SHORTCUT);
    // Without a stored preference the direction stays as it is, which is horizontal at first.
    m_self->brushDragDirection = PreferenceOr(category, BRUSH_SIZE_CHANGE_DRAG_DIRECTION, m_self->brushDragDirection);
    m_self->invertBrushDrag = PreferenceOr(category, BRUSH_SIZE_INVERT_DRAG_DIRECTION, false);
}

bool DrawingState::Update(QEvent* event)
{
    // Not through the base: the Escape that closes the colour popup or the sampler is released over the canvas, and
    // must not discard the drawing.
    if (event->type() == QEvent::KeyRelease) {
        Machine()->setProperty(kSkipUpdateProperty, false);
        return HandleKeyRelease(*static_cast<QKeyEvent*>(event));
    }
    if (CanvasState::Update(event))
        return true;
    if (event->type() == QEvent::KeyPress)
        return HandleKeyPress(*static_cast<QKeyEvent*>(event));
    const auto* mouseEvent = dynamic_cast<QMouseEvent*>(event);
    return mouseEvent && HandleMouse(*mouseEvent);
}

bool DrawingState::HandleMouse(const QMouseEvent& event)
{
    if (m_self->brushDrag) {
        if (event.type() == QEvent::MouseMove)
            DragBrushSize();
        return true;
    }

    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    // The button must be the only one held. Its own release no longer counts it in buttons(), so
    // that event passes this test by and reaches EndDrag below.
    if (event.buttons() == input->selectButton)
        return HandlePrimaryButton(event);
    if (event.buttons() == input->panButton) {
        // Each event leaves its position as the next anchor, so a move pans only by the step since
        // the last one: from x 100 to 108 pans by 8. A press sets the anchor without panning.
        const QPointF anchor = std::exchange(m_self->panAnchor, event.position());
        if (event.type() == QEvent::MouseMove)
            GetCanvas()->Pan(event.position() - anchor);
    } else if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) {
        EndDrag();
    }
    return false;
}

bool DrawingState::HandlePrimaryButton(const QMouseEvent& event)
{
    DrawingSession& session = m_self->session;
    const QPointF scenePos = GetCanvas()->GetSceneMousePosition();
    if (event.type() == QEvent::MouseButtonPress) {
        m_self->dragging = true;
        if (m_self->tool == DrawingTool::Pen) {
            // With Shift alone held, the stroke starts where the last gesture ended instead of
            // under the pointer.
            const bool straight = event.modifiers() == Qt::ShiftModifier;
            session.BeginDrawing(straight ? m_self->lastStrokeEnd : scenePos, m_self->penColor, m_self->brushSizePx);
            session.ContinueDrawing();
        }
    } else if (event.type() == QEvent::MouseButtonRelease) {
        // This is the release of another button while the select button is still held. It ends the
        // gesture, and further moves do nothing until the next press.
        EndDrag();
    } else if (event.type() == QEvent::MouseMove && m_self->dragging) {
        if (m_self->tool == DrawingTool::Pen) {
            session.ContinueDrawing();
            // A drag begun with the eraser has not called BeginDrawing, even if the tool is the
            // pen by now, so the session is asked whether there is a stroke.
            return session.IsDrawingStroke();
        }
        session.EraseAtScenePosition(scenePos, m_self->brushSizePx);
    }
    return true;
}

bool DrawingState::EndGesture()
{
    if (!m_self->dragging)
        return false;
    EndDrag();
    return true;
}

void DrawingState::EndDrag()
{
    // Both, because the tool may have changed on the way.
    m_self->session.CloseEraseMacro();
    m_self->session.StopDrawing();
    m_self->dragging = false;
    // The next straight line starts here, after erasing as well as after drawing.
    m_self->lastStrokeEnd = GetCanvas()->GetSceneMousePosition();
}

void DrawingState::DragBrushSize()
{
    // Measured from the start of the drag and not from the last move, so going back to the
    // starting point gives back the starting size.
    const QPoint moved = QCursor::pos() - m_self->brushDrag->startCursorPos;
    // Screen y grows downwards; the minus makes an upward drag enlarge the brush.
    const int distancePx = m_self->brushDragDirection == hx::ui::EDirection2D::Horizontal ? moved.x() : -moved.y();
    const float growth = kBrushSizePerDraggedPx * float(m_self->invertBrushDrag ? -distancePx : distancePx);
    SetBrushSize(m_self->brushDrag->startSizePx + growth);
}

void DrawingState::SetBrushSize(float sizePx)
{
    // Steps and drags both pass through here, so neither leaves the range: 49 + 2 gives 50.
    m_self->brushSizePx = std::clamp(sizePx, kMinBrushSizePx, kMaxBrushSizePx);
    RedrawViewport();
}

bool DrawingState::HandleKeyPress(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Control) {
        // Key repeat sends more presses while Control is held. Storing the tool again would store
        // the eraser, and the release would not bring the pen back.
        if (!m_self->toolBeforeTemporaryEraser)
            m_self->toolBeforeTemporaryEraser = m_self->tool;
        ActivateTool(DrawingTool::Eraser);
        return true;
    }
    if (event.key() == Qt::Key_Alt && event.modifiers() == Qt::AltModifier) {
        OpenColorSampler(Qt::Key_Alt);
    } else if (!event.isAutoRepeat() && !m_self->brushDrag && IsBoundKey(event, m_self->brushDragKey)) {
        // The drag takes all mouse events, the release of a stroke among them.
        if (m_self->dragging)
            EndDrag();
        m_self->brushDrag = {m_self->brushSizePx, QCursor::pos()};
    }
    return false;
}

bool DrawingState::HandleKeyRelease(const QKeyEvent& event)
{
    // Whatever the modifiers are by now, or the drag would never end.
    if (m_self->brushDrag && !event.isAutoRepeat() && event.key() == m_self->brushDragKey[0].key()) {
        m_self->brushDrag.reset();
        RedrawViewport();
    }
    if (event.key() == Qt::Key_Control) {
        // Taking the stored tool also clears it, so a release without a matching press changes
        // nothing.
        if (const auto tool = std::exchange(m_self->toolBeforeTemporaryEraser, std::nullopt))
            ActivateTool(*tool);
        return true;
    }
    if (event.key() == Qt::Key_Alt && m_self->sampler)
        m_self->sampler->CommitAndExit();

    if (IsBoundKey(event, m_self->increaseKey))
        SetBrushSize(m_self->brushSizePx + kBrushSizeStepPx);
    else if (IsBoundKey(event, m_self->decreaseKey))
        SetBrushSize(m_self->brushSizePx - kBrushSizeStepPx);
    return false;
}

/*
 * Turns a press, drag and release into a selection. Enter() deals with the item under the mouse; a
 * press that hits no item makes Update() store the origin and the selected uids and show the band.
 * Moves go through StretchBand(), which works from that snapshot, and Exit() hides the band.
 * Whether a drag is running is read from the band's visibility.
 */
#include "app/states/SelectState.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "framework/input/InputManager.h"
#include "framework/platform/UserPrompts.h"

#include <QMouseEvent>

namespace {

// Not zero: mapToScene() yields an empty polygon for a rect without size, so the band would lose
// its place.
constexpr QSize kSmallestBandPx(1, 1);

bool IsDeselecting(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

bool IsExtending(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(hx::input::InputManager::Get()->extendSelectionModifier);
}

} // namespace

SelectState::SelectState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

SelectState::~SelectState()
{
    qDebug("~SelectState()");
}

void SelectState::Enter()
{
    qDebug("SelectState::Enter");
    Canvas* canvas = GetCanvas();
    // No event is passed in, so the held keys are asked for. Control is tested first and wins over
    // the extend modifier.
    const Qt::KeyboardModifiers modifiers = hx::platform::HeldModifiers();
    if (IsDeselecting(modifiers)) {
        // The one the user sees, as Shift toggles: not another that it covers.
        if (const QSharedPointer<BaseRectItem> item = canvas->GetItemUnderMouse(Qt::DescendingOrder).lock())
            item->setSelected(false);
    } else if (IsExtending(modifiers)) {
        canvas->ToggleItemSelectionUnderMouse();
    } else {
        canvas->SelectItemUnderMouse();
    }
}

void SelectState::Exit()
{
    qDebug("SelectState::Exit");
    QWidget* band = GetCanvas()->GetRubberBand();
    band->hide();
    band->setGeometry({{0, 0}, kSmallestBandPx});
}

bool SelectState::Update(QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    QWidget* band = GetCanvas()->GetRubberBand();
    const QPoint position = mouse->position().toPoint();
    const bool primaryHeld = mouse->buttons().testFlag(hx::input::InputManager::Get()->selectButton);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Another button pressed during the drag would start the band again from there, and throw away what it holds.
        if (band->isVisible() && mouse->buttons() != mouse->button())
            return true;
        m_origin = position;
        if (primaryHeld && !GetCanvas()->GetItemUnderMouse()) {
            // Taken before StretchBand(), which changes the selection.
            m_selectionAtStart.clear();
            for (const BaseRectItem* item : GetCanvas()->GetCanvasItems<BaseRectItem>(true))
                m_selectionAtStart.append(item->GetUID());
            StretchBand({m_origin, kSmallestBandPx}, mouse->modifiers());
            band->show();
        }
        return true;
    case QEvent::MouseMove:
        if (band->isHidden() || !primaryHeld)
            return false;
        // Both corners count, in either order: from (10, 10) to (4, 12) the band lies at (4, 10),
        // 7 wide and 3 high.
        StretchBand(QRect::span(m_origin, position), mouse->modifiers());
        return true;
    case QEvent::MouseButtonRelease:
        // buttons() no longer holds the released button: letting go of the select button ends the
        // state, letting go of another during the drag does not.
        if (!band->isVisible() || !primaryHeld)
            TransitionTo(stateids::IDLE);
        return true;
    default:
        return false;
    }
}

void SelectState::StretchBand(const QRect& viewportRect, Qt::KeyboardModifiers modifiers)
{
    Canvas* canvas = GetCanvas();
    canvas->GetRubberBand()->setGeometry(viewportRect);
    // Close up, a scene unit spans many pixels: a band rounded to whole units would miss what it visibly covers.
    const QRectF sceneRect = canvas->mapToScene(viewportRect).boundingRect();
    // Read anew at each stretch, so pressing Control in mid-drag switches to taking, from the same
    // snapshot.
    if (IsDeselecting(modifiers))
        canvas->UpdateSelectionArea(sceneRect, m_selectionAtStart, /*taking=*/true);
    else
        canvas->UpdateSelectionArea(sceneRect, IsExtending(modifiers) ? m_selectionAtStart : QList<QUuid>());
}

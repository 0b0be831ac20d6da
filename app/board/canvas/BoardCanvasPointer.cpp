#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/input/GestureStep.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

namespace {

/// Commits each edit of an `Item`. A commit may take its item off the board, so the items are held meanwhile.
template <typename Item, typename IsEditing, typename IsUnderMouse, typename Commit>
void CommitEdits(const Canvas& canvas, bool spareUnderMouse, IsEditing isEditing, IsUnderMouse isUnderMouse,
                 Commit commit)
{
    QList<QSharedPointer<Item>> edited;
    bool seenEdit = false;
    const auto consider = [&](BaseRectItem* candidate) {
        auto* item = qobject_cast<Item*>(candidate);
        if (!item || !std::invoke(isEditing, item))
            return;
        seenEdit = true;
        if (spareUnderMouse && std::invoke(isUnderMouse, item))
            return;
        if (const QSharedPointer<BaseRectItem> held = canvas.GetItemByUuid(item->GetUID()).lock())
            edited.append(held.staticCast<Item>());
    };
    // A press looks at what is in view, which is cheap on a large board. But an edit may go on while the view zooms
    // or pans away from it, and then a press elsewhere, closing or saving must still end it: every item is looked at
    // when none in view is being edited while the canvas says that one is.
    if (spareUnderMouse) {
        for (BaseRectItem* visible : canvas.GetVisibleItems())
            consider(visible);
    }
    if (!spareUnderMouse || (!seenEdit && canvas.GetCurrentStateId() == stateids::TEXT_EDITING)) {
        for (const QWeakPointer<BaseRectItem>& entry : canvas.GetCanvasItems(false)) {
            if (const QSharedPointer<BaseRectItem> item = entry.lock())
                consider(item.data());
        }
    }
    for (const QSharedPointer<Item>& item : std::as_const(edited))
        std::invoke(commit, *item);
}

} // namespace

void BoardCanvas::mousePressEvent(QMouseEvent* event)
{
    m_self->rightPressPos.reset();
    // A right click during a drag with another button is no call for the menu, whose entry the drag's release would
    // pick.
    if (event->button() == Qt::RightButton && event->buttons() == Qt::RightButton) {
        m_self->rightPressPos = event->globalPosition().toPoint();
        m_self->windowMoveThresholdPx = hx::ui::PreferenceOr(
            Settings::Categories::WINDOW, Settings::Window::MOVE_WINDOW_THRESHOLD, m_self->windowMoveThresholdPx);
    }
    Canvas::mousePressEvent(event);
    CommitAllTextItemsEditing(/*spareUnderMouse=*/true);
    CommitAllGroupLabelsEditing(/*spareUnderMouse=*/true);
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    Canvas::mouseReleaseEvent(event);

    const QPoint globalPos = event->globalPosition().toPoint();
    if (!m_self->rightPressPos || event->buttons() != Qt::NoButton ||
        (globalPos - *m_self->rightPressPos).manhattanLength() >= m_self->windowMoveThresholdPx)
        return;
    if (const auto* boardWindow = qobject_cast<BaseWindow*>(window());
        boardWindow && boardWindow->WasWindowJustDragged())
        return;
    // The menu runs an event loop of its own, so the release is handled to its end first.
    QTimer::singleShot(0, this, [this, globalPos] { ShowContextMenuForCurrentStateAtGlobalPosition(globalPos); });
}

void BoardCanvas::ShowContextMenuForCurrentStateAtGlobalPosition(const QPoint& globalPosition)
{
    CanvasState* state = GetCurrentState();
    if (!state)
        return;
    // An entry may close the tab, and the menu goes with it.
    const QPointer<QMenu> menu = new QMenu(this);
    if (state->BuildContextMenu(menu, this) && !menu->isEmpty())
        menu->exec(globalPosition);
    delete menu;
}

bool BoardCanvas::EndGestures(QUndoStack* history)
{
    QUndoStack& stack = history ? *history : *GetUndoStack();
    const bool held = hx::input::HoldsGestureStep(stack);
    if (held)
        hx::input::EndGestureStep(stack);
    const bool dragged = EndItemDrag() || held;
    CommitAllTextItemsEditing(false);
    return dragged;
}

bool BoardCanvas::UndoEndingGestures(QUndoStack* history)
{
    // A drag of copies holds its step open, and the stack refuses to undo inside it; a drag that ends with no step, or
    // is given up, leaves the steps before it alone.
    const QPointer<QUndoStack> stack = history ? history : GetUndoStack();
    const int index = stack->index();
    if (EndGestures(stack) && stack && stack->index() == index)
        return true;
    if (!stack)
        return true;
    if (UndoMacro::IsComposing(*stack))
        return false;
    stack->undo();
    return true;
}

bool BoardCanvas::RedoEndingGestures(QUndoStack* history)
{
    const QPointer<QUndoStack> stack = history ? history : GetUndoStack();
    EndGestures(stack);
    if (!stack)
        return true;
    if (UndoMacro::IsComposing(*stack))
        return false;
    if (stack->canRedo() && !hx::input::HoldsGestureStep(*stack))
        stack->redo();
    return true;
}

void BoardCanvas::CommitAllTextItemsEditing(bool spareUnderMouse)
{
    CommitEdits<TextItem>(*this, spareUnderMouse, &TextItem::IsEditing, &TextItem::IsUnderMouse,
                          &TextItem::CommitEditing);
    CommitEdits<TodoItem>(*this, spareUnderMouse, &TodoItem::IsEditing, &TodoItem::IsUnderMouse,
                          &TodoItem::CommitEditing);
}

void BoardCanvas::CommitAllGroupLabelsEditing(bool spareUnderMouse)
{
    CommitEdits<ItemGroup>(*this, spareUnderMouse, &ItemGroup::IsEditingLabel, &ItemGroup::IsLabelUnderMouse,
                           &ItemGroup::CommitLabelEditing);
}

QWeakPointer<ItemGroup> BoardCanvas::GroupSelection(bool startLabelEdit)
{
    CommitAllGroupLabelsEditing(/*spareUnderMouse=*/false);
    return Canvas::GroupSelection(startLabelEdit);
}

bool BoardCanvas::IsMainMenuOpened() const
{
    return m_self->mainMenuOpened;
}

void BoardCanvas::SetMainMenuOpened(bool opened)
{
    m_self->mainMenuOpened = opened;
}

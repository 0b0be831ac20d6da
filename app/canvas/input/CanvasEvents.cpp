#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/dragdrop/DragAndDropManager.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/shell/events/NoteSavedEvent.h"
#include "app/shell/events/TextFormatChangeEvent.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

using hx::ui::widgets::HotbarConfig;

/// The lowest hotbar slot that has an action and this key, or -1. A key of the keypad counts as its twin of the main
/// keys unless a slot has the keypad key itself, as it does for the window's shortcuts.
int GetMatchingHotbarSlotPressed(const QKeyEvent& event, const hx::ui::UserPreferences* preferences)
{
    const HotbarConfig* hotbar = HotbarConfig::Get();
    const auto matching = [&](const QKeySequence& pressed) {
        for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot) {
            if (!hotbar->GetActionNameForSlot(slot).isEmpty() && hotbar->GetSlotKey(slot, preferences) == pressed)
                return slot;
        }
        return -1;
    };
    const QKeyCombination keys = event.keyCombination();
    const int slot = matching(QKeySequence(keys));
    if (slot >= 0 || !keys.keyboardModifiers().testFlag(Qt::KeypadModifier))
        return slot;
    return matching(QKeySequence(QKeyCombination(keys.keyboardModifiers() & ~Qt::KeypadModifier, keys.key())));
}

QAction* HotbarActionFor(const QKeyEvent& event, const hx::ui::UserPreferences* preferences)
{
    const int slot = GetMatchingHotbarSlotPressed(event, preferences);
    if (slot < 0)
        return nullptr;
    return hx::input::InputManager::Get()->GetAction(HotbarConfig::Get()->GetActionNameForSlot(slot));
}

} // namespace

bool Canvas::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // These keys modify drags and must not open the menu bar; hotbar keys come before the menus' shortcuts.
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        const int key = keyEvent.key();
        if (key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta ||
            (AcceptsCanvasKeys() && GetMatchingHotbarSlotPressed(keyEvent, m_self->preferences) >= 0)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == TextFormatChangeEvent::type()) {
        ShowTextFormatInPanel(static_cast<TextFormatChangeEvent*>(event)->format());
        return true;
    }
    if (event->type() == NoteSavedEvent::type()) {
        const auto& saved = *static_cast<NoteSavedEvent*>(event);
        for (NoteItem* note : GetCanvasItems<NoteItem>(false)) {
            if (note->GetNoteId() == saved.GetSavedNoteID() && note->GetUID() != saved.GetSavedItemID())
                note->RefreshFrom(*saved.GetNoteStorage());
        }
        viewport()->update();
        return true;
    }
    // What follows the pointer over the board goes with the window's focus, and comes back with it.
    if ((event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowActivate) &&
        m_self->stateMachine && PaintsOverViewport(m_self->stateMachine->ActiveStateFlags()))
        viewport()->update();
    return QGraphicsView::event(event);
}

bool Canvas::AcceptsCanvasKeys() const
{
    return !m_self->uiActionsDisabled && GetCurrentStateId() == stateids::IDLE;
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    if (m_self->stateMachine->Update(event))
        return;

    // Asked first: a key that ends the editing of a text must not go on to act on the canvas.
    const bool isCanvasKey = AcceptsCanvasKeys() && !event->isAutoRepeat();
    if (QAction* action = isCanvasKey ? HotbarActionFor(*event, m_self->preferences) : nullptr) {
        event->accept();
        action->trigger();
        return;
    }

    QGraphicsView::keyPressEvent(event);

    if (isCanvasKey && event->keyCombination() == QKeyCombination(hx::input::InputManager::Get()->overviewKey))
        ToggleFraming();
    if (!m_self->uiActionsDisabled && QKeySequence(event->keyCombination()) == GetItemTypeHintShortcut())
        SetDrawItemTypeHintsEnabled(true);
}

void Canvas::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_self->stateMachine->Update(event))
        QGraphicsView::keyReleaseEvent(event);
    // Some systems repeat a held key as releases and presses, which would make the hints flicker.
    if (m_self->drawItemTypeHints && !event->isAutoRepeat())
        SetDrawItemTypeHintsEnabled(false);
}

QKeySequence Canvas::GetItemTypeHintShortcut() const
{
    const QVariant shortcut =
        m_self->preferences->GetSettingValue(Settings::Categories::SHORTCUTS, Settings::Input::ITEM_TYPE_HINT_SHORTCUT);
    return QKeySequence::fromString(shortcut.toString(), QKeySequence::PortableText);
}

void Canvas::focusInEvent(QFocusEvent* event)
{
    QGraphicsView::focusInEvent(event);
    ActivateUndoStack();
}

void Canvas::showEvent(QShowEvent* event)
{
    // A hidden view paints nothing while other boards may take the image cache's memory, so its first frame back does
    // not follow its last one: a picture must not count as having stayed in view through it.
    ++m_self->framesPainted;
    ChooseViewport();
    QGraphicsView::showEvent(event);
    RedrawGrid();
    EnsureWelcomeOverlay();
    if (m_self->emptyBoardOverlay && m_self->emptyBoardOverlay->isVisible())
        ResetCanvasTransform();
    UpdateTopToolbarVisibility(false);
    // A window made anew for a change of its flags hid the board only for that moment: its tool goes on.
    if (const auto* remade = qobject_cast<const BaseWindow*>(window()); remade && remade->IsBeingRemade())
        return;
    // Strokes drawn before another tab or a minimized window hid the board are the user's work, not a gesture to drop:
    // they become a drawing, or stay in progress while that cannot be written.
    if (GetCurrentStateId() == stateids::DRAW)
        CommitAndExitCurrentState();
    else
        GoToInitialState();
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    UpdateToolbarPositions();
    UpdatePropertiesWidgetPosition();
}

DragAndDropManager* Canvas::GetDragAndDropManager() const
{
    return m_self->dropManager;
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    // The board's own files dragged out by a Control click would otherwise land on it again, as copies.
    if (m_self->readOnly || event->source() == this) {
        event->ignore();
        return;
    }
    QGraphicsView::dragEnterEvent(event);
    m_self->dropManager->handleDragEnter(event);
}

void Canvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_self->readOnly || event->source() == this) {
        event->ignore();
        return;
    }
    QGraphicsView::dragMoveEvent(event);
    m_self->dropManager->handleDragMove(event);
}

void Canvas::dropEvent(QDropEvent* event)
{
    if (m_self->readOnly || event->source() == this) {
        event->ignore();
        return;
    }
    QGraphicsView::dropEvent(event);
    m_self->dropManager->handleDrop(event);
}

#include "app/board/window/BoardWindow.h"

#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/panels/UndoView.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/input/InputManager.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void BoardWindow::WhiteListActionState(const QString& actionId, const QString& stateId)
{
    QSet<QString>& states = m_self->actionStateWhitelist[actionId];
    states.insert(stateId);
    QAction* action = GetInputManager()->GetAction(actionId);
    if (!action)
        return;
    // The context tells the shortcut settings which entries can never clash.
    QStringList context;
    for (const QString& state : std::as_const(states)) {
        if (!state.isEmpty())
            context.append(state);
    }
    context.sort();
    action->setProperty(hx::input::kActionShortcutContextProperty, context.join(QLatin1Char(',')));
}

bool BoardWindow::IsActionAllowed(const QString& actionId, const QString& stateId) const
{
    const auto entry = m_self->actionStateWhitelist.constFind(actionId);
    return menus::IsAllowedInState(entry == m_self->actionStateWhitelist.cend() ? nullptr : &*entry, stateId);
}

bool BoardWindow::IsActionAllowedForActiveState(const QString& actionId) const
{
    const Canvas* canvas = GetActiveCanvas();
    return IsActionAllowed(actionId, canvas ? canvas->GetCurrentStateId() : QString());
}

bool BoardWindow::IsReadOnlyAllowedAction(const QString& actionId) const
{
    for (const menus::WindowAction& entry : m_self->windowActions) {
        if (entry.action && entry.action->objectName() == actionId)
            return entry.readOnly;
    }
    return false;
}

void BoardWindow::SetActionsEnabled(bool enabled)
{
    m_self->actionsEnabled = enabled;
    RefreshActionEnabledState();
}

void BoardWindow::RefreshActionEnabledState()
{
    const menus::Switches switches{m_self->actionsEnabled, ActiveTab() != nullptr, IsReadOnlyMode()};
    for (const menus::WindowAction& entry : std::as_const(m_self->windowActions)) {
        if (entry.action)
            entry.action->setEnabled(menus::IsEnabled(entry, switches));
    }
    // The history goes to other steps as Undo and Redo do, and is as closed to a read-only board.
    if (m_self->undoView) {
        const QAction* undo = GetInputManager()->GetAction(actions::ACTION_UNDO);
        m_self->undoView->SetStepsEnabled(undo && undo->isEnabled());
    }

    // File and Help stay open, so that a board can be opened and help found from the projects page.
    if (!m_self->menuBar)
        return;
    for (QAction* entry : m_self->menuBar->actions()) {
        const QMenu* menu = entry->menu();
        const QString name = menu ? menu->objectName() : QString();
        entry->setEnabled(name == actions::MAIN_MENU_FILE || name == actions::MAIN_MENU_HELP || m_self->actionsEnabled);
    }
}

void BoardWindow::UpdateSelectionActionState()
{
    // Only the entries whose condition reads the selection can change with it. Asking every entry of the window, and
    // the Help entries' addresses from the native settings, at each change was a tenth of selecting a board's pictures.
    const menus::Switches switches{m_self->actionsEnabled, ActiveTab() != nullptr, IsReadOnlyMode()};
    for (const menus::WindowAction& entry : std::as_const(m_self->windowActions)) {
        if (entry.action && entry.available && entry.followsSelection)
            entry.action->setEnabled(menus::IsEnabled(entry, switches));
    }
}

void BoardWindow::UpdateReadOnlyModeAction()
{
    if (QAction* action = m_self->readOnlyModeAction) {
        const QSignalBlocker blocker(action);
        action->setChecked(IsReadOnlyMode());
    }
}

void BoardWindow::OnToggleReadOnlyMode(bool on)
{
    // A text still being typed is a change like any other, and the question below asks about it.
    if (on && ActiveTab() && ActiveTab()->HasOpenEdits())
        ActiveTab()->CommitOpenEdits();
    else if (on && ActiveTab())
        ActiveTab()->EndHeldStep();
    if (!on || !ActiveTab() || !IsActiveTabDirty()) {
        SetReadOnlyMode(on);
        return;
    }

    using hx::ui::widgets::MessageBoxDialog;
    const auto answer =
        MessageBoxDialog::Question(this, tr("Read-only mode"),
                                   tr("The board has unsaved changes. Save them before entering read-only mode?\n\n"
                                      "Changes made while in read-only mode are never saved."),
                                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard) {
        SetReadOnlyMode(true);
        return;
    }
    // A box closed without an answer counts as Cancel: the changes would otherwise be lost.
    UpdateReadOnlyModeAction();
    if (answer != QMessageBox::Save)
        return;
    // Only once the changes are on disk: a failed or cancelled save leaves the board editable with its changes.
    const QUuid tabId = ActiveTab()->id;
    Save([this, tabId](bool saved) {
        if (saved && ActiveTab() && ActiveTab()->id == tabId)
            SetReadOnlyMode(true);
    });
}

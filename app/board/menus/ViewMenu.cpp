/*
 * Fills the window's view menu: stepping through tabs, showing side views, and changing how the
 * window itself appears. Most rows call a window method directly, while the checkable ones do
 * their work when their checked state changes. After the table is registered, the always-on-top
 * entry is brought in line with the window and kept so by a signal. The read-only entry is added
 * last and on its own, because the window keeps a pointer to its action.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/Canvas.h"
#include "app/identifiers/Actions.h"
#include "framework/input/InputManager.h"

#include <QAction>
#include <QMenu>

void BoardWindow::CreateViewMenu()
{
    using namespace actions;
    using menus::Enabling;
    QMenu* menu = m_self->viewMenu;
    // The user's own key, so that the switcher knows which modifiers to wait for.
    const auto stepTab = [this](int step, const QString& id) {
        // Looked up on every step and not captured, so a shortcut the user has since reassigned is
        // the one passed on. If no action is registered under the id, an empty key sequence is
        // passed instead.
        const QAction* action = GetInputManager()->GetAction(id);
        ShowTabSwitcher(step, action ? action->shortcut() : QKeySequence());
    };
    // The tab entries are enabled through Enabling::WithTab and hand over a step of 1 or -1. A
    // checkable row leaves its handler empty and uses `.toggled`, which receives the new state;
    // this way it also reacts when code changes the check mark, not only when the user clicks.
    AddActions(menu, {
                         {ACTION_NEXT_TAB,
                          QT_TR_NOOP("Next Tab"),
                          QT_TR_NOOP("Switch to the next open board"),
                          nullptr,
                          menus::DefaultNextTabShortcut(),
                          [stepTab] { stepTab(1, ACTION_NEXT_TAB); },
                          {.enabling = Enabling::WithTab}},
                         {ACTION_PREVIOUS_TAB,
                          QT_TR_NOOP("Previous Tab"),
                          QT_TR_NOOP("Switch to the previous open board"),
                          nullptr,
                          menus::DefaultPreviousTabShortcut(),
                          [stepTab] { stepTab(-1, ACTION_PREVIOUS_TAB); },
                          {.enabling = Enabling::WithTab}},
                         menus::Separator(),
                         {ACTION_UNDO_VIEW,
                          QT_TR_NOOP("Undo History"),
                          QT_TR_NOOP("Show undo history"),
                          "history.svg",
                          {},
                          [this] { OnToggleUndoView(); },
                          {.readOnly = true}},
                         {ACTION_AI_TAGGING_VIEW,
                          QT_TR_NOOP("AI Tagging"),
                          QT_TR_NOOP("Show AI tagging queue"),
                          "wand.svg",
                          {},
                          [this] { OnToggleTaggingView(); },
                          {.readOnly = true}},
                         {ACTION_AI_CAPTIONING_VIEW,
                          QT_TR_NOOP("AI Captioning"),
                          QT_TR_NOOP("Show AI captioning queue"),
                          "text.svg",
                          {},
                          [this] { OnToggleCaptioningView(); }},
                         menus::Separator(),
                         {ACTION_TOGGLE_ALWAYS_ON_TOP,
                          QT_TR_NOOP("Always On Top"),
                          QT_TR_NOOP("Toggle always on top"),
                          "pin-filled.svg",
                          "Ctrl+Shift+A",
                          {},
                          {.readOnly = true, .checkable = true, .toggled = [this](bool on) { SetAlwaysOnTop(on); }}},
                         {ACTION_TOGGLE_FRAMELESS,
                          QT_TR_NOOP("Toggle Frameless"),
                          QT_TR_NOOP("Toggle window frameless mode"),
                          "border-sides.svg",
                          "Ctrl+Shift+F",
                          [this] { ToggleFrameless(); },
                          {.readOnly = true}},
                         {ACTION_TOGGLE_CANVAS_TOP_BAR,
                          QT_TR_NOOP("Toggle Top Bar"),
                          QT_TR_NOOP("Toggle canvas top bar"),
                          "toolbartop.svg",
                          Qt::Key_Tab,
                          [this] { OnToggleCanvasTopBar(); },
                          {.readOnly = true}},
                         {ACTION_INCREMENT_OPACITY,
                          QT_TR_NOOP("Increase Opacity"),
                          QT_TR_NOOP("Increase window opacity"),
                          "opacity-increase.svg",
                          "Ctrl+Shift+Up",
                          [this] { IncreaseWindowOpacity(); },
                          {.readOnly = true}},
                         {ACTION_DECREMENT_OPACITY,
                          QT_TR_NOOP("Decrease Opacity"),
                          QT_TR_NOOP("Decrease window opacity"),
                          "opacity-decrease.svg",
                          "Ctrl+Shift+Down",
                          [this] { DecreaseWindowOpacity(); },
                          {.readOnly = true}},
                         menus::Separator(),
                     });
    // The entry shows whether the window stays on top, also when the title bar's pin or the saved state set it.
    if (QAction* onTop = GetInputManager()->GetAction(ACTION_TOGGLE_ALWAYS_ON_TOP)) {
        // Sets the starting state, because the signal connected next reports only later changes.
        onTop->setChecked(IsAlwaysOnTop());
        // Entry and window update each other: checking the entry calls SetAlwaysOnTop, and the
        // window's signal sets the check mark. This does not go round in circles, since
        // QAction::setChecked emits toggled only when the state really changes. Using the action
        // as receiver ends the connection with it.
        connect(this, &BaseWindow::AlwaysOnTopChanged, onTop, &QAction::setChecked);
    }
    // Added by itself because AddAction returns the action, which is stored for use elsewhere in
    // the window. `.readOnly = true` is essential here: an entry barred in read-only mode could
    // not be used to leave that mode again.
    m_self->readOnlyModeAction = AddAction(
        menu, {ACTION_TOGGLE_READ_ONLY,
               QT_TR_NOOP("Read-only mode"),
               QT_TR_NOOP("Browse the board without being able to modify it"),
               "eye-open.svg",
               {},
               {},
               {.readOnly = true, .checkable = true, .toggled = [this](bool on) { OnToggleReadOnlyMode(on); }}});
}

void BoardWindow::OnToggleCanvasTopBar()
{
    // Asks for the canvas at the moment of the call and does nothing when no board is active.
    if (Canvas* canvas = GetActiveCanvas())
        canvas->ToggleTopToolbarVisibility();
}

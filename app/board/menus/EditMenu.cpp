/*
 * Fills the Edit menu and forwards its commands to whatever is in front. Undo and Redo go through
 * the active board canvas, with the undo group as fallback, while copy, cut, paste and plain
 * delete are handed to the current state of the active canvas. What these four do therefore
 * depends on the interaction going on, and the window itself changes no items here.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QMenu>
#include <QUndoGroup>
#include <QUndoStack>

// Runs from CreateActions, which afterwards appends Preferences to the same menu. Copy alone is
// marked readOnly, since it leaves the board as it is; the others change the board.
void BoardWindow::CreateEditMenu()
{
    using namespace actions;
    QMenu* menu = m_self->editMenu;
    // The group's active stack is the active board's, so these act on the board in front.
    QUndoGroup* undo = m_self->undoGroup;
    // Limits both delete entries to the idle state, so that their keys do not remove items during
    // another interaction such as typing.
    const QList<QString> idle{stateids::IDLE};
    AddActions(menu, {
                         {ACTION_UNDO, QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo last action"), "arrow-back-up.svg",
                          QKeySequence::Undo,
                          [this, undo] {
                              // What is being typed, dragged, slid or turned is the last action: the board ends it
                              // first.
                              if (BoardCanvas* canvas = GetActiveBoardCanvas(); canvas && undo->activeStack())
                                  canvas->UndoEndingGestures(undo->activeStack());
                              else
                                  undo->undo();
                          }},
                         {ACTION_REDO, QT_TR_NOOP("Redo"), QT_TR_NOOP("Redo last undone action"),
                          "arrow-forward-up.svg", QKeySequence::Redo,
                          [this, undo] {
                              // The canvas is used only if the group also has an active stack to
                              // give it. Otherwise the group is asked directly, and without an
                              // active stack it does nothing.
                              if (BoardCanvas* canvas = GetActiveBoardCanvas(); canvas && undo->activeStack())
                                  canvas->RedoEndingGestures(undo->activeStack());
                              else if (undo->canRedo())
                                  undo->redo();
                          }},
                         {ACTION_COPY,
                          QT_TR_NOOP("Copy"),
                          QT_TR_NOOP("Copy selected items"),
                          "copy.svg",
                          QKeySequence::Copy,
                          [this] { CopySelectionToClipboard(); },
                          {.readOnly = true}},
                         {ACTION_CUT, QT_TR_NOOP("Cut"), QT_TR_NOOP("Cut selected items"), "cut.svg", QKeySequence::Cut,
                          [this] { CutSelectionToClipboard(); }},
                         {ACTION_PASTE, QT_TR_NOOP("Paste"), QT_TR_NOOP("Paste items from clipboard"), "clipboard.svg",
                          QKeySequence::Paste, [this] { PasteFromClipboard(); }},
                         {ACTION_DELETE,
                          QT_TR_NOOP("Delete"),
                          QT_TR_NOOP("Delete selected items"),
                          "square-rounded-minus.svg",
                          menus::DefaultDeleteShortcut(),
                          [this] { OnDeleteActiveCanvasSelection(); },
                          {.states = idle}},
                         {ACTION_DELETE_WITH_FILE,
                          QT_TR_NOOP("Delete with File"),
                          QT_TR_NOOP("Delete selected items and their source files"),
                          "square-rounded-minus.svg",
                          menus::DefaultDeleteWithFileShortcut(),
                          [this] { OnDeleteWithFile(); },
                          {.states = idle}},
                     });
}

// The canvas's current state decides: only the idle state acts on the board.

void BoardWindow::CopySelectionToClipboard()
{
    // Without a current state nothing is copied and the clipboard is left alone.
    if (CanvasState* state = GetActiveCanvas()->GetCurrentState())
        state->Copy();
}

// The state does both halves, the copying and the removal, so a state that does not support
// cutting can leave the selection untouched.
void BoardWindow::CutSelectionToClipboard()
{
    if (CanvasState* state = GetActiveCanvas()->GetCurrentState())
        state->Cut();
}

void BoardWindow::PasteFromClipboard()
{
    // The state also chooses where the content goes; no position is passed from here.
    if (CanvasState* state = GetActiveCanvas()->GetCurrentState())
        state->Paste();
}

// Serves the plain Delete entry only. Delete with File has its own handler, because it also
// concerns the source files.
void BoardWindow::OnDeleteActiveCanvasSelection()
{
    if (CanvasState* state = GetActiveCanvas()->GetCurrentState())
        state->Delete();
}

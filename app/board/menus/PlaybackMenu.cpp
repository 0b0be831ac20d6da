/*
 * Fills the Playback menu and runs the dialog that asks for a time to jump to. Apart from that
 * entry, the handlers call a BoardCanvas method on whichever board is active when they are
 * triggered. The time entry instead holds on to the board it started with, lets the user edit a
 * time in a nested event loop, and afterwards checks that dialog and board still exist before it
 * passes the time on.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/menus/ActiveBoard.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/media/video/VideoItem.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/media/TimecodeEdit.h"

#include <QMenu>
#include <QPointer>

namespace {

/// Below the title row and the text of the dialog.
constexpr int kTimeFieldLayoutIndex = 2;

} // namespace

void BoardWindow::CreatePlaybackMenu()
{
    using namespace actions;
    using menus::OnActiveBoard;
    QMenu* menu = m_self->playbackMenu;
    // Playing changes nothing that is saved, so it works on read-only boards.
    const menus::ActionOptions idle{.states = {stateids::IDLE}, .readOnly = true};

    // The rows share one options value, so a change to it affects the whole menu. Several
    // shortcuts are bare keys, such as the arrows, V and M, which makes the limit to the idle
    // state matter. The horizontal arrows form a family: alone they move one frame, with Alt ten
    // frames, with Ctrl to the start or end.
    AddActions(
        menu,
        {
            {ACTION_GO_TO_NEXT_FRAME, QT_TR_NOOP("Go to next frame"),
             QT_TR_NOOP("Go to the next frame of the selected item"), "player-skip-forward.svg", Qt::Key_Right,
             OnActiveBoard(this, &BoardCanvas::OnGoToNextFrame), idle},
            {ACTION_GO_TO_PREVIOUS_FRAME, QT_TR_NOOP("Go to previous frame"),
             QT_TR_NOOP("Go to the previous frame of the selected item"), "player-skip-back.svg", Qt::Key_Left,
             OnActiveBoard(this, &BoardCanvas::OnGoToPreviousFrame), idle},
            {ACTION_GO_TO_TIME,
             QT_TR_NOOP("Go to time"),
             QT_TR_NOOP("Go to a specific time in the selected video"),
             "history.svg",
             {},
             [this] { OnGoToTime(); },
             idle},
            {ACTION_TOGGLE_PLAY_PAUSE, QT_TR_NOOP("Toggle play/pause"),
             QT_TR_NOOP("Toggle play/pause for the selected item"), "player-play.svg", "V",
             OnActiveBoard(this, &BoardCanvas::OnTogglePlayPause), idle},
            {ACTION_GO_TO_START, QT_TR_NOOP("Go to start"), QT_TR_NOOP("Go to the start of the selected item"),
             "rewindstart.svg", "Ctrl+Left", OnActiveBoard(this, &BoardCanvas::OnGoToStart), idle},
            {ACTION_GO_TO_END, QT_TR_NOOP("Go to end"), QT_TR_NOOP("Go to the end of the selected item"),
             "rewindend.svg", "Ctrl+Right", OnActiveBoard(this, &BoardCanvas::OnGoToEnd), idle},
            {ACTION_TOGGLE_MUTED, QT_TR_NOOP("Toggle muted"), QT_TR_NOOP("Toggle mute for the selected item"),
             "mute.svg", "M", OnActiveBoard(this, &BoardCanvas::OnToggleMuted), idle},
            {ACTION_ADD_VOLUME, QT_TR_NOOP("Add volume"), QT_TR_NOOP("Increase the volume of the selected item"),
             "volumeadd.svg", Qt::Key_Up, OnActiveBoard(this, &BoardCanvas::OnAddVolume), idle},
            {ACTION_REDUCE_VOLUME, QT_TR_NOOP("Reduce volume"), QT_TR_NOOP("Decrease the volume of the selected item"),
             "volumereduce.svg", Qt::Key_Down, OnActiveBoard(this, &BoardCanvas::OnReduceVolume), idle},
            {ACTION_JUMP_BACK_10, QT_TR_NOOP("Jump back 10 frames"), QT_TR_NOOP("Jump back 10 frames"),
             "jump-backward-10.svg", "Alt+Left", OnActiveBoard(this, &BoardCanvas::OnJumpBack10Frames), idle},
            {ACTION_JUMP_FORWARD_10, QT_TR_NOOP("Jump forward 10 frames"), QT_TR_NOOP("Jump forward 10 frames"),
             "jump-forward-10.svg", "Alt+Right", OnActiveBoard(this, &BoardCanvas::OnJumpForward10Frames), idle},
        });
}

// Collects a time in milliseconds and gives it to the board's own OnGoToTime. Objects used after
// the dialog are held by QPointer, which turns null when its object is destroyed.
void BoardWindow::OnGoToTime()
{
    // The time is the one of this board's video: another board made active while the box is open does not take it.
    const QPointer<BoardCanvas> canvas = GetActiveBoardCanvas();
    if (!canvas)
        return;
    // The selected videos serve only to prefill the field: the first one's position, or 0 when
    // none is selected. With the first at 90500 ms, the field opens at 1 minute 30.5 seconds. The
    // raw pointers must not be used once the dialog has run, as the items may be gone by then.
    const QList<VideoItem*> videos = canvas->GetCanvasItems<VideoItem>(true);
    const qint64 startMs = videos.isEmpty() ? 0 : videos.first()->GetPositionMs();

    using hx::ui::widgets::MessageBoxDialog;
    // On the heap, since the window may go, and take its children along, while the dialog runs.
    const QPointer<MessageBoxDialog> dialog = new MessageBoxDialog(this);
    // The field is a child of the dialog and dies with it, so the check on the dialog after exec
    // covers both.
    auto* field = new hx::ui::widgets::TimecodeEdit(dialog);
    // Return in the field closes the dialog without OK; the time counts when it was a valid one.
    bool entered = false;
    // Zero counts as entered, so the very start can be chosen. A negative value sets the flag back
    // to false, even after an earlier valid entry.
    connect(field, &hx::ui::widgets::TimecodeEdit::timeEntered, dialog, [&entered](qint64 ms) { entered = ms >= 0; });
    dialog->SetTitleIcon(QStringLiteral(":/resources/icons/history.svg"));
    dialog->SetTitle(tr("Go to time"));
    dialog->SetText(tr("Examples: 00:05:30.250 or 5m 30s"));
    field->SetTimecodeInMilliseconds(startMs);
    dialog->insertWidget(field, kTimeFieldLayoutIndex, 0, Qt::AlignHCenter);
    dialog->SetFocusWidget(field);
    dialog->SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    dialog->SetDefaultButton(QMessageBox::Ok);
    dialog->exec();
    // A null pointer here means the dialog was destroyed while it ran. The field went with it, so
    // nothing may be read from it.
    if (!dialog)
        return;

    // Either OK or Return in the field confirms, but the field must also hold a valid time now.
    // "5m 30s" confirmed with OK gives 330000 ms; Cancel without a valid Return drops it.
    const bool taken = (dialog->GetResult() == QMessageBox::Ok || entered) && field->HasValidTimecode();
    const qint64 ms = field->TimecodeInMilliseconds();
    // The window is the dialog's parent, so without this each use would leave a hidden dialog
    // behind until the window closes. Deletion waits for the event loop.
    dialog->deleteLater();
    // The board may have been closed during the dialog, so its pointer is tested a second time.
    if (taken && canvas)
        canvas->OnGoToTime(ms);
}

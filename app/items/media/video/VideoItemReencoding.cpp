// Rewriting a video of an unsupported codec as H.264.

#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/Notifications.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/icons/Icons.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>

namespace {

/// Empty when neither the canvas nor the current project has one.
QString ContentFolderPathFor(const ItemHost* canvas)
{
    // The canvas's own folder wins; the current project's is only the fallback.
    if (canvas && contentfileutils::HasContentFolder(canvas->GetContentFolder()))
        return canvas->GetContentFolder().absolutePath();
    const Project* project = Project::GetCurrent();
    return project->IsValid() ? project->GetContentFolder().absolutePath() : QString();
}

} // namespace

// Leaves a one-shot mark that lets the next CheckForAutoReencode treat a video loaded from a
// record as new on the board.
void VideoItem::ScheduleAutoReencodeCheck()
{
    m_self->autoReencodeCheckScheduled = true;
}

void VideoItem::CheckForAutoReencode(bool fromRecord)
{
    // Returning here leaves a scheduled check in place, as the flag is only taken below.
    if (!kBadCodecs.contains(m_self->codecName))
        return;
    // The exchange stands first so that the flag is cleared whatever `fromRecord` says. With the
    // flag set, a call with `fromRecord` true passes once; the next such call yields false.
    const bool isNewOnBoard = std::exchange(m_self->autoReencodeCheckScheduled, false) || !fromRecord;
    if (isNewOnBoard && !m_self->reencodedSources.contains(GetFilePath()) &&
        hx::ui::PreferenceOr<bool>(Settings::Categories::ITEMS, Settings::Items::AUTO_REENCODE_BAD_CODECS, false))
        ReencodeToH264(false);
}

// Only queues the item; StartReencoding does the work. An automatic request leaves a file outside
// the content folder alone, while a user's request first copies it in and points the item at the
// copy.
void VideoItem::ReencodeToH264(bool requestedByUser)
{
    // Stops requests only while a job runs: one that is still queued does not count, so a second
    // request can get past this.
    if (IsReencoding())
        return;

    const QString folder = ContentFolderPathFor(GetOwningCanvas());
    if (folder.isEmpty() || !hx::fileutils::IsPathInsideFolder(folder, GetFilePath())) {
        if (!requestedByUser) {
            qInfo() << "VideoItem: skipping automatic reencode for external" << GetFilePath();
            return;
        }
        if (folder.isEmpty())
            return;
        const QString copy = contentfileutils::CopyFileToContentFolder(folder, GetFilePath());
        if (copy.isEmpty()) {
            qWarning() << "VideoItem: failed to adopt external video" << GetFilePath();
            return;
        }
        // Must precede the queueing, since StartReencoding reads the path afresh and would
        // otherwise work on the external file.
        SetFilePath(copy);
        MarkBoardModified();
    }

    if (auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>()) {
        // An automatic request that follows a user's must not clear the flag, or a failure would
        // go untold.
        m_self->reencodeRequestedByUser = m_self->reencodeRequestedByUser || requestedByUser;
        videoUtils->EnqueueReencode(QPointer(this));
    }
}

// The pointer, not the value it holds, marks a running job, so this turns false as soon as
// CancelReencode drops it.
bool VideoItem::IsReencoding() const
{
    return m_self->reencodeCancelled != nullptr;
}

void VideoItem::StartReencoding()
{
    if (IsReencoding())
        return;
    Pause();
    ReleaseDecoder();

    // The flag also tells this job from a later one, which can start while a cancelled job is still winding down.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_self->reencodeCancelled = cancelled;
    // Empty `written` for a job that wrote nothing.
    const auto finish = [item = QPointer(this), cancelled, path = GetFilePath()](const QString& written) {
        auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>();
        // After a cancel the pointer is null and the late job may still report here. If another
        // job has started by then, its flag differs and its state must stay untouched.
        if (!item || (item->IsReencoding() && item->m_self->reencodeCancelled != cancelled))
            return;
        // Comes before the new file is shown, because DecodeCurrentFrame fetches nothing while
        // IsReencoding is true.
        item->ClearReencodeState();
        // If the item has moved from a.avi to b.avi during the job, the result belongs to a.avi
        // and is not adopted.
        if (!written.isEmpty() && item->GetFilePath() == path)
            item->AdoptReencodedFile(written);
        if (videoUtils)
            videoUtils->OnReencodeCompleted(item.data());
    };
    const auto fail = [finish, item = QPointer(this), cancelled](const QString& message) {
        qWarning() << "Re-encode failed:" << message;
        // The user who asked is told why; a cancelled job was meant to stop.
        if (item && item->m_self->reencodeRequestedByUser && !*cancelled)
            item->WarnReencodeFailed(message);
        // Comes last, as it clears the reencodeRequestedByUser that is tested above.
        finish({});
    };
    const auto showProgress = [item = QPointer(this), cancelled](int percent) {
        // A late report from a cancelled job would otherwise overwrite the percentage of its
        // successor.
        if (!item || *cancelled)
            return;
        item->m_self->reencodePercent = percent;
        item->update();
    };
    // The job polls its own shared reference to the flag, which therefore outlives both the item
    // and ClearReencodeState.
    ReencodeVideoToH264Async(GetFilePath(), finish, fail, showProgress, [cancelled] { return cancelled->load(); });
}

void VideoItem::AdoptReencodedFile(const QString& written)
{
    ItemHost* canvas = GetOwningCanvas();
    if (canvas && canvas->IsReadOnly())
        return DropReencodedFile(written);
    const QString source = GetFilePath();
    // Undo can bring back an unsupported codec name along with the path; this entry is what makes
    // CheckForAutoReencode pass over it.
    m_self->reencodedSources.insert(source);
    // The source stays on disk, so that undo can show it again.
    if (!canvas) {
        SetCodecName(QStringLiteral("h264"));
        SetFilePath(written);
        JumpToStart();
        return;
    }
    // Codec name and path share one command, so that undo and redo switch them together. Nothing
    // is set directly here: the pushed command does that, hence JumpToStart after it.
    BatchSetPropertiesCommand::Values before;
    BatchSetPropertiesCommand::Values after;
    before.insert(GetUID(), {QStringLiteral("codecName"), GetCodecName()});
    before.insert(GetUID(), {QStringLiteral("filePath"), source});
    after.insert(GetUID(), {QStringLiteral("codecName"), QStringLiteral("h264")});
    after.insert(GetUID(), {QStringLiteral("filePath"), written});
    auto* command = new BatchSetPropertiesCommand(canvas, before, after);
    command->setText(tr("Re-encode Video"));
    canvas->PushCommand(command);
    JumpToStart();
}

// Needs a canvas; AdoptReencodedFile calls it only once it has found a read-only one.
void VideoItem::DropReencodedFile(const QString& written)
{
    ItemHost* canvas = GetOwningCanvas();
    // The video stays as it was, and the new file goes unless something names it; the user, who waits for it, is told.
    if (!canvas->ContentFileNamesInUse().contains(QFileInfo(written).fileName().toLower()))
        QFile::remove(written);
    if (canvas->GetView())
        ShowResultRefusedByReadOnlyBoard(
            canvas->GetView(), {.id = QStringLiteral("video_reencode_not_added"), .title = tr("Re-encode Video")});
}

// Cancelling is cooperative: the item is free at once, while the job stops when it next polls the
// flag. The flag must be set before ClearReencodeState lets go of it.
void VideoItem::CancelReencode()
{
    if (!IsReencoding())
        return;
    *m_self->reencodeCancelled = true;
    ClearReencodeState();
}

void VideoItem::WarnReencodeFailed(const QString& reason) const
{
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas || !canvas->GetView())
        return;
    ShowNotification(canvas->GetView()->window(),
                     {.id = QStringLiteral("video_reencode_failed"),
                      .title = tr("The video could not be re-encoded"),
                      .message = reason,
                      .icon = hx::ui::IconFromFile(QStringLiteral(":/resources/icons/warning.svg"))});
}

// Shared by the end of a job and by a cancel. The emptied rectangle contains no point, so no press
// can hit a button that is gone.
void VideoItem::ClearReencodeState()
{
    m_self->reencodeRequestedByUser = false;
    m_self->reencodeCancelled.reset();
    m_self->reencodePercent = 0;
    m_self->cancelButtonRect = {};
    update();
}

void VideoItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // While a job runs, presses beside the cancel button still reach ImageItem.
    if (!IsReencoding() || !m_self->cancelButtonRect.contains(event->pos()))
        return ImageItem::mousePressEvent(event);
    CancelReencode();
    event->accept();
}

void VideoItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!IsReencoding())
        return ImageItem::contextMenuEvent(event);
    QMenu menu;
    // The job can end while the menu is open, as exec runs its own event loop; CancelReencode then
    // finds nothing to cancel and returns.
    menu.addAction(tr("Cancel Re-encoding"), this, &VideoItem::CancelReencode);
    menu.exec(event->screenPos());
    event->accept();
}

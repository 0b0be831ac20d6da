#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"
#include "app/projects/ProjectLayout.h"
#include "app/scripting/ScriptUndoSteps.h"
#include "app/shell/Notifications.h"
#include "framework/async/Background.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/ToastManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>

#include <optional>

using hx::ui::widgets::MessageBoxDialog;

namespace {

/// Whether a step may still come that records what a save has written: a run's step is open, or a text is being typed,
/// which becomes a step when its edit ends.
bool StepStillOpen(BoardCanvas& canvas)
{
    return tessary::scripting::undosteps::IsComposing(*canvas.GetUndoStack()) ||
           canvas.GetCurrentStateId() == stateids::TEXT_EDITING;
}

bool IsTabSavable(const BoardTab* tab)
{
    return tab && !tab->readOnly && !tab->loading;
}

QJsonObject SnapshotOf(BoardCanvas& canvas)
{
    return boardfile::WrapBoardSnapshot(canvas.Serialize(false, false));
}

/// The entry of that name in the item's record as a board file holds it; empty when there is none.
QJsonObject PropertyEntry(const BaseRectItem& item, const QString& name)
{
    for (const QJsonValue& property : item.Serialize(false).value(itemrecord::kProperties).toArray()) {
        if (property.toObject().value(itemrecord::kName).toString() == name)
            return property.toObject();
    }
    return {};
}

void ReportSave(const std::function<void(bool)>& done, bool saved)
{
    if (done)
        done(saved);
}

/// With the reason, such as a full disk or a folder without the right to write, which is the user's to mend.
QString FailedWriteText(const QString& reason)
{
    const QString failed = BoardWindow::tr("Failed to save file!");
    return reason.isEmpty() ? failed : BoardWindow::tr("%1\n\nError: %2").arg(failed, reason);
}

void ReportFailedWrite(QWidget* parent, const QString& reason)
{
    MessageBoxDialog::Error(parent, BoardWindow::tr("Error"), FailedWriteText(reason));
}

/// One for each board, so that its own next save can take it back.
QString FailedWriteNoticeId(const QUuid& tabId)
{
    return QStringLiteral("board_not_saved_") + tabId.toString(QUuid::WithoutBraces);
}

/// Stays, as the box would, until the board is saved or closed, but takes no answer.
void NotifyFailedWrite(QWidget* parent, const QString& reason, const QUuid& tabId)
{
    ShowNotification(parent,
                     {
                         .id = FailedWriteNoticeId(tabId),
                         .title = BoardWindow::tr("Error"),
                         .message = FailedWriteText(reason),
                         .role = hx::ui::DANGER,
                         .durationMs = 0,
                     },
                     /*force=*/true);
}

} // namespace

void BoardWindow::DismissSaveFailureNotice(const QUuid& tabId)
{
    hx::ui::widgets::ToastManager::Instance()->Dismiss(FailedWriteNoticeId(tabId));
}

QJsonObject BoardWindow::Serialize() const
{
    return SnapshotOf(*GetActiveBoardCanvas());
}

QString BoardWindow::AskForBoardFile()
{
    const QString chosen =
        hx::platform::AskSaveFile(this, tr("Save"), boardfile::DialogFolder(), boardfile::DialogFilter());
    if (chosen.isEmpty())
        return chosen;
    const QString path = boardfile::AddFileExtensionIfNeeded(chosen);
    // The dialog asked about the name as chosen, not about the one the extension makes of it.
    if (path != chosen && QFileInfo::exists(path) &&
        MessageBoxDialog::Question(
            this, tr("Save"), tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return {};
    return path;
}

void BoardWindow::Save(std::function<void(bool)> done)
{
    SaveBoard(GetActiveBoardCanvas(), std::move(done));
}

void BoardWindow::SaveToFile(const QFileInfo& file, std::function<void(bool)> done)
{
    SaveBoardToFile(GetActiveBoardCanvas(), file, std::move(done));
}

void BoardWindow::SaveBoard(BoardCanvas* canvas, std::function<void(bool)> done)
{
    const BoardTab* tab = TabForCanvas(canvas);
    if (!IsTabSavable(tab))
        return ReportSave(done, false);

    const QString path = QFileInfo::exists(tab->filePath) ? tab->filePath : AskForBoardFile();
    if (path.isEmpty())
        return ReportSave(done, false);
    SaveBoardToFile(canvas, QFileInfo(path), std::move(done));
}

void BoardWindow::SaveBoardToFile(BoardCanvas* canvas, const QFileInfo& file, std::function<void(bool)> done)
{
    WriteBoard(
        canvas, file,
        [done = std::move(done)](bool saved, const QString&) {
            if (done)
                done(saved);
        },
        false);
}

void BoardWindow::SaveBoardToFileWithoutBox(BoardCanvas* canvas, const QFileInfo& file,
                                            std::function<void(bool, const QString&)> done)
{
    WriteBoard(canvas, file, std::move(done), false, SaveFailureNotice::Notification);
}

void BoardWindow::WriteBoard(BoardCanvas* canvas, const QFileInfo& file, std::function<void(bool, const QString&)> done,
                             bool autosave, SaveFailureNotice notice)
{
    const auto report = [](const std::function<void(bool, const QString&)>& done, bool saved, const QString& failure) {
        if (done)
            done(saved, failure);
    };
    const BoardTab* tab = TabForCanvas(canvas);
    // The items of an import are on the board before any step holds them, and a cancel takes them away again.
    if (!IsTabSavable(tab) || tab->canvas->IsImporting())
        return report(done, false, tr("This board cannot be saved now."));
    tab->EndHeldStep();

    const QFileInfo target(boardfile::AddFileExtensionIfNeeded(file.absoluteFilePath()));
    if (Project::IsValidProjectFolder(target.absoluteDir()) &&
        target.fileName() != QFileInfo(Project(target.absoluteDir()).GetMainBoardFilePath()).fileName()) {
        const QString refusal = tr("Cannot save under another project!");
        if (notice == SaveFailureNotice::Box)
            MessageBoxDialog::Info(this, tr("Information"), refusal);
        return report(done, false, refusal);
    }

    const QString path = target.absoluteFilePath();
    const QJsonObject document = SnapshotOf(*tab->canvas);
    const bool inStep = StepStillOpen(*tab->canvas);
    auto finish = [this, path, id = tab->id, revision = tab->revision, document = QJsonObject(document), inStep,
                   autosave, notice, projectPath = tab->project.GetMainBoardFilePath(), report,
                   done = std::move(done)](const std::optional<QString>& failure) mutable {
        // The last hold on a large board's records: freeing them takes longer than a frame.
        const auto releaseRecords = qScopeGuard([&] { hx::ReleaseInBackground(std::exchange(document, {})); });
        if (failure) {
            // An autosave says it once: the same refusal again at every interval would take the window from its user.
            BoardTab* failed = TabForId(id);
            if (notice == SaveFailureNotice::Notification)
                NotifyFailedWrite(this, *failure, id);
            else if (!autosave || !failed || failed->reportedSaveFailure != *failure)
                ReportFailedWrite(this, *failure);
            if (failed)
                failed->reportedSaveFailure = *failure;
            return report(done, false, *failure);
        }

        // Meanwhile the tab may have been closed, or saved as another project.
        BoardTab* saved = TabForId(id);
        if (saved && saved->project.GetMainBoardFilePath() != projectPath)
            saved = nullptr;
        boardfile::SetDialogFolder(QFileInfo(path).absolutePath());
        RecordSave(saved, path, revision, document, inStep);
        if (BoardsAwaitingAutosave().isEmpty())
            m_self->autosaveTimer.stop();
        if (saved)
            emit scriptBoardSaved(id);
        report(done, true, {});
    };
    hx::RunInBackground(
        this,
        [path, document]() -> std::optional<QString> {
            QString error;
            if (boardfile::Write(path, document, &error))
                return std::nullopt;
            return error;
        },
        std::move(finish), &m_self->writer);
}

bool BoardWindow::SaveTabBlocking(BoardTab* tab, SaveFailureNotice notice, QString* failure)
{
    if (!IsTabSavable(tab))
        return tab && tab->readOnly;
    // See WriteBoard(). Only a script asks meanwhile: a close of the window cancels the import before it asks.
    if (tab->canvas->IsImporting()) {
        const QString refusal = tr("This board cannot be saved now.");
        if (notice == SaveFailureNotice::Box)
            ReportFailedWrite(this, refusal);
        else
            NotifyFailedWrite(this, refusal, tab->id);
        if (failure)
            *failure = refusal;
        return false;
    }

    tab->EndHeldStep();
    const QUuid id = tab->id;
    const QString path = tab->filePath.isEmpty() ? AskForBoardFile() : tab->filePath;
    if (path.isEmpty() || !TabForId(id))
        return false;

    // An older snapshot that is still on its way must not land on top of this one.
    m_self->writer.waitForDone();
    const QJsonObject document = SnapshotOf(*tab->canvas);
    if (QString error; !boardfile::Write(path, document, &error)) {
        if (notice == SaveFailureNotice::Box)
            ReportFailedWrite(this, error);
        else
            NotifyFailedWrite(this, error, id);
        tab->reportedSaveFailure = error;
        if (failure)
            *failure = error;
        return false;
    }
    RecordSave(tab, path, tab->revision, document, false);
    emit scriptBoardSaved(id);
    return true;
}

void BoardWindow::StoreAnnotationLink(BoardCanvas* canvas, const QUuid& itemUid)
{
    // Only the item's own board: another open board may hold an item of the same id.
    const BoardTab* tab = canvas ? TabForCanvas(canvas) : nullptr;
    if (!tab)
        return;
    const QSharedPointer<BaseRectItem> item = canvas->GetItemByUuid(itemUid).toStrongRef();
    if (!item || !IsTabSavable(tab) || !QFileInfo::exists(tab->filePath))
        return;
    const QJsonObject entry = PropertyEntry(*item, QStringLiteral("annotationPath"));
    if (entry.isEmpty())
        return;
    // A snapshot still on its way was taken before the item named the file, and must not land on top.
    m_self->writer.waitForDone();
    if (QString error; !boardfile::WriteItemProperty(tab->filePath, itemUid, entry, &error))
        qWarning() << "Could not name the annotation in" << tab->filePath << error;
}

void BoardWindow::RecordSave(BoardTab* tab, const QString& path, quint64 savedRevision, const QJsonObject& written,
                             bool writtenInStep)
{
    if (tab) {
        DismissSaveFailureNotice(tab->id);
        const bool samePath = tab->filePath == path;
        tab->filePath = path;
        // The file no longer names what only its last version did. Another file keeps what it named.
        if (samePath)
            ReleaseFilesKeptForSavedBoard(*tab);
        else
            tab->keptForSavedBoard.clear();
        tab->thumbnail = {};
        tab->thumbnailLoaded = false;
        tab->writtenInStep.reset();
        tab->reportedSaveFailure.reset();
        if (writtenInStep || StepStillOpen(*tab->canvas)) {
            tab->writtenInStep = written;
            // The file no longer holds the state that the stack calls clean, so undoing back to it is no save.
            tab->changedWithoutStep = true;
            SettleSaveInStep(tab);
        } else if (tab->revision == savedRevision) {
            tab->MarkSaved();
        } else {
            tab->changedWithoutStep = true;
        }
    }
    UpdateRecentFilesActions(path);
    RebuildTabBar();
    UpdateWindowTitle();
}

void BoardWindow::SettleSaveInStep(BoardTab* tab)
{
    // An edit that ends pushes its step before the canvas is idle again: whether it has ended is seen later.
    if (!tab->writtenInStep || tessary::scripting::undosteps::IsComposing(*tab->canvas->GetUndoStack()))
        return;
    // Later: a step that closes empty is dropped from the history right after, and a clean state set on top of it
    // would go with it.
    QTimer::singleShot(0, this, [this, id = tab->id] {
        BoardTab* settled = TabForId(id);
        if (!settled || !settled->writtenInStep || StepStillOpen(*settled->canvas))
            return;
        const QJsonObject written = *std::exchange(settled->writtenInStep, std::nullopt);
        if (SnapshotOf(*settled->canvas) != written)
            return;
        settled->MarkSaved();
        RebuildTabBar();
        UpdateWindowTitle();
        if (BoardsAwaitingAutosave().isEmpty())
            m_self->autosaveTimer.stop();
    });
}

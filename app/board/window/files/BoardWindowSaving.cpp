#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/projects/ProjectLayout.h"
#include "framework/async/Background.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QFileInfo>

#include <optional>

using hx::ui::widgets::MessageBoxDialog;

namespace {

bool IsTabSavable(const BoardTab* tab)
{
    return tab && !tab->readOnly && !tab->loading;
}

QJsonObject SnapshotOf(BoardCanvas& canvas)
{
    return boardfile::WrapBoardSnapshot(canvas.Serialize(false, false));
}

void ReportSave(const std::function<void(bool)>& done, bool saved)
{
    if (done)
        done(saved);
}

/// With the reason, such as a full disk or a folder without the right to write, which is the user's to mend.
void ReportFailedWrite(QWidget* parent, const QString& reason)
{
    const QString failed = BoardWindow::tr("Failed to save file!");
    MessageBoxDialog::Error(parent, BoardWindow::tr("Error"),
                            reason.isEmpty() ? failed : BoardWindow::tr("%1\n\nError: %2").arg(failed, reason));
}

} // namespace

QJsonObject BoardWindow::Serialize() const
{
    return SnapshotOf(*GetActiveBoardCanvas());
}

QString BoardWindow::AskForBoardFile()
{
    const QString path =
        hx::platform::AskSaveFile(this, tr("Save"), boardfile::DialogFolder(), boardfile::DialogFilter());
    return path.isEmpty() ? path : boardfile::AddFileExtensionIfNeeded(path);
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
    const BoardTab* tab = TabForCanvas(canvas);
    if (!IsTabSavable(tab))
        return ReportSave(done, false);

    const QFileInfo target(boardfile::AddFileExtensionIfNeeded(file.absoluteFilePath()));
    if (Project::IsValidProjectFolder(target.absoluteDir()) &&
        target.fileName() != projectlayout::MainBoardFileName()) {
        MessageBoxDialog::Info(this, tr("Information"), tr("Cannot save under another project!"));
        return ReportSave(done, false);
    }

    const QString path = target.absoluteFilePath();
    const auto finish = [this, path, id = tab->id, revision = tab->revision,
                         projectPath = tab->project.GetMainBoardFilePath(),
                         done = std::move(done)](const std::optional<QString>& failure) {
        if (failure) {
            ReportFailedWrite(this, *failure);
            return ReportSave(done, false);
        }

        // Meanwhile the tab may have been closed, or saved as another project.
        BoardTab* saved = TabForId(id);
        if (saved && saved->project.GetMainBoardFilePath() != projectPath)
            saved = nullptr;
        boardfile::SetDialogFolder(QFileInfo(path).absolutePath());
        RecordSave(saved, path, revision);
        if (!IsActiveTabDirty())
            m_self->autosaveTimer.stop();
        if (saved)
            emit scriptBoardSaved(id);
        ReportSave(done, true);
    };
    hx::RunInBackground(
        this,
        [path, document = SnapshotOf(*tab->canvas)]() -> std::optional<QString> {
            QString error;
            if (boardfile::Write(path, document, &error))
                return std::nullopt;
            return error;
        },
        finish, &m_self->writer);
}

bool BoardWindow::SaveTabBlocking(BoardTab* tab)
{
    if (!IsTabSavable(tab))
        return tab && tab->readOnly;

    const QUuid id = tab->id;
    const QString path = tab->filePath.isEmpty() ? AskForBoardFile() : tab->filePath;
    if (path.isEmpty() || !TabForId(id))
        return false;

    // An older snapshot that is still on its way must not land on top of this one.
    m_self->writer.waitForDone();
    if (QString error; !boardfile::Write(path, SnapshotOf(*tab->canvas), &error)) {
        ReportFailedWrite(this, error);
        return false;
    }
    RecordSave(tab, path, tab->revision);
    return true;
}

void BoardWindow::RecordSave(BoardTab* tab, const QString& path, quint64 savedRevision)
{
    if (tab) {
        tab->filePath = path;
        tab->thumbnail = {};
        tab->thumbnailLoaded = false;
        if (tab->revision == savedRevision)
            tab->MarkSaved();
    }
    UpdateRecentFilesActions(path);
    RebuildTabBar();
    UpdateWindowTitle();
}

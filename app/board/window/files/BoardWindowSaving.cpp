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
                         projectPath = tab->project.GetMainBoardFilePath(), done = std::move(done)](bool written) {
        if (!written) {
            MessageBoxDialog::Error(this, tr("Error"), tr("Failed to save file!"));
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
        this, [path, document = SnapshotOf(*tab->canvas)] { return boardfile::Write(path, document); }, finish,
        &m_self->writer);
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
    if (!boardfile::Write(path, SnapshotOf(*tab->canvas))) {
        MessageBoxDialog::Error(this, tr("Error"), tr("Failed to save file!"));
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

#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/media/jobs/ToolRunner.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/package/BoardPackManifest.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/platform/Memory.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QFileInfo>
#include <QPixmapCache>

#include <algorithm>
#include <optional>

namespace {

constexpr int kLoadChunkBudgetMs = 12;
constexpr int kEmptyFolderCleanupDelayMs = 1200;
constexpr int kHintAfterLoadDelayMs = 10;

/// While it lives, new items look for their files and notes in a tab that need not be the active one.
class ScopedBoardContext
{
    Q_DISABLE_COPY_MOVE(ScopedBoardContext)

public:
    explicit ScopedBoardContext(const BoardTab& tab)
    {
        Project::SetCurrentProject(tab.project);
        NoteItem::SetNoteStorage(tab.notes.get());
    }
    ~ScopedBoardContext()
    {
        Project::SetCurrentProject(m_project);
        NoteItem::SetNoteStorage(m_notes);
    }

private:
    Project m_project = *Project::GetCurrent();
    NoteStorage* m_notes = NoteItem::GetNoteStorage();
};

/// Before the items are added, whose downloads and fetches on joining the board would change its folder and its record.
void MakeReadOnlyBeforeItsItems(BoardTab& tab)
{
    tab.readOnly = true;
    tab.canvas->SetReadOnly(true);
}

} // namespace

QString BoardWindow::UnreadableBoardText(const QString& error)
{
    return tr("Failed to open the board.\n\nError: %1").arg(error);
}

bool BoardWindow::IsShiftModifierHeld()
{
    return hx::platform::HeldModifiers().testFlag(Qt::ShiftModifier);
}

bool BoardWindow::OpenFileOrProject(const QString& path)
{
    return OpenFileOrProjectInternal(path, IsShiftModifierHeld());
}

bool BoardWindow::OpenFileOrProjectInternal(const QString& path, bool newTab)
{
    const QFileInfo file(path);
    if (file.isDir())
        return OpenProjectInternal(QDir(file.absoluteFilePath()), newTab);
    if (file.suffix().compare(BoardPackManifest::FileExtension(), Qt::CaseInsensitive) == 0) {
        return ImportBoardPackage(path);
    }
    if (path.isEmpty())
        return false;
    // A board is a file in a project folder; one anywhere else would be saved without its content.
    if (!Project::IsValidProjectFolder(file.absoluteDir())) {
        hx::ui::widgets::MessageBoxDialog::Warning(this, tr("Open"),
                                                   tr("The selected file is not part of a valid board."));
        return false;
    }
    if (!IsBoardOfItsFolder(file, tr("Open")))
        return false;
    return OpenProjectInternal(file.absoluteDir(), newTab);
}

bool BoardWindow::IsBoardOfItsFolder(const QFileInfo& file, const QString& title)
{
    // A folder holds one board; opening it in place of another file would show what the user did not choose.
    const QFileInfo board(Project(file.absoluteDir()).GetMainBoardFilePath());
    if (hx::fileutils::IsSameFile(file.absoluteFilePath(), board.absoluteFilePath()))
        return true;
    hx::ui::widgets::MessageBoxDialog::Warning(
        this, title,
        tr("\"%1\" cannot be opened: the board of its folder is \"%2\", and a folder holds only one board.")
            .arg(file.fileName(), board.fileName()));
    return false;
}

void BoardWindow::OpenBoardFile()
{
    const QString filter =
        boardfile::DialogFilter() + ";;" + tr("Board Packages (*.%1)").arg(BoardPackManifest::FileExtension());
    const QString path = hx::platform::AskOpenFile(this, tr("Open"), boardfile::DialogFolder(), filter);
    if (!path.isEmpty())
        OpenFileOrProject(path);
}

bool BoardWindow::PrepareForBoardOpen(bool newTab)
{
    return newTab || CloseAllTabs(true);
}

bool BoardWindow::OpenProjectBoard(const QDir& folder, bool newTab)
{
    const QString path = Project(folder).GetMainBoardFilePath();
    // Read before anything closes: a file that cannot be shown leaves the open boards as they were. The board opened at
    // start-up is read in the background, with nothing open that it could cost.
    std::optional<BoardLoader::Result> read;
    if (!m_self->startupOpen) {
        // The board may have been closed a moment ago, with its save still under way.
        m_self->writer.waitForDone();
        read = BoardLoader::ReadAside(path, boardfile::CurrentVersion());
        if (!read->ok) {
            hx::ui::widgets::MessageBoxDialog::Error(this, tr("Error"), UnreadableBoardText(read->error));
            return false;
        }
    }
    if (!PrepareForBoardOpen(newTab))
        return false;

    BoardTab* tab = ActiveTab() && ActiveTab()->IsBlank() ? ActiveTab() : AppendTab();
    AssignProject(*tab, folder);
    PrepareActiveTabForLoad(path);
    if (!read) {
        StartAsyncBoardLoad(path);
        return true;
    }
    ShowBoardFile(read->board, read->version);
    AnnounceOpenedBoard(*tab);
    return true;
}

bool BoardWindow::OpenBoardFile(const QString& path)
{
    PrepareActiveTabForLoad(path);
    if (m_self->startupOpen) {
        StartAsyncBoardLoad(path);
        return true;
    }
    const BoardLoader::Result result = BoardLoader::ReadAside(path, boardfile::CurrentVersion());
    if (!result.ok) {
        RejectBoardLoad(ActiveTab()->id, tr("Error"), result.error);
        return false;
    }
    ShowBoardFile(result.board, result.version);
    return true;
}

void BoardWindow::PrepareActiveTabForLoad(const QString& path)
{
    // A load that gives way leaves half a board, which must not stay around to be saved.
    if (m_self->load)
        CloseTab(int(m_self->tabs.indexOf(TabForId(m_self->load->tabId))), false);

    QPixmapCache::clear();
    hx::ImageDiskLodCache::Get().ClearMemoryCache();
    // The board may have been closed a moment ago, with its save still under way.
    m_self->writer.waitForDone();

    BoardTab* tab = ActiveTab();
    tab->filePath = path;
    tab->loading = true;
    if (m_self->openingReadOnly)
        MakeReadOnlyBeforeItsItems(*tab);
}

void BoardWindow::ShowBoardFile(const QJsonObject& board, int fileVersion)
{
    BoardTab* tab = ActiveTab();
    tab->fileVersion = fileVersion;
    if (fileVersion > boardfile::CurrentVersion())
        MakeReadOnlyBeforeItsItems(*tab);
    tab->canvas->Deserialize(board);
    CompleteBoardLoad(*tab);
}

void BoardWindow::StartAsyncBoardLoad(const QString& path)
{
    m_self->load = Self::AsyncLoad{ActiveTab()->id, {}};
    m_self->loadingPage->SetStatus(tr("Reading board..."));
    m_self->loadingPage->SetIndeterminate();
    ShowTabContent(ActiveTab());
    m_self->boardLoader->Start(path, boardfile::CurrentVersion(), [this](const BoardLoader::Result& result) {
        if (BoardTab* tab = m_self->load ? TabForId(m_self->load->tabId) : nullptr)
            tab->fileVersion = result.version;
        OnBoardParseFinished(result.ok, result.error, result.board);
    });
}

void BoardWindow::OnBoardParseFinished(bool ok, const QString& error, const QJsonObject& board)
{
    if (!m_self->load)
        return;
    if (!ok) {
        FinishAsyncBoardLoad(false, error);
        return;
    }
    m_self->load->board = board;
    m_self->loadingPage->SetStatus(tr("Creating items..."));
    m_self->loadingPage->SetIndeterminate();
    m_self->loadChunkTimer.start();
}

void BoardWindow::ProcessBoardLoadChunk()
{
    // Closing a tab cancels its load, so the tab is there.
    BoardTab& tab = *TabForId(m_self->load->tabId);
    BoardCanvas& canvas = *tab.canvas;
    bool complete = false;
    {
        const ScopedBoardContext context(tab);
        if (!canvas.IsDeserializing()) {
            if (tab.fileVersion > boardfile::CurrentVersion())
                MakeReadOnlyBeforeItsItems(tab);
            canvas.BeginDeserialize(m_self->load->board);
        }
        complete = canvas.DeserializeNextChunk(kLoadChunkBudgetMs);

        const int processed = canvas.GetDeserializeProcessedCount();
        const int total = std::max(1, canvas.GetDeserializeTotalCount());
        m_self->loadingPage->SetStatus(tr("Creating items %1/%2...").arg(processed).arg(total));
        m_self->loadingPage->SetProgress(processed, total);
        if (complete)
            canvas.FinishDeserialize();
    }

    if (complete)
        FinishAsyncBoardLoad(true, {});
    else
        m_self->loadChunkTimer.start();
}

void BoardWindow::FinishAsyncBoardLoad(bool ok, const QString& error)
{
    BoardTab& tab = *TabForId(m_self->load->tabId);
    m_self->load.reset();

    if (ok) {
        CompleteBoardLoad(tab);
        QTimer::singleShot(kHintAfterLoadDelayMs, tab.canvas, &Canvas::UpdateWelcomeOverlayVisibility);
        AnnounceOpenedBoard(tab);
    } else {
        m_self->loadingPage->SetStatus(tr("Loading failed."));
        RejectBoardLoad(tab.id, tr("Startup Error"), error);
    }
    emit boardLoadFinished(ok);
}

void BoardWindow::CancelBoardLoad()
{
    m_self->boardLoader->Cancel();
    m_self->loadChunkTimer.stop();
    if (m_self->load)
        GetCanvasById(m_self->load->tabId)->CancelDeserialize();
    m_self->load.reset();
}

void BoardWindow::CompleteBoardLoad(BoardTab& tab)
{
    // Once the records read are gone too: a large board's come to a gigabyte, which the heap would keep.
    QTimer::singleShot(0, this, [] { hx::platform::ReturnFreeHeap(); });
    tab.loading = false;
    tab.MarkSaved();
    projects_memory::AddKnownProject(tab.filePath);
    if (tab.project.IsValid()) {
        QTimer::singleShot(kEmptyFolderCleanupDelayMs, this, [this, id = tab.id] {
            if (BoardTab* open = TabForId(id)) {
                open->tidyWhenWritable = true;
                TidyProjectFolderIfWritable(*open);
            }
        });
    }

    if (&tab == ActiveTab()) {
        ShowTabContent(&tab);
        tab.canvas->setFocus();
    }
    // What a newer program wrote holds what this one does not know, and a save would drop it.
    const bool newer = tab.fileVersion > boardfile::CurrentVersion();
    if (newer)
        tab.readOnly = true;
    UpdateActiveTabUi();
    if (newer) {
        hx::ui::widgets::MessageBoxDialog::Warning(
            this, tr("Newer board file"),
            tr("\"%1\" was saved by a newer version of %2. It opens read-only, since saving it here would lose what "
               "this version does not know.")
                .arg(tab.Title(), TessaryAppConfig().GetAppName()));
    }
    if (const int placesOnly = tab.canvas->GetItemsKeptOnlyInPlace()) {
        hx::ui::widgets::MessageBoxDialog::Warning(
            this, tr("Items without their transform"),
            tr("%n item(s) of \"%1\" held a transform that cannot be inverted. They keep their place, without their "
               "scale, turn or shear.",
               nullptr, placesOnly)
                .arg(tab.Title()));
    }
}

void BoardWindow::TidyProjectFolderIfWritable(BoardTab& tab)
{
    if (!tab.tidyWhenWritable || tab.readOnly || tab.loading || !tab.project.IsValid())
        return;
    tab.tidyWhenWritable = false;
    Project(tab.project).RemoveEmptyFolders();
    RemoveCutOffToolOutput(tab.project.GetContentFolder());
    // Reading the board and its notes left what cut-off saves of them left; an unfinished copy is never read as the
    // file, since each is read by its own name.
    hx::fileutils::RemoveUnfinishedCopies(tab.filePath);
    tab.notes->RemoveUnfinishedCopies();
}

void BoardWindow::RejectBoardLoad(QUuid tabId, const QString& title, const QString& error)
{
    // Else the next start would open it first again, and fail again, until another board is saved.
    if (const BoardTab* tab = TabForId(tabId))
        ForgetRecentFile(tab->filePath);
    // The tab still counts as loading, so nothing overwrites the file meanwhile.
    hx::ui::widgets::MessageBoxDialog::Error(this, title, UnreadableBoardText(error));
    CloseTab(int(m_self->tabs.indexOf(TabForId(tabId))), false);
}

void BoardWindow::AnnounceOpenedBoard(BoardTab& tab)
{
    tab.canvas->ResetSearch();
    emit scriptBoardOpened(QUuid(tab.id));
}

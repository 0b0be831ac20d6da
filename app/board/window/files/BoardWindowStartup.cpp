/*
 * Opens a board when the window starts and keeps the list of recent files behind the File menu.
 * Start-up first settles which board is wanted, then opens it from the event loop, once, after the
 * first paint or a short timer. The stored list has its newest entry first, and that entry is also
 * what a start without a board on the command line may reopen. Changes to the list are written to
 * the settings first, and the menu actions are then filled from what was stored.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/package/BoardPackManifest.h"
#include "app/shell/services/UpdateManager.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSettings>

#include <algorithm>
#include <exception>
#include <utility>

using hx::ui::widgets::MessageBoxDialog;

namespace {

constexpr int kFirstUpdateCheckDelaySeconds = 5;
/// For a window that is never painted, such as one that starts minimised.
constexpr int kStartupOpenFallbackMs = 100;
constexpr int kHintAtStartupDelayMs = 10;
constexpr int kDefaultRecentFilesCount = 5;
constexpr int kRecentFilesWithShortcut = 9;
// The key under which lists are already stored: with another one, those lists would no longer be
// found.
constexpr QLatin1String kRecentFilesKey("RecentFiles");

// The first argument that fits wins and later ones are ignored; an empty result means that none
// did. The path is made absolute, so it stays right if the working directory changes before the
// board is opened.
QString FirstBoardOnCommandLine()
{
    const QStringList extensions{projectlayout::BoardFileExtension(), BoardPackManifest::FileExtension()};
    // The first argument is by convention the program itself.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        const QFileInfo file(argument);
        if (extensions.contains(file.suffix(), Qt::CaseInsensitive) && file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

// Read anew on each call, so callers change a copy of their own and must write it back. Without a
// stored list it is empty.
QStringList StoredRecentFiles()
{
    return QSettings().value(kRecentFilesKey).toStringList();
}

} // namespace

void BoardWindow::PostInit()
{
    if (!QDir().mkpath(GetProjectsFolder().absolutePath()))
        qWarning() << "Failed to create projects fodler!";

    // This path and the preference below are read by OpenStartupBoard(), which runs only once
    // control is back in the event loop, so both must be set in this method.
    m_self->startupPath = FirstBoardOnCommandLine();
    m_self->autoOpenLastBoard =
        hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTO_OPEN_LAST_SCENE, true);
    // Queued: opening may show a dialog, which must not run inside a paint event.
    connect(m_self->loadingPage, &hx::ui::widgets::LoadingPage::FirstPainted, this, &BoardWindow::OpenStartupBoard,
            Qt::QueuedConnection);
    QTimer::singleShot(kStartupOpenFallbackMs, this, &BoardWindow::OpenStartupBoard);

    hx::ui::components::WindowButtons::SetUseMacOSStyleButtons();
    m_self->updateManager->ScheduleUpdateCheck(kFirstUpdateCheckDelaySeconds);
    // The canvas is looked up when the timer fires, not now, so it is the one active at that
    // moment.
    QTimer::singleShot(kHintAtStartupDelayMs, this, [this] { GetActiveCanvas()->UpdateWelcomeOverlayVisibility(); });
    ApplyTitleBarAutoHide(IsTitleBarAutoHideEnabled());
    ConfigureTitleBar();
}

hx::ui::widgets::LoadingPage* BoardWindow::GetStartupLoadingPage() const
{
    return m_self->loadingPage;
}

// Both the first paint and the fallback timer lead here. The flag is exchanged before anything
// else, so whichever comes second returns at once, even while the first is still inside a dialog.
void BoardWindow::OpenStartupBoard()
{
    // A document that the system asked for has come first, and is what the user wants to see.
    if (std::exchange(m_self->startupBoardOpened, true) || !CurrentBoardPath().isEmpty())
        return;

    m_self->loadingPage->SetStatus(tr("Opening board..."));
    // Called from the event loop, through which Qt does not support throwing, so each exception
    // has to end here.
    try {
        // Put back on leaving the block, also by an exception, so the error boxes below already
        // run with the former value.
        const QScopedValueRollback inBackground(m_self->startupOpen, true);
        if (!m_self->startupPath.isEmpty())
            OpenFileOrProjectInternal(m_self->startupPath, true);
        else if (m_self->autoOpenLastBoard)
            OpenLastSavedScene();
    } catch (const std::exception& exception) {
        MessageBoxDialog::Error(this, tr("Startup Error"),
                                tr("Failed to open the last board.\n\nError: %1").arg(exception.what()));
    } catch (...) {
        MessageBoxDialog::Error(this, tr("Startup Error"),
                                tr("An unexpected error occurred while opening the last board."));
    }

    // Reached after a caught exception too, so a failed opening can still end on the home page.
    if (!m_self->load)
        GoToHomePage();
}

void BoardWindow::OpenLastSavedScene()
{
    // A board that has since left its project is no longer a board to open; the projects page shows instead.
    const QString last = StoredRecentFiles().value(0);
    // The test for an empty path comes first because the folder of an empty path would resolve to
    // the working directory.
    if (!last.isEmpty() && Project::IsValidProjectFolder(QFileInfo(last).absoluteDir()))
        OpenFileOrProjectInternal(last, true);
}

int BoardWindow::MaxRecentFilesCount()
{
    return hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::RECENT_FILES_COUNT,
                                kDefaultRecentFilesCount);
}

// Only adds what is missing: with 5 actions and a preference raised to 8, positions 6 to 8 are
// made. A lowered preference removes none; PutFirstInRecentFiles() hides the surplus.
void BoardWindow::EnsureRecentFileActions()
{
    if (!m_self->recentFilesSeparator)
        return;
    const int wanted = std::min(MaxRecentFilesCount(), int(Settings::SavingLoading::kMostRecentFiles));
    for (int position = int(m_self->recentFileActions.size()) + 1; position <= wanted; ++position) {
        auto* recent = new QAction(this);
        // Not a name: the named actions are the registered ones.
        recent->setProperty("recentFilePosition", position);
        recent->setVisible(false);
        // A digit key each: "Shift+Alt+10" is no key sequence.
        if (position <= kRecentFilesWithShortcut)
            recent->setShortcut(QKeySequence(QStringLiteral("Shift+Alt+%1").arg(position), QKeySequence::NativeText));
        connect(recent, &QAction::triggered, this, &BoardWindow::OpenRecentFile);
        addAction(recent);
        // Inserting before the separator each time keeps the actions in order of position.
        m_self->fileMenu->insertAction(m_self->recentFilesSeparator, recent);
        m_self->recentFileActions.append(recent);
    }
}

void BoardWindow::ForgetRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList stored = StoredRecentFiles();
    // Both sides are compared as absolute paths, so a relative entry is found as well. With
    // nothing removed, the settings are not written.
    if (stored.removeIf([&](const QString& file) { return QFileInfo(file).absoluteFilePath() == absolute; }) == 0)
        return;
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(kRecentFilesKey, stored); });
    UpdateRecentFilesActions();
}

void BoardWindow::MoveRecentFiles(const QString& oldFolder, const QString& newFolder)
{
    // The closing slash keeps siblings apart: moving "/p/A" to "/p/B" turns "/p/A/x" into "/p/B/x"
    // but leaves "/p/AB/x" alone.
    const QString inside = QDir::cleanPath(oldFolder) + u'/';
    QStringList stored = StoredRecentFiles();
    bool moved = false;
    for (QString& file : stored) {
        const QString absolute = QFileInfo(file).absoluteFilePath();
        if (absolute.startsWith(inside)) {
            file = QDir::cleanPath(newFolder) + u'/' + absolute.mid(inside.size());
            moved = true;
        }
    }
    if (!moved)
        return;
    // A moved entry may now equal one already listed; the first, more recent one stays.
    stored.removeDuplicates();
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(kRecentFilesKey, stored); });
    UpdateRecentFilesActions();
}

void BoardWindow::UpdateRecentFilesActions(const QString& path)
{
    // While the list is held, paths are only collected, in the order they came, and neither the
    // settings nor the menu change.
    if (m_self->heldRecentFiles) {
        if (!path.isEmpty())
            m_self->heldRecentFiles->append(path);
        return;
    }
    PutFirstInRecentFiles(path.isEmpty() ? QStringList() : QStringList{path});
}

// Takes the paths oldest first, as each is put in front of the one before: with "c" stored, "a"
// and "b" give "b", "a", "c". An empty list just drops stale entries and refreshes the menu.
void BoardWindow::PutFirstInRecentFiles(const QStringList& paths)
{
    EnsureRecentFileActions();
    // A board on a disk that is away, unplugged or not mounted yet, is kept for when it is back, though not shown; one
    // whose project went from a place that is there is forgotten.
    const auto isGone = [](const QString& file) {
        return !QFile::exists(file) && projects_memory::IsPlaceOfProjectThere(QFileInfo(file).absolutePath());
    };
    QStringList stored = StoredRecentFiles();
    stored.removeIf(
        [&](const QString& file) { return paths.contains(file) || !boardfile::HasExtension(file) || isGone(file); });
    for (const QString& path : paths) {
        stored.removeAll(path);
        stored.prepend(path);
    }
    // Cut to the fixed limit, not to the user's preference, so a lowered preference hides entries
    // without forgetting them.
    stored = stored.mid(0, Settings::SavingLoading::kMostRecentFiles);
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(kRecentFilesKey, stored); });
    QStringList files = stored;
    files.removeIf([](const QString& file) { return !QFile::exists(file); });

    const QList<QAction*>& actions = m_self->recentFileActions;
    // With 10 files, 8 actions and a preference of 5, the first 5 actions show.
    const qsizetype shown = std::min({files.size(), qsizetype(MaxRecentFilesCount()), actions.size()});
    for (qsizetype index = 0; index < actions.size(); ++index) {
        actions[index]->setVisible(index < shown);
        // A single ampersand would be taken for a mnemonic.
        actions[index]->setText(files.value(index).replace('&', QLatin1String("&&")));
        // Past the end of the list, value() gives an empty string, so a surplus action keeps no
        // old path.
        actions[index]->setData(files.value(index));
    }
    if (m_self->recentFilesSeparator)
        m_self->recentFilesSeparator->setVisible(shown > 0);
}

void BoardWindow::OpenRecentFile()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (GetActiveCanvas()->GetCurrentStateId() != stateids::IDLE)
        GetActiveCanvas()->GoToInitialState();
    if (!action)
        return;

    // Copied before the refresh below, which may give this action another file's path.
    const QString path = action->data().toString();
    if (!QFile::exists(path))
        UpdateRecentFilesActions();
    // The actions' own shortcuts hold Shift and Alt, and do not ask for a new tab.
    const bool newTab = IsShiftModifierHeld() && !hx::platform::HeldModifiers().testFlag(Qt::AltModifier);
    if (boardfile::HasExtension(path))
        OpenFileOrProjectInternal(path, newTab);
}

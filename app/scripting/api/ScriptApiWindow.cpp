#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/scripting/ScriptUndoSteps.h"
#include "app/scripting/ScriptingService.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/ToastManager.h"

#include <QDir>
#include <QFileInfo>

// What the script API asks of the main window, which stands above scripting: this is the one file of the API that
// reaches it.

namespace tessary::scripting::api_detail {

namespace {

constexpr int kNotifyDurationMs = 4000;

} // namespace

bool SaveBoard(ScriptingService* service, BoardCanvas* canvas, QString* failure)
{
    // A box would run its own loop inside the run, after the script was already told that the save went well.
    BoardWindow* window = service ? service->Window() : nullptr;
    BoardTab* tab = window ? window->TabForCanvas(canvas) : nullptr;
    return tab && window->SaveTabBlocking(tab, BoardWindow::SaveFailureNotice::Notification, failure);
}

void SaveBoardToFile(ScriptingService* service, BoardCanvas* canvas, const QString& path,
                     std::function<void(bool saved, const QString& failure)> done)
{
    if (BoardWindow* window = service ? service->Window() : nullptr)
        window->SaveBoardToFileWithoutBox(canvas, QFileInfo(path), std::move(done));
    else if (done)
        done(false, {});
}

QString BoardFilePath(ScriptingService* service, BoardCanvas* canvas)
{
    BoardWindow* window = service ? service->Window() : nullptr;
    return window ? window->GetCanvasFilePath(canvas) : QString();
}

bool IsBoardDirty(ScriptingService* service, BoardCanvas* canvas)
{
    BoardWindow* window = service ? service->Window() : nullptr;
    if (const BoardTab* tab = window ? window->TabForCanvas(canvas) : nullptr)
        return tab->IsModified();
    // A board of no window has no mark but its history.
    return canvas && undosteps::AwayFromClean(*canvas->GetUndoStack());
}

void MarkBoardModified(ScriptingService* service, BoardCanvas* canvas)
{
    if (BoardWindow* window = service ? service->Window() : nullptr)
        window->MarkBoardModified(canvas);
}

bool ActivateBoard(ScriptingService* service, BoardCanvas* canvas)
{
    BoardWindow* window = service ? service->Window() : nullptr;
    return window && window->ActivateCanvas(canvas);
}

bool SaveCurrentProject(ScriptingService* service, QString* failure)
{
    // The window's own entry saves in the background and tells nobody how it went; a script wants to know. A box
    // would run its own loop inside the run, which a remote caller's time limit then ends, box and all.
    BoardWindow* window = service ? service->Window() : nullptr;
    BoardTab* tab = window ? window->ActiveTab() : nullptr;
    if (tab && tab->readOnly) {
        *failure = QStringLiteral("Board is read-only");
        return false;
    }
    return tab && window->SaveTabBlocking(tab, BoardWindow::SaveFailureNotice::Notification, failure);
}

bool SaveProjectAs(ScriptingService* service, const QString& folder, QString* failure)
{
    BoardWindow* window = service ? service->Window() : nullptr;
    return window && window->SaveAsProject(QDir(folder), false, failure);
}

void ShowScriptToast(ScriptingService* service, const QString& message)
{
    BoardWindow* window = service ? service->Window() : nullptr;
    if (!window)
        return;
    hx::ui::NotificationData toast;
    toast.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    toast.title = QStringLiteral("Tessary");
    toast.message = message;
    toast.durationMs = kNotifyDurationMs;
    toast.addToTray = false;
    hx::ui::widgets::ToastManager::Instance()->Show(window, toast);
}

} // namespace tessary::scripting::api_detail

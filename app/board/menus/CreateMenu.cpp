#include "app/board/window/BoardWindow.h"
#include "framework/ui/icons/Icons.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/LargeImages.h"
#include "app/board/menus/ActiveBoard.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/jobs/YtDlp.h"
#include "app/projects/Project.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>

#include <atomic>
#include <memory>

namespace {

constexpr int kDownloadDialogMaxWidthPx = 600;

using hx::ui::widgets::MessageBoxDialog;

/// Centres the new item at `centre` and puts it on top, selected. A video knows its size only once its file has been
/// probed, so it waits for that; later size changes leave it where the user put it.
void PlaceDownloadedItem(BoardCanvas* canvas, const QUuid& uid, QPoint centre)
{
    const auto place = [canvas = QPointer(canvas), uid, centre] {
        if (!canvas)
            return;
        canvas->CenterItemsAtScenePos(QList<QUuid>{uid}, centre);
        canvas->ReplaceSelectionWith(QList<QUuid>{uid});
        canvas->BringSelectionToFront();
    };
    const auto video = canvas->GetItemByUuid(uid).lock().objectCast<VideoItem>();
    if (video && !video->IsSourceSizeLoaded())
        QObject::connect(video.data(), &VideoItem::OnVideoSizeChanged, canvas, place, Qt::SingleShotConnection);
    else
        place();
}

} // namespace

void BoardWindow::CreateCreateMenu()
{
    using namespace actions;
    using menus::OnActiveBoard;
    QMenu* menu = m_self->createMenu;
    // Each of these starts an interaction of its own, so it begins only from the idle board.
    const menus::ActionOptions drag{.states = {stateids::IDLE}, .changesCanvasState = true, .autoRepeat = false};
    const menus::ActionOptions held{.states = {stateids::IDLE}, .changesCanvasState = true};
    const menus::ActionOptions now{.states = {stateids::IDLE}, .autoRepeat = false};
    const auto shape = [&](const QString& id) {
        menus::ActionOptions options = drag;
        options.properties = {{QStringLiteral("shape_id"), id}};
        return options;
    };

    AddActions(menu, {
                         {ACTION_CREATE_LINE_ITEM, QT_TR_NOOP("Line"), QT_TR_NOOP("Create a line"), "line.svg", "L",
                          OnActiveBoard(this, &BoardCanvas::OnStartCreatingLineItem), held},
                         {ACTION_CREATE_TEXT_ITEM, QT_TR_NOOP("Text"), QT_TR_NOOP("Create text"), "text.svg", "N",
                          OnActiveBoard(this, &BoardCanvas::OnStartCreatingTextItemWithMouseDrag), drag},
                         // Not on a read-only board, which would throw the strokes away when the drawing ends.
                         {ACTION_START_PAINT, QT_TR_NOOP("Drawing"), QT_TR_NOOP("Start drawing"), "pen.svg", "D",
                          OnActiveBoard(this, &BoardCanvas::StartDrawing), held},
                     });

    QMenu* shapes = AddMenu(MAIN_MENU_CREATE_SHAPES, QT_TR_NOOP("Shapes"), menu);
    shapes->menuAction()->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/shapes.svg")));
    const auto startShape = [this](const QString& id) {
        return OnActiveBoard(this, [id](BoardCanvas& canvas) { canvas.StartCreatingShapeItemWithMouseDrag(id); });
    };
    AddActions(
        shapes,
        {
            {ACTION_CREATE_RECTANGLE_ITEM, QT_TR_NOOP("Rectangle"), QT_TR_NOOP("Create rectangle shape"),
             "rectangle.svg", "Ctrl+Shift+Alt+1", startShape(RectangleRenderer::ID()), shape(RectangleRenderer::ID())},
            {ACTION_CREATE_CIRCLE_ITEM, QT_TR_NOOP("Circle"), QT_TR_NOOP("Create circle shape"), "circle.svg",
             "Ctrl+Shift+Alt+2", startShape(CircleRenderer::ID()), shape(CircleRenderer::ID())},
        });

    AddActions(
        menu,
        {
            {ACTION_CREATE_COLOR_SWATCH, QT_TR_NOOP("Color Swatch"), QT_TR_NOOP("Create a color swatch"),
             "colorswatches.svg", "Ctrl+Shift+Alt+S", OnActiveBoard(this, &BoardCanvas::OnCreateColorSwatchItem), now},
            {ACTION_CREATE_NOTE_ITEM,
             QT_TR_NOOP("Note"),
             QT_TR_NOOP("Create a note"),
             "edit.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::OnStartCreatingNoteItemWithMouseDrag),
             drag},
            {ACTION_CREATE_TODO_ITEM,
             QT_TR_NOOP("To Do"),
             QT_TR_NOOP("Create a to-do list"),
             "check-all.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::OnStartCreatingTodoItemWithMouseDrag),
             drag},
            {ACTION_CREATE_PORTAL_ITEM, QT_TR_NOOP("Portal"), QT_TR_NOOP("Spawn two connected portals"), "portal.svg",
             "P", OnActiveBoard(this, &BoardCanvas::OnStartCreatingPortalPairWithMouseDrag), drag},
            {ACTION_CREATE_WEB_LINK_ITEM,
             QT_TR_NOOP("Link"),
             QT_TR_NOOP("Add a web link"),
             "world-www.svg",
             {},
             [this] { OnCreateWebLinkItem(); },
             now},
        });
}

void BoardWindow::OnCreateWebLinkItem()
{
    BoardCanvas* canvas = GetActiveBoardCanvas();
    if (!canvas || canvas->IsReadOnly())
        return;
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    const bool isAddress =
        clipboard.startsWith(QLatin1String("http://")) || clipboard.startsWith(QLatin1String("https://"));
    const auto [text, button] =
        MessageBoxDialog::GetText(this, tr("Add link"), tr("Paste a URL"), isAddress ? clipboard : QString());
    if (button != QMessageBox::Ok)
        return;
    const QUrl url = QUrl::fromUserInput(text.trimmed(), QString());
    if (WebLinkItem::IsWebUrl(url))
        canvas->CreateWebLinkItem(url, canvas->GetViewportCenterSceneSpace());
}

void BoardWindow::OnDownloadWithYtdlp()
{
    // The question box runs an event loop of its own, in which the shortcut could fire again.
    static std::atomic_bool asking = false;
    if (asking.exchange(true))
        return;
    const auto done = qScopeGuard([] { asking = false; });

    // Read-only boards take no new items, whatever enabled the entry.
    const QPointer<BoardCanvas> canvas = GetActiveBoardCanvas();
    if (!canvas || canvas->IsReadOnly())
        return;
    const auto [text, button] = MessageBoxDialog::GetText(this, tr("Download from social media"), tr("Paste url here"));
    // The board may have closed while the question was open.
    if (button != QMessageBox::Ok || !canvas)
        return;

    auto* dialog = new hx::ui::widgets::ProgressDialog(this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(tr("Downloading..."));
    dialog->setRange(0, 100);
    dialog->setMaximumWidth(kDownloadDialogMaxWidthPx);
    dialog->show();
    const QPointer guarded(dialog);
    const auto close = [guarded] {
        if (guarded)
            guarded->deleteLater();
    };

    // Closing the dialog in any way cancels the download.
    const auto cancelled = std::make_shared<bool>(false);
    connect(dialog, &hx::ui::widgets::ProgressDialog::canceled, dialog, [cancelled, close] {
        *cancelled = true;
        close();
    });
    connect(dialog, &QObject::destroyed, this, [cancelled] { *cancelled = true; });
    // The download is the board's: closing the board ends it, and what it wrote goes with it.
    connect(canvas->BoardJobs(), &QObject::destroyed, dialog, [cancelled, close] {
        *cancelled = true;
        close();
    });

    // A link downloaded before is answered with the earlier file, which an item may show: only a file written for
    // this download may go.
    const QUrl url(text, QUrl::TolerantMode);
    const QString earlier = FindEarlierYtDlpDownload(url, canvas->WritableContentFolder());
    const auto onFinished = [canvas, cancelled, close, earlier](const QString& path) {
        const bool written = !path.isEmpty() && path != earlier;
        // The board may have been closed, or made read-only by a script, while the tool ran or the picture was scaled:
        // nothing comes of the download then, and what it wrote goes again, as it does when the scaling is cancelled.
        const auto boardTakes = [&] { return !*cancelled && canvas && !canvas->IsReadOnly(); };
        const auto dropWritten = [&] {
            if (written)
                QFile::remove(path);
            close();
        };
        if (path.isEmpty() || !boardTakes())
            return dropWritten();
        // Scaled to the user's limit, as the same address dropped would be.
        const ImagePreprocessResult scaled = PreprocessLargeImagesParallel({path}, canvas->EffectiveContentFolder(),
                                                                           canvas->ContentFileNamesInUse(), canvas);
        if (scaled.cancelled)
            return dropWritten();
        const QString shown = scaled.paths.first();
        if (!boardTakes()) {
            if (shown != path)
                QFile::remove(shown);
            return dropWritten();
        }
        if (shown != path && written)
            QFile::remove(path);
        const QPointF centre = canvas->GetViewportCenterSceneSpace();
        const QUuid uid = canvas->AddItemFromlocalFile(shown, centre, false);
        if (!uid.isNull())
            PlaceDownloadedItem(canvas, uid, centre.toPoint());
        close();
    };
    const auto onError = [this, cancelled, close](const QString& message) {
        close();
        if (!*cancelled)
            MessageBoxDialog::Error(this, tr("Download error"), message);
    };
    const auto onProgress = [cancelled, guarded](int percent, const QString& line) {
        if (*cancelled || !guarded)
            return;
        guarded->pushText(line);
        guarded->setValue(percent);
    };
    // The job takes web addresses only and ends the tool's options before the address, so text typed here can never
    // reach the tool as an option.
    DownloadMediaWithYtDlpAsync(url, canvas->WritableContentFolder(), onFinished, onError, onProgress,
                                [cancelled] { return *cancelled; });
}

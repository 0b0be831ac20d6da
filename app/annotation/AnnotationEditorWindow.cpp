/*
 * Runs the single annotation editor window: it extracts the frames of a board item's media, shows
 * them under a paint document, and guards unsaved drawings when the window or its board closes.
 * Open first reuses the window if it already holds the item; otherwise it resolves the media,
 * extracts the frames and hands the cache to Reset, which replaces the document. The waits on the
 * way run nested event loops in which item, board or window may be destroyed, so they are held in
 * QPointers and tested again afterwards. A closed window stays in s_instance with its document.
 * IsDirty and m_saving decide whether it may close, reload or be saved.
 */
#include "app/annotation/AnnotationEditorWindow.h"

#include "app/annotation/AnnotationFrameCache.h"
#include "app/annotation/AnnotationPainterConfig.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/media/VideoInfo.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/Application.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/input/InputManager.h"
#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUndoStack>

#include <optional>
#include <utility>

using hx::ui::widgets::MessageBoxDialog;

namespace {

constexpr QSize kMinimumSizePx(640, 420);
constexpr QSize kInitialSizePx(1200, 800);
constexpr int kResizeGripPx = 10;
// Still images and GIFs both get this rate; no timing is read from either.
constexpr double kStillFps = 24.0;
// The painter config and the settings write in Initialize must share this group, or the widget
// would not read the toggle written for it.
const QString kSettingsGroup = QStringLiteral("annotation");

/// Ends with false when the project's video service goes before it answers.
bool QueryVideoInfoBlocking(const QString& path, VideoInfo* info)
{
    const QPointer<VideoUtilsSubsystem> videos = Project::GetSubsystem<VideoUtilsSubsystem>();
    if (!videos)
        return false;
    // Turns the callback query into a plain return value: whichever callback runs first stores its
    // answer in the shared state and ends this loop.
    QEventLoop loop;
    // The callbacks may come after this function has returned, when the wait ended for another reason.
    const auto state = std::make_shared<std::pair<bool, VideoInfo>>();
    const auto finished = std::make_shared<bool>(false);
    // A callback that comes after the return finds this pointer null and touches only the shared
    // state, which its own captures keep alive.
    const QPointer<QEventLoop> waiting = &loop;
    const auto quit = [waiting, finished] {
        *finished = true;
        if (waiting)
            waiting->quit();
    };
    // If the service is destroyed, the wait ends with the pair's bool still false from its value
    // initialization, so the caller sees a failed probe.
    QObject::connect(videos, &QObject::destroyed, &loop, quit);
    videos->QueryVideoInfo(
        path,
        [state, quit](const VideoInfo& probed) {
            *state = {true, probed};
            quit();
        },
        [state, quit](const QString&) {
            state->first = false;
            quit();
        });
    // The answer may come during the query itself. Quitting a loop that is not yet running has no
    // effect, so without this test exec would wait for a second answer.
    if (!*finished)
        loop.exec();
    // On failure `info` is left untouched, and the caller falls back to the item's own values.
    if (!state->first || !state->second.isValid())
        return false;
    *info = state->second;
    return true;
}

// Fills `source` according to the item's class. The casts to the video and GIF classes come first;
// what remains must have exactly the image type, so other kinds of item are refused.
bool ResolveMediaSource(ImageItem* item, AnnotationFrameCache::MediaSource* source)
{
    // Copied before the probe, since the item may not be there to ask afterwards.
    const QString path = item->GetFilePath();
    source->path = path;
    if (auto* video = qobject_cast<VideoItem*>(item)) {
        source->kind = AnnotationFrameCache::SourceKind::Video;
        // The probe waits in an event loop, in which the item may go.
        const QPointer<VideoItem> guard = video;
        // A successful probe is used without touching the item again, so this can return true for
        // an item that has gone; Open tests its own guard afterwards. After a failed probe the
        // item's own numbers are read, but only while it exists.
        if (VideoInfo info; QueryVideoInfoBlocking(path, &info)) {
            source->size = QSize(info.width, info.height);
            source->frameCount = info.frameCount;
            source->fps = info.fps;
        } else if (guard) {
            source->size = video->GetSourceSize();
            source->frameCount = video->GetNumFrames();
            source->fps = video->GetFramerate();
        }
    } else if (auto* gif = qobject_cast<GifItem*>(item)) {
        source->kind = AnnotationFrameCache::SourceKind::Gif;
        source->size = gif->GetSourceSize();
        source->frameCount = gif->GetNumFrames();
        source->fps = kStillFps;
        // An item that reports no frames is counted from its file instead. The reader gives 0 or
        // -1 when it cannot tell, which the final check refuses.
        if (source->frameCount < 1) {
            QImageReader reader(path);
            source->frameCount = reader.imageCount();
            source->size = reader.size();
        }
    } else if (item->type() == ImageItem::Type) {
        source->kind = AnnotationFrameCache::SourceKind::Image;
        source->size = item->GetSourceSize();
        source->frameCount = 1;
        source->fps = kStillFps;
    } else {
        return false;
    }
    // Qt calls a size of 640x0 valid, so emptiness is tested too. A source that passes has an area
    // and at least one frame.
    return source->size.isValid() && !source->size.isEmpty() && source->frameCount > 0;
}

/// Runs the extraction under a progress dialog on `parent`; null when it failed or was cancelled.
std::unique_ptr<AnnotationFrameCache> ExtractFrames(const AnnotationFrameCache::MediaSource& source, QWidget* parent)
{
    auto cache = std::make_unique<AnnotationFrameCache>();
    auto* dialog = new hx::ui::widgets::ProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(AnnotationEditorWindow::tr("Annotate"));
    dialog->setLabelText(AnnotationEditorWindow::tr("Preparing frames..."));
    dialog->setRange(0, 0);
    dialog->setCancelButtonText(AnnotationEditorWindow::tr("Cancel"));

    QEventLoop loop;
    // Empty means that no report came, which is different from a report of failure.
    std::optional<std::pair<bool, QString>> outcome;
    // The loop is the receiver, so the connection ends with it; the cache outlives this function
    // on success and must not call back into these locals.
    QObject::connect(cache.get(), &AnnotationFrameCache::ExtractionFinished, &loop,
                     [&outcome, &loop](bool success, const QString& error) {
                         outcome.emplace(success, error);
                         loop.quit();
                     });
    QObject::connect(dialog, &hx::ui::widgets::ProgressDialog::canceled, cache.get(), &AnnotationFrameCache::Cancel);
    QObject::connect(cache.get(), &AnnotationFrameCache::ExtractionProgress, dialog, [dialog](int done, int total) {
        // Until the total is known the range stays 0 to 0, Qt's convention for a busy bar.
        if (total <= 0) {
            dialog->setRange(0, 0);
            return;
        }
        dialog->setRange(0, total);
        dialog->setValue(done);
    });
    dialog->show();
    cache->Start(source);
    // The extraction thread writes the cache's state until it reports, also for a still image that is done at once;
    // only a thread that cannot start reports before the loop runs.
    if (!outcome)
        loop.exec();
    hx::ui::RetireWidget(dialog);
    // The loop ends without a report only when the application quits.
    if (!outcome) {
        cache->Cancel();
        return nullptr;
    }

    const auto& [success, error] = *outcome;
    if (success)
        return cache;
    // A cancel by the user ends silently; other failures show their text.
    if (!cache->IsCancelled())
        MessageBoxDialog::Error(parent, AnnotationEditorWindow::tr("Annotate"), error);
    return nullptr;
}

} // namespace

// Sets up only the bare window. The painter, menus and shortcuts come from Initialize, which must
// run before Reset, because Reset refuses a window without a painter.
AnnotationEditorWindow::AnnotationEditorWindow(QWidget* parent)
    : ModernMainWindow(hx::input::InputManager::Get(), parent, DetectPlatformStyle(), /*notifications=*/false)
{
    setMinimumSize(kMinimumSizePx);
    resize(kInitialSizePx);
    if (ResizeMoveEventFilter* filter = GetResizeMoveFilter())
        filter->SetGripSize(kResizeGripPx);
    // The window filters its own events so that eventFilter sees its layout requests.
    installEventFilter(this);
}

AnnotationEditorWindow::~AnnotationEditorWindow()
{
    // Must come before the painter is deleted: the shortcuts are unregistered through its action
    // set.
    UnregisterPainterShortcuts();
    // The document's layers go with the painter, before the frames they show.
    delete std::exchange(m_painter, nullptr);
    // The layer belonged to a document that went with the painter, so the pointer would dangle.
    m_annotationLayer = nullptr;
    if (s_instance == this)
        s_instance = nullptr;
}

// Called once, straight after construction. The order matters: the menus and the shortcuts both
// take their actions from the painter's action set.
void AnnotationEditorWindow::Initialize()
{
    hx::paint::PainterWidgetConfig config = annotation::AnnotationPainterConfig();
    config.settingsGroup = kSettingsGroup;
    // The editor reads the toggle while it is built: the timeline shows on every opening, also the first.
    hx::paint::QSettingsPainterSettings(QString(), kSettingsGroup).Save(QStringLiteral("timelineVisible"), true);
    m_painter = new hx::paint::PainterWidget(config, this);
    setCentralWidget(m_painter);

    BuildMenus();
    RegisterPainterShortcuts();

    if (HasCustomChrome() && TitleBar()) {
        TitleBar()->SetTitleVisible(false);
        // The top margin equals the title bar's height, so a bar of 32 pixels moves the painter's
        // contents down by 32. It is set once here and again whenever the offset changes.
        const auto keepClearOfTitleBar = [this] {
            m_painter->setContentsMargins(0, TitleBar() ? TitleBar()->height() : 0, 0, 0);
        };
        keepClearOfTitleBar();
        connect(this, &ModernMainWindow::TitleBarOffsetChanged, this, keepClearOfTitleBar);
    }
    RestoreWindowStateFromSettings();
}

void AnnotationEditorWindow::BuildMenus()
{
    for (QMenu*& menu : m_menus)
        menu = new QMenu(this);

    // The texts are left empty here; Translate fills them in below and again on a language change.
    m_saveAction = m_menus[FileMenu]->addAction(QString());
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, [this] { Save(); });
    m_menus[FileMenu]->addSeparator();
    m_closeAction = m_menus[FileMenu]->addAction(QString());
    m_closeAction->setShortcut(QKeySequence::Close);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);

    using hx::paint::PainterMenu;
    // The File menu is not in this table because it holds the window's own Save and Close. The
    // order on the menu bar follows m_menus, not these rows.
    const std::pair<MenuIndex, PainterMenu> painterMenus[] = {
        {EditMenu, PainterMenu::EditMenu},         {ToolsMenu, PainterMenu::ToolsMenu},
        {ViewMenu, PainterMenu::ViewMenu},         {NavigationMenu, PainterMenu::NavigationMenu},
        {PlaybackMenu, PainterMenu::PlaybackMenu},
    };
    for (const auto& [index, painterMenu] : painterMenus)
        m_menus[index]->addActions(m_painter->ActionSet()->AvailableMenuActions(painterMenu, m_painter->Config()));

    // With a custom title bar the menus go into a bar of their own inside it, and the main
    // window's built-in bar is hidden. Otherwise the built-in bar takes them, native where the
    // platform has one.
    if (HasCustomChrome() && TitleBar()) {
        m_menuBar = new QMenuBar;
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->setStyleSheet(QStringLiteral("background: transparent;"));
        m_menuBar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        for (QMenu* menu : m_menus)
            m_menuBar->addMenu(menu);
        TitleBar()->AddLeftWidget(m_menuBar);
        TitleBar()->AddLeftLayoutStretch(2);
        menuBar()->setNativeMenuBar(false);
        menuBar()->hide();
    } else {
        for (QMenu* menu : m_menus)
            menuBar()->addMenu(menu);
        menuBar()->setNativeMenuBar(true);
        menuBar()->show();
    }
    // No document exists yet, so the parts that name the window and the layers skip themselves;
    // Reset calls this again once they can be named.
    Translate();
}

void AnnotationEditorWindow::Translate()
{
    // The titles must stand in the order of MenuIndex, since titles[index] names m_menus[index].
    // QT_TR_NOOP only marks them for translation; tr looks them up in the current language on each
    // call.
    const char* const titles[kMenuCount] = {QT_TR_NOOP("File"), QT_TR_NOOP("Edit"),       QT_TR_NOOP("Tools"),
                                            QT_TR_NOOP("View"), QT_TR_NOOP("Navigation"), QT_TR_NOOP("Playback")};
    for (int index = 0; index < kMenuCount; ++index) {
        if (m_menus[index])
            m_menus[index]->setTitle(tr(titles[index]));
    }
    if (m_saveAction)
        m_saveAction->setText(tr("Save"));
    if (m_closeAction)
        m_closeAction->setText(tr("Close"));
    if (m_painter)
        m_painter->ActionSet()->Translate();
    if (!m_baseName.isEmpty())
        setWindowTitle(tr("Annotate - %1").arg(m_baseName));
    // The two layers are named by the window; their names show in the timeline and the status line.
    if (hx::paint::PaintLayer* background = BackgroundLayer())
        background->SetName(tr("Media Frame"));
    if (m_annotationLayer)
        m_annotationLayer->SetName(tr("Annotation"));
    if (hx::paint::PaintCanvas* canvas = Canvas())
        emit canvas->changed();
}

void AnnotationEditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    ModernMainWindow::changeEvent(event);
}

// The flag keeps a second call from registering twice. Without an input manager it stays false,
// and the destructor then has nothing to unregister.
void AnnotationEditorWindow::RegisterPainterShortcuts()
{
    hx::input::InputManager* input = hx::input::InputManager::Get();
    if (!m_painter || m_shortcutsRegistered || !input)
        return;
    hx::ui::UserPreferences* preferences =
        hx::Application::Get() ? hx::Application::Get()->GetUserPreferences() : nullptr;
    m_painter->ActionSet()->RegisterWithInput(input, preferences, Settings::Categories::ANNOTATION_SHORTCUTS,
                                              m_painter->Config());
    m_shortcutsRegistered = true;
}

void AnnotationEditorWindow::UnregisterPainterShortcuts()
{
    if (!m_shortcutsRegistered || !m_painter)
        return;
    m_painter->ActionSet()->UnregisterFromInput(hx::input::InputManager::Get());
    m_shortcutsRegistered = false;
}

bool AnnotationEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The base class goes first and its answer is returned unchanged, so raising the title bar
    // never swallows an event.
    const bool handled = ModernMainWindow::eventFilter(watched, event);
    if (watched == this && event->type() == QEvent::LayoutRequest && HasCustomChrome() && TitleBar())
        RaiseTitleBarDeferred();
    return handled;
}

void AnnotationEditorWindow::RaiseTitleBarDeferred()
{
    // Waits until control is back in the event loop, after the current layout request has been
    // delivered. With the window as context the call is dropped if the window goes first, and the
    // bar is looked up again when it runs.
    QTimer::singleShot(0, this, [this] {
        if (TitleBar())
            TitleBar()->raise();
    });
}

// Clears the focus only when it lies in this window; focus elsewhere is left alone. Called before
// message boxes and before documents are closed.
void AnnotationEditorWindow::DropEditorFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
}

// The onion skin is stored in the file but compared apart from the undo stack: changing its range
// from 2 to 3 makes the editor dirty without a stroke, and going back to 2 makes it clean again.
// Without a canvas there is nothing to save.
bool AnnotationEditorWindow::IsDirty() const
{
    const hx::paint::PaintCanvas* canvas = Canvas();
    return canvas && (hx::paint::ChangedSinceClean(*canvas->GetUndoStack()) || ShownGhosts() != m_savedGhosts);
}

void AnnotationEditorWindow::closeEvent(QCloseEvent* event)
{
    // The bake is working on the document further up the call stack, so the window has to stay.
    if (m_saving) {
        event->ignore();
        return;
    }
    if (!IsDirty()) {
        if (m_painter && m_painter->Timeline())
            m_painter->Timeline()->StopPlayback();
        RepaintBoard();
        DropEditorFocus();
        ModernMainWindow::closeEvent(event);
        return;
    }
    // A dirty window refuses this close and asks from the event loop instead. Further close events
    // before the question opens are refused without queueing another.
    event->ignore();
    if (m_closePromptPending)
        return;
    m_closePromptPending = true;
    QTimer::singleShot(0, this, &AnnotationEditorWindow::AskToSaveBeforeClosing);
}

void AnnotationEditorWindow::AskToSaveBeforeClosing()
{
    m_closePromptPending = false;
    // A save or a reload may have cleaned the document since the question was queued; this close
    // then takes the clean path through closeEvent.
    if (!IsDirty()) {
        close();
        return;
    }
    const auto answer =
        MessageBoxDialog::Question(this, tr("Annotation"), tr("Save changes to this annotation before closing?"),
                                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // The item may have gone while the question was open, and its document with it.
    if (answer == QMessageBox::Discard) {
        // The strokes must not come back in a later save: the document goes back to what the file holds.
        ReloadFromFile();
        // After the reload the document is clean, so closeEvent lets this one through instead of
        // asking again.
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (answer == QMessageBox::Save) {
        // A save that failed or was cancelled leaves the document dirty, and the window stays open
        // with the drawing.
        Save();
        if (!IsDirty())
            QTimer::singleShot(0, this, &QWidget::close);
    }
}

// Returns null when the media is refused, the extraction fails or is cancelled, or the previous
// item's drawings could not be saved. It may block for long in nested event loops.
AnnotationEditorWindow* AnnotationEditorWindow::Open(ImageItem* item, BoardCanvas* canvas, QWidget* parent)
{
    if (!item)
        return nullptr;
    // Another board may hold an item of the same id (a copy of this one): the editor belongs to one board's item.
    if (s_instance && s_instance->m_frameCache && s_instance->m_item == item) {
        // A closed editor keeps its document, which holds nothing unsaved; but the file may have been replaced or
        // removed since, or the item may name another, and a save would write the old drawings over it.
        if (!s_instance->isVisible() && !s_instance->IsDirty() && s_instance->FileStamp() != s_instance->m_fileStamp) {
            // The reload moves the frame cache into Reset, which normally stores it again. If
            // Reset refuses before that, m_frameCache stays null and there is no document to show.
            s_instance->ReloadFromFile();
            if (!s_instance->m_frameCache)
                return nullptr;
        }
        // Closed, the window stays for the next opening, which shows the timeline as the first one does.
        if (!s_instance->isVisible())
            s_instance->m_painter->ToggleTimelineVisibility(true);
        hx::ui::BringWindowToFront(s_instance);
        return s_instance;
    }

    // The probe and the extraction run event loops in which the item or its board may go.
    const QPointer<ImageItem> guardedItem = item;
    const QPointer<BoardCanvas> guardedCanvas = canvas;
    const QPointer<QWidget> guardedParent = parent;
    // Before the frame count or the probe, which would wait on a pipe for a writer: here on the GUI thread, there in
    // ffmpeg, while a remote run waits behind it.
    if (const QString refusal = hx::fileutils::WhyNotARegularFile(item->GetFilePath()); !refusal.isEmpty()) {
        MessageBoxDialog::Warning(
            parent, tr("Annotate"),
            tr("Cannot open \"%1\":\n%2").arg(QFileInfo(item->GetFilePath()).fileName(), refusal));
        return nullptr;
    }
    AnnotationFrameCache::MediaSource source;
    if (!ResolveMediaSource(item, &source)) {
        if (guardedItem)
            MessageBoxDialog::Warning(guardedParent, tr("Annotate"),
                                      tr("Could not determine the media properties for this item."));
        return nullptr;
    }
    if (!guardedItem)
        return nullptr;
    // The sweep runs only while the editor holds no frame cache, and ahead of the extraction that
    // fills a new one.
    if (!HasOpenWindows())
        AnnotationFrameCache::CleanupStaleDirs();
    // The window still holds the previous item's document at this point, so cancelling the
    // extraction leaves that document as it was.
    std::unique_ptr<AnnotationFrameCache> cache = ExtractFrames(source, guardedParent);
    if (!cache || !guardedItem)
        return nullptr;

    if (!s_instance) {
        // Created without a parent, so that closing a board's window does not delete the shared
        // editor.
        s_instance = new AnnotationEditorWindow;
        // Deletes the window while the application object is being destroyed. If it has already
        // gone, the pointer is null and the delete does nothing.
        qAddPostRoutine([] { delete s_instance.data(); });
        s_instance->Initialize();
        // With no place of its own the window would open in a corner of the screen, away from its board.
        if (!s_instance->HasSavedGeometry())
            hx::ui::PlaceWindowOver(s_instance, guardedParent);
    }
    const QPointer<AnnotationEditorWindow> window = s_instance;
    // Reset may first save the previous item, which can ask and run events, hence the second test
    // of the window. If that save is refused, the previous document stays open and the new cache
    // is dropped.
    if (!window->Reset(guardedItem, guardedCanvas, std::move(cache)) || !window)
        return nullptr;
    window->m_painter->ToggleTimelineVisibility(true);
    hx::ui::BringWindowToFront(window);
    return window;
}

// A null `board` stands for whichever board the editor belongs to. False means that unsaved
// drawings remain or a save is still running, so the caller must not go on as if the editor had
// closed.
bool AnnotationEditorWindow::CloseAll(const BoardCanvas* board)
{
    const QPointer<AnnotationEditorWindow> window = s_instance;
    if (!window || (board && window->m_boardCanvas != board))
        return true;
    if (window->m_saving)
        return false;
    if (window->IsDirty() && !window->Save())
        return false;
    if (window)
        window->close();
    // Closing can be refused too, so the answer comes from the state that is left and not from the
    // calls above.
    return !window || !window->IsDirty();
}

// Saves without closing the window. True also when the editor belongs to another board, as nothing
// of this one is unsaved there. Unlike in CloseAll, a null `board` matches only an editor that has
// no board.
bool AnnotationEditorWindow::SaveFor(const BoardCanvas* board)
{
    const QPointer<AnnotationEditorWindow> window = s_instance;
    if (!window || window->m_boardCanvas != board)
        return true;
    return !window->m_saving && (!window->IsDirty() || window->Save());
}

bool AnnotationEditorWindow::HoldsUnsavedWorkFor(const BoardCanvas* board)
{
    return s_instance && s_instance->m_boardCanvas == board && s_instance->IsDirty();
}

// ReloadFromFile marks the strokes as clean before it calls Reset, so they are dropped and not
// saved on the way. During a save nothing happens, because the bake still needs the document.
void AnnotationEditorWindow::DiscardFor(const BoardCanvas* board)
{
    if (HoldsUnsavedWorkFor(board) && !s_instance->m_saving)
        s_instance->ReloadFromFile();
}

// Tests for held frames, not visibility: a closed window that keeps its document counts, and one
// whose document was dropped does not.
bool AnnotationEditorWindow::HasOpenWindows()
{
    return s_instance && s_instance->m_frameCache;
}

// Both board and id must match, because a copy of the item on another board can carry the same id.
// A closed window that is being kept matches as well.
AnnotationEditorWindow* AnnotationEditorWindow::FindForItem(const BoardCanvas* board, const QUuid& itemUuid)
{
    return s_instance && s_instance->m_boardCanvas == board && s_instance->m_itemUuid == itemUuid ? s_instance.data()
                                                                                                  : nullptr;
}

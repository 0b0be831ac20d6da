/*
 * Fills the window's tools menu from a table of rows, where a row gives an id, a title, a tip, an
 * icon, shortcuts, a handler and options. The options are prepared first, as variations on two
 * bases: bound to the idle canvas state, with or without leave to run in read-only mode. Handlers
 * call either a method of the window or, through OnActiveBoard and OnActiveSelection, one of the
 * active canvas. Once the rows are registered, the composition overlay icons are drawn and set on
 * their actions by id, and that step runs again when the theme changes.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/menus/ActiveBoard.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/Canvas.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/input/InputManager.h"
#include "framework/overlay/CompositionOverlayIcons.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QMenu>

namespace {

// The size handed to the icon renderer for the overlay entries below.
constexpr QSize kOverlayIconSizePx(64, 64);
// Shared by "Extract Selection as Image" and "Copy Selection as Image", so that the saved image
// and the one on the clipboard are rendered at the same scale. A change here affects both.
constexpr double kSelectionRenderScale = 2.0;

/// The overlay entries have no icon file: theirs are drawn in the theme's colours.
void DrawOverlayIcons(const hx::input::InputManager& inputManager)
{
    using hx::overlay::CompositionOverlayActionSign;
    // Pairs an action id with the sign drawn on its icon. An overlay entry added to the menu with
    // nullptr as its icon needs a line here too, or it stays without one.
    const std::pair<const QString&, CompositionOverlayActionSign> signs[] = {
        {actions::ACTION_APPLY_COMPOSITION_OVERLAY, CompositionOverlayActionSign::Add},
        {actions::ACTION_CYCLE_COMPOSITION_OVERLAYS, CompositionOverlayActionSign::Next},
        {actions::ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD, CompositionOverlayActionSign::Previous},
        {actions::ACTION_REMOVE_COMPOSITION_OVERLAYS, CompositionOverlayActionSign::Remove},
    };
    // The icons share one motif, the rule of thirds, and differ only in the sign, which is what
    // tells the entries apart.
    for (const auto& [id, sign] : signs) {
        // An id without a registered action is skipped silently. That keeps the function harmless
        // for a missing entry, but it also means that calling it too early sets no icons and
        // reports nothing.
        if (QAction* action = inputManager.GetAction(id))
            action->setIcon(hx::overlay::RenderCompositionOverlayActionIcon(QStringLiteral("rule_of_thirds"), sign,
                                                                            kOverlayIconSizePx));
    }
}

} // namespace

// Works in three steps whose order matters: build the option sets, register the rows, then draw
// the overlay icons. The lambdas made here capture `this` and run long after the method has
// returned, so they look up the active canvas and the input manager when called and keep no
// pointer to either.
void BoardWindow::CreateToolsMenu()
{
    using namespace actions;
    using menus::OnActiveBoard;
    using menus::OnActiveSelection;
    QMenu* menu = m_self->toolsMenu;
    // The base for entries that modify the board or its files: they are tied to the idle state and
    // get no leave for read-only mode. Leaving out `.states`, as the row for opening the source
    // file does, lifts the tie to a state.
    const menus::ActionOptions idle{.states = {stateids::IDLE}};
    // For entries that only look something up, open it, copy it or write a package, and so leave
    // the board as it is. A row that modifies items must not use this set, since it would then
    // stay usable while the board is meant to be protected.
    const menus::ActionOptions idleReadOnly{.states = {stateids::IDLE}, .readOnly = true};
    // These have no key until the shortcut settings give them their default, which for some is none.
    const auto defaultKeys = [](const char* keys, const menus::ActionOptions& base) {
        // Works on a copy, so that the shared base set keeps its own properties for the other rows
        // that use it.
        menus::ActionOptions options = base;
        // Assigns the whole property list, so properties already in `base` are replaced and not
        // added to. The key text passes through QKeySequence and comes out as PortableText, a form
        // that does not vary with platform or language: "Ctrl+Shift+R" is stored as "Ctrl+Shift+R"
        // even where the menu would show it with other symbols or words.
        options.properties = {{QString::fromLatin1(hx::input::kActionDefaultShortcutProperty),
                               QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::PortableText)}};
        return options;
    };
    // Turns a pointer to a window method without parameters into a callable that a row can hold.
    // The inner lambda captures `this` and the pointer by value, so it stays valid after the
    // helper itself has gone out of scope.
    const auto window = [this](void (BoardWindow::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Starts from `idle`, so cropping keeps the tie to the idle state, and then adds what is
    // special to it.
    menus::ActionOptions crop = idle;
    // Cropping is the one entry in this menu marked this way; its handler activates cropping on
    // the canvas and does not finish the work in a single call.
    crop.changesCanvasState = true;
    // Only pictures that are not locked are cropped: with none selected, the entry would do nothing.
    crop.available = [this] {
        // Looked up at each call, because the active canvas can be another one by the time the
        // check runs. A pointer captured while the menu is built would go on asking the first
        // board.
        const Canvas* canvas = GetActiveCanvas();
        // Without an active canvas the null test comes first and the entry counts as unavailable,
        // so the selection is never asked for through a null pointer.
        return canvas && canvas->HasCroppableSelection();
    };
    menus::ActionOptions download = idle;
    // Holding the shortcut down would otherwise trigger the action over and over, and so call the
    // download handler again for a single intended press.
    download.autoRepeat = false;
    // Used by the entries that apply and cycle overlays. The entry that removes them takes plain
    // `idle`, so this check does not limit it.
    menus::ActionOptions overlays = idle;
    overlays.available = [this] {
        const Canvas* canvas = GetActiveCanvas();
        // Available only when there is an active canvas and its selection reports items that can
        // carry an overlay. The check is evaluated on the current selection, not on the one
        // present when the menu was built.
        return canvas && canvas->GetSelectionKinds().overlayHosts;
    };

    // An empty `{}` in the shortcut place means the row brings no key of its own, and nullptr in
    // the icon place means there is no icon file. QT_TR_NOOP only marks a literal for the
    // translation tools and returns it unchanged, so the rows carry the source text and not a
    // translation. Choose the handler by its target: `window(...)` for methods of BoardWindow,
    // OnActiveBoard for methods of the canvas, and OnActiveSelection for canvas methods that work
    // on the selected items. Choose the options by effect: `idle` if the board changes,
    // `idleReadOnly` if it does not.
    AddActions(
        menu,
        {
            {ACTION_FIND,
             QT_TR_NOOP("Find"),
             QT_TR_NOOP("Find anything"),
             "search.svg",
             {QKeySequence::Find, "Ctrl+F"},
             OnActiveBoard(this, &Canvas::OpenFindDialog),
             idleReadOnly},
            {ACTION_YTDLP_DOWNLOAD, QT_TR_NOOP("Download from social media"),
             QT_TR_NOOP("Try to download video from social media (YouTube, X, Twitch, and more)"), "world-www.svg",
             menus::DefaultDownloadShortcut(), window(&BoardWindow::OnDownloadWithYtdlp), download},
            // Opening a file changes nothing, so it works in every state.
            {ACTION_OPEN_SOURCE_FILE,
             QT_TR_NOOP("Open Source File"),
             QT_TR_NOOP("Open file associated with this item"),
             "file-search.svg",
             "Shift+O",
             window(&BoardWindow::OnOpenLastSelectedItemSourceFile),
             {.readOnly = true}},
            {ACTION_OPEN_SOURCE_FOLDER, QT_TR_NOOP("Open Source Folder"),
             QT_TR_NOOP("Open the folder where the file associated with this item is located"), "folder-open.svg",
             "Ctrl+Shift+O", window(&BoardWindow::OnOpenLastSelectedItemSourceFolder), idleReadOnly},
            {ACTION_RELINK_MISSING_FILE,
             QT_TR_NOOP("Relink Missing File..."),
             QT_TR_NOOP("Choose a new source file for the selected item"),
             "file-search.svg",
             {},
             window(&BoardWindow::OnRelinkMissingFile),
             idle},
            {ACTION_REDOWNLOAD_MISSING_FILES,
             QT_TR_NOOP("Redownload Missing Files..."),
             QT_TR_NOOP("Download all missing files from their source URLs"),
             "download.svg",
             {},
             window(&BoardWindow::OnRedownloadMissingFiles),
             idle},
            {ACTION_OPEN_SOURCE_URL, QT_TR_NOOP("Open Item Web URL"),
             QT_TR_NOOP("Open the web URL associated with this item"), "world-www.svg", "Ctrl+Shift+W",
             window(&BoardWindow::OnOpenLastSelectedItemSourceUrl), idleReadOnly},
            {ACTION_COPY_SOURCE_URL,
             QT_TR_NOOP("Copy Item Web URL"),
             QT_TR_NOOP("Copy the web URL associated with this item"),
             "copy.svg",
             {},
             window(&BoardWindow::OnCopySelectedItemSourceUrl),
             idleReadOnly},
            {ACTION_REFRESH_LINK_PREVIEW,
             QT_TR_NOOP("Refresh Link Preview"),
             QT_TR_NOOP("Re-fetch the preview for the selected link"),
             "reload.svg",
             {},
             window(&BoardWindow::OnRefreshSelectedLinkPreview),
             idle},
            {ACTION_CROP, QT_TR_NOOP("Crop"), QT_TR_NOOP("Crop the active canvas selection"), "crop.svg", "C",
             OnActiveBoard(this, &Canvas::ActivateSelectionCropping), crop},
            {ACTION_RESET_CROP, QT_TR_NOOP("Reset Crop"), QT_TR_NOOP("Reset the selected items cropping"), "reset.svg",
             "Alt+C", OnActiveSelection(this, &Canvas::ResetItemsCrop), idle},
            {ACTION_EXTRACT_FRAME, QT_TR_NOOP("Extract Frame"),
             QT_TR_NOOP("For each selected item, save current frame as image"), "images-small.svg", "Ctrl+Shift+E",
             OnActiveBoard(this, &BoardCanvas::OnExtractFrameFromSelection), idle},
            {ACTION_EDIT_ANNOTATION, QT_TR_NOOP("Annotate..."),
             QT_TR_NOOP("Draw on each frame of the selected image, GIF, or video"), "highlighter.svg", "Ctrl+Alt+N",
             window(&BoardWindow::OnEditAnnotation), idle},
            {ACTION_REMOVE_ANNOTATION,
             QT_TR_NOOP("Remove Annotation"),
             QT_TR_NOOP("Delete the annotations attached to the selected items"),
             "reset.svg",
             {},
             window(&BoardWindow::OnRemoveAnnotation),
             idle},
            {ACTION_COMPARE_MEDIA,
             QT_TR_NOOP("Compare..."),
             QT_TR_NOOP("Compare two selected images, GIFs, or videos with a wipe slider"),
             "compare.svg",
             {},
             window(&BoardWindow::OnCompareMedia),
             idle},
            {ACTION_APPLY_COMPOSITION_OVERLAY,
             QT_TR_NOOP("Apply Composition Overlay..."),
             QT_TR_NOOP("Attach a geometric composition armature to the selected items"),
             nullptr,
             {},
             window(&BoardWindow::OnApplyCompositionOverlay),
             overlays},
            {ACTION_CYCLE_COMPOSITION_OVERLAYS,
             QT_TR_NOOP("Cycle Composition Overlays"),
             QT_TR_NOOP("Advance the selected items to the next composition overlay"),
             nullptr,
             {},
             OnActiveBoard(this, &Canvas::CycleCompositionOverlay),
             overlays},
            {ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD,
             QT_TR_NOOP("Cycle Composition Overlays Backward"),
             QT_TR_NOOP("Advance the selected items to the previous composition overlay"),
             nullptr,
             {},
             OnActiveBoard(this, &Canvas::CycleCompositionOverlayBackward),
             overlays},
            {ACTION_REMOVE_COMPOSITION_OVERLAYS,
             QT_TR_NOOP("Remove Composition Overlays"),
             QT_TR_NOOP("Detach all composition overlays from the selected items"),
             nullptr,
             {},
             OnActiveBoard(this, &Canvas::RemoveCompositionOverlays),
             idle},
            {ACTION_EXTRACT_AUDIO,
             QT_TR_NOOP("Extract Audio"),
             QT_TR_NOOP("Extract audio track from the selected video as MP3"),
             "export.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::OnExtractAudioFromVideo),
             idle},
            {ACTION_EXTRACT_SELECTION_AS_IMAGE, QT_TR_NOOP("Extract Selection as Image"),
             QT_TR_NOOP("Save the selected items as a single image"), "images-small.svg", "Ctrl+Shift+I",
             OnActiveBoard(this,
                           [](BoardCanvas& canvas) { canvas.ExtractSelectionAsImageItem(kSelectionRenderScale); }),
             idle},
            {ACTION_COPY_SELECTION_AS_IMAGE, QT_TR_NOOP("Copy Selection as Image"),
             QT_TR_NOOP("Render the selected items and copy the image to the clipboard"), "copy.svg", "Ctrl+Shift+C",
             OnActiveBoard(this,
                           [](BoardCanvas& canvas) { canvas.CopySelectionAsImageToClipboard(kSelectionRenderScale); }),
             idleReadOnly},
            {ACTION_EXTRACT_SELECTION_TO_FOLDER, QT_TR_NOOP("Export Selection to Folder"),
             QT_TR_NOOP("Export the selected items to an external folder"), "export.svg", "Ctrl+Alt+E",
             OnActiveBoard(this, &BoardCanvas::ExportSelectionToExternalFolder), idle},
            {ACTION_RELOAD_MODIFIED_IMAGES,
             QT_TR_NOOP("Reload Modified Images"),
             QT_TR_NOOP("Reload modified images from their original sources"),
             "reload.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::OnReloadModifiedImages),
             idle},
            {ACTION_TOGGLE_ANTIALIASING, QT_TR_NOOP("Toggle Antialiasing"),
             QT_TR_NOOP("Toggle antialiasing for the selected items"), "antialiasing.svg", "Ctrl+Shift+T",
             OnActiveSelection(this, &Canvas::ToggleItemsAntialiased), idle},
            {ACTION_SELECT_PDF_ITEM_PAGE,
             QT_TR_NOOP("Select PDF Page"),
             QT_TR_NOOP("Select a specific page from the selected PDF item"),
             "book.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::StartSelectingPdfPageOnSelection),
             idle},
            {ACTION_TRIM_SELECTION, QT_TR_NOOP("Trim selected item"), QT_TR_NOOP("Open trim editor for selected item"),
             "videocut.svg", "Ctrl+Alt+X", OnActiveBoard(this, &BoardCanvas::StartTrimmingFirstSelectedItem), idle},
            {ACTION_RECORD_VOICE_MEMO,
             QT_TR_NOOP("Record Voice Memo"),
             QT_TR_NOOP("Record a voice memo and add it to the board"),
             "mic.svg",
             {},
             OnActiveBoard(this, &BoardCanvas::StartVoiceMemoRecording),
             defaultKeys("Ctrl+Shift+R", idle)},
            {ACTION_RESIZE_SELECTED_VIDEO, QT_TR_NOOP("Resize selected video"),
             QT_TR_NOOP("Change dimentions of source video file"), "resize.svg", "Shift+Alt+R",
             OnActiveBoard(this, &BoardCanvas::StartResizeFirstSelectedVideoItem), idle},
            {ACTION_EXTRACT_PALETTE_FROM_SELECTED_ITEM, QT_TR_NOOP("Extract Palette"), nullptr, "palette.svg",
             "Ctrl+Alt+P", OnActiveBoard(this, &BoardCanvas::ExtractPaletteFromSelectedImage), idle},
            {ACTION_COPY_SWATCH_COLOR,
             QT_TR_NOOP("Copy Swatch Color"),
             QT_TR_NOOP("Copy the color of the selected swatch"),
             "colorswatches.svg",
             {},
             OnActiveBoard(this, &Canvas::CopySwatchColor),
             idleReadOnly},
            {ACTION_COPY_FILE_PATH,
             QT_TR_NOOP("Copy File Path"),
             QT_TR_NOOP("Copy the file path of the selected item"),
             "copy.svg",
             {},
             OnActiveBoard(this, &Canvas::CopyItemFilePath),
             idleReadOnly},
            {ACTION_COPY_FILE_URLS,
             QT_TR_NOOP("Copy File URLs"),
             QT_TR_NOOP("Copy the file URLs of selected items"),
             "copy.svg",
             {},
             OnActiveBoard(this, &Canvas::CopyItemsFileUrls),
             idleReadOnly},
            {ACTION_COPY_IMAGE_DATA,
             QT_TR_NOOP("Copy Image Data"),
             QT_TR_NOOP("Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be "
                        "taken"),
             "copy.svg",
             {},
             OnActiveBoard(this, &Canvas::CopyItemImageData),
             idleReadOnly},
            {ACTION_CLEANUP_BOARD, QT_TR_NOOP("Cleanup..."), QT_TR_NOOP("Remove unused files from the board"),
             "broom.svg", "Ctrl+Shift+Alt+C", window(&BoardWindow::OnRemoveUnusedProjectFiles), idle},
            {ACTION_REMOVE_DUPLICATE_FILES,
             QT_TR_NOOP("Remove Duplicate Files..."),
             QT_TR_NOOP("Find and remove files with identical content"),
             "file-search.svg",
             {},
             window(&BoardWindow::OnRemoveDuplicateFiles),
             idle},
            {ACTION_PACK_BOARD,
             QT_TR_NOOP("Pack Board..."),
             QT_TR_NOOP("Create a shareable .tspack package of the current board"),
             "archive.svg",
             {},
             window(&BoardWindow::OnPackCurrentProject),
             idleReadOnly},
        });

    // Has to come after AddActions: the icons are set on actions found by id, and before the rows
    // are registered there would be none to find.
    DrawOverlayIcons(*GetInputManager());
    // A drawn icon keeps the colours it was rendered with, so a theme change calls for new ones.
    // Passing `this` as the context object ends the connection when the window is destroyed, so
    // the lambda cannot run on a dead window.
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this,
            [this] { DrawOverlayIcons(*GetInputManager()); });
}

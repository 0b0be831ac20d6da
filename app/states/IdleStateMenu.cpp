// The context menu. Its entries are the window's actions; only their choice and order are decided here.

#include "app/states/IdleState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/editing/SelectionInfo.h"
#include "app/identifiers/Actions.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/Application.h"
#include "framework/input/InputManager.h"

#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

using Kind = boardtypes::ESelectionType;

// Decides whether Paste is offered when nothing is selected. The clipboard may hand out no mime
// data, hence the null check, and one of the five formats is enough.
bool ClipboardHasContent()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasText() || data->hasImage() || data->hasColor() || data->hasUrls() || data->hasHtml());
}

bool IsBeingReencoded(const QPointer<VideoItem>& video)
{
    return video && video->IsReencoding();
}

// Runs while the menu is built and again when the entry is clicked. An unknown, empty codec name
// means no, and the comparison is exact: "hevc" passes, "h264" does not. For a deleted video the
// QPointer is null, so the first test already fails.
bool IsConvertible(const QPointer<VideoItem>& video)
{
    return video && !video->IsReencoding() && !video->GetCodecName().isEmpty() && video->GetCodecName() != u"h264";
}

// Fills one menu for one canvas, both held by reference, so it must not outlive them. The facts
// about the selection are taken once, in the constructor: the selection has to be settled before
// the builder is made, and later changes do not reach the entries.
class ContextMenuBuilder
{
public:
    ContextMenuBuilder(QMenu& menu, const Canvas& canvas)
        : m_menu(menu)
        , m_canvas(canvas)
        , m_info(canvas.GetSelectionInfo())
    {
    }

    void Build()
    {
        // Tested before the item count, so that a read-only board gets the short menu even while
        // items are selected.
        if (m_canvas.IsReadOnly()) {
            AddReadOnlyEntries();
        } else if (m_info.itemCount == 0) {
            AddBoardEntries();
        } else {
            AddFileAndEditEntries();
            AddToolEntries();
            AddSelectionEntries();
            AddTransformEntries();
            AddCompositionAndPortalEntries();
        }
    }

private:
    /// An action that is in the menu already moves to the end.
    void Add(const QStringList& ids) { AddIf(true, ids); }
    void AddIf(bool condition, const QStringList& ids);
    void AddWindowMenu(const QString& name);
    void AddToolsSection() { m_menu.addSection(IdleState::tr("Tools")); }
    bool IsOneOf(const QList<Kind>& kinds) const { return kinds.contains(m_info.selectionType); }
    bool IsSingle() const { return m_info.itemCount == 1; }

    void AddReadOnlyEntries();
    void AddBoardEntries();
    void AddViewSection();
    void AddFileAndEditEntries();
    void AddToolEntries();
    void AddPictureTools();
    void AddMediaEntries();
    void AddReencodingEntries();
    void AddSelectionEntries();
    void AddTransformEntries();
    void AddCompositionAndPortalEntries();

    QMenu& m_menu;
    const Canvas& m_canvas;
    boardtypes::SelectionInfo m_info;
};

// Keeps the order of the list. A false condition skips the lookup, and an id for which the input
// manager returns null adds nothing, so an unregistered action is simply absent from the menu.
void ContextMenuBuilder::AddIf(bool condition, const QStringList& ids)
{
    for (const QString& id : ids) {
        if (QAction* action = condition ? hx::input::InputManager::Get()->GetAction(id) : nullptr)
            m_menu.addAction(action);
    }
}

// Looks the submenu up by object name among the main window's descendants and shows that same menu
// here. addMenu takes no ownership, so the submenu outlives the context menu. Without a window or
// a match, nothing is added.
void ContextMenuBuilder::AddWindowMenu(const QString& name)
{
    const QMainWindow* window = hx::Application::Get()->GetMainWindow();
    if (QMenu* submenu = window ? window->findChild<QMenu*>(name) : nullptr)
        m_menu.addMenu(submenu);
}

void ContextMenuBuilder::AddReadOnlyEntries()
{
    using namespace actions;
    Add({ACTION_GO_TO_HOME});
    AddToolsSection();
    Add({ACTION_PACK_BOARD});
    AddViewSection();
    m_menu.addSeparator();
    Add({ACTION_PREFERENCES});
}

void ContextMenuBuilder::AddBoardEntries()
{
    using namespace actions;
    // A frameless window has no menu bar.
    if (m_canvas.IsInFramelessMode()) {
        Add({ACTION_GO_TO_HOME});
        AddWindowMenu(MAIN_MENU_FILE);
        AddWindowMenu(MAIN_MENU_CREATE);
    }
    m_menu.addSection(IdleState::tr("Edit"));
    AddIf(ClipboardHasContent(), {ACTION_PASTE});
    Add({ACTION_UNDO, ACTION_REDO});
    AddViewSection();
    AddToolsSection();
    Add({ACTION_YTDLP_DOWNLOAD, ACTION_PACK_BOARD});
    m_menu.addSeparator();
    Add({ACTION_PREFERENCES});
}

void ContextMenuBuilder::AddViewSection()
{
    using namespace actions;
    m_menu.addSection(IdleState::tr("View"));
    Add({ACTION_TOGGLE_ALWAYS_ON_TOP, ACTION_TOGGLE_FRAMELESS, ACTION_TOGGLE_CANVAS_TOP_BAR, ACTION_INCREMENT_OPACITY,
         ACTION_DECREMENT_OPACITY, ACTION_TOGGLE_TITLE_BAR_AUTO_HIDE, ACTION_UNDO_VIEW});
}

void ContextMenuBuilder::AddFileAndEditEntries()
{
    using namespace actions;
    // The relink entry depends on both flags: needsRelink is not looked at when the selection has
    // no file items.
    if (m_info.hasFileItems) {
        m_menu.addSection(IdleState::tr("File"));
        Add({ACTION_OPEN_SOURCE_FILE, ACTION_OPEN_SOURCE_FOLDER, ACTION_COPY_FILE_PATH, ACTION_COPY_FILE_URLS});
        AddIf(m_info.needsRelink, {ACTION_RELINK_MISSING_FILE});
    }
    m_menu.addSection(IdleState::tr("Edit"));
    Add({ACTION_COPY, ACTION_CUT, ACTION_DELETE});
}

// The first matching branch wins, and a selection that matches none gets no Tools heading. The
// last branch serves pairs that the earlier ones let through, such as an image with a video; two
// images stop at the first branch, where AddPictureTools offers the comparison itself.
void ContextMenuBuilder::AddToolEntries()
{
    using namespace actions;
    if (IsOneOf({Kind::OnlyImages, Kind::OnlyGifs, Kind::OnlyVideos})) {
        AddPictureTools();
    } else if (IsOneOf({Kind::OnlyPdf})) {
        AddToolsSection();
        Add({ACTION_EXTRACT_FRAME, ACTION_EXTRACT_PALETTE_FROM_SELECTED_ITEM});
        AddMediaEntries();
    } else if (IsSingle() && IsOneOf({Kind::OnlyColorSwatches})) {
        AddToolsSection();
        Add({ACTION_COPY_SWATCH_COLOR});
    } else if (IsSingle() && IsOneOf({Kind::OnlyAudio})) {
        AddToolsSection();
        AddIf(!m_info.sourceURL.isEmpty(), {ACTION_OPEN_SOURCE_URL});
        // If the File section has added this action already, adding it again takes it out of there
        // and puts it here, under Tools.
        Add({ACTION_COPY_FILE_PATH});
    } else if (IsSingle() && IsOneOf({Kind::OnlyWebLinks})) {
        AddToolsSection();
        Add({ACTION_OPEN_SOURCE_URL, ACTION_COPY_SOURCE_URL, ACTION_REFRESH_LINK_PREVIEW});
    } else if (m_info.itemCount == 2 && m_info.onlyComparableMedia) {
        AddToolsSection();
        Add({ACTION_COMPARE_MEDIA});
    }
}

void ContextMenuBuilder::AddPictureTools()
{
    using namespace actions;
    AddToolsSection();
    AddIf(m_info.itemCount == 2, {ACTION_COMPARE_MEDIA});
    // Images leave early with their own set. They skip AddMediaEntries, so they get neither the
    // antialiasing toggle nor the entry for the source URL.
    if (IsOneOf({Kind::OnlyImages})) {
        Add({ACTION_CROP, ACTION_RESET_CROP});
        AddIf(IsSingle(), {ACTION_EDIT_ANNOTATION, ACTION_COPY_IMAGE_DATA});
        Add({ACTION_REMOVE_ANNOTATION});
        return;
    }

    // Past the return the selection is GIFs or videos, so a false value here means GIFs.
    const bool videos = IsOneOf({Kind::OnlyVideos});
    AddIf(videos, {ACTION_GO_TO_TIME});
    Add({ACTION_EXTRACT_FRAME});
    AddIf(videos, {ACTION_EXTRACT_AUDIO});
    Add({ACTION_EXTRACT_PALETTE_FROM_SELECTED_ITEM});
    AddIf(videos && IsSingle(), {ACTION_RESIZE_SELECTED_VIDEO});
    AddMediaEntries();
    AddIf(IsSingle(), {ACTION_EDIT_ANNOTATION});
    Add({ACTION_REMOVE_ANNOTATION});
    if (videos)
        AddReencodingEntries();
}

// Shared by PDFs, GIFs and videos; the caller has already added the Tools heading.
void ContextMenuBuilder::AddMediaEntries()
{
    using namespace actions;
    Add({ACTION_TOGGLE_ANTIALIASING});
    AddIf(IsSingle() && !m_info.sourceURL.isEmpty(), {ACTION_OPEN_SOURCE_URL});
    AddIf(IsSingle(), {ACTION_COPY_FILE_PATH, ACTION_COPY_IMAGE_DATA});
    Add({ACTION_CROP, ACTION_RESET_CROP});
}

void ContextMenuBuilder::AddReencodingEntries()
{
    // A video may be deleted while the menu is open.
    const QList<VideoItem*> selected = m_canvas.GetCanvasItems<VideoItem>(true);
    // The entry below copies this list into its handler, where a video deleted in the meantime
    // reads as null instead of dangling.
    const QList<QPointer<VideoItem>> videos(selected.begin(), selected.end());

    // This test and the one for convertible videos are independent. With two videos selected, one
    // being re-encoded and the other an idle "hevc" one, the menu shows both the cancel and the
    // re-encode entry.
    if (std::ranges::any_of(videos, IsBeingReencoded)) {
        if (IsSingle()) {
            // The list cannot be empty here, since any_of found a match in it. With the video as
            // receiver, Qt drops the connection when the video is destroyed.
            m_menu.addAction(IdleState::tr("Cancel Re-encoding"), selected.first(), &VideoItem::CancelReencode);
        } else {
            // Every re-encode of this board, the one running among them; the service also runs those of the boards
            // in other tabs.
            m_menu.addAction(IdleState::tr("Cancel all Re-encoding"), [board = QPointer<const Canvas>(&m_canvas)] {
                auto* service = Project::GetSubsystem<VideoUtilsSubsystem>();
                // Checked at the click rather than when the menu is built, as the board may be
                // gone by then.
                if (!service || !board)
                    return;
                for (VideoItem* video : board->GetCanvasItems<VideoItem>(false))
                    service->CancelReencodeItem(video);
            });
        }
    }
    if (std::ranges::any_of(videos, IsConvertible)) {
        m_menu.addAction(IsSingle() ? IdleState::tr("Re-encode") : IdleState::tr("Re-encode all to H.264"), [videos] {
            for (const QPointer<VideoItem>& video : videos) {
                // Asked again for each video: the entry appears when a single one qualifies, so
                // the others may be H.264 already, and one that qualified may have been deleted or
                // begun re-encoding since.
                if (IsConvertible(video))
                    video->ReencodeToH264(true);
            }
        });
    }
}

void ContextMenuBuilder::AddSelectionEntries()
{
    using namespace actions;
    m_menu.addSection(IdleState::tr("Selection"));
    if (!IsSingle()) {
        if (!IsOneOf({Kind::OnlyText, Kind::OnlyShapes, Kind::OnlyLines}))
            AddWindowMenu(MAIN_MENU_ARRANGEMENT);
        AddWindowMenu(MAIN_MENU_ALIGNMENT);
    }
    Add({ACTION_BRING_TO_FRONT, ACTION_PUT_TO_BACK});
    // Ungroup and Group do not exclude each other: a group selected along with a loose item can
    // get both.
    AddIf(m_info.hasGroupedItems, {ACTION_UNGROUP});
    AddIf(!IsOneOf({Kind::OnlyGroups}), {ACTION_GROUP});
}

void ContextMenuBuilder::AddTransformEntries()
{
    using namespace actions;
    m_menu.addSection(IdleState::tr("Transform"));
    Add({ACTION_FLIP_HORIZONTAL, ACTION_FLIP_VERTICAL});
    AddIf(!IsSingle(), {ACTION_NORMALIZE_SELECTED, ACTION_NORMALIZE_BY_HEIGHT, ACTION_NORMALIZE_BY_WIDTH});
    Add({ACTION_RANDOMIZE_ROTATION, ACTION_UNROTATE_SELECTION, ACTION_RESET_TRANSFORM});
    AddIf(IsOneOf({Kind::OnlyImages, Kind::OnlyGifs, Kind::OnlyVideos, Kind::OnlyPdf}),
          {ACTION_RESIZE_TO_SOURCE, ACTION_RESET_LOCAL_PAN_ZOOM});
}

void ContextMenuBuilder::AddCompositionAndPortalEntries()
{
    using namespace actions;
    m_menu.addSection(IdleState::tr("Composition"));
    Add({ACTION_APPLY_COMPOSITION_OVERLAY, ACTION_CYCLE_COMPOSITION_OVERLAYS,
         ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD, ACTION_REMOVE_COMPOSITION_OVERLAYS});

    // value(0) gives null for an empty list, so a single selected item that is not a portal ends
    // up without the Portal section.
    const PortalItem* portal = IsSingle() ? m_canvas.GetCanvasItems<PortalItem>(true).value(0) : nullptr;
    if (portal && portal->HasValidLink()) {
        m_menu.addSection(IdleState::tr("Portal"));
        Add({ACTION_TELEPORT_TO_PORTAL});
    }
}

} // namespace

// Selects the item under the pointer if nothing is selected yet, and keeps an existing selection
// as it is. This must come before the builder, which reads the selection in its constructor. With
// no item there either, the board's own entries are built.
bool IdleState::BuildContextMenu(QMenu* menu, Canvas* canvas)
{
    if (canvas->scene()->selectedItems().isEmpty()) {
        if (const QSharedPointer<BaseRectItem> item = canvas->GetItemUnderMouse(Qt::AscendingOrder).lock())
            item->setSelected(true);
    }
    ContextMenuBuilder(*menu, *canvas).Build();
    // Section headings are separators to Qt and do not count, so a menu made up of headings alone
    // is reported as empty.
    return !menu->isEmpty();
}

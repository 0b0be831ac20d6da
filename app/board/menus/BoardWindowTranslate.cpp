#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/scripting/ScriptingService.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

/// Entries whose tool tip reads differently once the language has been chosen again.
const char* RetranslatedTip(const QString& id)
{
    using namespace actions;
    static const QHash<QString, const char*> tips = {
        {ACTION_FIND, QT_TRANSLATE_NOOP("BoardWindow", "Find items on canvas")},
        {ACTION_OPEN_SOURCE_FILE, QT_TRANSLATE_NOOP("BoardWindow", "Open source file of selected item")},
        {ACTION_OPEN_SOURCE_FOLDER, QT_TRANSLATE_NOOP("BoardWindow", "Open source folder of selected item")},
        {ACTION_OPEN_SOURCE_URL, QT_TRANSLATE_NOOP("BoardWindow", "Open web URL of selected item")},
        {ACTION_COPY_SOURCE_URL, QT_TRANSLATE_NOOP("BoardWindow", "Copy the web URL of selected item")},
        {ACTION_CROP, QT_TRANSLATE_NOOP("BoardWindow", "Crop selected item")},
        {ACTION_EXTRACT_FRAME, QT_TRANSLATE_NOOP("BoardWindow", "Extract frame from selected video")},
        {ACTION_EXTRACT_SELECTION_AS_IMAGE, QT_TRANSLATE_NOOP("BoardWindow", "Extract selection as new image")},
        {ACTION_EXTRACT_SELECTION_TO_FOLDER, QT_TRANSLATE_NOOP("BoardWindow", "Export selected items to folder")},
        {ACTION_RELOAD_MODIFIED_IMAGES, QT_TRANSLATE_NOOP("BoardWindow", "Reload images that have been modified")},
        {ACTION_FLIP_HORIZONTAL, QT_TRANSLATE_NOOP("BoardWindow", "Flip selected items horizontally")},
        {ACTION_FLIP_VERTICAL, QT_TRANSLATE_NOOP("BoardWindow", "Flip selected items vertically")},
        {ACTION_RESET_LOCAL_PAN_ZOOM, QT_TRANSLATE_NOOP("BoardWindow", "Reset local pan and zoom for selected items")},
        {ACTION_UNROTATE_SELECTION, QT_TRANSLATE_NOOP("BoardWindow", "Reset rotation of selected items")},
        {ACTION_RESET_TRANSFORM, QT_TRANSLATE_NOOP("BoardWindow", "Reset transform of selected items")},
        {ACTION_RESET_CROP, QT_TRANSLATE_NOOP("BoardWindow", "Reset crop of selected items")},
        {ACTION_RESIZE_TO_SOURCE, QT_TRANSLATE_NOOP("BoardWindow", "Resize selected items to source file size")},
        {ACTION_RANDOMIZE_ROTATION, QT_TRANSLATE_NOOP("BoardWindow", "Randomize rotation of selected items")},
        {ACTION_NORMALIZE_SELECTED, QT_TRANSLATE_NOOP("BoardWindow", "Normalize size of selected items")},
        {ACTION_TOGGLE_ANTIALIASING, QT_TRANSLATE_NOOP("BoardWindow", "Toggle antialiasing for selected items")},
        {ACTION_SELECT_PDF_ITEM_PAGE, QT_TRANSLATE_NOOP("BoardWindow", "Select page for PDF item")},
        {ACTION_TRIM_SELECTION, QT_TRANSLATE_NOOP("BoardWindow", "Trim selected video item")},
        {ACTION_TOGGLE_PLAY_PAUSE, QT_TRANSLATE_NOOP("BoardWindow", "Toggle play/pause for media items")},
        {ACTION_GO_TO_START, QT_TRANSLATE_NOOP("BoardWindow", "Go to start of media")},
        {ACTION_GO_TO_END, QT_TRANSLATE_NOOP("BoardWindow", "Go to end of media")},
        {ACTION_TOGGLE_ALWAYS_ON_TOP, QT_TRANSLATE_NOOP("BoardWindow", "Keep window always on top")},
        {ACTION_TOGGLE_FRAMELESS, QT_TRANSLATE_NOOP("BoardWindow", "Shows/Hides window title bar")},
    };
    return tips.value(id, nullptr);
}

} // namespace

void BoardWindow::Translate()
{
    for (const menus::WindowMenu& entry : std::as_const(m_self->windowMenus)) {
        if (entry.menu)
            entry.menu->setTitle(tr(entry.title));
    }
    for (const menus::WindowAction& entry : std::as_const(m_self->windowActions)) {
        QAction* action = entry.action;
        if (!action)
            continue;
        const QString id = action->objectName();
        action->setText(id == actions::ACTION_OPEN_BOARD_FOLDER ? tr("Open board folder...") : tr(entry.title));
        if (const char* tip = RetranslatedTip(id))
            action->setToolTip(tr(tip));
        else if (entry.tip)
            action->setToolTip(tr(entry.tip));
    }
    if (m_self->shiftHintLabel)
        m_self->shiftHintLabel->setText(tr("Hold Shift to open a board in a new tab"));
    // The sign-in entry's texts follow the sign-in state.
    UpdateAuthActionState();

    for (BoardCanvas* canvas : GetCanvases())
        canvas->Translate();
    // The tab strip follows the language change by itself.
    if (tessary::scripting::ScriptingService* scripting = tessary::scripting::ScriptingService::Registered())
        scripting->Translate();
    RebuildTabBar();
    UpdateWindowTitle();
}

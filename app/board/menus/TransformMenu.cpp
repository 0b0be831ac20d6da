/*
 * Fills the window's transform menu with entries that flip, reset, resize, rotate and normalize
 * the selected items, plus one that jumps between linked portals. The rows are bound to the idle
 * canvas state, and their handlers go to the active canvas through OnActiveBoard or
 * OnActiveSelection. Two entries need more than a plain call: randomizing reads its angle from the
 * user's preferences, and the portal jump is available only while a helper finds one linked portal
 * in the selection.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/menus/ActiveBoard.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/structure/PortalItem.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QMenu>

namespace {

/// A jump needs one portal, and its partner.
bool IsOneLinkedPortalSelected(const Canvas* canvas)
{
    // With no active canvas there is no selection to look at, so the jump is unavailable.
    if (!canvas)
        return false;
    // The selection yields the id of its sole portal, which is then resolved to an item.
    // qgraphicsitem_cast gives null both for a null item and for an item of another type, so a
    // failed lookup needs no test of its own.
    const auto* portal =
        qgraphicsitem_cast<PortalItem*>(canvas->FindItemByUuid(canvas->GetSelectionKinds().solePortal));
    // A portal alone is not enough: without a valid link there is nowhere to jump to.
    return portal && portal->HasValidLink();
}

} // namespace

void BoardWindow::CreateTransformMenu()
{
    using namespace actions;
    using menus::OnActiveBoard;
    using menus::OnActiveSelection;
    QMenu* menu = m_self->transformMenu;
    // Carries no read-only permission, because the entries using it alter items. The portal jump
    // only moves the view, so it spells out its own options.
    const menus::ActionOptions idle{.states = {stateids::IDLE}};
    // Built ahead of the table to keep its row short; the capture of `this` is needed to reach the
    // preferences.
    const auto randomize = OnActiveBoard(this, [this](BoardCanvas& canvas) {
        // Read each time the entry is triggered, so a changed setting applies at the next use
        // without rebuilding the menu. A value that cannot be converted gives 0 from toInt().
        const int degrees =
            m_self->preferences->GetSettingValue(Settings::Categories::ITEMS, Settings::Items::RANDOMIZE_ROTATION_ANGLE)
                .toInt();
        canvas.RandomizeRotation(canvas.GetCanvasItems(true), float(degrees));
    });

    // Flipping passes its direction through a small lambda, since a plain method pointer could not
    // carry the Qt::Horizontal or Qt::Vertical argument.
    AddActions(
        menu,
        {
            {ACTION_FLIP_HORIZONTAL, QT_TR_NOOP("Flip Horizontal"), QT_TR_NOOP("Flip the selected items horizontally"),
             "flip-horizontal.svg", "Shift+H",
             OnActiveBoard(this, [](BoardCanvas& canvas) { canvas.FlipSelection(Qt::Horizontal); }), idle},
            {ACTION_FLIP_VERTICAL, QT_TR_NOOP("Flip Vertical"), QT_TR_NOOP("Flip the selected items vertically"),
             "flip-vertical.svg", "Shift+V",
             OnActiveBoard(this, [](BoardCanvas& canvas) { canvas.FlipSelection(Qt::Vertical); }), idle},
            {ACTION_RESET_LOCAL_PAN_ZOOM, QT_TR_NOOP("Reset Local Pan Zoom"),
             QT_TR_NOOP("Reset the selected items local pan and zoom"), "zoom-reset.svg", "Ctrl+R",
             OnActiveBoard(this, &Canvas::ResetSelectedItemsLocalPanZoom), idle},
            {ACTION_UNROTATE_SELECTION, QT_TR_NOOP("Reset Rotation"), QT_TR_NOOP("Reset the selected items rotation"),
             "reset.svg", "Alt+R", OnActiveSelection(this, &Canvas::UnRotateItems), idle},
            {ACTION_RESET_TRANSFORM, QT_TR_NOOP("Reset Transform"), QT_TR_NOOP("Reset the selected items transforms"),
             "reset.svg", "Alt+T", OnActiveSelection(this, &Canvas::ResetItemsTransform), idle},
            {ACTION_RESIZE_TO_SOURCE, QT_TR_NOOP("Resize to Source"),
             QT_TR_NOOP("Resize the selected items to the source file dimensions"), "resize.svg", "Alt+S",
             OnActiveSelection(this, &Canvas::ResizeToSource), idle},
            {ACTION_RANDOMIZE_ROTATION, QT_TR_NOOP("Randomize Rotation"),
             QT_TR_NOOP("Randomize the rotation of the selected items"), "arrows-random.svg", "Ctrl+Alt+R", randomize,
             idle},
            {ACTION_NORMALIZE_SELECTED, QT_TR_NOOP("Normalize Size"),
             QT_TR_NOOP("Normalize the size of the selected items by area"), "resize.svg", "Ctrl+Alt+A",
             OnActiveSelection(this, &Canvas::NormalizeItemsSizeByArea), idle},
            {ACTION_NORMALIZE_BY_HEIGHT, QT_TR_NOOP("Normalize by Height"),
             QT_TR_NOOP("Normalize the height of the selected items"), "autoheight.svg", "Ctrl+Alt+H",
             OnActiveSelection(this, &Canvas::NormalizeItemsSizeByHeight), idle},
            {ACTION_NORMALIZE_BY_WIDTH, QT_TR_NOOP("Normalize by Width"),
             QT_TR_NOOP("Normalize the width of the selected items"), "autowidth.svg", "Ctrl+Alt+W",
             OnActiveSelection(this, &Canvas::NormalizeItemsSizeByWidth), idle},
            // Created with Ctrl+Alt+T, while resetting its shortcut setting gives the plain T.
            {ACTION_TELEPORT_TO_PORTAL,
             QT_TR_NOOP("Teleport to Connected Portal"),
             QT_TR_NOOP("Jump view to the portal connected to the selected portal"),
             "portal-jump.svg",
             "Ctrl+Alt+T",
             OnActiveBoard(this, &Canvas::TeleportToConnectedPortal),
             {.states = {stateids::IDLE},
              .readOnly = true,
              .available = [this] { return IsOneLinkedPortalSelected(GetActiveCanvas()); },
              .properties = {{QString::fromLatin1(hx::input::kActionDefaultShortcutProperty), QStringLiteral("T")}}}},
        });
}

/*
 * Turns the main window's menus into the entries and filters of the hotbar editor. Both lists
 * start from the same menu lookup, so the name in a filter is the one stored in the entries of
 * that menu. A separate lookup goes from an action id to its icon and texts, and a window helper
 * passes the stay-on-top flag from one window to another.
 */
#include "app/board/canvas/HotbarPalette.h"

#include "app/identifiers/Actions.h"
#include "framework/Application.h"
#include "framework/input/InputManager.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSet>

namespace hotbarpalette {
namespace {

using hx::ui::widgets::HotbarPaletteEntry;

// The order counts: an action that sits in two of these menus is listed under the earlier one.
const QStringList& HotbarPaletteMenuObjectNames()
{
    static const QStringList names{
        actions::MAIN_MENU_EDIT,      actions::MAIN_MENU_CREATE,   actions::MAIN_MENU_SELECTION,
        actions::MAIN_MENU_TRANSFORM, actions::MAIN_MENU_PLAYBACK, actions::MAIN_MENU_TOOLS,
        actions::MAIN_MENU_VIEW,      actions::MAIN_MENU_AI,       actions::MAIN_MENU_SCRIPTS,
    };
    return names;
}

/// The offered menus that the main window has, in the order of the palette.
QList<std::pair<QString, const QMenu*>> OfferedMenus()
{
    QList<std::pair<QString, const QMenu*>> menus;
    const QMainWindow* window = hx::Application::Get() ? hx::Application::Get()->GetMainWindow() : nullptr;
    if (!window)
        return menus;
    for (const QString& name : HotbarPaletteMenuObjectNames()) {
        if (const auto* menu = window->findChild<QMenu*>(name))
            menus.append({name, menu});
    }
    return menus;
}

void CollectMenuHotbarPaletteEntries(const QMenu& menu, const QString& menuName, QSet<QString>& seen,
                                     QList<HotbarPaletteEntry>& entries)
{
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // The menu name is passed down unchanged, so an action in a sub-menu comes under the
        // filter of its top-level menu.
        if (const QMenu* subMenu = action->menu()) {
            CollectMenuHotbarPaletteEntries(*subMenu, menuName, seen, entries);
            continue;
        }
        const QString name = action->objectName();
        // The object name identifies the entry, so an action without one is left out. One set
        // serves all the menus, which keeps an action out of the later ones.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        entries.append({name, menuName, action->text(), action->toolTip(), action->icon()});
    }
}

} // namespace

QList<HotbarPaletteEntry> BuildHotbarPalette()
{
    QList<HotbarPaletteEntry> entries;
    QSet<QString> seen;
    for (const auto& [name, menu] : OfferedMenus())
        CollectMenuHotbarPaletteEntries(*menu, name, seen, entries);
    return entries;
}

QList<hx::ui::widgets::HotbarMenuFilter> BuildHotbarMenuFilters()
{
    QList<hx::ui::widgets::HotbarMenuFilter> filters;
    for (const auto& [name, menu] : OfferedMenus())
        filters.append({name, menu->title()});
    return filters;
}

hx::ui::widgets::HotbarActionInfo ResolveHotbarAction(const QString& actionId)
{
    if (const QAction* action = hx::input::InputManager::Get()->GetAction(actionId))
        return {action->icon(), action->text(), action->toolTip()};
    return {};
}

void FollowStayOnTop(QWidget& follower, const QWidget* leader)
{
    const bool onTop = leader && leader->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Without this return, a window whose flag already matches would be hidden and shown again for
    // nothing.
    if (follower.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Both values are read before hide(), after which isVisible() would be false and the window
    // would stay hidden.
    const QRect geometry = follower.geometry();
    const bool wasVisible = follower.isVisible();
    follower.hide();
    follower.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    follower.setGeometry(geometry);
    if (wasVisible) {
        follower.show();
        follower.raise();
    }
}

} // namespace hotbarpalette

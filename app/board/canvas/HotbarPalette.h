#pragma once

#include "framework/input/hotbar/HotbarRecords.h"

#include <QList>

class QWidget;

// What the hotbar editor offers: the actions of the main window's menus, File and Help aside.
namespace hotbarpalette {

/// Each action once, under the first menu that holds it, sub-menus included. Empty without a main window.
QList<hx::ui::widgets::HotbarPaletteEntry> BuildHotbarPalette();
/// One filter for each offered menu that the main window has, with the menu's title.
QList<hx::ui::widgets::HotbarMenuFilter> BuildHotbarMenuFilters();
/// How an action id of the input manager is shown. All empty for one that it does not know.
hx::ui::widgets::HotbarActionInfo ResolveHotbarAction(const QString& actionId);

/// Gives `follower` the stay-on-top state of `leader` (off without one), keeping its place and, if shown, showing it
/// again: changing the flag hides a window.
void FollowStayOnTop(QWidget& follower, const QWidget* leader);

} // namespace hotbarpalette

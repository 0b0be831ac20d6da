#pragma once

#include <QIcon>
#include <QString>

// What a host tells the hotbar editor about its actions.
namespace hx::ui::widgets {

/// All empty for an action that the host does not know.
struct HotbarActionInfo {
    QIcon icon{};
    QString text{};
    QString toolTip{};
};

struct HotbarPaletteEntry {
    QString actionId{};
    /// The filter under which the entry is listed.
    QString menuId{};
    QString text{};
    QString toolTip{};
    QIcon icon{};
};

struct HotbarMenuFilter {
    QString menuId{};
    QString title{};
};

} // namespace hx::ui::widgets

namespace hx::ui::widgets {

/// What a dragged action carries: its id as UTF-8.
inline constexpr char kHotbarActionMimeType[] = "application/x-tessary-hotbar-action";

} // namespace hx::ui::widgets

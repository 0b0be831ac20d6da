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

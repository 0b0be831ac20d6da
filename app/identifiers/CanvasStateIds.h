#pragma once

#include <QString>

/// The ids of the interaction states, for code that must not depend on the state classes.
namespace stateids {

inline const QString IDLE = QStringLiteral("idle");
inline const QString PAN_ZOOM = QStringLiteral("pan_zoom");
inline const QString SELECT = QStringLiteral("select");
inline const QString LOCAL_PAN_ZOOM = QStringLiteral("local_pan_zoom");
inline const QString CROP_SELECTION = QStringLiteral("cropselection");
inline const QString ITEM_CREATION = QStringLiteral("itemclickdragcreate");
inline const QString EDGE_CREATION = QStringLiteral("edgecreate");
inline const QString PORTAL_PAIR_CREATION = QStringLiteral("portalpaircreate");
inline const QString DRAW = QStringLiteral("draw");
inline const QString TEXT_EDITING = QStringLiteral("text_editing");
inline const QString SEARCH = QStringLiteral("search");

} // namespace stateids

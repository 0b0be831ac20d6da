#pragma once

#include <functional>

class BaseRectItem;
class QPointF;

/// What edges and lines have in common.
namespace connector {

/// The width of the clickable band, and the reach of an end for an item to attach to.
inline constexpr float kReachPx = 20;

/// Puts the item above all content and lets it react to the pointer.
void SetUp(BaseRectItem& item);

/// The topmost item within reach of an end of `connectorItem` at `scenePoint` that `accept` agrees to, or null.
BaseRectItem* FindTarget(const BaseRectItem& connectorItem, const QPointF& scenePoint,
                         const std::function<bool(const BaseRectItem&)>& accept);

} // namespace connector

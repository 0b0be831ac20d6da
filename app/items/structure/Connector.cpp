/*
 * Gives connectors their shared pointer handling and stacking, and finds what an end can attach to
 * by asking the canvas for items around a point.
 */
#include "app/items/structure/Connector.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"

namespace connector {
namespace {

constexpr int kZLayer = 1;
constexpr float kZ = 1010;

} // namespace

void SetUp(BaseRectItem& item)
{
    item.setAcceptedMouseButtons(Qt::LeftButton);
    item.setAcceptHoverEvents(true);
    item.SetZLayer(kZLayer);
    item.SetZ(kZ);
}

BaseRectItem* FindTarget(const BaseRectItem& connectorItem, const QPointF& scenePoint,
                         const std::function<bool(const BaseRectItem&)>& accept)
{
    const ItemHost* canvas = connectorItem.GetOwningCanvas();
    if (!canvas)
        return nullptr;
    // Reach is fixed on screen, so it widens in the scene when zoomed out: 20 units at scale 1, 40
    // at 0.5.
    const int radius = int(kReachPx / connectorItem.GetViewScale());
    // Descending order puts the topmost item first, so the first one accepted is the answer.
    for (BaseRectItem* item :
         canvas->GetCanvasItems<BaseRectItem>(scenePoint, {}, Qt::DescendingOrder, radius, Qt::IntersectsItemShape)) {
        if (accept(*item))
            return item;
    }
    return nullptr;
}

} // namespace connector

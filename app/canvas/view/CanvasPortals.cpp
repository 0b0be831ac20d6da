#include "app/canvas/Canvas.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"

bool Canvas::TeleportToConnectedPortal()
{
    const QList<PortalItem*> selected = GetCanvasItems<PortalItem>(/*selectedOnly=*/true);
    if (selected.isEmpty() || !selected.first()->HasValidLink())
        return false;

    const PortalItem* partner = selected.first()->GetLinkedPortal();
    CanvasBookmark destination = CanvasBookmark::fromItem(this, partner, QStringLiteral("portal"));
    if (partner->HasUserZoom())
        destination.transform = QTransform::fromScale(partner->GetPortalZoom(), partner->GetPortalZoom());
    CanvasBookmark::Apply(this, destination);
    HidePropertiesWidget();
    return true;
}

void Canvas::UpdateSelectedPortalZoom()
{
    const QList<PortalItem*> selected = GetCanvasItems<PortalItem>(/*selectedOnly=*/true);
    if (selected.size() != 1)
        return;
    const PortalItem* portal = selected.first();
    if (!qFuzzyCompare(portal->GetPortalZoom(), ViewScale())) {
        PushCommand(new SetItemPropertyCommand(this, portal->GetUID(), QStringLiteral("portalZoom"),
                                               portal->GetPortalZoom(), ViewScale()));
    }
}

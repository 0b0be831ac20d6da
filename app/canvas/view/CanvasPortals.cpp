#include "app/canvas/Canvas.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/view/ViewScaleLimits.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"

bool Canvas::TeleportToConnectedPortal()
{
    const QList<PortalItem*> selected = GetCanvasItems<PortalItem>(/*selectedOnly=*/true);
    if (selected.isEmpty() || !selected.first()->HasValidLink())
        return false;

    const PortalItem* partner = selected.first()->GetLinkedPortal();
    CanvasBookmark destination = CanvasBookmark::fromItem(this, partner, QStringLiteral("portal"));
    // A board file or a script may store any zoom, and a view beyond the limits either refuses it or cannot be shown.
    const float zoom =
        viewscale::Clamped(partner->HasUserZoom() ? partner->GetPortalZoom() : float(destination.transform.m22()));
    destination.transform = QTransform::fromScale(zoom, zoom);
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
    if (qFuzzyCompare(portal->GetPortalZoom(), ViewScale()))
        return;
    auto* command = new SetItemPropertyCommand(this, portal->GetUID(), QStringLiteral("portalZoom"),
                                               portal->GetPortalZoom(), ViewScale());
    // The undo history shows it: a step of its own, outside any macro.
    command->setText(tr("Set Property"));
    PushCommand(command);
}

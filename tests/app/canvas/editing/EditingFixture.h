#pragma once

#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "tests/support/CanvasFixture.h"

#include <QJsonObject>

/// A canvas with ways to link items, for the tests of what edits them.
class EditingFixture : public test::CanvasFixture
{
protected:
    EdgeItem* Connect(const BaseRectItem* from, const BaseRectItem* to)
    {
        auto* edge = Add<EdgeItem>();
        edge->SetFromItemUid(from->GetUID());
        edge->SetToItemUid(to->GetUID());
        return edge;
    }

    /// From the middle of one item to the middle of the other.
    LineItem* PinLine(const BaseRectItem* from, const BaseRectItem* to)
    {
        auto* line = Add<LineItem>();
        line->SetConstraints({{0, {from->GetUID(), {}}}, {1, {to->GetUID(), {}}}});
        line->UpdateConstraints();
        return line;
    }

    std::pair<PortalItem*, PortalItem*> AddPortalPair()
    {
        auto* a = Add<PortalItem>({0, 400, 50, 50});
        auto* b = Add<PortalItem>({300, 400, 50, 50});
        a->SetLinkedItemUid(b->GetUID());
        b->SetLinkedItemUid(a->GetUID());
        return {a, b};
    }

    Canvas::ItemList Selection() const { return canvas.GetCanvasItems(true); }
    qsizetype ItemCount() const { return canvas.GetCanvasItems(false).size(); }
    QJsonValue Records() { return canvas.Serialize(false, false).value(u"items"); }

    /// To the nearest unit.
    static QRect Bounds(const BaseRectItem* item) { return item->mapRectToScene(item->rect()).toRect(); }
};

#include "app/items/ItemHost.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

ItemHost* ItemHost::FromItem(const QGraphicsItem* item)
{
    if (!item || !item->scene())
        return nullptr;
    return dynamic_cast<ItemHost*>(item->scene()->views().value(0));
}

/*
 * Finds the board that shows an item through the first view of its scene, and picks the folder for
 * new files: the board's content folder, made on demand, or else a cache folder.
 */
#include "app/items/ItemHost.h"

#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

ItemHost* ItemHost::FromItem(const QGraphicsItem* item)
{
    if (!item || !item->scene())
        return nullptr;
    // value(0) gives null for a scene without views, and the cast passes null on.
    return dynamic_cast<ItemHost*>(item->scene()->views().value(0));
}

QDir ItemHost::GetWritableContentFolder() const
{
    const QDir folder = GetContentFolder();
    if (!contentfileutils::HasContentFolder(folder))
        return GetProgramCacheFolder();
    folder.mkpath(QStringLiteral("."));
    return folder;
}

QDir WritableFolderFor(const ItemHost* board)
{
    return board ? board->GetWritableContentFolder() : GetWritableCacheFolder();
}

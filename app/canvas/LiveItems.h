#pragma once

#include <QList>
#include <QSharedPointer>

class BaseRectItem;

/// The items of the list that still exist, in order, kept alive for as long as the result is.
inline QList<QSharedPointer<BaseRectItem>> LiveItems(const QList<QWeakPointer<BaseRectItem>>& items)
{
    QList<QSharedPointer<BaseRectItem>> live;
    live.reserve(items.size());
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        if (QSharedPointer<BaseRectItem> item = entry.lock())
            live.append(std::move(item));
    }
    return live;
}

#pragma once

#include <QList>
#include <QSharedPointer>

class BaseRectItem;

// Each filter keeps the order of its list.

using SharedItems = QList<QSharedPointer<BaseRectItem>>;

/// The items that still exist and are not locked.
SharedItems FilterOutLockedItems(const QList<QWeakPointer<BaseRectItem>>& items);
/// Edges follow the items they connect.
SharedItems FilterOutEdgesForLayout(SharedItems items);
/// Drops the members of groups that are listed themselves, which would otherwise be moved twice.
SharedItems FilterOutCarriedMembers(SharedItems items);

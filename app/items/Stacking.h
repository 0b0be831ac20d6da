#pragma once

#include "app/items/ItemHost.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>

class BaseRectItem;

/// A depth orders an item among those of its own layer and parent, its stack. A record keeps a depth only within
/// BaseRectItem::kMaxZ of 0, so a stack whose next step would pass that bound is renumbered instead, in the same step,
/// and the order shown is the order that reopens.
namespace stacking {

/// Whether a record keeps `depth` as it is.
bool IsWithinBound(double depth);

/// The items of `candidates` in the stack of `item`, `item` among them.
QList<QSharedPointer<BaseRectItem>> StackOf(const BaseRectItem& item, const ItemHost::ItemList& candidates);

/// New depths for `depths`, by old depth: the same order, equal ones kept equal, `step` apart around 0.
QMap<float, float> Renumbered(const QList<float>& depths, double step);

} // namespace stacking

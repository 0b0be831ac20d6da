#pragma once

#include <QPointF>
#include <QUuid>

/// One end of an edge: anchored to a side of an item, or free while it is dragged.
struct EdgeEndpoint {
    QUuid itemUid; ///< Null for a free end.
    int side = 0;  ///< An `edgeutils::EdgeSide`.
    QPointF point; ///< Scene position of a free end.

    /// Does not look the item up.
    bool IsAnchored() const { return !itemUid.isNull(); }
    bool operator==(const EdgeEndpoint&) const = default;
};

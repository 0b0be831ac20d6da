#pragma once

#include <QImage>
#include <QMap>
#include <QPoint>

#include <optional>

namespace hx::paint {

/// What a paint layer has on one frame.
struct KeySnapshot {
    std::optional<QImage> drawing;
    bool holdEnabled = false;
    int holdFrames = 0;
    std::optional<QPoint> position;
};

/// All images and keys of a paint layer. Cheap to take, since the images are shared with the layer.
struct LayerSnapshot {
    QPoint offset;
    QPoint padding;
    QImage baseContent;
    QMap<int, KeySnapshot> keys;
};

} // namespace hx::paint

#pragma once

#include "framework/paint/AnimationTag.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QUuid>

/// The onion skin around each frame.
struct AnnotationGhostSettings {
    bool enabled = false;
    int before = 0; ///< Frames.
    int after = 0;  ///< Frames.
    double opacity = 0.35;

    bool operator==(const AnnotationGhostSettings&) const = default;
};

struct AnnotationPositionKey {
    int frame = 0;
    QPoint delta;

    bool operator==(const AnnotationPositionKey&) const = default;
};

struct AnnotationKeyHold {
    int frame = 0;
    bool enabled = false;
    int hold = 0; ///< Frames; never negative.

    bool operator==(const AnnotationKeyHold&) const = default;
};

struct AnnotationFileFrame {
    int frame = 0;
    QImage image;
    /// The image already encoded as PNG, which is stored as it is, also when it is transparent; `image` is then
    /// unused. A long bake keeps its frames this way, as a raw picture of every frame would not fit in memory.
    QByteArray png;

    /// The picture, decoding `png` when there is no image.
    QImage Image() const { return image.isNull() && !png.isEmpty() ? QImage::fromData(png, "PNG") : image; }
};

/// Everything that one annotation file holds: the drawings made over an image, GIF or video item.
struct AnnotationFileData {
    QUuid itemUuid;
    QSize canvasSize;
    int mediaFrameCount = 0;
    double fps = 24.0;
    /// A media frame without a display frame of its own shows the last one before it.
    bool holdsPrevious = false;
    AnnotationGhostSettings ghosts;
    QPoint layerOffset;
    QList<AnnotationPositionKey> positionKeys;
    QList<AnnotationKeyHold> keyHolds;
    QList<hx::paint::AnimationTag> tags;
    /// The finished pictures that an item draws over its media, in frame order.
    QList<AnnotationFileFrame> frames;
    /// The editor's raw drawing keys, in frame order; empty when the display frames can serve as keys.
    QList<AnnotationFileFrame> sourceFrames;
};

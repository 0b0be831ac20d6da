#pragma once

// Phones record a portrait video as landscape frames with a rotation in the file, which every picture taken from it
// applies, so that the board, the annotation editor, the comparison and the thumbnails all stand it upright.

#include <QImage>
#include <QSize>
#include <QTransform>

#include <cmath>

namespace videorotation {

/// The clockwise turn, 0, 90, 180 or 270 degrees, nearest to `degrees` (any sign, any number of whole turns).
inline int QuarterTurn(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    const int quarters = int(std::lround(std::fmod(degrees, 360.0) / 90.0));
    return ((quarters % 4) + 4) % 4 * 90;
}

/// What is left of `quarterTurn` for a picture that has already been turned by `alreadyTurned`, as the player's frames
/// may have been.
inline int Remaining(int quarterTurn, int alreadyTurned)
{
    return ((quarterTurn - alreadyTurned) % 360 + 360) % 360;
}

/// A frame of `size` once turned by `quarterTurn`.
inline QSize Turned(QSize size, int quarterTurn)
{
    return quarterTurn == 90 || quarterTurn == 270 ? size.transposed() : size;
}

/// `image` turned clockwise by `quarterTurn`, pixel for pixel.
inline QImage Turned(const QImage& image, int quarterTurn)
{
    if (quarterTurn == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(quarterTurn));
}

} // namespace videorotation

#pragma once

// Phones record a portrait video as landscape frames with a rotation in the file, which every picture taken from it
// applies, so that the board, the annotation editor, the comparison and the thumbnails all stand it upright.

#include <QImage>
#include <QSize>
#include <QTransform>

#include <cmath>

namespace videorotation {

/// How far from a quarter turn an angle may be and still count as one, as ffmpeg counts it.
inline constexpr double kQuarterTurnToleranceDegrees = 1;

/// The clockwise turn, 0, 90, 180 or 270 degrees, that `degrees` (any sign, any number of whole turns) comes to when it
/// lies within a degree of one. Any other angle gives 0: no quarter turn stands such a picture upright, so it is shown
/// as stored, and alike everywhere.
inline int QuarterTurn(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    const double quarters = std::fmod(degrees, 360.0) / 90.0;
    const double nearest = std::round(quarters);
    if (std::abs(quarters - nearest) * 90.0 >= kQuarterTurnToleranceDegrees)
        return 0;
    return ((int(nearest) % 4) + 4) % 4 * 90;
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

#pragma once

#include "app/identifiers/Settings.h"

#include <QString>

struct VideoInfo {
    int width = 0; ///< Of the picture once upright, as every decoded frame is.
    int height = 0;
    int uprightTurn = 0; ///< The clockwise turn, 0, 90, 180 or 270 degrees, that the file asks its pictures to take.
    int frameCount = 0;  ///< From duration and frame rate; not counted.
    double fps = 0;
    double durationSecs = 0;
    QString codec; ///< The decoder's name. One of kBadCodecs calls for a re-encode.
    qint64 bitrate = 0;

    bool isValid() const { return width >= 1 && height >= 1 && frameCount >= 1 && fps > 0; }
};

struct VideoResolution {
    int width = 0; ///< Of the picture once upright, as every decoded frame is.
    int height = 0;
    int uprightTurn = 0; ///< The clockwise turn, 0, 90, 180 or 270 degrees, that the file asks its pictures to take.
};

struct VideoFrameInfo {
    int frameCount = 0;
    double fps = 0;
};

#pragma once

#include <QString>
#include <QStringList>

/// Codecs that are treated as unsupported: such a video is re-encoded instead of decoded.
inline const QStringList kBadCodecs = {QStringLiteral("av01"), QStringLiteral("av1"), QStringLiteral("libaom-av1")};

struct VideoInfo {
    int width = 0;
    int height = 0;
    int frameCount = 0; ///< From duration and frame rate; not counted.
    double fps = 0;
    double durationSecs = 0;
    QString codec;
    qint64 bitrate = 0;

    bool isValid() const { return width >= 1 && height >= 1 && frameCount >= 1 && fps > 0; }
};

struct VideoResolution {
    int width = 0;
    int height = 0;
};

struct VideoFrameInfo {
    int frameCount = 0;
    double fps = 0;
};

#pragma once

#include <QList>
#include <QString>

// The suffixes of the video and audio files that the program accepts, as hx::media::VideoFileSuffixes() and
// AudioFileSuffixes() give them.

QList<QString> GetSupportedVideoFormats();
QList<QString> GetSupportedAudioFormats();

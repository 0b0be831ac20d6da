#pragma once

#include <QList>
#include <QString>

// Lower-case suffixes without a dot: those of the containers the media backend decodes, then some that are always
// accepted. The backend is asked on every call, and a suffix may be listed twice.

QList<QString> GetSupportedVideoFormats();
QList<QString> GetSupportedAudioFormats();

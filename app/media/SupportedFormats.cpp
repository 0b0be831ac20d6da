/*
 * Forwards both suffix lists from hx::media and keeps none of its own.
 */
#include "app/media/SupportedFormats.h"

#include "framework/media/FileSuffixes.h"

QList<QString> GetSupportedVideoFormats()
{
    return hx::media::VideoFileSuffixes();
}

QList<QString> GetSupportedAudioFormats()
{
    return hx::media::AudioFileSuffixes();
}

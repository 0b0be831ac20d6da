#include "app/media/SupportedFormats.h"

#include "framework/media/AudioModule.h"

#include <QMap>

namespace {

using hx::media::FileFormat;
using SuffixesByContainer = QMap<FileFormat, QList<QString>>;

QList<QString> DecodableSuffixes(const SuffixesByContainer& table, bool hx::media::DecodableContainer::*hasCodec,
                                 const QList<QString>& alwaysAccepted)
{
    QList<QString> suffixes;
    for (const hx::media::DecodableContainer& container : hx::media::DecodableContainers()) {
        if (container.*hasCodec)
            suffixes += table.value(container.format);
    }
    for (const QString& suffix : alwaysAccepted) {
        if (!suffixes.contains(suffix))
            suffixes.append(suffix);
    }
    return suffixes;
}

} // namespace

QList<QString> GetSupportedVideoFormats()
{
    static const SuffixesByContainer kSuffixes = {
        {FileFormat::MPEG4, {"mp4", "m4v"}}, {FileFormat::AVI, {"avi"}},      {FileFormat::WMV, {"wmv"}},
        {FileFormat::QuickTime, {"mov"}},    {FileFormat::Matroska, {"mkv"}}, {FileFormat::WebM, {"webm"}},
    };
    return DecodableSuffixes(kSuffixes, &hx::media::DecodableContainer::decodesVideo, {"webm", "flv", "ogv"});
}

QList<QString> GetSupportedAudioFormats()
{
    static const SuffixesByContainer kSuffixes = {
        {FileFormat::MP3, {"mp3"}},          {FileFormat::Wave, {"wav"}},
        {FileFormat::FLAC, {"flac"}},        {FileFormat::Ogg, {"ogg"}},
        {FileFormat::Mpeg4Audio, {"m4a"}},   {FileFormat::WMA, {"wma"}},
        {FileFormat::AAC, {"aac"}},          {FileFormat::WebM, {"opus"}},
        {FileFormat::MPEG4, {"m4a", "aac"}}, {FileFormat::Matroska, {"mka", "opus"}},
    };
    return DecodableSuffixes(kSuffixes, &hx::media::DecodableContainer::decodesAudio,
                             {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"});
}

/*
 * Builds the lists of video and audio file suffixes from the containers that the media backend
 * decodes. Each public function pairs a fixed table, from container format to suffixes, with the
 * flag of DecodableContainer that matters to it; DecodableSuffixes() joins the two and then adds
 * the suffixes accepted regardless.
 */
#include "framework/media/FileSuffixes.h"

#include "framework/media/AudioModule.h"

#include <QMap>

namespace hx::media {
namespace {

using SuffixesByContainer = QMap<FileFormat, QList<QString>>;

QList<QString> DecodableSuffixes(const SuffixesByContainer& table, bool DecodableContainer::*hasCodec,
                                 const QList<QString>& alwaysAccepted)
{
    QList<QString> suffixes;
    for (const DecodableContainer& container : DecodableContainers()) {
        // A format without an entry in the table adds nothing, as value() then gives an empty
        // list. When both Mpeg4Audio and MPEG4 decode audio, "m4a" is added twice.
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

QList<QString> VideoFileSuffixes()
{
    static const SuffixesByContainer kSuffixes = {
        {FileFormat::MPEG4, {"mp4", "m4v"}}, {FileFormat::AVI, {"avi"}},      {FileFormat::WMV, {"wmv"}},
        {FileFormat::QuickTime, {"mov"}},    {FileFormat::Matroska, {"mkv"}}, {FileFormat::WebM, {"webm"}},
    };
    // Where WebM decodes video, its suffix is already in the list and just the other two are
    // appended.
    return DecodableSuffixes(kSuffixes, &DecodableContainer::decodesVideo, {"webm", "flv", "ogv"});
}

QList<QString> AudioFileSuffixes()
{
    static const SuffixesByContainer kSuffixes = {
        {FileFormat::MP3, {"mp3"}},          {FileFormat::Wave, {"wav"}},
        {FileFormat::FLAC, {"flac"}},        {FileFormat::Ogg, {"ogg"}},
        {FileFormat::Mpeg4Audio, {"m4a"}},   {FileFormat::WMA, {"wma"}},
        {FileFormat::AAC, {"aac"}},          {FileFormat::WebM, {"opus"}},
        {FileFormat::MPEG4, {"m4a", "aac"}}, {FileFormat::Matroska, {"mka", "opus"}},
    };
    return DecodableSuffixes(kSuffixes, &DecodableContainer::decodesAudio,
                             {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"});
}

} // namespace hx::media

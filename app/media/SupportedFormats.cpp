#include "app/media/SupportedFormats.h"

#include <QMap>
#include <QMediaFormat>

namespace {

using SuffixesByContainer = QMap<QMediaFormat::FileFormat, QList<QString>>;

template <typename HasCodec>
QList<QString> DecodableSuffixes(const SuffixesByContainer& table, HasCodec hasCodec,
                                 const QList<QString>& alwaysAccepted)
{
    QList<QString> suffixes;
    for (const QMediaFormat::FileFormat container : QMediaFormat().supportedFileFormats(QMediaFormat::Decode)) {
        if (hasCodec(QMediaFormat(container)))
            suffixes += table.value(container);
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
        {QMediaFormat::MPEG4, {"mp4", "m4v"}}, {QMediaFormat::AVI, {"avi"}},      {QMediaFormat::WMV, {"wmv"}},
        {QMediaFormat::QuickTime, {"mov"}},    {QMediaFormat::Matroska, {"mkv"}}, {QMediaFormat::WebM, {"webm"}},
    };
    const auto hasCodec = [](QMediaFormat format) {
        return !format.supportedVideoCodecs(QMediaFormat::Decode).isEmpty();
    };
    return DecodableSuffixes(kSuffixes, hasCodec, {"webm", "flv", "ogv"});
}

QList<QString> GetSupportedAudioFormats()
{
    static const SuffixesByContainer kSuffixes = {
        {QMediaFormat::MP3, {"mp3"}},          {QMediaFormat::Wave, {"wav"}},
        {QMediaFormat::FLAC, {"flac"}},        {QMediaFormat::Ogg, {"ogg"}},
        {QMediaFormat::Mpeg4Audio, {"m4a"}},   {QMediaFormat::WMA, {"wma"}},
        {QMediaFormat::AAC, {"aac"}},          {QMediaFormat::WebM, {"opus"}},
        {QMediaFormat::MPEG4, {"m4a", "aac"}}, {QMediaFormat::Matroska, {"mka", "opus"}},
    };
    const auto hasCodec = [](QMediaFormat format) {
        return !format.supportedAudioCodecs(QMediaFormat::Decode).isEmpty();
    };
    return DecodableSuffixes(kSuffixes, hasCodec, {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"});
}

/*
 * Checks the video and audio suffix lists twice: in this process against what the media backend
 * reports, and in a second process without modules, where just the fixed suffixes may remain.
 */
#include "app/media/SupportedFormats.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QMediaFormat>

TEST(SupportedFormats, AddTheFixedSuffixesToWhatTheBackendDecodes)
{
    const struct {
        const char* kind;
        QList<QString> suffixes;
        QList<QString> fixed;
    } cases[] = {
        {"video", GetSupportedVideoFormats(), {"webm", "flv", "ogv"}},
        {"audio", GetSupportedAudioFormats(), {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"}},
    };
    for (const auto& [kind, suffixes, fixed] : cases) {
        // An entry such as ".MP4" would fail twice, for its dot and its capitals.
        for (const QString& suffix : suffixes)
            EXPECT_TRUE(!suffix.isEmpty() && suffix == suffix.toLower() && !suffix.startsWith('.')) << kind << suffix;
        for (const QString& suffix : fixed)
            EXPECT_TRUE(suffixes.contains(suffix)) << kind << suffix;
    }

    // No container of the backend gives these, so only the fixed set can, and it adds each once.
    const QList<QString> video = GetSupportedVideoFormats();
    EXPECT_EQ(video.count("flv"), 1);
    EXPECT_EQ(video.count("ogv"), 1);
    EXPECT_FALSE(video.contains("ogg"));

    // The expected answer is asked of the backend, as it varies by machine: "mka" must be listed
    // exactly when Matroska can be decoded with at least one audio codec.
    const bool matroskaAudio =
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode).contains(QMediaFormat::Matroska) &&
        !QMediaFormat(QMediaFormat::Matroska).supportedAudioCodecs(QMediaFormat::Decode).isEmpty();
    EXPECT_EQ(GetSupportedAudioFormats().contains("mka"), matroskaAudio);
}

TEST(SupportedFormats, AreTheFixedSuffixesAloneWithoutTheMediaBackend)
{
    // The first process only starts the second and checks its success; the second skips this
    // branch and makes the comparisons below.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    // Comparing whole lists also pins their order and rules out duplicates.
    EXPECT_EQ(GetSupportedVideoFormats(), QList<QString>({"webm", "flv", "ogv"}));
    EXPECT_EQ(GetSupportedAudioFormats(), QList<QString>({"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"}));
}

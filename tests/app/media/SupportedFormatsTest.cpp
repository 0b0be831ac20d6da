#include "app/media/SupportedFormats.h"
#include "tests/support/Testing.h"

#include <QRegularExpression>

TEST(SupportedFormats, AlwaysAcceptTheFallbacksOnceAndAsBareLowerCaseSuffixes)
{
    const struct {
        QList<QString> suffixes;
        QStringList fallbacks;
    } cases[] = {
        {GetSupportedVideoFormats(), {"webm", "flv", "ogv"}},
        {GetSupportedAudioFormats(), {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma", "opus"}},
    };
    static const QRegularExpression kBareSuffix("^[a-z0-9]+$");
    for (const auto& [suffixes, fallbacks] : cases) {
        for (const QString& fallback : fallbacks)
            EXPECT_TRUE(suffixes.contains(fallback)) << qPrintable(fallback);
        for (const QString& suffix : suffixes)
            EXPECT_TRUE(kBareSuffix.match(suffix).hasMatch()) << qPrintable(suffix);
    }
    for (const char* videoOnly : {"flv", "ogv"})
        EXPECT_FALSE(GetSupportedAudioFormats().contains(videoOnly)) << videoOnly;
    EXPECT_EQ(GetSupportedVideoFormats().count("webm"), 1);
}

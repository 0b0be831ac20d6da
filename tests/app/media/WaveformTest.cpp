/*
 * Checks the waveform that the audio service computes for a sound file: a list of 60 loudness
 * values spread over its whole length. A request is answered from memory, from a cache file or by
 * decoding, and the tests tell these apart by whether the callback runs within the call or only
 * later, while events are processed. They also cover damaged cache files, shared decodes, files
 * replaced under the same name, errors, and the mixing of channels into one.
 */
#include "app/media/av/AvAudioDecoder.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"
#include "tests/support/Testing.h"

#include <QCryptographicHash>

TEST(Waveform, FollowsTheLoudnessOverTime)
{
    for (const char* name : {"half.wav", "half.flac"}) {
        // The factor gte(t,1) is 0 for the first second and 1 after it, so the clip is silent and
        // then carries a sine of amplitude 0.5.
        const QString path =
            test::MakeWithFfmpeg(name, {"-f", "lavfi", "-i", "aevalsrc='gte(t,1)*0.5*sin(2*PI*440*t)':s=48000:d=2"});
        const QList<float> waveform = AudioUtilsSubsystem::DecodeWaveformSync(path);
        // 60 values over 2 seconds cover 1/30 of a second each, so value 28 ends at 0.97 seconds,
        // in the silence, and value 31 starts at 1.03. The loudness is the root mean square: 0.5 /
        // sqrt(2) = 0.354.
        ASSERT_EQ(waveform.size(), 60);
        EXPECT_EQ(waveform[28], 0);
        EXPECT_NEAR(waveform[31], 0.354, 0.01);
        EXPECT_NEAR(waveform[59], 0.354, 0.01);
    }
}

TEST(Waveform, ComesFromTheCachesAndRebuildsADamagedFile)
{
    test::MediaServices services;
    const QString path = test::MakeAudio("tone.mp3");
    const QString key = AudioUtilsSubsystem::MakeCacheKey(path, 2.5004);
    const QString cacheFile = AudioUtilsSubsystem::GetWaveformCacheDir() + '/' + key + ".wfm";
    QList<float> waveform;
    // Tells whether the answer came within the call itself, as it does from a cache, or only while
    // waiting, as it does after a decode. The list is cleared first so that an old answer is not
    // taken for a new one.
    const auto answersAtOnce = [&] {
        waveform.clear();
        services.Audio().GetWaveform(path, 2.5004, [&](const QList<float>& values) { waveform = values; });
        const bool atOnce = !waveform.isEmpty();
        EXPECT_TRUE(test::WaitUntil([&] { return !waveform.isEmpty(); }));
        return atOnce;
    };

    EXPECT_FALSE(answersAtOnce());
    const QList<float> decoded = waveform;
    const QByteArray stored = test::ReadFile(cacheFile);
    // 4 bytes at the head and 60 doubles of 8 bytes: 4 + 480 = 484.
    EXPECT_EQ(stored.size(), 484);
    // Rebuilding the services drops what they hold in memory, so the next answer at once has to
    // come from the file.
    services.Rebuild();
    EXPECT_TRUE(answersAtOnce());
    EXPECT_EQ(waveform, decoded);

    QByteArray outOfRange = stored;
    // Value 30 starts at byte 4 + 8 * 30 = 244. The hex digits give the double with its lowest
    // byte first.
    outOfRange.replace(4 + 8 * 30, 8, QByteArray::fromHex("000000000000F87F")); // NaN
    outOfRange.replace(4 + 8 * 31, 8, QByteArray::fromHex("0000000000001C40")); // 7.0
    // One file is too short, two have the right length but wrong content throughout, and the last
    // differs from a good one in two values only. Each has to be refused, decoded again and
    // written back byte for byte.
    for (const QByteArray& damaged : {stored.left(100), QByteArray(484, '\0'), QByteArray(484, '\xff'), outOfRange}) {
        test::WriteFile(cacheFile, damaged);
        // Memory still answers here, whatever the file now holds; the damage shows only after the
        // rebuild.
        EXPECT_TRUE(answersAtOnce());
        services.Rebuild();
        EXPECT_FALSE(answersAtOnce());
        EXPECT_EQ(test::ReadFile(cacheFile), stored);
    }
}

TEST(Waveform, TwoRequestsForANewSoundShareOneDecode)
{
    AudioUtilsSubsystem service;
    const QString path = test::MakeAudio("tone.wav");
    QList<QList<float>> answers;
    // Both requests are made before events are processed again, so the second one meets the decode
    // that the first one started.
    for (int request = 0; request < 2; ++request)
        service.GetWaveform(path, 1, [&](const QList<float>& values) { answers << values; });
    ASSERT_TRUE(test::WaitUntil([&] { return answers.size() == 2; }));
    // One decode hands out one list.
    EXPECT_EQ(answers[0].constData(), answers[1].constData());
}

TEST(Waveform, AFileRewrittenAtTheSameLengthIsDecodedAgain)
{
    AudioUtilsSubsystem service;
    const QString cacheDir = test::ScratchPath("waveforms");
    const auto waveformOf = [&](const QString& path) {
        QList<float> waveform;
        service.GetWaveform(
            path, 2, [&](const QList<float>& values) { waveform = values; }, {}, cacheDir);
        EXPECT_TRUE(test::WaitUntil([&] { return !waveform.isEmpty(); }));
        return waveform;
    };
    const QString loud = test::MakeWithFfmpeg("loud.wav", {"-f", "lavfi", "-i", "sine=f=440:d=2", "-ar", "8000"});
    const QString quiet =
        test::MakeWithFfmpeg("quiet.wav", {"-f", "lavfi", "-i", "sine=f=440:d=2,volume=0.1", "-ar", "8000"});
    const QString path = test::ScratchPath("memo.wav");
    ASSERT_TRUE(QFile::copy(loud, path));
    const QList<float> before = waveformOf(path);

    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(QFile::remove(path) && QFile::copy(quiet, path));
    QFile file(path);
    // The time is set a second ahead because the two copies may follow each other too quickly for
    // their times to differ. The size is the same, so the time is what gives the change away.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(written.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    // With different sizes the test would pass without the time being looked at.
    ASSERT_EQ(QFileInfo(path).size(), QFileInfo(loud).size());
    // The second sound has a tenth of the volume, so half the old value separates the two with a
    // wide margin.
    EXPECT_LT(waveformOf(path)[30], before[30] / 2);
}

TEST(Waveform, ReportsBadArgumentsAndFilesWithoutSound)
{
    AudioUtilsSubsystem service;
    QStringList errors;
    const QString paths[] = {QString(), test::MakeVideo("silent.mp4"), test::WriteFile("empty.wav", {}),
                             test::WriteFile("text.mp3", "no sound here")};
    for (const QString& path : paths)
        service.GetWaveform(
            path, 1, [](const QList<float>&) { ADD_FAILURE(); }, [&](const QString& message) { errors << message; });
    ASSERT_TRUE(test::WaitUntil([&] { return errors.size() == std::ssize(paths); }));
    test::FlushEvents();
    EXPECT_EQ(errors, QStringList({"Invalid file path or duration", "Failed to decode waveform",
                                   "Failed to decode waveform", "Failed to decode waveform"}));

    // A cut file still gives the sound that it has.
    const QByteArray whole = test::ReadFile(test::MakeAudio("whole.wav", 2));
    // Half of the file holds about one second of sound, over which the 60 values are spread. Over
    // the full 2 seconds value 30 would start at 1 second, behind the cut, and be silent.
    const QList<float> cut =
        AudioUtilsSubsystem::DecodeWaveformSync(test::WriteFile("cut.wav", whole.left(whole.size() / 2)));
    ASSERT_EQ(cut.size(), 60);
    EXPECT_NEAR(cut[30], 0.088, 0.01);
}

TEST(Waveform, MixesDownWithoutAResampler)
{
    // In the planar format each array is one channel: 0.5 and 0.0 average to 0.25, and 0.25 *
    // 32767 = 8191.75 is cut to 8191. A packed format reads the first array only, where the two
    // floats are the left and right of a single sample.
    float left[] = {0.5f, 2.0f};
    float right[] = {0.0f, 0.0f};
    uint8_t* planes[] = {reinterpret_cast<uint8_t*>(left), reinterpret_cast<uint8_t*>(right)};
    const struct {
        AVSampleFormat format;
        int samples;
        QList<qint16> mono;
    } cases[] = {
        {AV_SAMPLE_FMT_FLTP, 2, {8191, 16383}},
        {AV_SAMPLE_FMT_FLT, 1, {32767}},
        {AV_SAMPLE_FMT_U8P, 2, {0, 0}},
        {AV_SAMPLE_FMT_U8, 2, {}},
    };
    for (const auto& [format, samples, mono] : cases) {
        // The frame only borrows the arrays above, so nothing has to be freed. The planes are set
        // in extended_data alone; data stays null.
        AVFrame frame{};
        frame.extended_data = planes;
        frame.format = format;
        frame.nb_samples = samples;
        frame.ch_layout.nb_channels = 2;
        EXPECT_EQ(MixDownToMono(frame), mono) << format;
    }
}

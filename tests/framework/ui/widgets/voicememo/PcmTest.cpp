/*
 * Checks the sample conversions and WAV reading and writing with small hand-made inputs whose
 * results can be worked out on paper. Samples travel as raw bytes in a QByteArray, so each
 * expectation is a byte-for-byte comparison.
 */
#include "framework/ui/widgets/voicememo/Pcm.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

using namespace hx::ui::pcm;

namespace {

// std::type_identity_t keeps Sample from being deduced from the list, so a bare RawSamples({1})
// makes 16-bit samples and other types must be named.
template <typename Sample = qint16>
QByteArray RawSamples(std::initializer_list<std::type_identity_t<Sample>> samples)
{
    return {reinterpret_cast<const char*>(samples.begin()), qsizetype(samples.size() * sizeof(Sample))};
}

} // namespace

TEST(Pcm, MixesEveryFormatDownToMono)
{
    // Values scale to 32767 and are cut towards zero: 255 becomes 127/128 * 32767 = 32511. The
    // lone 5 is half a stereo frame and is dropped, 2.0 is clamped, and NaN becomes silence.
    const struct {
        hx::media::SampleFormat sampleFormat;
        int channels;
        QByteArray input, mono;
    } cases[] = {
        {hx::media::SampleFormat::UInt8, 1, RawSamples<quint8>({128, 255, 0}), RawSamples({0, 32511, -32767})},
        {hx::media::SampleFormat::Int16, 2, RawSamples({16384, -16384, 32767, 32767, 5}), RawSamples({0, 32766})},
        {hx::media::SampleFormat::Int32, 1, RawSamples<qint32>({1 << 30}), RawSamples({16383})},
        {hx::media::SampleFormat::Float, 1, RawSamples<float>({2, -0.5f, NAN}), RawSamples({32767, -16383, 0})},
    };
    for (const auto& [sampleFormat, channels, input, mono] : cases) {
        const hx::media::AudioFormat format{.channelCount = channels, .sampleFormat = sampleFormat};
        EXPECT_EQ(ConvertToMonoInt16(input, format), mono) << int(sampleFormat);
    }
}

TEST(Pcm, ResamplesAndScales)
{
    // At twice the rate a value falls halfway between neighbours, and past the last sample that
    // sample is held.
    EXPECT_EQ(ResampleLinear(RawSamples({0, 100}), 8000, 16000), RawSamples({0, 50, 100, 100}));
    QByteArray samples = RawSamples({30000, -30000, 3, -3});
    // 45000 is clamped to the 16-bit range, and 4.5 is rounded away from zero.
    ScalePcm(&samples, 1.5f);
    EXPECT_EQ(samples, RawSamples({32767, -32768, 5, -5}));
}

TEST(Pcm, ReadsOnlySoundPlainWavFiles)
{
    const QString path = test::ScratchPath("memo.wav");
    ASSERT_TRUE(WriteWavFile(path, RawSamples({101, 201, 301}), 8000));
    const QByteArray wav = test::ReadFile(path);
    // Inserts a chunk between the format and the data, at byte 36, leaving the size in the RIFF
    // header as it was.
    const auto withChunk = [&](quint32 size, const QByteArray& body) {
        return wav.left(36) + "LIST" + RawSamples<quint32>({size}) + body + wav.mid(36);
    };
    // Reading scales too, so 101 comes back as 100. A chunk of odd size is followed by a pad byte,
    // here the "_". An empty expectation means the file must be refused and the output left empty.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {wav, RawSamples({100, 200, 300})},
        {wav.chopped(1), RawSamples({100, 200})},
        {withChunk(3, "odd_"), RawSamples({100, 200, 300})},
        {withChunk(0xffffffff, {}), {}},
        {wav.left(44), {}},
        {wav.left(30), {}},
        {test::ReadFile(test::MakeWithFfmpeg("24.wav", {"-i", path, "-c:a", "pcm_s24le"})), {}},
    };
    for (const auto& [file, expected] : cases) {
        QByteArray mono;
        unsigned int rate = 0;
        EXPECT_EQ(ParseWavPcm(file, &mono, &rate), !expected.isEmpty());
        EXPECT_EQ(mono, expected);
    }
    EXPECT_FALSE(WriteWavFile(test::ScratchPath("missing") + "/memo.wav", RawSamples({1}), 8000));
}

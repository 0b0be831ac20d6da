/*
 * Decodes an audio stream to mono 16-bit samples and sums them up as one loudness value per
 * bucket. DecodeToWaveform() pulls frame after frame from the stream reader, and MonoSamples()
 * converts each one through a resampler that is rebuilt whenever the input format changes. Where
 * no resampler can be set up, MixDownToMono() averages the channels instead. Open() has to succeed
 * first, and decoding moves the reader on through the stream.
 */
#include "app/media/av/AvAudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWaveformRateHz = 44100;
constexpr double kFullScale = 32768.0;

qint16 FloatToSample(float value)
{
    // Clamping first keeps the product within 16 bits. The fraction is cut off, so 0.5 becomes
    // 16383.
    return qint16(qBound(-1.0f, value, 1.0f) * 32767);
}

/// Each output sample is `finish` of the mean over the channels of `prepare` of the input samples.
template <typename Sample, typename Sum, typename Prepare, typename Finish>
QList<qint16> MixChannels(const AVFrame& frame, Prepare prepare, Finish finish)
{
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(AVSampleFormat(frame.format));
    QList<qint16> mono(frame.nb_samples);
    for (qsizetype i = 0; i < mono.size(); ++i) {
        Sum sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            // Planar audio has one plane for each channel. Interleaved audio has a single plane,
            // where sample 3 of channel 1 in stereo is at 3 * 2 + 1 = 7.
            const auto* plane = reinterpret_cast<const Sample*>(frame.extended_data[planar ? channel : 0]);
            sum += prepare(plane[planar ? i : i * channels + channel]);
        }
        mono[i] = qint16(finish(sum / channels));
    }
    return mono;
}

} // namespace

QList<qint16> MixDownToMono(const AVFrame& frame)
{
    // The mean divides by the number of channels, so it must not be 0.
    if (frame.ch_layout.nb_channels <= 0)
        return {};
    const auto unchanged = [](auto value) { return value; };
    switch (const auto format = AVSampleFormat(frame.format)) {
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P:
        return MixChannels<qint16, qint64>(frame, unchanged, unchanged);
    case AV_SAMPLE_FMT_S32:
        // Keeps the upper 16 of the 32 bits: a mean of 6553600 becomes 100.
        return MixChannels<qint32, qint64>(frame, unchanged, [](qint64 mean) { return mean >> 16; });
    case AV_SAMPLE_FMT_FLT:
        return MixChannels<float, float>(frame, unchanged, FloatToSample);
    case AV_SAMPLE_FMT_FLTP:
        // Here each channel is clamped and converted before the mean: 1.5 and 0 give 32767 and 0,
        // so 16383.
        return MixChannels<float, qint64>(frame, FloatToSample, unchanged);
    default:
        return QList<qint16>(av_sample_fmt_is_planar(format) ? frame.nb_samples : 0);
    }
}

bool AvAudioDecoder::Open(const char* utf8Path)
{
    Close();
    return OpenStream(utf8Path, AVMEDIA_TYPE_AUDIO);
}

void AvAudioDecoder::Close()
{
    m_resampler.reset();
    // Matches no real frame, so the first frame of the next file sets up a resampler again.
    m_inputFormat = {};
    CloseStream();
}

QList<float> AvAudioDecoder::DecodeToWaveform(int bucketCount)
{
    if (!GetStream() || bucketCount <= 0)
        return {};
    QList<float> waveform(bucketCount);
    const double durationSecs = GetDurationSecs();
    if (durationSecs <= 0)
        return waveform;

    struct Bucket {
        double sumSquares = 0;
        qint64 count = 0;
    };
    std::vector<Bucket> buckets(bucketCount);
    // Ten seconds are 441000 samples at the waveform's rate. With 100 buckets, sample 6615 lands
    // at 1.5, which is bucket 1.
    const double bucketsPerSample = bucketCount / (durationSecs * kWaveformRateHz);
    qint64 position = 0;
    while (DecodeNextFrame()) {
        const QList<qint16> samples = MonoSamples();
        for (const qint16 sample : samples) {
            // The duration may be shorter than what is decoded; the surplus goes into the last
            // bucket instead of past the end.
            Bucket& bucket = buckets[size_t(std::min(double(position++) * bucketsPerSample, bucketCount - 1.0))];
            const double amplitude = sample / kFullScale;
            bucket.sumSquares += amplitude * amplitude;
            ++bucket.count;
        }
    }

    for (int i = 0; i < bucketCount; ++i) {
        // A bucket that got no samples keeps its 0, as its mean would divide by zero.
        if (buckets[i].count > 0)
            waveform[i] = std::min(1.0f, float(std::sqrt(buckets[i].sumSquares / double(buckets[i].count))));
    }
    return waveform;
}

void AvAudioDecoder::SetUpResampler()
{
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, kWaveformRateHz, &frame->ch_layout,
                        AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    m_resampler.reset(resampler);
    if (resampler && swr_init(resampler) < 0)
        m_resampler.reset();
}

QList<qint16> AvAudioDecoder::MonoSamples()
{
    // A stream may change its format midway, and a resampler for more channels would read planes that are not there.
    const InputFormat format{frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
    if (format != m_inputFormat) {
        m_inputFormat = format;
        SetUpResampler();
    }
    if (!m_resampler)
        return MixDownToMono(*frame);

    // An upper bound that includes samples the resampler still holds back; negative on an error.
    const int capacity = swr_get_out_samples(m_resampler.get(), frame->nb_samples);
    if (capacity <= 0)
        return {};
    QList<qint16> samples(capacity);
    auto* output = reinterpret_cast<uint8_t*>(samples.data());
    const int count = swr_convert(m_resampler.get(), &output, capacity,
                                  const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    // `count` is what was really written. A negative one is an error and leaves the list empty.
    samples.resize(std::max(0, count));
    return samples;
}

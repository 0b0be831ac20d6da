/*
 * Collects recorded or loaded blocks as one run of mono samples at one rate. Each append also
 * feeds the new samples into windows of 1024, whose peaks the waveform is later reduced from, so
 * drawing does not go through the samples again. A window may span several blocks; FlushPeaks()
 * closes one that is still partly filled.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoBuffer.h"

#include "framework/ui/widgets/voicememo/Pcm.h"

#include <algorithm>
#include <cstdlib>

namespace hx::ui::widgets {
namespace {

constexpr int kSamplesPerPeak = 1024;
constexpr float kNearSilencePeak = 0.02f;
constexpr int kNoiseAmplitude = 512;
constexpr size_t kRecentSeconds = 2;

} // namespace

void VoiceMemoBuffer::AppendRawPcm(const QByteArray& bytes, const media::AudioFormat& format)
{
    if (bytes.isEmpty() || !format.IsValid() || !pcm::IsUsableSampleRate(format.sampleRate))
        return;
    // Rate 0 means that no block has come yet. The first one sets it and so passes through
    // ResampleLinear() unchanged.
    if (m_sampleRate == 0)
        m_sampleRate = format.sampleRate;
    const QByteArray mono =
        pcm::ResampleLinear(pcm::ConvertToMonoInt16(bytes, format), format.sampleRate, m_sampleRate);
    m_samples += mono;
    UpdatePeaks(mono);
}

void VoiceMemoBuffer::Clear()
{
    // A take after a deleted file keeps the rate it is recorded at, rather than the file's.
    m_sampleRate = 0;
    m_samples.clear();
    m_peaks.clear();
    m_windowPeak = 0;
    m_windowSamples = 0;
}

qint64 VoiceMemoBuffer::RecordingTimeMs() const
{
    // 24000 samples at 48000 Hz give 500 ms.
    return m_sampleRate == 0 ? 0 : qint64(m_samples.size() / pcm::kBytesPerSample) * 1000 / m_sampleRate;
}

bool VoiceMemoBuffer::HasRecentAudioActivity() const
{
    const std::span<const qint16> samples = pcm::Samples(m_samples);
    // A take shorter than two seconds is searched whole.
    return std::ranges::any_of(samples.last(std::min(samples.size(), kRecentSeconds * m_sampleRate)),
                               [](qint16 sample) { return std::abs(sample) > kNoiseAmplitude; });
}

QByteArray VoiceMemoBuffer::Clip(double start, double end, float gain) const
{
    const qsizetype count = m_samples.size() / pcm::kBytesPerSample;
    const auto first = std::clamp<qsizetype>(qsizetype(start * double(count)), 0, count);
    // Not below `first`, so a reversed range gives an empty clip.
    const auto last = std::clamp<qsizetype>(qsizetype(end * double(count)), first, count);
    QByteArray clip = m_samples.mid(first * pcm::kBytesPerSample, (last - first) * pcm::kBytesPerSample);
    pcm::ScalePcm(&clip, gain);
    return clip;
}

void VoiceMemoBuffer::FlushPeaks()
{
    // Without this, a flush right after a full window would add a peak of 0.
    if (m_windowSamples == 0)
        return;
    m_peaks << m_windowPeak;
    m_windowPeak = 0;
    m_windowSamples = 0;
}

QList<float> VoiceMemoBuffer::Waveform(int maxBars) const
{
    const qsizetype peaks = m_peaks.size();
    // No more bars than peaks, so each bar covers at least one and max_element() has something to
    // point at. Five peaks in two bars split into 0-1 and 2-4.
    QList<float> bars(std::min<qsizetype>(peaks, maxBars));
    float tallest = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        bars[i] = *std::max_element(m_peaks.begin() + i * peaks / bars.size(),
                                    m_peaks.begin() + (i + 1) * peaks / bars.size());
        tallest = std::max(tallest, bars[i]);
    }
    // Keeps faint noise from being drawn at full height, and avoids dividing by 0.
    if (tallest > kNearSilencePeak) {
        for (float& bar : bars)
            bar /= tallest;
    }
    return bars;
}

void VoiceMemoBuffer::UpdatePeaks(const QByteArray& mono)
{
    for (const qint16 sample : pcm::Samples(mono)) {
        // std::abs() works on an int here, so -32768 gives exactly 1.
        m_windowPeak = std::max(m_windowPeak, float(std::abs(sample)) / 32768);
        if (++m_windowSamples == kSamplesPerPeak)
            FlushPeaks();
    }
}

} // namespace hx::ui::widgets

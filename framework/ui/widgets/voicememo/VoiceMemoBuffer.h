#pragma once

#include "framework/media/AudioFormat.h"

#include <QByteArray>
#include <QList>

namespace hx::ui::widgets {

/// The sound of a voice memo as mono 16-bit samples, with the peaks from which its waveform is drawn.
class VoiceMemoBuffer
{
public:
    /// The first block fixes the sample rate; later ones are resampled to it.
    void AppendRawPcm(const QByteArray& bytes, const media::AudioFormat& format);
    /// Forgets the sample rate too, which the next block sets again.
    void Clear();

    bool HasAudio() const { return !m_samples.isEmpty(); }
    /// 0 before the first block.
    unsigned int SampleRate() const { return m_sampleRate; }
    qint64 RecordingTimeMs() const;
    /// Whether the last two seconds hold more than background noise.
    bool HasRecentAudioActivity() const;
    /// The samples between two fractions of the length, scaled by `gain`.
    QByteArray Clip(double start, double end, float gain) const;

    /// Lets the last, partly filled window of samples count as a peak.
    void FlushPeaks();
    /// Scaled so that the tallest bar is 1, unless all is near silence.
    QList<float> Waveform(int maxBars) const;

private:
    void UpdatePeaks(const QByteArray& mono);

    unsigned int m_sampleRate = 0;
    QByteArray m_samples;
    QList<float> m_peaks;
    float m_windowPeak = 0;
    int m_windowSamples = 0;
};

} // namespace hx::ui::widgets

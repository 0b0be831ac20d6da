#pragma once

#include "app/media/av/AvStreamReader.h"

#include <QList>

#include <tuple>

/// A frame as mono 16-bit samples at its own rate, for when there is no resampler. Of the rarer sample formats, a
/// planar one gives silence and an interleaved one nothing.
QList<qint16> MixDownToMono(const AVFrame& frame);

/// Reduces a file's best audio stream to a waveform.
class AvAudioDecoder : public AvStreamReader
{
public:
    bool Open(const char* utf8Path);
    void Close();

    /// The root mean square, 0 to 1, of each equal part of the stream. Zeros when its duration is unknown; empty when
    /// the decoder is closed.
    QList<float> DecodeToWaveform(int bucketCount);

private:
    /// Sample format, sample rate and number of channels.
    using InputFormat = std::tuple<int, int, int>;

    void SetUpResampler();
    QList<qint16> MonoSamples();

    std::unique_ptr<SwrContext, SwrContextDeleter> m_resampler; ///< Empty when none could be set up.
    InputFormat m_inputFormat;
};

/*
 * Brings sound into one form, mono 16-bit samples in a QByteArray, and works on it there. Reading
 * a WAV file walks its chunks, takes the encoding from the format chunk and mixes the data chunk
 * down; writing puts a fixed 44-byte header before the samples. Resampling and scaling go through
 * spans that view the array's bytes without copying them, so a span is valid only until its array
 * is resized or destroyed.
 */
#include "framework/ui/widgets/voicememo/Pcm.h"

#include "framework/fileutils/AtomicFile.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::ui::pcm {
namespace {

constexpr qsizetype kWavHeaderBytes = 44;
constexpr qsizetype kRiffPreambleBytes = 12;
constexpr qsizetype kChunkHeaderBytes = 8;
constexpr qsizetype kFormatChunkBytes = 16;
constexpr quint16 kIntegerPcmTag = 1;
constexpr qint64 kLowestSampleRateHz = 1000;
constexpr qint64 kHighestSampleRateHz = 768'000;

std::span<qint16> MutableSamples(QByteArray& mono)
{
    // data() detaches an array that shares its bytes, so writing through the span leaves other
    // copies unchanged. An odd last byte is left out.
    return {reinterpret_cast<qint16*>(mono.data()), size_t(mono.size() / kBytesPerSample)};
}

/// From -1 to 1.
double SampleValue(const char* sample, media::SampleFormat format)
{
    switch (format) {
    case media::SampleFormat::UInt8:
        // Unsigned samples have their silence at 128: 0 becomes -1, 128 becomes 0 and 255 about
        // 0.99.
        return (quint8(*sample) - 128) / 128.0;
    case media::SampleFormat::Int16:
        return qFromUnaligned<qint16>(sample) / 32768.0;
    case media::SampleFormat::Int32:
        return qFromUnaligned<qint32>(sample) / 2147483648.0;
    case media::SampleFormat::Float:
        // Taken as it is, so it can lie outside the range or be NaN; ConvertToMonoInt16() deals
        // with both.
        return qFromUnaligned<float>(sample);
    default:
        return 0;
    }
}

/// Invalid for the encodings that are left to the audio decoder.
media::AudioFormat ReadFormatChunk(const QByteArray& chunk)
{
    // Offsets reach up to byte 15, so the caller must pass at least kFormatChunkBytes bytes.
    const auto word = [&](int offset) { return qFromLittleEndian<quint16>(chunk.constData() + offset); };
    const quint16 bitsPerSample = word(14);
    if (word(0) != kIntegerPcmTag || (bitsPerSample != 8 && bitsPerSample != 16))
        return {};

    // A rate too large for a signed 32-bit number turns negative here, and ParseWavPcm() refuses
    // it.
    return {qFromLittleEndian<qint32>(chunk.constData() + 4), word(2),
            bitsPerSample == 8 ? media::SampleFormat::UInt8 : media::SampleFormat::Int16};
}

QByteArray WavHeader(qsizetype dataBytes, unsigned int sampleRate)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field, not the first 8 bytes: 1000 bytes of samples give 1036.
    out << quint32(kWavHeaderBytes - kChunkHeaderBytes + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(kFormatChunkBytes) << kIntegerPcmTag << quint16(1) << quint32(sampleRate);
    // Bytes per second, bytes per frame and bits per sample; at 48000 Hz these are 96000, 2 and
    // 16.
    out << quint32(sampleRate * kBytesPerSample) << quint16(kBytesPerSample) << quint16(8 * kBytesPerSample);
    out.writeRawData("data", 4);
    out << quint32(dataBytes);
    return header;
}

} // namespace

bool IsUsableSampleRate(qint64 samplesPerSecond)
{
    return samplesPerSecond >= kLowestSampleRateHz && samplesPerSecond <= kHighestSampleRateHz;
}

std::span<const qint16> Samples(const QByteArray& mono)
{
    return {reinterpret_cast<const qint16*>(mono.constData()), size_t(mono.size() / kBytesPerSample)};
}

QByteArray ConvertToMonoInt16(const QByteArray& data, const media::AudioFormat& format)
{
    const int channels = format.channelCount;
    const int sampleBytes = format.BytesPerSample();
    if (channels < 1 || sampleBytes < 1)
        return {};

    // The division drops an incomplete frame: 10 bytes of 16-bit stereo hold 2 whole frames of 4
    // bytes and give 2 samples. The loop writes each of them, so the memory needs no initial
    // value.
    QByteArray mono(data.size() / (qsizetype{sampleBytes} * channels) * kBytesPerSample, Qt::Uninitialized);
    const char* input = data.constData();
    for (qint16& output : MutableSamples(mono)) {
        double sum = 0;
        for (int channel = 0; channel < channels; ++channel, input += sampleBytes)
            sum += SampleValue(input, format.sampleFormat);
        // NaN has to be caught first, as std::clamp() passes it on and its conversion to an
        // integer is undefined. Channels at 0.5 and 1 average 0.75 and give 24575.
        output = std::isnan(sum) ? 0 : qint16(std::clamp(sum / channels, -1.0, 1.0) * 32767);
    }
    return mono;
}

QByteArray ResampleLinear(const QByteArray& mono, unsigned int fromRate, unsigned int toRate)
{
    if (fromRate == 0 || toRate == 0 || fromRate == toRate)
        return mono;
    const std::span<const qint16> input = Samples(mono);
    // Rounded to the nearest count, in 64 bits so that the product does not overflow: 100 samples
    // from 44100 to 48000 Hz give 109. Empty input gives 0, so the loop never reaches
    // `input.size() - 1`.
    const quint64 count = (quint64(input.size()) * toRate + fromRate / 2) / fromRate;
    if (count > quint64(std::numeric_limits<int>::max()))
        return {};

    QByteArray resampled(qsizetype(count) * kBytesPerSample, Qt::Uninitialized);
    const std::span<qint16> output = MutableSamples(resampled);
    const double ratio = double(fromRate) / toRate;
    for (size_t i = 0; i < output.size(); ++i) {
        // Computed from the index each time, so rounding errors do not add up over a long take.
        const double position = double(i) * ratio;
        // Past the last input sample, both neighbours are that sample and its value is held. From
        // 8000 to 16000 Hz, output 1 lies at 0.5, halfway between inputs 0 and 1.
        const size_t before = std::min(size_t(position), input.size() - 1);
        const size_t after = std::min(before + 1, input.size() - 1);
        output[i] = qint16(input[before] + (input[after] - input[before]) * (position - double(before)));
    }
    return resampled;
}

void ScalePcm(QByteArray* mono, float gain)
{
    if (!mono || gain < 0 || qFuzzyCompare(gain, 1.0f))
        return;
    // A sample of 20000 with a gain of 2 would be 40000 and is clipped to 32767.
    for (qint16& sample : MutableSamples(*mono))
        sample = qint16(qRound(std::clamp(float(sample) * gain, -32768.0f, 32767.0f)));
}

bool ParseWavPcm(const QByteArray& fileBytes, QByteArray* mono, unsigned int* sampleRate)
{
    if (fileBytes.size() < kWavHeaderBytes || !fileBytes.startsWith("RIFF") || fileBytes.mid(8, 4) != "WAVE")
        return false;

    media::AudioFormat format;
    for (qint64 position = kRiffPreambleBytes; position + kChunkHeaderBytes <= fileBytes.size();) {
        const QByteArray id = fileBytes.mid(position, 4);
        const qint64 size = qFromLittleEndian<quint32>(fileBytes.constData() + position + 4);
        // mid() stops at the end of the file, so a data chunk that claims more than is there
        // yields the samples present.
        const QByteArray body = fileBytes.mid(position + kChunkHeaderBytes, size);
        if (id == "data" && format.IsValid() && IsUsableSampleRate(format.sampleRate)) {
            *mono = ConvertToMonoInt16(body, format);
            *sampleRate = format.sampleRate;
            return !mono->isEmpty();
        }
        // Samples without a usable format chunk before them cannot be read, and an empty chunk
        // ends the search.
        if (id == "data" || size == 0)
            break;
        if (id == "fmt " && body.size() >= kFormatChunkBytes)
            format = ReadFormatChunk(body);
        // RIFF pads chunks to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        position += kChunkHeaderBytes + size + size % 2;
    }
    return false;
}

bool WriteWavFile(const QString& path, const QByteArray& mono, unsigned int sampleRate)
{
    // The size fields in the header have 32 bits.
    const bool fits = kWavHeaderBytes + mono.size() <= std::numeric_limits<quint32>::max();
    if (mono.isEmpty() || sampleRate == 0 || !fits)
        return false;
    return fileutils::WriteFileAtomically(path, WavHeader(mono.size(), sampleRate) + mono);
}

media::AudioFormat MonoFormat(unsigned int sampleRate)
{
    return {int(sampleRate), 1, media::SampleFormat::Int16};
}

} // namespace hx::ui::pcm

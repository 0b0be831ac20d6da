#pragma once

#include "framework/media/AudioFormat.h"

#include <QByteArray>

#include <span>

/// Sound as mono, signed 16-bit samples in the machine's byte order.
namespace hx::ui::pcm {

inline constexpr qsizetype kBytesPerSample = sizeof(qint16);

std::span<const qint16> Samples(const QByteArray& mono);

/// Whether sound may have this many samples a second: other rates come from damaged or made-up files, and resampling
/// a take to one of them would take gigabytes or leave nothing.
bool IsUsableSampleRate(qint64 samplesPerSecond);

/// Mixes interleaved channels down. An incomplete last frame is dropped.
QByteArray ConvertToMonoInt16(const QByteArray& data, const media::AudioFormat& format);
QByteArray ResampleLinear(const QByteArray& mono, unsigned int fromRate, unsigned int toRate);
/// Clips what leaves the 16-bit range. A negative gain changes nothing.
void ScalePcm(QByteArray* mono, float gain);

/// False for anything but a WAV file with some 8-bit or 16-bit integer samples at a usable rate.
bool ParseWavPcm(const QByteArray& fileBytes, QByteArray* mono, unsigned int* sampleRate);
/// On failure, and when there are no samples, a file at `path` stays as it was.
[[nodiscard]] bool WriteWavFile(const QString& path, const QByteArray& mono, unsigned int sampleRate);

media::AudioFormat MonoFormat(unsigned int sampleRate);

} // namespace hx::ui::pcm

#pragma once

// How raw audio is laid out, in the words that the program and the audio module share.

namespace hx::media {

/// How one sample of one channel is stored, in the machine's byte order. UInt8 is centred on 128.
enum class SampleFormat { Unknown, UInt8, Int16, Int32, Float };

/// Interleaved raw audio.
struct AudioFormat {
    int sampleRate = 0;
    int channelCount = 0;
    SampleFormat sampleFormat = SampleFormat::Unknown;

    bool IsValid() const { return sampleRate > 0 && channelCount > 0 && sampleFormat != SampleFormat::Unknown; }
    /// 0 for an unknown sample format.
    int BytesPerSample() const
    {
        switch (sampleFormat) {
        case SampleFormat::UInt8:
            return 1;
        case SampleFormat::Int16:
            return 2;
        case SampleFormat::Int32:
        case SampleFormat::Float:
            return 4;
        case SampleFormat::Unknown:
            break;
        }
        return 0;
    }

    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

} // namespace hx::media

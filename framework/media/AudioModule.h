#pragma once

// What the rest of the program sees of audio devices, capture, raw playback, decoding and the media backend's
// formats. Everything that calls Qt Multimedia lives in the module tessary_media, loaded the first time one of them is
// needed, so that a start which records and plays nothing does not pay for loading Qt Multimedia and the sound
// libraries behind it. Only the plain values and the interfaces below cross between the two; the program uses them
// through the classes of Audio.h.

#include "framework/media/AudioFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace hx::media {

/// A sound card's input or output as the system lists it. The id is the system's and stays the same while the device
/// is plugged in; an empty id is no device.
struct AudioDeviceInfo {
    QByteArray id;
    QString description;

    bool IsNull() const { return id.isEmpty(); }
};

/// Decoded samples as the decoder hands them out.
struct AudioBlock {
    QByteArray data;
    AudioFormat format;
};

/// The file formats (containers) of the media backend, with the backend's own numbers.
enum class FileFormat {
    WMV = 0,
    AVI = 1,
    Matroska = 2,
    MPEG4 = 3,
    Ogg = 4,
    QuickTime = 5,
    WebM = 6,
    Mpeg4Audio = 7,
    AAC = 8,
    WMA = 9,
    MP3 = 10,
    FLAC = 11,
    Wave = 12,
};

/// A container that the backend decodes, and whether it knows codecs for its video and its audio.
struct DecodableContainer {
    FileFormat format;
    bool decodesVideo = false;
    bool decodesAudio = false;
};

/// Captures from one input device in push mode. It belongs to the thread that made it, which hears the listener.
class IAudioSource
{
public:
    virtual ~IAudioSource() = default;

    /// The system's error code; 0 when there is none.
    virtual int Error() const = 0;
    /// What the device really delivers, which may differ from the format asked for.
    virtual AudioFormat Format() const = 0;
    /// Opens the capture stream. False when it cannot be opened, for instance while the system withholds the
    /// microphone or another program holds it.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    /// Everything captured since the last read; empty before Start() and after Stop().
    virtual QByteArray ReadAll() = 0;
    /// Called whenever new bytes can be read. An empty listener stops.
    virtual void SetReadyReadListener(std::function<void()> listener) = 0;
};

/// Plays raw audio in pull mode from a device of the program's own, which it reads on the thread that made it.
class IAudioSink
{
public:
    virtual ~IAudioSink() = default;

    /// True when no sink could be made for the device and format: nothing will play.
    virtual bool IsNull() const = 0;
    /// Reads `device` until Stop(); the device must outlive that.
    virtual void Start(QIODevice* device) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(double volume) = 0;
    /// Whether it is playing, rather than stopped, suspended or starved.
    virtual bool IsActive() const = 0;
    /// The system's error code; 0 when there is none.
    virtual int Error() const = 0;
    /// Microseconds of audio played since the last Start().
    virtual qint64 ProcessedUSecs() const = 0;
};

/// Decodes one file to raw blocks. It belongs to the thread that made it, which hears the listeners.
class IAudioDecoder
{
public:
    virtual ~IAudioDecoder() = default;

    /// False when the backend has no decoder at all.
    virtual bool IsSupported() const = 0;
    virtual void SetSource(const QString& path) = 0;
    virtual void Start() = 0;
    virtual bool BufferAvailable() const = 0;
    /// The next block, if there is one.
    virtual std::optional<AudioBlock> Read() = 0;
    virtual QString ErrorString() const = 0;

    struct Listeners {
        std::function<void()> bufferReady;
        std::function<void()> finished;
        std::function<void()> error;
    };
    /// Replaces the listeners set before; empty ones stop.
    virtual void SetListeners(Listeners listeners) = 0;
};

/// Tells when the system's list of audio inputs changes. It belongs to the thread that made it, which hears the
/// listener.
class IDeviceWatcher
{
public:
    virtual ~IDeviceWatcher() = default;

    virtual void SetInputsChangedListener(std::function<void()> listener) = 0;
};

class AudioModule
{
public:
    virtual QList<AudioDeviceInfo> AudioInputs() const = 0;
    virtual QList<AudioDeviceInfo> AudioOutputs() const = 0;
    /// A null device when there is none.
    virtual AudioDeviceInfo DefaultAudioInput() const = 0;
    virtual AudioDeviceInfo DefaultAudioOutput() const = 0;
    virtual std::unique_ptr<IDeviceWatcher> NewDeviceWatcher() const = 0;

    /// On the input `deviceId`, in `wanted` when the device takes it and in the device's preferred format otherwise.
    /// A source on an id that is not among the inputs never starts.
    virtual std::unique_ptr<IAudioSource> NewAudioSource(const QByteArray& deviceId, AudioFormat wanted) const = 0;
    /// On the output `deviceId`.
    virtual std::unique_ptr<IAudioSink> NewAudioSink(const QByteArray& deviceId, AudioFormat format) const = 0;
    virtual std::unique_ptr<IAudioDecoder> NewAudioDecoder() const = 0;

    /// Asked of the backend on every call, in the backend's order.
    virtual QList<DecodableContainer> DecodableContainers() const = 0;

protected:
    virtual ~AudioModule() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: the objects that it made run its code until they go.
const AudioModule* LoadAudioModule();

/// The containers that the backend decodes; none when the module cannot be loaded.
QList<DecodableContainer> DecodableContainers();

/// The name of the function, a `const AudioModule* ()`, that the module exports: it gives its one instance.
inline constexpr const char* kAudioModuleEntryName = "TessaryAudioModule";

} // namespace hx::media

/*
 * Wraps the objects that the audio module makes in classes with Qt signals. The source, sink and
 * decoder each get their object once, in the constructor, and keep a null pointer for life when
 * the module is absent; their methods then answer with a neutral value or do nothing. The device
 * queries hold nothing and ask the module on each call. Listeners set on the module's objects
 * become signals here.
 */
#include "framework/media/Audio.h"

#include <algorithm>

namespace hx::media {

// Devices

MediaDevices::MediaDevices(QObject* parent)
    : QObject(parent)
{
    if (const AudioModule* module = LoadAudioModule()) {
        m_watcher = module->NewDeviceWatcher();
        m_watcher->SetInputsChangedListener([this] { emit audioInputsChanged(); });
    }
}

MediaDevices::~MediaDevices() = default;

QList<AudioDeviceInfo> MediaDevices::audioInputs()
{
    const AudioModule* module = LoadAudioModule();
    return module ? module->AudioInputs() : QList<AudioDeviceInfo>();
}

QList<AudioDeviceInfo> MediaDevices::audioOutputs()
{
    const AudioModule* module = LoadAudioModule();
    return module ? module->AudioOutputs() : QList<AudioDeviceInfo>();
}

bool MediaDevices::isPresent(const AudioDeviceInfo& device, const QList<AudioDeviceInfo>& devices)
{
    // Only the id counts, so a changed description still matches; an empty list gives false.
    return std::ranges::any_of(devices, [&](const AudioDeviceInfo& listed) { return listed.id == device.id; });
}

AudioDeviceInfo MediaDevices::defaultAudioInput()
{
    const AudioModule* module = LoadAudioModule();
    return module ? module->DefaultAudioInput() : AudioDeviceInfo();
}

AudioDeviceInfo MediaDevices::defaultAudioOutput()
{
    const AudioModule* module = LoadAudioModule();
    return module ? module->DefaultAudioOutput() : AudioDeviceInfo();
}

// Capture

AudioSource::AudioSource(const AudioDeviceInfo& device, const AudioFormat& wanted, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
    if (const AudioModule* module = LoadAudioModule()) {
        // Only the id is passed on, and the module looks it up again. A device unplugged since it
        // was listed therefore still gives a source, but one whose start() returns false.
        m_source = module->NewAudioSource(device.id, wanted);
        m_source->SetReadyReadListener([this] { emit readyRead(); });
    }
}

AudioSource::~AudioSource()
{
    // The module's object is destroyed after this body, when the signals of this class can no
    // longer be emitted. Emptying the listener first keeps a late notification from reaching a
    // half-destroyed object.
    if (m_source)
        m_source->SetReadyReadListener({});
}

int AudioSource::error() const
{
    return m_source ? m_source->Error() : kNoModuleError;
}

AudioFormat AudioSource::format() const
{
    return m_source ? m_source->Format() : AudioFormat();
}

bool AudioSource::start()
{
    // False both without the module and when the stream cannot be opened; error() tells them apart
    // with kNoModuleError.
    return m_source && m_source->Start();
}

void AudioSource::stop()
{
    if (m_source)
        m_source->Stop();
}

QByteArray AudioSource::readAll()
{
    return m_source ? m_source->ReadAll() : QByteArray();
}

// Playback

AudioSink::AudioSink(const AudioDeviceInfo& device, const AudioFormat& format)
    : m_device(device)
{
    // A sink that was made may still be unable to play, which is why isNull() asks it as well as
    // testing the pointer.
    if (const AudioModule* module = LoadAudioModule())
        m_sink = module->NewAudioSink(device.id, format);
}

AudioSink::~AudioSink() = default;

void AudioSink::start(QIODevice* device)
{
    if (m_sink)
        m_sink->Start(device);
}

void AudioSink::stop()
{
    if (m_sink)
        m_sink->Stop();
}

void AudioSink::setVolume(double volume)
{
    if (m_sink)
        m_sink->SetVolume(volume);
}

bool AudioSink::isActive() const
{
    return m_sink && m_sink->IsActive();
}

int AudioSink::error() const
{
    return m_sink ? m_sink->Error() : AudioSource::kNoModuleError;
}

qint64 AudioSink::processedUSecs() const
{
    return m_sink ? m_sink->ProcessedUSecs() : 0;
}

// Decoding

AudioDecoder::AudioDecoder(QObject* parent)
    : QObject(parent)
{
    if (const AudioModule* module = LoadAudioModule()) {
        m_decoder = module->NewAudioDecoder();
        // Set before the caller can name a source or start, so no notification of a decoding run
        // is missed.
        m_decoder->SetListeners({
            .bufferReady = [this] { emit bufferReady(); },
            .finished = [this] { emit finished(); },
            .error = [this] { emit error(); },
        });
    }
}

AudioDecoder::~AudioDecoder()
{
    // As in ~AudioSource(): whatever the decoder reports while it is torn down must not emit from
    // here.
    if (m_decoder)
        m_decoder->SetListeners({});
}

bool AudioDecoder::isSupported() const
{
    return m_decoder && m_decoder->IsSupported();
}

void AudioDecoder::setSource(const QString& path)
{
    if (m_decoder)
        m_decoder->SetSource(path);
}

void AudioDecoder::start()
{
    if (m_decoder)
        m_decoder->Start();
}

bool AudioDecoder::bufferAvailable() const
{
    return m_decoder && m_decoder->BufferAvailable();
}

std::optional<AudioBlock> AudioDecoder::read()
{
    // Nullopt means no block at present as well as no module; the end of the file is told by
    // finished().
    return m_decoder ? m_decoder->Read() : std::nullopt;
}

QString AudioDecoder::errorString() const
{
    return m_decoder ? m_decoder->ErrorString() : QString();
}

} // namespace hx::media

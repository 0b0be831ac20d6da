// The module's side of hx::media::AudioModule: devices, capture, playback, decoding and formats over Qt Multimedia.

#include "framework/media/AudioModule.h"
#include "framework/media/Listeners.h"
#ifdef TESSARY_HAS_SOUND_SERVER
#include "framework/media/SoundServer.h"
#endif

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QUrl>

#include <utility>

namespace {

using hx::media::AudioDeviceInfo;
using hx::media::AudioFormat;
using hx::media::SampleFormat;
using hx::media::Tell;

// The program's file formats carry the backend's numbers, so that one maps onto the other by value.
static_assert(int(hx::media::FileFormat::WMV) == QMediaFormat::WMV);
static_assert(int(hx::media::FileFormat::Matroska) == QMediaFormat::Matroska);
static_assert(int(hx::media::FileFormat::Mpeg4Audio) == QMediaFormat::Mpeg4Audio);
static_assert(int(hx::media::FileFormat::Wave) == QMediaFormat::Wave);
// DecodableContainers() casts every number up to LastFileFormat, so a Qt that adds a format must
// stop the build here until FileFormat has it too.
static_assert(QMediaFormat::LastFileFormat == QMediaFormat::Wave);

// The listeners are connected with the Qt object as context, so that they run on the thread that made it even where
// the backend signals from a thread of its own, and never after it is gone.

constexpr std::pair<SampleFormat, QAudioFormat::SampleFormat> kSampleFormats[] = {
    {SampleFormat::UInt8, QAudioFormat::UInt8},
    {SampleFormat::Int16, QAudioFormat::Int16},
    {SampleFormat::Int32, QAudioFormat::Int32},
    {SampleFormat::Float, QAudioFormat::Float},
};

// A sample format outside the table stays Unknown, which makes the result fail IsValid().
AudioFormat ToAudioFormat(const QAudioFormat& format)
{
    AudioFormat plain{format.sampleRate(), format.channelCount(), SampleFormat::Unknown};
    for (const auto& [ours, theirs] : kSampleFormats) {
        if (theirs == format.sampleFormat())
            plain.sampleFormat = ours;
    }
    return plain;
}

QAudioFormat ToQAudioFormat(const AudioFormat& plain)
{
    QAudioFormat format;
    format.setSampleRate(plain.sampleRate);
    format.setChannelCount(plain.channelCount);
    // Without a match the sample format keeps Qt's default, unknown, so the result is not a valid
    // format.
    for (const auto& [ours, theirs] : kSampleFormats) {
        if (ours == plain.sampleFormat)
            format.setSampleFormat(theirs);
    }
    return format;
}

AudioDeviceInfo ToDeviceInfo(const QAudioDevice& device)
{
    // The empty value has an empty id, which is what IsNull() tests on the program's side.
    if (device.isNull())
        return {};
    return {device.id(), device.description()};
}

QList<AudioDeviceInfo> ToDeviceInfos(const QList<QAudioDevice>& devices)
{
    QList<AudioDeviceInfo> infos;
    for (const QAudioDevice& device : devices)
        infos.append(ToDeviceInfo(device));
    return infos;
}

/// Null when no device of the list has the id.
QAudioDevice FindDevice(const QList<QAudioDevice>& devices, const QByteArray& id)
{
    for (const QAudioDevice& device : devices) {
        if (device.id() == id)
            return device;
    }
    return {};
}

/// The inputs that Qt lists, less those that the sound server has lost (SoundServer.h). A device that the server never
/// had is kept: Qt may reach the device through another audio system.
QList<QAudioDevice> PresentInputs()
{
    QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
#ifdef TESSARY_HAS_SOUND_SERVER
    // Asked anew on each call, so that the list follows devices as they come and go.
    const QSet<QByteArray> gone = hx::media::SourcesGoneFromSoundServer();
    inputs.removeIf([&](const QAudioDevice& device) { return gone.contains(device.id()); });
#endif
    return inputs;
}

QAudioDevice PresentDefaultInput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    // Qt may still name as default an input that the sound server has lost. The answer is then no
    // device, rather than another input chosen in its place.
    return PresentInputs().contains(device) ? device : QAudioDevice();
}

// Records through a QAudioSource. Start() obtains the stream and connects its readyRead signal,
// ReadAll() drains that stream, and Stop() undoes both. The connection looks up m_listener at each
// signal, so the listener may be set, replaced or emptied at any time, before or after Start().
class QtAudioSource final : public hx::media::IAudioSource
{
public:
    QtAudioSource(const QAudioDevice& device, const QAudioFormat& format)
        : m_device(device)
        , m_source(device, format)
    {
    }

    ~QtAudioSource() override { Stop(); }

    int Error() const override { return m_source.error(); }
    AudioFormat Format() const override { return ToAudioFormat(m_source.format()); }

    bool Start() override
    {
        // Given no device, Qt would open the first that it lists, which may be one that is gone.
        if (m_device.isNull())
            return false;
        // Qt returns null when the stream cannot be opened; m_stream then stays null and ReadAll()
        // gives nothing.
        m_stream = m_source.start();
        if (!m_stream)
            return false;
        // The connection is kept because Stop() has to cut this one: m_source, its context, lives
        // on between recordings.
        m_readyRead = QObject::connect(m_stream, &QIODevice::readyRead, &m_source, [this] { Tell(m_listener); });
        return true;
    }

    void Stop() override
    {
        // Disconnecting comes first, so that nothing signalled while stopping reaches the
        // listener. The pointer is cleared before the source, which owns the stream, may drop it.
        // Both steps do nothing on a source that never started, so the destructor can call this in
        // any state.
        QObject::disconnect(m_readyRead);
        m_stream = nullptr;
        m_source.stop();
    }

    QByteArray ReadAll() override { return m_stream ? m_stream->readAll() : QByteArray(); }
    void SetReadyReadListener(std::function<void()> listener) override { m_listener = std::move(listener); }

private:
    // Declared before m_source and so destroyed after it: a signal during the source's destruction
    // still finds a live listener object.
    std::function<void()> m_listener;
    QAudioDevice m_device;
    QAudioSource m_source;
    QIODevice* m_stream = nullptr; ///< Owned by the source; only while started.
    QMetaObject::Connection m_readyRead;
};

// Passes each call straight to a QAudioSink, which pulls from the caller's device between Start()
// and Stop(). The destructor stops it too, so the caller's device has to live until one of the two
// has run.
class QtAudioSink final : public hx::media::IAudioSink
{
public:
    QtAudioSink(const QAudioDevice& device, const QAudioFormat& format)
        : m_sink(device, format)
    {
    }

    ~QtAudioSink() override { m_sink.stop(); }

    bool IsNull() const override { return m_sink.isNull(); }
    void Start(QIODevice* device) override { m_sink.start(device); }
    void Stop() override { m_sink.stop(); }
    void SetVolume(double volume) override { m_sink.setVolume(volume); }
    // An idle sink, one that has run out of data, is not in ActiveState and so counts as inactive.
    bool IsActive() const override { return m_sink.state() == QAudio::ActiveState; }
    int Error() const override { return m_sink.error(); }
    qint64 ProcessedUSecs() const override { return m_sink.processedUSecs(); }

private:
    QAudioSink m_sink;
};

// Decodes with a QAudioDecoder whose three signals are connected once, in the constructor, for the
// object's whole life. SetListeners() only swaps the functions that these connections call, so it
// needs no reconnecting. Callers set a source, start, and read blocks as bufferReady is told.
class QtAudioDecoder final : public hx::media::IAudioDecoder
{
public:
    QtAudioDecoder()
    {
        QObject::connect(&m_decoder, &QAudioDecoder::bufferReady, &m_decoder,
                         [this] { Tell(m_listeners.bufferReady); });
        QObject::connect(&m_decoder, &QAudioDecoder::finished, &m_decoder, [this] { Tell(m_listeners.finished); });
        // In QAudioDecoder `error` names both a getter and a signal; qOverload picks the signal by
        // its parameter.
        QObject::connect(&m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &m_decoder,
                         [this] { Tell(m_listeners.error); });
    }

    // Stopping on the way out reports too, which no one is left to hear.
    ~QtAudioDecoder() override { m_decoder.disconnect(); }

    bool IsSupported() const override { return m_decoder.isSupported(); }
    // Building the URL from a local path keeps characters such as # and % as part of the file
    // name.
    void SetSource(const QString& path) override { m_decoder.setSource(QUrl::fromLocalFile(path)); }
    void Start() override { m_decoder.start(); }
    bool BufferAvailable() const override { return m_decoder.bufferAvailable(); }

    std::optional<hx::media::AudioBlock> Read() override
    {
        const QAudioBuffer block = m_decoder.read();
        // Qt hands out an invalid buffer when no block is waiting.
        if (!block.isValid())
            return std::nullopt;
        // This QByteArray constructor copies the bytes, so the block stays usable after Qt's
        // buffer is gone.
        return hx::media::AudioBlock{QByteArray(block.constData<char>(), block.byteCount()),
                                     ToAudioFormat(block.format())};
    }

    QString ErrorString() const override { return m_decoder.errorString(); }
    void SetListeners(Listeners listeners) override { m_listeners = std::move(listeners); }

private:
    Listeners m_listeners;
    QAudioDecoder m_decoder;
};

// Relays Qt's signal that the inputs changed. It carries no list: the hearer asks AudioInputs()
// again, which also leaves out what the sound server has lost.
class QtDeviceWatcher final : public hx::media::IDeviceWatcher
{
public:
    QtDeviceWatcher()
    {
        QObject::connect(&m_devices, &QMediaDevices::audioInputsChanged, &m_devices, [this] { Tell(m_listener); });
    }

    void SetInputsChangedListener(std::function<void()> listener) override { m_listener = std::move(listener); }

private:
    std::function<void()> m_listener;
    QMediaDevices m_devices;
};

// Holds no state, so one constant instance serves every caller. Inputs go through PresentInputs()
// and its filter, while outputs come straight from Qt. The objects made here belong to the caller.
class QtAudioModule final : public hx::media::AudioModule
{
public:
    QList<AudioDeviceInfo> AudioInputs() const override { return ToDeviceInfos(PresentInputs()); }
    QList<AudioDeviceInfo> AudioOutputs() const override { return ToDeviceInfos(QMediaDevices::audioOutputs()); }

    AudioDeviceInfo DefaultAudioInput() const override { return ToDeviceInfo(PresentDefaultInput()); }
    AudioDeviceInfo DefaultAudioOutput() const override { return ToDeviceInfo(QMediaDevices::defaultAudioOutput()); }

    std::unique_ptr<hx::media::IDeviceWatcher> NewDeviceWatcher() const override
    {
        return std::make_unique<QtDeviceWatcher>();
    }

    std::unique_ptr<hx::media::IAudioSource> NewAudioSource(const QByteArray& deviceId,
                                                            AudioFormat wanted) const override
    {
        // An id that is not present gives a null device; the source is made all the same and its
        // Start() returns false.
        const QAudioDevice device = FindDevice(PresentInputs(), deviceId);
        const QAudioFormat format = ToQAudioFormat(wanted);
        // If 48000 Hz mono is wanted and the device refuses it, the source may run at another rate
        // or channel count, so captured bytes must be read by Format(), not by `wanted`.
        return std::make_unique<QtAudioSource>(device,
                                               device.isFormatSupported(format) ? format : device.preferredFormat());
    }

    std::unique_ptr<hx::media::IAudioSink> NewAudioSink(const QByteArray& deviceId, AudioFormat format) const override
    {
        // Unlike for a source, no other format is substituted: the caller's data is already laid
        // out in this one. The caller asks IsNull() whether it can play.
        return std::make_unique<QtAudioSink>(FindDevice(QMediaDevices::audioOutputs(), deviceId),
                                             ToQAudioFormat(format));
    }

    std::unique_ptr<hx::media::IAudioDecoder> NewAudioDecoder() const override
    {
        return std::make_unique<QtAudioDecoder>();
    }

    QList<hx::media::DecodableContainer> DecodableContainers() const override
    {
        QList<hx::media::DecodableContainer> containers;
        for (const QMediaFormat::FileFormat format : QMediaFormat().supportedFileFormats(QMediaFormat::Decode)) {
            // Leaves out Qt's unspecified format, which lies below WMV, and anything else that
            // FileFormat has no enumerator for, before the cast by value below.
            if (format < QMediaFormat::WMV || format > QMediaFormat::LastFileFormat)
                continue;
            QMediaFormat container(format);
            // With the container set, Qt answers only with codecs that fit it, so an audio-only
            // container gets false for video.
            containers.append({hx::media::FileFormat(format),
                               !container.supportedVideoCodecs(QMediaFormat::Decode).isEmpty(),
                               !container.supportedAudioCodecs(QMediaFormat::Decode).isEmpty()});
        }
        return containers;
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so that it can be looked up by the text in
// kAudioModuleEntryName; the two must change together.
extern "C" Q_DECL_EXPORT const hx::media::AudioModule* TessaryAudioModule()
{
    // Built on the first call and owned by the module. The protected destructor of AudioModule
    // keeps callers from deleting it.
    static const QtAudioModule module;
    return &module;
}

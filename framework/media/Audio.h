#pragma once

#include "framework/media/AudioModule.h"

#include <QObject>

#include <memory>

// Audio devices, capture, raw playback and decoding as the program uses them. Each class reaches the system through
// the audio module (AudioModule.h), which the first of them loads. Where the module cannot be loaded there is no device
// at all, nothing records or plays, and every file fails to decode as a damaged one does.
//
// They all belong to the GUI thread, which hears their signals.

namespace hx::media {

/// The system's audio inputs and outputs, and a watch on the list of inputs.
class MediaDevices : public QObject
{
    Q_OBJECT

public:
    explicit MediaDevices(QObject* parent = nullptr);
    ~MediaDevices() override;

    static QList<AudioDeviceInfo> audioInputs();
    static QList<AudioDeviceInfo> audioOutputs();
    /// Whether the system still lists the device: one that was unplugged is gone from the list at once, while a
    /// stream open on it may go on quietly, or be moved by the system to another device.
    static bool isPresent(const AudioDeviceInfo& device, const QList<AudioDeviceInfo>& devices);
    /// A null device when there is none.
    static AudioDeviceInfo defaultAudioInput();
    static AudioDeviceInfo defaultAudioOutput();

signals:
    void audioInputsChanged();

private:
    std::unique_ptr<IDeviceWatcher> m_watcher;
};

/// Captures from one input in push mode: readyRead() tells when readAll() has something.
class AudioSource : public QObject
{
    Q_OBJECT

public:
    /// Captures in `wanted` when the device takes it, otherwise in the device's preferred format (see format()).
    AudioSource(const AudioDeviceInfo& device, const AudioFormat& wanted, QObject* parent = nullptr);
    ~AudioSource() override;

    /// The system's error code, 0 when there is none; kNoModuleError without the module.
    int error() const;
    AudioFormat format() const;
    /// The input it was made for.
    const AudioDeviceInfo& device() const { return m_device; }
    /// False when the capture stream cannot be opened.
    bool start();
    void stop();
    QByteArray readAll();

    static constexpr int kNoModuleError = -1;

signals:
    void readyRead();

private:
    AudioDeviceInfo m_device;
    std::unique_ptr<IAudioSource> m_source;
};

/// Plays raw audio that it pulls from a device of the caller's.
class AudioSink
{
public:
    AudioSink(const AudioDeviceInfo& device, const AudioFormat& format);
    ~AudioSink();

    /// True when nothing can play: no sink for this device and format, or no module.
    bool isNull() const { return !m_sink || m_sink->IsNull(); }
    /// The output it was made for.
    const AudioDeviceInfo& device() const { return m_device; }
    /// Reads `device` until stop(); the device must outlive that.
    void start(QIODevice* device);
    void stop();
    void setVolume(double volume);
    bool isActive() const;
    /// The system's error code; 0 when there is none.
    int error() const;
    /// Microseconds played since the last start().
    qint64 processedUSecs() const;

private:
    AudioDeviceInfo m_device;
    std::unique_ptr<IAudioSink> m_sink;
};

/// Decodes one file to raw blocks. Delete it later, not from within one of its signals.
class AudioDecoder : public QObject
{
    Q_OBJECT

public:
    explicit AudioDecoder(QObject* parent = nullptr);
    ~AudioDecoder() override;

    /// False without a decoder in the backend or without the module.
    bool isSupported() const;
    void setSource(const QString& path);
    void start();
    bool bufferAvailable() const;
    /// The next block, if there is one.
    std::optional<AudioBlock> read();
    QString errorString() const;

signals:
    void bufferReady();
    void finished();
    void error();

private:
    std::unique_ptr<IAudioDecoder> m_decoder;
};

} // namespace hx::media

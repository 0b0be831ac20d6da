#pragma once

// What the rest of the program sees of media playback. Everything that calls Qt Multimedia's player, sink and audio
// output lives in a module of its own, loaded when the first player or sink is made, so that a start which plays
// nothing does not pay for loading Qt Multimedia and the sound libraries behind it. Only plain values and the
// interfaces below cross between the two; callers use MediaPlayer, AudioOutput and VideoSink instead.

#include "framework/media/VideoFrame.h"

#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace hx::media {

/// The states and codes of a player, numbered as the module's back end numbers them.
struct PlayerEnums {
    enum PlaybackState { StoppedState, PlayingState, PausedState };
    enum MediaStatus {
        NoMedia,
        LoadingMedia,
        LoadedMedia,
        StalledMedia,
        BufferingMedia,
        BufferedMedia,
        EndOfMedia,
        InvalidMedia,
    };
    enum Error { NoError, ResourceError, FormatError, NetworkError, AccessDeniedError };
    enum Loops { Infinite = -1, Once = 1 };
};

class IVideoSink
{
public:
    using FrameListener = std::function<void(const VideoFrame&)>;

    virtual ~IVideoSink() = default;

    /// Invalid while the player that feeds it has no source.
    virtual VideoFrame Frame() const = 0;
    /// The size of the frames as they are handed over, once turned by VideoTurn().
    virtual QSize VideoSize() const = 0;
    /// The turn of the last frame handed over (VideoFrame::turn()).
    virtual int VideoTurn() const = 0;
    /// Called on the thread that delivers the frames, which need not be the sink's. Set once, before a player uses
    /// the sink.
    virtual void SetListeners(FrameListener onFrame, std::function<void()> onSizeChanged) = 0;
};

class IAudioOutput
{
public:
    virtual ~IAudioOutput() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
};

/// Called on the player's thread, also from within the player's own calls.
struct PlayerListeners {
    std::function<void(qint64)> positionChanged;
    std::function<void(qint64)> durationChanged;
    std::function<void(PlayerEnums::PlaybackState)> playbackStateChanged;
    std::function<void(PlayerEnums::MediaStatus)> mediaStatusChanged;
    std::function<void(PlayerEnums::Error, const QString&)> errorOccurred;
};

class IPlayer
{
public:
    virtual ~IPlayer() = default;

    virtual void SetListeners(PlayerListeners listeners) = 0;
    virtual QUrl Source() const = 0;
    virtual void SetSource(const QUrl& source) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetPosition(qint64 positionMs) = 0;
    virtual qint64 Position() const = 0;
    virtual qint64 Duration() const = 0;
    virtual PlayerEnums::PlaybackState PlaybackState() const = 0;
    virtual PlayerEnums::MediaStatus MediaStatus() const = 0;
    virtual PlayerEnums::Error Error() const = 0;
    virtual bool IsSeekable() const = 0;
    virtual bool HasVideo() const = 0;
    virtual bool HasAudio() const = 0;
    virtual double PlaybackRate() const = 0;
    virtual void SetPlaybackRate(double rate) = 0;
    virtual int Loops() const = 0;
    virtual void SetLoops(int loops) = 0;
    /// From the medium's metadata; 0 when it gives none.
    virtual double VideoFrameRate() const = 0;
    /// Null detaches. The sink must come from the same module.
    virtual void SetVideoSink(IVideoSink* sink) = 0;
    /// Null detaches. The output must come from the same module. One that follows the default device is attached
    /// only while there is one, because playing on an output without a device crashes.
    virtual void SetAudioOutput(IAudioOutput* output, bool followDefaultDevice) = 0;
};

class Module
{
public:
    virtual std::unique_ptr<IPlayer> NewPlayer() const = 0;
    virtual std::unique_ptr<IVideoSink> NewVideoSink() const = 0;
    virtual std::unique_ptr<IAudioOutput> NewAudioOutput() const = 0;

protected:
    virtual ~Module() = default;
};

/// Loads the module on the first call; null, after one warning that says why, when it cannot be loaded. It is never
/// unloaded: players that it made run its code until they go.
const Module* LoadModule();

/// The name of the function, a `const Module* ()`, that the module exports: it gives its one instance of Module.
inline constexpr const char* kModuleEntryName = "TessaryMediaModule";

} // namespace hx::media

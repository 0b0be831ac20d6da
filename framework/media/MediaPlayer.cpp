/*
 * Puts Qt objects in front of the player, video sink and audio output that the media module makes.
 * Calls go down to the module's object when there is one, and otherwise get a fixed or locally
 * kept answer; news comes back through listeners, which re-emit it as signals. Two process-wide
 * lists, shared by the players, record which of them still load and which have an owner that may
 * be waiting for something.
 */
#include "framework/media/MediaPlayer.h"

#include <utility>

namespace hx::media {
namespace {

// No lock guards it, so only the GUI thread may touch it. SetLoading() changes it only when
// m_loading flips, so a player is listed at most once.
QList<const MediaPlayer*> g_loading;
/// The players whose owner tells what it waits for from them.
QList<const MediaPlayer*> g_withPendingWork;

std::unique_ptr<IPlayer> NewPlayer()
{
    const Module* module = LoadModule();
    return module ? module->NewPlayer() : nullptr;
}

std::unique_ptr<IVideoSink> NewVideoSink()
{
    const Module* module = LoadModule();
    return module ? module->NewVideoSink() : nullptr;
}

std::unique_ptr<IAudioOutput> NewAudioOutput()
{
    const Module* module = LoadModule();
    return module ? module->NewAudioOutput() : nullptr;
}

} // namespace

// The sink

VideoSink::VideoSink(QObject* parent)
    : QObject(parent)
    , m_sink(NewVideoSink())
{
    if (m_sink)
        m_sink->SetListeners(
            [this](const VideoFrame& frame) {
                // Sent before Hold(), so a directly connected slot gets the frame before
                // frameWaiting() announces it.
                emit videoFrameChanged(frame);
                Hold(frame);
            },
            [this] { emit videoSizeChanged(); });
}

// m_sink is declared last in the class and so is destroyed first, while the mutex and the waiting
// frame that its listener uses still exist.
VideoSink::~VideoSink() = default;

VideoFrame VideoSink::videoFrame() const
{
    return m_sink ? m_sink->Frame() : VideoFrame();
}

void VideoSink::Hold(const VideoFrame& frame)
{
    // After the swap this holds the frame that waited before, if any. When frames 1, 2 and 3 come
    // before a take, only frame 1 finds the place empty and emits frameWaiting(); 2 and 3 replace
    // their forerunner silently, and the take returns 3.
    std::optional<VideoFrame> overtaken = frame;
    {
        const std::lock_guard lock(m_waitingMutex);
        std::swap(overtaken, m_waiting);
    }
    // Let go outside the lock, as the last hold of a picture frees it.
    if (!overtaken)
        emit frameWaiting();
}

VideoFrame VideoSink::TakeWaitingFrame()
{
    const std::lock_guard lock(m_waitingMutex);
    // Emptying m_waiting is what lets the next Hold() emit frameWaiting() again. A second take
    // with no frame in between gives an invalid frame.
    return std::exchange(m_waiting, std::nullopt).value_or(VideoFrame());
}

QSize VideoSink::videoSize() const
{
    return m_sink ? m_sink->VideoSize() : QSize();
}

int VideoSink::videoTurn() const
{
    return m_sink ? m_sink->VideoTurn() : 0;
}

// The output

AudioOutput::AudioOutput(QObject* parent)
    : QObject(parent)
    , m_output(NewAudioOutput())
{
}

AudioOutput::~AudioOutput() = default;

float AudioOutput::volume() const
{
    // m_volume answers only without the module; otherwise the output's own value counts.
    return m_output ? m_output->Volume() : m_volume;
}

void AudioOutput::setVolume(float volume)
{
    m_volume = volume;
    if (m_output)
        m_output->SetVolume(volume);
}

bool AudioOutput::isMuted() const
{
    return m_output ? m_output->IsMuted() : m_muted;
}

void AudioOutput::setMuted(bool muted)
{
    m_muted = muted;
    if (m_output)
        m_output->SetMuted(muted);
}

// The player

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent)
    , m_player(NewPlayer())
{
    // With no listeners to report anything, setSource() itself announces the failure.
    if (!m_player)
        return;
    m_player->SetListeners({
        .positionChanged = [this](qint64 ms) { emit positionChanged(ms); },
        .durationChanged = [this](qint64 ms) { emit durationChanged(ms); },
        .playbackStateChanged = [this](PlaybackState state) { emit playbackStateChanged(state); },
        .mediaStatusChanged =
            [this](MediaStatus status) {
                // Comes before the signal, so that a slot that asks Loading() no longer finds a
                // player whose load has just ended.
                OnStatus(status);
                emit mediaStatusChanged(status);
            },
        .errorOccurred =
            [this](Error error, const QString& text) {
                // A report of NoError must not end a load that still runs.
                if (error != NoError)
                    SetLoading(false);
                emit errorOccurred(error, text);
            },
    });
}

MediaPlayer::~MediaPlayer()
{
    // Both lists hold plain pointers, so the player has to leave them before it is gone.
    SetLoading(false);
    g_withPendingWork.removeOne(this);
}

QList<const MediaPlayer*> MediaPlayer::Loading()
{
    return g_loading;
}

void MediaPlayer::SetPendingWork(std::function<QString()> pending)
{
    m_pendingWork = std::move(pending);
    // Removing first prevents a double entry and moves a player that registers again to the end.
    // An empty function only takes it off the list.
    g_withPendingWork.removeOne(this);
    if (m_pendingWork)
        g_withPendingWork.append(this);
}

QString MediaPlayer::pendingWork() const
{
    return m_pendingWork ? m_pendingWork() : QString();
}

QList<const MediaPlayer*> MediaPlayer::Pending()
{
    // Filters a copy: a player with nothing pending now stays registered and is asked again next
    // time.
    QList<const MediaPlayer*> pending = g_withPendingWork;
    pending.removeIf([](const MediaPlayer* player) { return player->pendingWork().isEmpty(); });
    return pending;
}

void MediaPlayer::SetLoading(bool loading)
{
    // Acts on a change only. A player given source B while A still loads stays listed once, at its
    // old place.
    if (std::exchange(m_loading, loading) == loading)
        return;
    if (loading)
        g_loading.append(this);
    else
        g_loading.removeOne(this);
}

// InvalidMedia ends a load as well, so a failed source does not stay listed.
void MediaPlayer::OnStatus(MediaStatus status)
{
    // A loaded medium may stall or buffer later; only the first word after a new source ends the load.
    if (status != NoMedia && status != LoadingMedia)
        SetLoading(false);
}

QUrl MediaPlayer::source() const
{
    // Qt's own, so that a listener called from within setSource() sees what it would see on Qt's player.
    return m_player ? m_player->Source() : m_source;
}

void MediaPlayer::setSource(const QUrl& source)
{
    // An empty source ends the load at once, as nothing is left to wait for. Setting the same
    // source again leaves the loading state as it is.
    if (m_player) {
        // Before, as the back end may tell of the new source from within the call.
        if (source != m_player->Source())
            SetLoading(!source.isEmpty());
        return m_player->SetSource(source);
    }
    // Setting a failed source again reports nothing; it fails anew only after another source, or
    // an empty one, was set in between.
    if (std::exchange(m_source, source) == source)
        return;
    if (source.isEmpty()) {
        m_error = NoError;
        // The signal is sent only when a failed source is cleared, not when there was none.
        if (std::exchange(m_status, NoMedia) != NoMedia)
            emit mediaStatusChanged(NoMedia);
        return;
    }
    FailWithoutModule();
}

void MediaPlayer::FailWithoutModule()
{
    // Both fields are set before the first signal, so a slot on mediaStatusChanged already reads
    // the matching error(). The signals go out from within setSource().
    m_status = InvalidMedia;
    m_error = ResourceError;
    emit mediaStatusChanged(m_status);
    emit errorOccurred(m_error, tr("Audio and video cannot be played on this installation"));
}

void MediaPlayer::play()
{
    if (m_player)
        m_player->Play();
}

void MediaPlayer::pause()
{
    if (m_player)
        m_player->Pause();
}

void MediaPlayer::stop()
{
    if (m_player)
        m_player->Stop();
}

void MediaPlayer::setPosition(qint64 positionMs)
{
    if (m_player)
        m_player->SetPosition(positionMs);
}

qint64 MediaPlayer::position() const
{
    return m_player ? m_player->Position() : 0;
}

qint64 MediaPlayer::duration() const
{
    return m_player ? m_player->Duration() : 0;
}

MediaPlayer::PlaybackState MediaPlayer::playbackState() const
{
    return m_player ? m_player->PlaybackState() : StoppedState;
}

MediaPlayer::MediaStatus MediaPlayer::mediaStatus() const
{
    return m_player ? m_player->MediaStatus() : m_status;
}

MediaPlayer::Error MediaPlayer::error() const
{
    return m_player ? m_player->Error() : m_error;
}

bool MediaPlayer::isSeekable() const
{
    return m_player && m_player->IsSeekable();
}

bool MediaPlayer::hasVideo() const
{
    return m_player && m_player->HasVideo();
}

bool MediaPlayer::hasAudio() const
{
    return m_player && m_player->HasAudio();
}

double MediaPlayer::playbackRate() const
{
    return m_player ? m_player->PlaybackRate() : 1;
}

void MediaPlayer::setPlaybackRate(double rate)
{
    if (m_player)
        m_player->SetPlaybackRate(rate);
}

int MediaPlayer::loops() const
{
    return m_player ? m_player->Loops() : Once;
}

void MediaPlayer::setLoops(int loops)
{
    if (m_player)
        m_player->SetLoops(loops);
}

double MediaPlayer::videoFrameRate() const
{
    return m_player ? m_player->VideoFrameRate() : 0;
}

void MediaPlayer::setVideoSink(VideoSink* sink)
{
    // Kept without the module too, so that videoSink() still answers; the QPointer turns null when
    // the sink is deleted.
    m_videoSink = sink;
    if (m_player)
        m_player->SetVideoSink(sink ? sink->Handle() : nullptr);
}

void MediaPlayer::setAudioOutput(AudioOutput* output, bool followDefaultDevice)
{
    if (m_player)
        m_player->SetAudioOutput(output ? output->Handle() : nullptr, followDefaultDevice);
}

} // namespace hx::media

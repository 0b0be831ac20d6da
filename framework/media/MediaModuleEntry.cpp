// The module's side of hx::media::Module: players, sinks and outputs over Qt Multimedia.

#include "framework/media/FrameConversion.h"
#include "framework/media/Listeners.h"
#include "framework/media/MediaModule.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtMath>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace {

using hx::media::PlayerEnums;
using hx::media::Tell;

static_assert(int(QMediaPlayer::PausedState) == PlayerEnums::PausedState);
static_assert(int(QMediaPlayer::InvalidMedia) == PlayerEnums::InvalidMedia);
static_assert(int(QMediaPlayer::AccessDeniedError) == PlayerEnums::AccessDeniedError);
static_assert(int(QMediaPlayer::Infinite) == PlayerEnums::Infinite);

class QtFrame final : public hx::media::IVideoFrame
{
public:
    explicit QtFrame(const QVideoFrame& frame)
        : m_frame(frame)
    {
    }

    qint64 StartTime() const override { return m_frame.startTime(); }
    qint64 EndTime() const override { return m_frame.endTime(); }
    QImage ToImage() const override { return Converted(); }
    int Turn() const override
    {
        if (IsLeftToUs())
            return 0;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // From 6.8 the format carries the file's rotation, and the frame may add its own; both are applied.
        return (int(m_frame.surfaceFormat().rotation()) + int(m_frame.rotation())) % 360;
#else
        return 0;
#endif
    }
    /// A frame is painted at each repaint of the view that shows it, and QVideoFrame::paint() of some Qt versions
    /// converts the whole frame again each time: a playing 4K video left the window no time for anything else. So a
    /// frame of a layout that this module reads is converted at the size drawn, kept for as long as that size is
    /// drawn, and any other is drawn from the picture that ToImage() keeps.
    void Paint(QPainter* painter, const QRectF& rect, const hx::media::FramePaintOptions& options) const override
    {
        // A frame that Qt turns as it converts it is drawn as Qt converts it, turn and all.
        if (!hx::media::CanConvertFrame(m_frame) || Turn() != 0)
            return PaintImage(painter, rect, options, Converted());
        const QSize drawnSize = DrawnSize(*painter, rect, options.aspectRatioMode);
        const std::lock_guard lock(m_conversionMutex);
        if (m_drawn.size() != drawnSize)
            m_drawn = m_converted && m_converted->size() == drawnSize ? *m_converted
                                                                      : hx::media::ConvertFrame(m_frame, drawnSize);
        PaintImage(painter, rect, options, m_drawn);
    }

private:
    /// Some Qt versions neither convert nor draw a frame of a layout that FrameConversion reads, and draw nothing: the
    /// first frame of each such layout tells.
    bool IsLeftToUs() const
    {
        enum Verdict { Unknown, LeftToUs, QtConverts };
        static std::array<std::atomic<int>, QVideoFrameFormat::NPixelFormats> verdicts{};
        if (!hx::media::CanConvertFrame(m_frame))
            return false;
        std::atomic<int>& verdict = verdicts.at(m_frame.pixelFormat());
        if (verdict == Unknown)
            verdict = m_frame.toImage().isNull() ? LeftToUs : QtConverts;
        return verdict == LeftToUs;
    }

    /// Converted on the first call, for as long as the frame is kept. A frame is shared between threads.
    const QImage& Converted() const
    {
        const std::lock_guard lock(m_conversionMutex);
        if (!m_converted)
            m_converted = IsLeftToUs() ? hx::media::ConvertFrame(m_frame) : m_frame.toImage();
        return *m_converted;
    }

    /// The device pixels that the frame covers when drawn into `rect`, at most the frame's own.
    QSize DrawnSize(const QPainter& painter, const QRectF& rect, Qt::AspectRatioMode aspectRatioMode) const
    {
        const QSizeF target = QSizeF(m_frame.size()).scaled(rect.size(), aspectRatioMode);
        const QTransform& transform = painter.combinedTransform();
        const qreal pixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
        const QSizeF onDevice(target.width() * pixelRatio * std::hypot(transform.m11(), transform.m12()),
                              target.height() * pixelRatio * std::hypot(transform.m21(), transform.m22()));
        return QSize(qCeil(onDevice.width()), qCeil(onDevice.height())).expandedTo({1, 1}).boundedTo(m_frame.size());
    }

    /// As QVideoFrame::paint() draws.
    static void PaintImage(QPainter* painter, const QRectF& rect, const hx::media::FramePaintOptions& options,
                           const QImage& image)
    {
        if (options.backgroundColor.alpha() > 0)
            painter->fillRect(rect, options.backgroundColor);
        if (image.isNull())
            return;
        QRectF target(rect.topLeft(), QSizeF(image.size()).scaled(rect.size(), options.aspectRatioMode));
        target.moveCenter(rect.center());
        painter->drawImage(target, image);
    }

    // Converting maps the frame, which Qt counts as a change.
    mutable QVideoFrame m_frame;
    mutable std::mutex m_conversionMutex;
    mutable std::optional<QImage> m_converted;
    mutable QImage m_drawn;
};

hx::media::VideoFrame ToVideoFrame(const QVideoFrame& frame)
{
    return frame.isValid() ? hx::media::VideoFrame(std::make_shared<const QtFrame>(frame)) : hx::media::VideoFrame();
}

class QtVideoSink final : public hx::media::IVideoSink
{
public:
    QtVideoSink()
    {
        // Direct: the frames are handed on from the thread that delivers them, as the sink itself would. The size is
        // that of the frames as handed over, which Qt's sink gives turned or not by version, and tells its change
        // before the frame that changed it, while the frame's turn could only be known after: both are kept here.
        QObject::connect(
            &m_sink, &QVideoSink::videoFrameChanged, &m_sink,
            [this](const QVideoFrame& frame) {
                if (!m_fed.load(std::memory_order_acquire))
                    return;
                const hx::media::VideoFrame handedOver = ToVideoFrame(frame);
                const int turn = handedOver.turn();
                const QSize size = !frame.isValid() ? QSize() : turn % 180 ? frame.size().transposed() : frame.size();
                bool sizeChanged = false;
                {
                    const std::lock_guard lock(m_shapeMutex);
                    sizeChanged = size != m_size;
                    m_size = size;
                    if (frame.isValid())
                        m_turn = turn;
                }
                if (sizeChanged)
                    Tell(m_onSizeChanged);
                Tell(m_onFrame, handedOver);
            },
            Qt::DirectConnection);
    }

    hx::media::VideoFrame Frame() const override
    {
        return m_fed.load(std::memory_order_acquire) ? ToVideoFrame(m_sink.videoFrame()) : hx::media::VideoFrame();
    }
    QSize VideoSize() const override
    {
        const std::lock_guard lock(m_shapeMutex);
        return m_size;
    }
    int VideoTurn() const override
    {
        const std::lock_guard lock(m_shapeMutex);
        return m_turn;
    }
    void SetListeners(FrameListener onFrame, std::function<void()> onSizeChanged) override
    {
        m_onFrame = std::move(onFrame);
        m_onSizeChanged = std::move(onSizeChanged);
    }

    QVideoSink* Sink() { return &m_sink; }

    /// Whether a player with a source feeds the sink. The back end's threads may still hand over a frame after its
    /// source is gone, even after the player cleared the sink: a paused video that gave back its decoder on a busy
    /// machine kept that frame for good. So what comes while no source feeds the sink is not its frame, and a new
    /// source starts without the frame of the one before.
    void SetFed(bool fed)
    {
        if (fed && !m_fed.load(std::memory_order_acquire))
            m_sink.setVideoFrame({});
        m_fed.store(fed, std::memory_order_release);
    }

private:
    std::atomic<bool> m_fed = false;
    FrameListener m_onFrame;
    std::function<void()> m_onSizeChanged;
    mutable std::mutex m_shapeMutex;
    QSize m_size;
    int m_turn = 0;
    // Last, so that it goes first and stops calling the listeners.
    QVideoSink m_sink;
};

class QtAudioOutput final : public hx::media::IAudioOutput
{
public:
    float Volume() const override { return m_output.volume(); }
    void SetVolume(float volume) override { m_output.setVolume(volume); }
    bool IsMuted() const override { return m_output.isMuted(); }
    void SetMuted(bool muted) override { m_output.setMuted(muted); }

    QAudioOutput* Output() { return &m_output; }

private:
    QAudioOutput m_output;
};

/// This version's file reader can miss the call that wakes it, and then sleeps for good, most often on a busy machine:
/// the player goes on saying that it plays, but its position stands and no frame comes. A pause wakes the reader. So a
/// player that has played for a while without moving is paused and played again, which its listeners are not told.
constexpr bool kReaderCanStall = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

class StallGuard final : public QObject
{
public:
    explicit StallGuard(QMediaPlayer* player)
        : m_player(player)
    {
        m_check.callOnTimeout(this, &StallGuard::Check);
        connect(player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
            if (m_nudging)
                return;
            m_reached = Reached();
            if (state == QMediaPlayer::PlayingState)
                m_check.start(PeriodMs());
            else
                m_check.stop();
        });
    }

    /// Whether the player is being woken: its states meanwhile are no news.
    bool IsNudging() const { return m_nudging; }

    /// Frames that come to `sink` count as progress where the position goes on without them.
    void SetSink(QVideoSink* sink)
    {
        disconnect(m_frameCount);
        m_sink = sink;
        if (sink) {
            // Direct: frames come from the thread that renders them.
            m_frameCount = connect(
                sink, &QVideoSink::videoFrameChanged, this,
                [this] { m_frames.fetch_add(1, std::memory_order_relaxed); }, Qt::DirectConnection);
        }
    }

private:
    static constexpr int kStallMs = 1500;
    /// A video has stalled once this many of its frames are overdue.
    static constexpr int kFramesPerStall = 3;
    static constexpr double kUnknownFramesPerSecond = 1;
    /// A stalled player's position still wavers by a few milliseconds.
    static constexpr qint64 kLeastAdvanceMs = 50;

    /// Whether frames tell the progress. The clock follows the sound where there is any, and the time otherwise.
    bool ShowsFrames() const
    {
        return m_sink && m_player->hasVideo() && !(m_player->hasAudio() && m_player->audioOutput());
    }

    /// How far the player has come: frames shown, or its position.
    qint64 Reached() const
    {
        return ShowsFrames() ? qint64(m_frames.load(std::memory_order_relaxed)) : m_player->position();
    }

    int PeriodMs() const
    {
        if (!ShowsFrames())
            return kStallMs;
        const double framesPerSecond = m_player->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
        const double shownPerSecond =
            (framesPerSecond > 0 ? framesPerSecond : kUnknownFramesPerSecond) * m_player->playbackRate();
        return std::max(kStallMs, qCeil(kFramesPerStall * 1000 / shownPerSecond));
    }

    void Check()
    {
        m_check.setInterval(PeriodMs());
        const qint64 reached = Reached();
        // A jump back is a move too.
        const bool moved = std::abs(reached - m_reached) > (ShowsFrames() ? 0 : kLeastAdvanceMs);
        if (moved)
            m_reached = reached;
        if (moved || m_player->mediaStatus() != QMediaPlayer::BufferedMedia)
            return;
        const QScopedValueRollback nudging(m_nudging, true);
        m_player->pause();
        m_player->play();
    }

    QMediaPlayer* const m_player;
    QTimer m_check;
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frameCount;
    std::atomic<quint64> m_frames = 0;
    qint64 m_reached = 0;
    bool m_nudging = false;
};

class QtPlayer final : public hx::media::IPlayer
{
public:
    QtPlayer()
    {
        QMediaPlayer* player = &m_player;
        const auto forward = [player](auto signal, auto slot) {
            QObject::connect(player, signal, player, slot, Qt::DirectConnection);
        };
        forward(&QMediaPlayer::positionChanged, [this](qint64 ms) { Tell(m_listeners.positionChanged, ms); });
        forward(&QMediaPlayer::durationChanged, [this](qint64 ms) { Tell(m_listeners.durationChanged, ms); });
        forward(&QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState state) {
            if (!m_stallGuard || !m_stallGuard->IsNudging())
                Tell(m_listeners.playbackStateChanged, PlayerEnums::PlaybackState(state));
        });
        forward(&QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            Tell(m_listeners.mediaStatusChanged, PlayerEnums::MediaStatus(status));
        });
        forward(&QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error error, const QString& text) {
            Tell(m_listeners.errorOccurred, PlayerEnums::Error(error), text);
        });
        if (kReaderCanStall)
            m_stallGuard = std::make_unique<StallGuard>(player);
    }

    void SetListeners(hx::media::PlayerListeners listeners) override { m_listeners = std::move(listeners); }
    QUrl Source() const override { return m_player.source(); }
    void SetSource(const QUrl& source) override
    {
        if (m_sink && !source.isEmpty())
            m_sink->SetFed(true);
        m_player.setSource(source);
        if (m_sink && source.isEmpty())
            m_sink->SetFed(false);
        // Some back ends start the new source at the normal rate while they go on reporting the one set before; only
        // a change reaches them.
        if (const double rate = m_player.playbackRate(); !qFuzzyCompare(rate, 1.0) && !source.isEmpty()) {
            m_player.setPlaybackRate(1);
            m_player.setPlaybackRate(rate);
        }
    }
    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    void Stop() override { m_player.stop(); }
    void SetPosition(qint64 positionMs) override { m_player.setPosition(positionMs); }
    qint64 Position() const override { return m_player.position(); }
    qint64 Duration() const override { return m_player.duration(); }
    PlayerEnums::PlaybackState PlaybackState() const override
    {
        return PlayerEnums::PlaybackState(m_player.playbackState());
    }
    PlayerEnums::MediaStatus MediaStatus() const override { return PlayerEnums::MediaStatus(m_player.mediaStatus()); }
    PlayerEnums::Error Error() const override { return PlayerEnums::Error(m_player.error()); }
    bool IsSeekable() const override { return m_player.isSeekable(); }
    bool HasVideo() const override { return m_player.hasVideo(); }
    bool HasAudio() const override { return m_player.hasAudio(); }
    double PlaybackRate() const override { return m_player.playbackRate(); }
    void SetPlaybackRate(double rate) override { m_player.setPlaybackRate(rate); }
    int Loops() const override { return m_player.loops(); }
    void SetLoops(int loops) override { m_player.setLoops(loops); }
    double VideoFrameRate() const override
    {
        return m_player.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    }

    void SetVideoSink(hx::media::IVideoSink* sink) override
    {
        m_sink = static_cast<QtVideoSink*>(sink);
        if (m_sink)
            m_sink->SetFed(!m_player.source().isEmpty());
        QVideoSink* qtSink = m_sink ? m_sink->Sink() : nullptr;
        m_player.setVideoSink(qtSink);
        if (m_stallGuard)
            m_stallGuard->SetSink(qtSink);
    }

    void SetAudioOutput(hx::media::IAudioOutput* output, bool followDefaultDevice) override
    {
        QAudioOutput* qtOutput = output ? static_cast<QtAudioOutput*>(output)->Output() : nullptr;
        if (!qtOutput || !followDefaultDevice)
            return m_player.setAudioOutput(qtOutput);

        QMediaPlayer* player = &m_player;
        const auto follow = [player, qtOutput] {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (!device.isNull())
                qtOutput->setDevice(device);
            player->setAudioOutput(device.isNull() ? nullptr : qtOutput);
        };
        // The watch goes with the output and its calls with the player, whichever of the two goes first.
        QObject::connect(new QMediaDevices(qtOutput), &QMediaDevices::audioOutputsChanged, player, follow);
        follow();
    }

private:
    hx::media::PlayerListeners m_listeners;
    /// Outlives the player, or is taken away first.
    QtVideoSink* m_sink = nullptr;
    /// Made once the player exists.
    std::unique_ptr<StallGuard> m_stallGuard;
    // Last, so that it goes first, while the listeners that it calls and the guard that counts its frames still exist.
    QMediaPlayer m_player;
};

class QtMediaModule final : public hx::media::Module
{
public:
    std::unique_ptr<hx::media::IPlayer> NewPlayer() const override { return std::make_unique<QtPlayer>(); }
    std::unique_ptr<hx::media::IVideoSink> NewVideoSink() const override { return std::make_unique<QtVideoSink>(); }
    std::unique_ptr<hx::media::IAudioOutput> NewAudioOutput() const override
    {
        return std::make_unique<QtAudioOutput>();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const hx::media::Module* TessaryMediaModule()
{
    static const QtMediaModule module;
    return &module;
}

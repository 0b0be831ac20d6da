/*
 * Plays one audio file by wiring a row of playback controls to a player and its audio output.
 * Clicks, seeks and wheel steps go from the controls to the player; position and state changes
 * come back from the player and move the seek bar and the play button. The position is also kept
 * in m_time as a fraction of the duration, which is what gets stored. Deserialize sets the source
 * first, then the stored settings, and starts playback last.
 */
#include "framework/notes/blocks/AudioBlock.h"

#include "framework/media/MediaPlayer.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace hx::ui::widgets {

namespace {

constexpr qint64 kJumpMs = 10'000;

} // namespace

AudioBlock::AudioBlock(QWidget* parent)
    : AbstractBlock(parent, Qt::AlignVCenter)
    , m_player(new hx::media::MediaPlayer(this))
    , m_audioOutput(new hx::media::AudioOutput(this))
{
    m_player->setAudioOutput(m_audioOutput);

    m_panel = new components::Panel(this);
    // Darker than the seek bar's track, which is drawn in the light background colour.
    m_panel->GetUIComponent()->SetRole(BACKGROUND_DARK);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);

    m_controls = new PlaybackControls(m_panel);
    m_controls->setContentsMargins(10, 10, 10, 10);
    m_controls->SetStopButtonVisible(false);
    m_controls->SetAudioControlsVisible(true);
    m_controls->SetPlaybackRateControlVisible(true);
    m_controls->SetPdfPageSelectorButtonVisible(false);
    m_controls->SetPrevFrameButtonVisible(false);
    m_controls->SetNextFrameButtonVisible(false);
    layout->addWidget(m_controls);

    // Needs the player, the audio output and the controls to exist, since it connects all three.
    ConnectControls();
    SetEditorWidget(m_panel, 0, Qt::AlignCenter);
}

AudioBlock::~AudioBlock() = default;

void AudioBlock::ConnectControls()
{
    // The handler does not touch the button: its look follows from playbackStateChanged below, so
    // it also stays right when playback starts or ends without a click. A stopped player is
    // started just like a paused one.
    connect(m_controls, &PlaybackControls::playPauseClicked, this, [this] {
        if (m_player->playbackState() == hx::media::MediaPlayer::PlayingState)
            m_player->pause();
        else
            m_player->play();
    });
    connect(m_controls, &PlaybackControls::seekPositionChangedNormalized, this,
            [this](float position) { m_player->setPosition(qint64(position * float(m_player->duration()))); });
    // With an unknown duration there is no range to seek in, and SeekTo would have no valid upper
    // bound. Were AudioSeconds() 5, a step of -1 at 3000 ms would ask for -2000 ms, which SeekTo
    // turns into 0.
    connect(m_controls, &PlaybackControls::wheelStepRequested, this, [this](int direction) {
        if (m_player->duration() <= 0 || direction == 0)
            return;
        const qint64 step = std::llround(MediaWheelJump::AudioSeconds() * 1000.0);
        SeekTo(m_player->position() + direction * step);
    });
    connect(m_controls, &PlaybackControls::volumeChanged, m_audioOutput, &hx::media::AudioOutput::setVolume);
    connect(m_controls, &PlaybackControls::muteToggled, m_audioOutput, &hx::media::AudioOutput::setMuted);
    connect(m_controls, &PlaybackControls::playbackSpeedChanged, this,
            [this](float speed) { m_player->setPlaybackRate(speed); });
    // Turns milliseconds into a fraction, so 45000 ms of 180000 ms gives 0.25. The duration check
    // prevents a division by zero and leaves m_time as it was until the length is known.
    connect(m_player, &hx::media::MediaPlayer::positionChanged, this, [this](qint64 position) {
        if (m_player->duration() <= 0)
            return;
        m_time = float(position) / float(m_player->duration());
        m_controls->SetSeekPositionNormalized(m_time);
    });
    connect(m_player, &hx::media::MediaPlayer::playbackStateChanged, this,
            [this](hx::media::MediaPlayer::PlaybackState state) {
                m_controls->SetPlaybackState(state == hx::media::MediaPlayer::PlayingState ? PlaybackControls::Playing
                                                                                           : PlaybackControls::Paused);
            });
    connect(m_controls, &PlaybackControls::goToStartClicked, this, [this] { m_player->setPosition(0); });
    connect(m_controls, &PlaybackControls::goToEndClicked, this,
            [this] { m_player->setPosition(m_player->duration()); });
    // Stops at the start: from 4000 ms the target would be -6000 ms, so the position becomes 0.
    // The forward jump is capped at the duration in the same way.
    connect(m_controls, &PlaybackControls::jumpBackward10Clicked, this,
            [this] { m_player->setPosition(std::max<qint64>(0, m_player->position() - kJumpMs)); });
    connect(m_controls, &PlaybackControls::jumpForward10Clicked, this,
            [this] { m_player->setPosition(std::min(m_player->duration(), m_player->position() + kJumpMs)); });
}

// The duration must not be negative, because std::clamp requires its lower bound not to exceed the
// upper one.
void AudioBlock::SeekTo(qint64 positionMs)
{
    m_player->setPosition(std::clamp<qint64>(positionMs, 0, m_player->duration()));
}

QString AudioBlock::GetBlockTypeName() const
{
    return tr("Audio");
}

QWidget* AudioBlock::CreateToolbar(QWidget* /*parent*/)
{
    return nullptr;
}

// Emits contentChanged on each call without comparing paths. Deserialize comes through here too,
// so loading a note emits it as well.
void AudioBlock::SetFilePath(const QString& path)
{
    m_filePath = path;
    // A pipe would hold the whole program in the back end's open() until a writer came: a sound that is no regular
    // file is not played, and the note keeps its name.
    m_player->setSource(QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl());
    emit contentChanged();
}

// The time comes from m_time rather than the player, so a note saved before the duration is known
// writes back the fraction it was loaded with.
QJsonObject AudioBlock::Serialize() const
{
    return {
        {"file", m_filePath},
        {"volume", double(m_audioOutput->volume())},
        {"muted", m_audioOutput->isMuted()},
        {"playbackRate", m_player->playbackRate()},
        {"time", double(m_time)},
        {"playing", m_player->playbackState() == hx::media::MediaPlayer::PlayingState},
    };
}

void AudioBlock::Deserialize(const QJsonObject& data)
{
    SetFilePath(data.value("file").toString());
    // No signal leads from the audio output back to the controls, so both are set here. A missing
    // key leaves the current value alone; a value that is no number counts as 1.0.
    if (data.contains("volume")) {
        const auto volume = float(data.value("volume").toDouble(1.0));
        m_audioOutput->setVolume(volume);
        m_controls->SetVolume(volume);
    }
    if (data.contains("muted")) {
        const bool muted = data.value("muted").toBool(false);
        m_audioOutput->setMuted(muted);
        m_controls->SetMuted(muted);
    }
    if (data.contains("playbackRate")) {
        const auto rate = float(data.value("playbackRate").toDouble(1.0));
        m_player->setPlaybackRate(rate);
        m_controls->SetPlaybackSpeed(rate);
    }
    if (data.contains("time")) {
        m_time = float(data.value("time").toDouble(0.0));
        m_controls->SetSeekPositionNormalized(m_time);
        // Milliseconds can be worked out only from a known duration, so the seek waits for the
        // event loop and is left out if the duration is still 0. It reads m_time when it runs, not
        // when it is queued, and having this block as context drops it if the block is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            if (m_player->duration() > 0)
                m_player->setPosition(qint64(m_time * float(m_player->duration())));
        });
    }
    // Comes after volume, mute and speed so that playback starts with the stored settings.
    if (data.value("playing").toBool(false))
        m_player->play();
}

} // namespace hx::ui::widgets

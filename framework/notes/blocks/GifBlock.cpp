/*
 * Plays an animated GIF and lays a panel of playback controls over it. SetFilePath replaces the
 * movie, whose frames come back through OnFrameChanged to move the seek bar and, on frame 0, to
 * size the container. Buttons and wheel jump directly, while seek bar positions pass through a
 * short timer first. The controls do not follow the movie's state by themselves: code that starts,
 * pauses or jumps must also call ShowState or SetPlaybackState, and Serialize stores what the
 * controls show. There is no movie until the first SetFilePath, hence the null checks in the
 * handlers.
 */
#include "framework/notes/blocks/GifBlock.h"

#include "framework/fileutils/BriefFileDevice.h"
#include "framework/math/Math.h"
#include "framework/notes/blocks/MediaPreviewWidgets.h"
#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"
#include "framework/ui/widgets/media/MovieFrames.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {

namespace {

constexpr int kControlsBottomGapPx = 16;
constexpr int kJumpFrames = 10;
} // namespace

GifBlock::GifBlock(QWidget* parent)
    : MediaBlock(parent)
    , m_preview(new GifPreviewWidget(this))
    , m_seekTimer(new QTimer(this))
{
    SetContent(m_preview);
    m_preview->setMinimumSize(50, 50);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    BuildControls();
    SetAlignment(MediaAlignment::Center);
    m_seekTimer->setSingleShot(true);
    m_seekTimer->setInterval(kSeekDebounceMs);
    connect(m_seekTimer, &QTimer::timeout, this, &GifBlock::OnSeekDebounceTimeout);
}

QString GifBlock::GetBlockTypeName() const
{
    return tr("GIF");
}

QWidget* GifBlock::GetControlsPanel() const
{
    return m_controlsPanel;
}

void GifBlock::BuildControls()
{
    m_controlsPanel = new components::Panel(this);
    // Darker than the seek bar's track, which is drawn in the light background colour.
    m_controlsPanel->GetUIComponent()->SetRole(BACKGROUND_DARK);
    auto* layout = new QVBoxLayout(m_controlsPanel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    m_controls = new PlaybackControls(m_controlsPanel);
    m_controls->SetStopButtonVisible(false);
    m_controls->SetAudioControlsVisible(false);
    m_controls->SetPlaybackRateControlVisible(true);
    m_controls->SetPdfPageSelectorButtonVisible(false);
    m_controls->SetGoToStartButtonVisible(true);
    m_controls->SetGoToEndButtonVisible(true);
    m_controls->SetJumpBackwardButtonVisible(true);
    m_controls->SetJumpForwardButtonVisible(true);
    layout->addWidget(m_controls);
    m_controlsPanel->hide();
    // The container's moves and resizes reach eventFilter this way, which keeps the panel in place
    // over the GIF.
    GetContainer()->installEventFilter(this);

    connect(m_controls, &PlaybackControls::playPauseClicked, this, [this] {
        if (m_movie && m_movie->state() == QMovie::Running)
            m_movie->setPaused(true);
        else if (m_movie)
            m_movie->setPaused(false);
        ShowState();
    });
    // Starting a running timer begins its 15 ms anew: positions arriving at 0, 5 and 10 ms cause a
    // single seek at about 25 ms, to the last of them.
    connect(m_controls, &PlaybackControls::seekPositionChangedNormalized, this, [this](float position) {
        m_pendingSeek = position;
        m_seekTimer->start();
    });
    // Makes a slot for one step size. The delta is captured by value because the slot outlives
    // this function.
    const auto jumpBy = [this](int delta) {
        return [this, delta] {
            if (!m_movie)
                return;
            // Of 50 frames, a jump by 10 from frame 45 ends at 49 and one by -10 from frame 3 at
            // 0. With a frame count of 0 the upper bound would be -1, below the lower one, which
            // std::clamp does not allow; std::max prevents that.
            JumpTo(std::clamp(m_movie->currentFrameNumber() + delta, 0, std::max(0, m_movie->frameCount() - 1)));
            ShowState();
        };
    };
    connect(m_controls, &PlaybackControls::previousFrameClicked, this, jumpBy(-1));
    connect(m_controls, &PlaybackControls::nextFrameClicked, this, jumpBy(+1));
    connect(m_controls, &PlaybackControls::jumpBackward10Clicked, this, jumpBy(-kJumpFrames));
    connect(m_controls, &PlaybackControls::jumpForward10Clicked, this, jumpBy(+kJumpFrames));
    connect(m_controls, &PlaybackControls::goToStartClicked, this, [this] {
        if (m_movie && m_movie->frameCount() > 0) {
            JumpTo(0);
            ShowState();
        }
    });
    connect(m_controls, &PlaybackControls::goToEndClicked, this, [this] {
        if (m_movie && m_movie->frameCount() > 0) {
            JumpTo(m_movie->frameCount() - 1);
            ShowState();
        }
    });
    connect(m_controls, &PlaybackControls::wheelStepRequested, this, [this](int steps) {
        if (!m_movie || m_movie->frameCount() <= 0 || steps == 0)
            return;
        // The wheel leaves the displayed state as it was before the jump, whereas the buttons
        // above read it back from the movie.
        const PlaybackControls::PlaybackState before = m_controls->GetPlaybackState();
        JumpTo(std::clamp(m_movie->currentFrameNumber() + steps * MediaWheelJump::GifFrames(), 0,
                          m_movie->frameCount() - 1));
        m_controls->SetPlaybackState(before);
    });
    connect(m_controls, &PlaybackControls::playbackSpeedChanged, this, [this](float rate) {
        if (m_movie)
            m_movie->setSpeed(int(std::trunc(100 * rate)));
    });
}

void GifBlock::JumpTo(int frame)
{
    if (m_movie)
        JumpMovieToFrame(*m_movie, frame);
}

// Whatever is not running shows as paused, including a stopped movie and no movie at all.
void GifBlock::ShowState()
{
    const bool running = m_movie && m_movie->state() == QMovie::Running;
    m_controls->SetPlaybackState(running ? PlaybackControls::Playing : PlaybackControls::Paused);
}

// The path is stored even when no file can be read from it. The movie then gets no device, but is
// still created and handed to the preview, so the other methods find one.
void GifBlock::SetFilePath(const QString& path)
{
    m_filePath = path;
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
    }
    m_movie = new QMovie(this);
    // A pipe would hold the whole program in open() until a writer came: a GIF that is no regular file shows as
    // missing, and the note keeps its name.
    const QString readable = QFileInfo(path).isFile() ? path : QString();
    if (!readable.isEmpty()) {
        // Open only while frames are read: notes show any number of GIFs, and each held open would count against the
        // limit of open files for as long as it is shown.
        auto* file = new hx::fileutils::BriefFileDevice(readable, m_movie);
        file->open(QIODevice::ReadOnly);
        // Named, since the movie reads the format from the content again when it starts over, wherever the file stands.
        m_movie->setFormat(QImageReader::imageFormat(readable));
        m_movie->setDevice(file);
    }
    m_movie->setCacheMode(MovieCacheModeFor(readable));
    m_movie->setSpeed(100);
    m_preview->SetMovie(m_movie);
    // Connected before start(), which may deliver the first frame at once; that frame gives the
    // block its size.
    connect(m_movie, &QMovie::frameChanged, this, &GifBlock::OnFrameChanged);
    m_movie->start();
    m_controls->SetPlaybackState(PlaybackControls::Playing);
    emit contentChanged();
}

void GifBlock::OnFrameChanged(int frame)
{
    // With 11 frames, frame 5 shows at 0.5 and frame 10 at 1. A single frame would divide by zero.
    if (m_movie->frameCount() > 1)
        m_controls->SetSeekPositionNormalized(float(frame) / float(m_movie->frameCount() - 1));
    // Frame 0 comes round again with each loop, so the size is taken anew each time; a size
    // override keeps it from being changed.
    if (frame != 0)
        return;
    const QPixmap pixmap = m_movie->currentPixmap();
    // A null pixmap has height 0 and would spoil the ratio below.
    if (pixmap.isNull())
        return;
    GetContainer()->SetAspectRatio(double(pixmap.width()) / pixmap.height());
    if (!GetContainer()->HasSizeOverride())
        SetAutomaticSize(pixmap.size());
}

// Truncation picks the frame already reached: of 11 frames, 0.5 gives 5 and 0.99 gives 9, so the
// last one needs the full 1. The movie is checked here because the timer fires later than the
// drag. Seeking always ends paused.
void GifBlock::OnSeekDebounceTimeout()
{
    if (!m_movie || m_movie->frameCount() <= 0)
        return;
    const int target = int(std::trunc(math::MapRangeClamped(m_pendingSeek, 0, 1, 0, float(m_movie->frameCount() - 1))));
    m_movie->setPaused(true);
    JumpTo(target);
    m_controls->SetPlaybackState(PlaybackControls::Paused);
}

QJsonObject GifBlock::Serialize() const
{
    QJsonObject data = SerializeCommon();
    if (m_movie) {
        data.insert("playback", QJsonObject{{"playing", m_controls->GetPlaybackState() == PlaybackControls::Playing},
                                            {"frame", m_movie->currentFrameNumber()}});
    }
    return data;
}

// Without stored playback data the movie simply runs from its start, as SetFilePath left it.
void GifBlock::Deserialize(const QJsonObject& data)
{
    SetFilePath(data.value("file").toString());
    DeserializeCommon(data);
    const QJsonObject playback = data.value("playback").toObject();
    if (playback.isEmpty())
        return;
    const bool playing = playback.value("playing").toBool(true);
    const int frame = playback.value("frame").toInt(0);
    // Runs on a later turn of the event loop, after the caller has finished. With this block as
    // context the call is dropped if the block is destroyed first, and m_movie is read only then.
    QTimer::singleShot(0, this, [this, playing, frame] {
        if (!m_movie || m_movie->frameCount() <= 0)
            return;
        // The file may now have fewer frames than when the note was saved: stored frame 40 of a
        // GIF with 12 becomes 11. Zero and negative values cause no jump.
        const int f = std::min(frame, m_movie->frameCount() - 1);
        if (f > 0)
            JumpTo(f);
        // Set after the jump, so that the stored state decides whether the movie runs, whatever
        // state the jump leaves it in.
        if (!playing)
            m_movie->setPaused(true);
        else if (f > 0)
            m_movie->setPaused(false);
        m_controls->SetPlaybackState(playing ? PlaybackControls::Playing : PlaybackControls::Paused);
    });
}

// ---- The floating controls ----

void GifBlock::OnActivated()
{
    MediaBlock::OnActivated();
    m_active = true;
    UpdateControlsVisibility();
}

void GifBlock::OnDeactivated()
{
    MediaBlock::OnDeactivated();
    m_active = false;
    UpdateControlsVisibility();
}

void GifBlock::OnEnter()
{
    m_pointerInside = true;
    UpdateControlsVisibility();
}

void GifBlock::OnLeave()
{
    m_pointerInside = false;
    UpdateControlsVisibility();
}

// Either flag is enough, so an active block keeps its controls when the pointer leaves. The
// position is worked out on showing because eventFilter does not update it while the panel is
// hidden.
void GifBlock::UpdateControlsVisibility()
{
    const bool visible = m_pointerInside || m_active;
    m_controlsPanel->setVisible(visible);
    if (visible) {
        m_controlsPanel->raise();
        PositionControlsOverlay();
    }
}

void GifBlock::PositionControlsOverlay()
{
    // The preview fills the container, which tells its new geometry before the preview has followed.
    const QRect preview(GetContainer()->mapTo(this, QPoint(0, 0)), GetContainer()->size());
    // In a block 400 wide, a GIF 100 wide at x 150 with a panel of 300 gives x = 150 + (100 - 300)
    // / 2 = 50; with the GIF at x 0 the result of -100 is raised to 0.
    const QSize hint = m_controlsPanel->sizeHint();
    // Over a GIF narrower than the controls they stay inside the block, which would cut them off.
    const int x =
        std::clamp(preview.x() + (preview.width() - hint.width()) / 2, 0, std::max(0, width() - hint.width()));
    // A preview from y 0 to 300 puts a panel 60 high at 224; one only 50 high would give -26, so
    // the panel starts at the top.
    const int y = std::max(0, preview.y() + preview.height() - hint.height() - kControlsBottomGapPx);
    m_controlsPanel->setGeometry(x, y, hint.width(), hint.height());
}

bool GifBlock::eventFilter(QObject* watched, QEvent* event)
{
    // The container also moves without resizing, when the block widens and the GIF stays aligned.
    if (watched == GetContainer() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // isVisibleTo asks whether the panel would show if this block did, so it is also placed
        // while the note itself is off screen.
        if (m_controlsPanel->isVisibleTo(this))
            PositionControlsOverlay();
        m_controlsPanel->raise();
    }
    return MediaBlock::eventFilter(watched, event);
}

} // namespace hx::ui::widgets

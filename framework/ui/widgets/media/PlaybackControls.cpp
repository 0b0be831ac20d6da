/*
 * Lays out a row of transport buttons, a seek slider and audio, page and speed controls, and turns
 * what the user does there into signals. Button clicks run the bar's own slots, some of which
 * change the stored playback state before they emit; slider, audio and speed changes are relayed
 * from the child widgets. In the other direction, the setters push the medium's state into the
 * same children. After construction only SetPlaybackState() writes the state, which keeps icon,
 * checked mark and stateChanged() in step. Translate() dereferences the children, so the
 * constructor calls it last.
 */
#include "framework/ui/widgets/media/PlaybackControls.h"

#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/icons/Icons.h"
#include "framework/ui/widgets/AudioButton.h"
#include "framework/ui/widgets/media/PlaybackSpeedDropdown.h"
#include "framework/ui/widgets/media/SeekSlider.h"

#include <QEvent>
#include <QHBoxLayout>

namespace hx::ui::widgets {
namespace {

// Minimum widths of the slider, not fixed ones. The small one is also what it starts with.
constexpr int kSmallSeekBarPx = 200;
constexpr int kMediumSeekBarPx = 300;
constexpr int kLargeSeekBarPx = 400;
constexpr char kPlayIcon[] = ":/resources/icons/player-play.svg";
constexpr char kPauseIcon[] = ":/resources/icons/player-pause.svg";

} // namespace

// The pointers own nothing: the widgets and the layout belong to the bar through Qt's parent
// links, so none is deleted by hand.
struct PlaybackControls::Self {
    QHBoxLayout* row = nullptr;
    components::IconButton* goToStart = nullptr;
    components::IconButton* jumpBackward = nullptr;
    components::IconButton* previousFrame = nullptr;
    components::IconButton* play = nullptr;
    components::IconButton* nextFrame = nullptr;
    components::IconButton* jumpForward = nullptr;
    components::IconButton* goToEnd = nullptr;
    components::IconButton* stop = nullptr;
    components::IconButton* pageSelector = nullptr;
    QWidget* seekSeparator = nullptr;
    SeekSlider* seekSlider = nullptr;
    components::AudioButton* audio = nullptr;
    PlaybackSpeedDropdown* speed = nullptr;
    PlaybackState state = Stopped;
};

PlaybackControls::PlaybackControls(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    // Maximum makes the size hint an upper limit: a parent layout may squeeze the bar but does not
    // stretch it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* row = m_self->row = new QHBoxLayout(this);
    row->setContentsMargins({});

    // The order of the calls is the order in the row. onClick may also name a signal, as for the
    // page button, and the click is then passed straight on.
    const auto add = [&](const QString& iconPath, void (PlaybackControls::*onClick)()) {
        auto* button = new components::IconButton(iconPath, this);
        connect(button, &QAbstractButton::clicked, this, onClick);
        row->addWidget(button);
        return button;
    };
    m_self->goToStart = add(":/resources/icons/rewindstart.svg", &PlaybackControls::GoToStart);
    m_self->jumpBackward = add(":/resources/icons/jump-backward-10.svg", &PlaybackControls::GoToPrevious10Frames);
    m_self->previousFrame = add(":/resources/icons/player-skip-back.svg", &PlaybackControls::GoToPreviousFrame);
    m_self->play = add(kPlayIcon, &PlaybackControls::PlayPause);
    // A checkable button flips before clicked() goes out, so PlayPause() can read the wanted state
    // from it.
    m_self->play->setCheckable(true);
    m_self->nextFrame = add(":/resources/icons/player-skip-forward.svg", &PlaybackControls::GoToNextFrame);
    m_self->jumpForward = add(":/resources/icons/jump-forward-10.svg", &PlaybackControls::GoToNext10Frames);
    m_self->goToEnd = add(":/resources/icons/rewindend.svg", &PlaybackControls::GoToEnd);
    m_self->stop = add(":/resources/icons/player-stop.svg", &PlaybackControls::Stop);
    AddSeekSlider();

    m_self->audio = new components::AudioButton(this);
    connect(m_self->audio, &components::AudioButton::muteToggled, this, &PlaybackControls::muteToggled);
    connect(m_self->audio, &components::AudioButton::volumeChanged, this, &PlaybackControls::volumeChanged);
    row->addWidget(m_self->audio);
    m_self->pageSelector = add(":/resources/icons/book.svg", &PlaybackControls::pdfPageSelectionButtonClicked);
    row->addWidget(CreateVerticalSeparator());

    m_self->speed = new PlaybackSpeedDropdown(this);
    // Connected after the dropdown has selected its initial 1x, so construction reports no speed.
    // Index -1 means that no listed speed is selected, and there is then no item data to send.
    connect(m_self->speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit playbackSpeedChanged(m_self->speed->itemData(index).toFloat());
    });
    row->addWidget(m_self->speed);
    Translate();
}

// Defined here because the unique_ptr needs the complete Self to delete it, and the header only
// declares that type.
PlaybackControls::~PlaybackControls() = default;

void PlaybackControls::AddSeekSlider()
{
    // Kept in m_self so that it can be hidden together with the slider. Adding it to the row makes
    // the bar its parent.
    m_self->seekSeparator = CreateVerticalSeparator();
    m_self->row->addWidget(m_self->seekSeparator);

    auto* slider = m_self->seekSlider = new SeekSlider(this);
    slider->SetDrawHandle(false);
    // The wheel then does not move the slider by itself; the owner gets a direction and decides
    // how far to go.
    slider->SetWheelStepMode(SeekSlider::EmitSteps);
    slider->setMinimumWidth(kSmallSeekBarPx);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_self->row->addWidget(slider);

    // The integer value is dropped in favour of the fraction, read back from the slider.
    connect(slider, &QSlider::valueChanged, this,
            [this, slider] { emit seekPositionChangedNormalized(slider->GetValueNormalized()); });
    connect(slider, &SeekSlider::scrubbingStarted, this, &PlaybackControls::scrubbingStarted);
    connect(slider, &SeekSlider::scrubbingEnded, this, &PlaybackControls::scrubbingEnded);
    connect(slider, &SeekSlider::wheelStepRequested, this, &PlaybackControls::wheelStepRequested);
}

PlaybackControls::PlaybackState PlaybackControls::GetPlaybackState() const
{
    return m_self->state;
}

void PlaybackControls::SetPlaybackState(PlaybackState state)
{
    // Stored before the signal goes out, so a slot that calls GetPlaybackState() already sees the
    // new state. Paused and Stopped look alike on the button: play icon, unchecked.
    m_self->state = state;
    m_self->play->setIcon(hx::ui::IconFromFile(state == Playing ? kPauseIcon : kPlayIcon));
    // setChecked() does not emit clicked(), so this cannot lead back into PlayPause().
    m_self->play->setChecked(state == Playing);
    emit stateChanged(state);
}

void PlaybackControls::SetSeekPositionNormalized(float position)
{
    // Without the blocker, each progress update from the owner would come back to it as
    // seekPositionChangedNormalized(), as if the user had moved the slider.
    const QSignalBlocker blocker(m_self->seekSlider);
    m_self->seekSlider->SetValueNormalized(position);
}

float PlaybackControls::GetVolume() const
{
    // Volume and mute live in the audio button alone; the bar keeps no copy that could drift from
    // it.
    return m_self->audio->GetVolume();
}

void PlaybackControls::SetVolume(float volume)
{
    m_self->audio->SetVolume(volume);
}

bool PlaybackControls::IsMuted() const
{
    return m_self->audio->IsMuted();
}

void PlaybackControls::SetMuted(bool muted)
{
    m_self->audio->SetMuted(muted);
}

// The layout gives a hidden control no space, so its neighbours close up, but it keeps its index
// in the row. This matters to InsertWidget().
void PlaybackControls::SetGoToStartButtonVisible(bool visible)
{
    m_self->goToStart->setVisible(visible);
}

void PlaybackControls::SetGoToEndButtonVisible(bool visible)
{
    m_self->goToEnd->setVisible(visible);
}

void PlaybackControls::SetJumpBackwardButtonVisible(bool visible)
{
    m_self->jumpBackward->setVisible(visible);
}

void PlaybackControls::SetJumpForwardButtonVisible(bool visible)
{
    m_self->jumpForward->setVisible(visible);
}

void PlaybackControls::SetPrevFrameButtonVisible(bool visible)
{
    m_self->previousFrame->setVisible(visible);
}

void PlaybackControls::SetNextFrameButtonVisible(bool visible)
{
    m_self->nextFrame->setVisible(visible);
}

void PlaybackControls::SetPlayButtonVisible(bool visible)
{
    m_self->play->setVisible(visible);
}

void PlaybackControls::SetStopButtonVisible(bool visible)
{
    m_self->stop->setVisible(visible);
}

void PlaybackControls::SetPlaybackRateControlVisible(bool visible)
{
    m_self->speed->setVisible(visible);
}

void PlaybackControls::SetPdfPageSelectorButtonVisible(bool visible)
{
    m_self->pageSelector->setVisible(visible);
}

void PlaybackControls::SetAudioControlsVisible(bool visible)
{
    m_self->audio->setVisible(visible);
}

void PlaybackControls::SetSeekSliderVisible(bool visible)
{
    m_self->seekSlider->setVisible(visible);
    m_self->seekSeparator->setVisible(visible);
}

void PlaybackControls::ShowAllControls()
{
    const std::initializer_list<QWidget*> controls = {m_self->stop,         m_self->play,       m_self->speed,
                                                      m_self->pageSelector, m_self->audio,      m_self->seekSlider,
                                                      m_self->jumpBackward, m_self->jumpForward};
    for (QWidget* control : controls)
        control->show();
}

// The bar keeps ownership. A buffered range is set through this pointer, since the bar has no
// method for it; a change of value made directly on the slider is not silenced as in
// SetSeekPositionNormalized().
SeekSlider* PlaybackControls::GetSeekSlider() const
{
    return m_self->seekSlider;
}

void PlaybackControls::SetSeekSliderMinimumWidth(unsigned int width)
{
    if (width > 0)
        m_self->seekSlider->setMinimumWidth(int(width));
}

// Changes only the lower limit, for example to 300 px for Medium. A size without a case here
// leaves the width as it was.
void PlaybackControls::SetSeekSliderPreferredSize(EUIElementSize size)
{
    switch (size) {
    case EUIElementSize::Small:
        SetSeekSliderMinimumWidth(kSmallSeekBarPx);
        break;
    case EUIElementSize::Medium:
        SetSeekSliderMinimumWidth(kMediumSeekBarPx);
        break;
    case EUIElementSize::Large:
        SetSeekSliderMinimumWidth(kLargeSeekBarPx);
        break;
    }
}

// The index counts layout items, hidden ones and separators included, and a negative one appends.
// In the untouched row, 8 puts the widget between the stop button and the separator before the
// slider. Each insertion shifts the items after it, and the bar becomes the widget's parent.
void PlaybackControls::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_self->row->insertWidget(index, widget, stretch, alignment);
}

void PlaybackControls::InsertSeparator(int index, Qt::Orientation, ERole role)
{
    InsertWidget(index, CreateVerticalSeparator(role));
}

void PlaybackControls::Translate()
{
    m_self->goToStart->setToolTip(tr("Go to start"));
    m_self->jumpBackward->setToolTip(tr("Jump backward 10 frames"));
    m_self->previousFrame->setToolTip(tr("Go to previous frame"));
    m_self->play->setToolTip(tr("Play/Pause"));
    m_self->nextFrame->setToolTip(tr("Go to next frame"));
    m_self->jumpForward->setToolTip(tr("Jump forward 10 frames"));
    m_self->goToEnd->setToolTip(tr("Go to end"));
    m_self->seekSlider->setToolTip(tr("Seek"));
    m_self->pageSelector->setToolTip(tr("Select page"));
    m_self->speed->setToolTip(tr("Playback speed"));
}

void PlaybackControls::Play()
{
    SetPlaybackState(Playing);
}

void PlaybackControls::Pause()
{
    SetPlaybackState(Paused);
}

void PlaybackControls::PlayPause()
{
    // The click has already flipped the button: from Paused or Stopped it is now checked and gives
    // Playing, from Playing it gives Paused. The slot itself flips nothing. stateChanged() goes
    // out before playPauseClicked().
    SetPlaybackState(m_self->play->isChecked() ? Playing : Paused);
    emit playPauseClicked();
}

void PlaybackControls::Stop()
{
    SetPlaybackState(Stopped);
}

void PlaybackControls::SetPlaybackSpeed(float speed)
{
    m_self->speed->SetSpeed(speed);
}

void PlaybackControls::GoToStart()
{
    // Read before Pause() overwrites it. While playing, the owner sees stateChanged(Paused),
    // goToStartClicked() and stateChanged(Playing), in this order; otherwise just
    // goToStartClicked(), with the state untouched.
    const bool wasPlaying = m_self->state == Playing;
    if (wasPlaying)
        Pause();
    emit goToStartClicked();
    if (wasPlaying)
        Play();
}

// Like the frame and 10-frame slots below, this only reports the request and leaves the playback
// state alone.
void PlaybackControls::GoToEnd()
{
    emit goToEndClicked();
}

void PlaybackControls::GoToPreviousFrame()
{
    emit previousFrameClicked();
}

void PlaybackControls::GoToNextFrame()
{
    emit nextFrameClicked();
}

void PlaybackControls::GoToPrevious10Frames()
{
    emit jumpBackward10Clicked();
}

void PlaybackControls::GoToNext10Frames()
{
    emit jumpForward10Clicked();
}

void PlaybackControls::changeEvent(QEvent* event)
{
    // Sent when a translator is installed or removed; the tooltips hold finished strings and must
    // be set again.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

} // namespace hx::ui::widgets

// Building the panel, its public operations, the keys and Commit.

#include "app/properties/trim/VideoTrimEditor.h"
#include "framework/ui/icons/Icons.h"

#include "app/canvas/Canvas.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/media/VideoRotation.h"
#include "app/properties/trim/VideoTrimEditorSelf.h"
#include "framework/input/InputManager.h"
#include "framework/media/MediaPlayer.h"
#include "framework/media/VideoSink.h"
#include "framework/platform/Media.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "framework/ui/widgets/media/TimecodeEdit.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

constexpr QSize kTrimEditorSize(1280, 720);
constexpr int kHeaderDragHeightPx = 150;
constexpr int kMaxTargetWidthPx = 7680;
constexpr int kDefaultTargetWidthPx = 1920;
constexpr int kWidthSpinBoxWidthPx = 100;
constexpr int kMinFrameCount = 2;
constexpr int kMaxFrameCount = 999;
constexpr int kDefaultFrameCount = 10;
constexpr int kFrameCountSpinBoxWidthPx = 70;
constexpr int kTimecodeEditWidthPx = 120;
// One step is 1/2000 of the slider's range; over ten minutes that is 300 ms, which spans several
// frames.
constexpr int kSeekSliderSteps = 2000;
constexpr int kTimelineHeightPx = 120;
constexpr int kTimelineGroupSpacingPx = 4;
constexpr int kThumbnailDelayMs = 300;
constexpr float kVolumeKeyStep = 0.1f;

QLabel* MutedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1").arg(hx::ui::ThemeColor(hx::ui::TEXT_MUTED).name()));
    return label;
}

hx::ui::components::Button* TextButton(const QString& text, hx::ui::ERole role, QWidget* parent)
{
    auto* button = new hx::ui::components::Button(text, parent);
    button->GetUIComponent()->SetRole(role);
    return button;
}

QKeySequence ShortcutOf(const QString& actionId)
{
    // A missing input manager or an unknown action gives an empty sequence, which keyPressEvent
    // skips. QAction::shortcut() returns the primary shortcut only, so further ones of the same
    // action have no effect through these bindings.
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    const QAction* action = input ? input->GetAction(actionId) : nullptr;
    return action ? action->shortcut() : QKeySequence();
}

} // namespace

// The viewport

VideoViewportWidget::VideoViewportWidget(QWidget* parent)
    : QWidget(parent)
{
    // With these attributes Qt does not clear the area behind the widget, so paintEvent has to
    // cover every pixel, which its black fill does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoViewportWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // A still image goes before the player's frame; with neither, the area stays black.
    if (!still.isNull()) {
        // An image of 1920 x 1080 in a view of 800 x 600 becomes 800 x 450, with 75 px of black
        // above and below.
        QRectF target(QPointF(), QSizeF(still.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio));
        target.moveCenter(QRectF(rect()).center());
        painter.drawImage(target, still);
    } else if (frame.isValid()) {
        // Drawn as the player hands it over into the picture turned back, so that it comes out upright.
        const int turn = videorotation::Remaining(uprightTurn, frame.turn());
        painter.translate(QRectF(rect()).center());
        painter.rotate(turn);
        // The painter's axes are now turned about the centre of the view, so at a quarter turn
        // width and height swap: a view of 800 x 600 needs a rectangle of 600 x 800, which the
        // rotation lays over the view. Moving its centre to the origin keeps it in the middle.
        QRectF target(QPointF(), turn % 180 ? QSizeF(size()).transposed() : QSizeF(size()));
        target.moveCenter({});
        frame.paint(&painter, target, paintOptions);
    }
}

// Construction

VideoTrimEditor::VideoTrimEditor(QWidget* parent)
    : PanelWithHeader(parent)
    , m_self(std::make_unique<Self>(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Closing the panel also deletes it, so no one may keep using it afterwards; OnComit therefore
    // emits finished before it calls close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    GetResizeMoveFilter()->SetHeaderDragHeight(kHeaderDragHeightPx);
    SetHeaderIcon(QStringLiteral(":/resources/icons/videocut.svg"));
    SetDrawIcon(true);
    SetDrawTitle(false);
    SetHeaderVisible(true);
    SetHideOnClose(false);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(true);
    SetResizingEnabled(true);
    resize(kTrimEditorSize);

    // The order matters. The first two calls create the widgets and fill in the remembered values
    // while no handler is connected, and ConnectControls needs the widgets of both. Translate
    // fills in the texts, which the build steps leave empty.
    BuildHeader();
    BuildBody();
    ReadShortcuts();
    ConnectControls();
    Translate();
}

void VideoTrimEditor::Translate()
{
    Self& self = *m_self;
    SetHeaderTitle(tr("Trim video"));
    self.commitButton->setText(tr("Commit"));
    self.targetWidthLabel->setText(tr("Target width:"));
    self.originalWidthButton->setText(tr("Original"));
    self.halfWidthButton->setText(tr("Half"));
    self.quarterWidthButton->setText(tr("Quarter"));
    // The position in this list is cast to ExportMode by OnExportModeChanged and OnComit, so the
    // order has to match that enumeration, and the list needs a name for each entry that
    // BuildHeader adds. Renaming leaves the current entry selected, so no new mode is stored.
    const QString modes[] = {tr("Video"), tr("GIF"), tr("Images")};
    for (int index = 0; index < self.exportModeDropdown->count(); ++index)
        self.exportModeDropdown->setItemText(index, modes[index]);
    self.frameCountLabel->setText(tr("Frames") + QLatin1Char(':'));
    self.trimStartButton->setToolTip(tr("Set start trim time to playback position"));
    self.trimEndButton->setToolTip(tr("Set end trim time to playback position"));
    self.jumpToLabel->setText(tr("Jump to:"));
}

void VideoTrimEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

VideoTrimEditor::~VideoTrimEditor()
{
    // A player reports a last empty frame and position while it shuts down. Let that arrive while the fields live,
    // then cut every other child off from them, as the children outlive the fields.
    delete m_self->player;
    m_self->player = nullptr;
    // Collected after the player is gone, so the list holds no pointer to it. The search goes
    // through all levels and also reaches the controls nested in the header's option row. With
    // signal and slot left null, every connection from the child to this panel is cut, including
    // lambdas that have the panel as context.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void VideoTrimEditor::BuildHeader()
{
    Self& self = *m_self;
    self.commitButton = TextButton({}, hx::ui::PRIMARY, this);
    self.commitButton->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/arrow-right.svg")));
    // Puts the arrow after the text.
    self.commitButton->setLayoutDirection(Qt::RightToLeft);

    auto* options = new QWidget(this);
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(8, 0, 0, 0);
    self.targetWidthLabel = MutedLabel({}, options);
    row->addWidget(self.targetWidthLabel);
    self.originalWidthButton = TextButton({}, hx::ui::BORDER, options);
    self.halfWidthButton = TextButton({}, hx::ui::BORDER, options);
    self.quarterWidthButton = TextButton({}, hx::ui::BORDER, options);
    row->addWidget(self.originalWidthButton);
    row->addWidget(self.halfWidthButton);
    row->addWidget(self.quarterWidthButton);

    self.widthSpinBox = new hx::ui::components::SpinBox(options);
    // The range also limits what the preset buttons can set: a video width of 0 gives 1, and one
    // of 8000 gives 7680.
    self.widthSpinBox->setRange(1, kMaxTargetWidthPx);
    self.widthSpinBox->setValue(kDefaultTargetWidthPx);
    self.widthSpinBox->setSuffix(QStringLiteral(" px"));
    self.widthSpinBox->setFixedWidth(kWidthSpinBoxWidthPx);
    row->addWidget(self.widthSpinBox);
    row->addSpacing(16);

    self.exportModeDropdown = new hx::ui::components::Dropdown(options);
    // Named by Translate().
    self.exportModeDropdown->addItems({QString(), QString(), QString()});
    row->addWidget(self.exportModeDropdown);

    self.frameCountGroup = new QWidget(options);
    auto* frameCountRow = new QHBoxLayout(self.frameCountGroup);
    frameCountRow->setContentsMargins(0, 0, 0, 0);
    self.frameCountLabel = MutedLabel({}, self.frameCountGroup);
    frameCountRow->addWidget(self.frameCountLabel);
    self.frameCountSpinBox = new hx::ui::components::SpinBox(self.frameCountGroup);
    self.frameCountSpinBox->setRange(kMinFrameCount, kMaxFrameCount);
    self.frameCountSpinBox->setFixedWidth(kFrameCountSpinBoxWidthPx);
    // The count is remembered: each digit on the way to the one meant would be written.
    self.frameCountSpinBox->setKeyboardTracking(false);
    frameCountRow->addWidget(self.frameCountSpinBox);
    row->addWidget(self.frameCountGroup);
    row->addSpacing(8);

    // Read before the change handlers exist, so that reading stores nothing.
    self.frameCountSpinBox->setValue(
        LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::LAST_TRIM_FRAME_COUNT, kDefaultFrameCount).toInt());
    // A stored mode may lie outside the three entries: 7 becomes 2, and text that is no number
    // becomes 0. The frame count needs no such step, as the spin box keeps its value within its
    // own range.
    const int mode =
        std::clamp(LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::LAST_TRIM_EXPORT_MODE, 0).toInt(), 0, 2);
    self.exportModeDropdown->setCurrentIndex(mode);
    // OnExportModeChanged is not connected yet, so the visibility has to be matched to the
    // restored mode here.
    self.frameCountGroup->setVisible(ExportMode(mode) == ExportMode::Images);

    InsertHeaderWidget(options, 0, Qt::AlignLeft, 1);
    InsertHeaderLayoutStretch(1, 2);
    AddHeaderWidget(self.commitButton, 0, Qt::AlignLeft);
}

void VideoTrimEditor::BuildBody()
{
    Self& self = *m_self;
    // Relies on the base class having installed a QVBoxLayout. The cast does not check it, so a
    // different layout there would make the calls below undefined.
    auto* body = static_cast<QVBoxLayout*>(layout());
    body->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    self.viewport = new VideoViewportWidget(this);
    // The only row added here with a stretch, so the picture takes the height gained when the
    // panel grows.
    body->addWidget(self.viewport, 2);

    self.videoSink = new hx::media::VideoSink(this);
    self.player = new hx::media::MediaPlayer(this);
    // Attached only while there is a sound device: playing into an output without one crashes.
    self.audioOutput = hx::platform::AttachAudioOutput(self.player);
    self.player->setVideoSink(self.videoSink);
    self.audioOutput->setVolume(1.0f);
    self.looping = true;

    self.playbackControls = new hx::ui::widgets::PlaybackControls(this);
    // The bar's own seek slider stays hidden, as the panel places a separate one directly above
    // the timeline.
    self.playbackControls->SetPdfPageSelectorButtonVisible(false);
    self.playbackControls->SetSeekSliderVisible(false);
    self.trimStartButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/trimleft.svg"), this);
    self.trimEndButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/trimright.svg"), this);
    // Positions 0 and 1 put the trim buttons first in the bar, and the separator at 2 sets them
    // apart from the controls that were there before.
    self.playbackControls->InsertWidget(0, self.trimStartButton);
    self.playbackControls->InsertWidget(1, self.trimEndButton);
    self.playbackControls->InsertSeparator(2, Qt::Vertical, hx::ui::BACKGROUND);
    body->addWidget(self.playbackControls, 0, Qt::AlignHCenter);

    auto* timecodeRow = new QHBoxLayout;
    self.timecodeLabel = MutedLabel(QStringLiteral("00:00:00.000 / 00:00:00.000"), this);
    // Digits of equal width keep the label from shifting while the time runs. The families are
    // tried in order, and the style hint guides the choice when none of them is installed.
    QFont monospace = self.timecodeLabel->font();
    monospace.setFamilies({QStringLiteral("Consolas"), QStringLiteral("Courier New"), QStringLiteral("monospace")});
    monospace.setStyleHint(QFont::Monospace);
    self.timecodeLabel->setFont(monospace);
    timecodeRow->addWidget(self.timecodeLabel);
    timecodeRow->addStretch();
    self.jumpToLabel = MutedLabel({}, this);
    timecodeRow->addWidget(self.jumpToLabel);
    self.timecodeEdit = new hx::ui::widgets::TimecodeEdit(this);
    self.timecodeEdit->setFixedWidth(kTimecodeEditWidthPx);
    timecodeRow->addWidget(self.timecodeEdit);
    body->addLayout(timecodeRow);

    auto* timelineGroup = new QVBoxLayout;
    timelineGroup->setSpacing(kTimelineGroupSpacingPx);
    self.seekSlider = new hx::ui::widgets::SeekSlider(this);
    self.seekSlider->setMaximum(kSeekSliderSteps);
    self.seekSlider->SetDrawHandle(false);
    self.timeline = new hx::ui::widgets::VideoTrimTimeline(this);
    // Set before OnTrimRangeChanged is connected, so this starting range is not handled as a
    // change of the trim.
    self.timeline->SetTrimRange(0, 0.8);
    self.timeline->setContentsMargins(0, 0, 0, 0);
    self.timeline->SetShowPlaybackIndicatorVisible(false);
    self.timeline->setMinimumHeight(kTimelineHeightPx);
    timelineGroup->addWidget(self.seekSlider);
    timelineGroup->addWidget(self.timeline);
    body->addLayout(timelineGroup);

    // Starting a running timer begins its 300 ms anew, so a run of pan or zoom steps renders the
    // thumbnails once, after the last step.
    self.thumbnailTimer = new QTimer(this);
    self.thumbnailTimer->setSingleShot(true);
    self.thumbnailTimer->setInterval(kThumbnailDelayMs);
    self.timeline->installEventFilter(this);
}

void VideoTrimEditor::ReadShortcuts()
{
    // Read once: a shortcut changed later does not reach an open editor.
    Self& self = *m_self;
    self.goToStartKeys = ShortcutOf(actions::ACTION_GO_TO_START);
    self.nextFrameKeys = ShortcutOf(actions::ACTION_GO_TO_NEXT_FRAME);
    self.previousFrameKeys = ShortcutOf(actions::ACTION_GO_TO_PREVIOUS_FRAME);
    self.goToEndKeys = ShortcutOf(actions::ACTION_GO_TO_END);
    self.togglePlayPauseKeys = ShortcutOf(actions::ACTION_TOGGLE_PLAY_PAUSE);
    self.addVolumeKeys = ShortcutOf(actions::ACTION_ADD_VOLUME);
    self.reduceVolumeKeys = ShortcutOf(actions::ACTION_REDUCE_VOLUME);
}

void VideoTrimEditor::ConnectControls()
{
    using hx::ui::widgets::PlaybackControls;
    using hx::ui::widgets::VideoTrimTimeline;
    Self& self = *m_self;
    connect(self.commitButton, &QPushButton::clicked, this, &VideoTrimEditor::OnComit);
    // The lambdas read videoWidth at the click, so the presets follow a video loaded after this
    // point. The division drops the remainder: half of 1079 is 539. The divisor is copied, as the
    // lambda outlives the loop.
    const std::pair<QPushButton*, int> widthPresets[] = {
        {self.originalWidthButton, 1}, {self.halfWidthButton, 2}, {self.quarterWidthButton, 4}};
    for (const auto& [button, divisor] : widthPresets) {
        connect(button, &QPushButton::clicked, this,
                [this, divisor = divisor] { m_self->widthSpinBox->setValue(m_self->videoWidth / divisor); });
    }
    connect(self.exportModeDropdown, &QComboBox::currentIndexChanged, this, &VideoTrimEditor::OnExportModeChanged);
    connect(self.frameCountSpinBox, &QSpinBox::valueChanged, this, [](int count) {
        LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::LAST_TRIM_FRAME_COUNT, count);
    });

    connect(self.videoSink, &hx::media::VideoSink::videoFrameChanged, this, &VideoTrimEditor::OnVideoFrameChanged);
    connect(self.player, &hx::media::MediaPlayer::positionChanged, this, &VideoTrimEditor::OnPositionChanged);

    auto* bar = self.playbackControls;
    connect(bar, &PlaybackControls::stateChanged, this, &VideoTrimEditor::OnPlaybackStateChanged);
    connect(bar, &PlaybackControls::previousFrameClicked, this, &VideoTrimEditor::OnPrevFrameClicked);
    connect(bar, &PlaybackControls::nextFrameClicked, this, &VideoTrimEditor::OnNextFrameClicked);
    connect(bar, &PlaybackControls::playbackSpeedChanged, this, &VideoTrimEditor::OnSetPlaybackSpeed);
    connect(bar, &PlaybackControls::goToStartClicked, this, &VideoTrimEditor::OnGoToStartClicked);
    connect(bar, &PlaybackControls::goToEndClicked, this, &VideoTrimEditor::OnGoToEndClicked);
    // The bar drives the output directly, without passing through a method of the panel.
    connect(bar, &PlaybackControls::volumeChanged, self.audioOutput, &hx::media::AudioOutput::setVolume);
    connect(self.trimStartButton, &QToolButton::clicked, this, &VideoTrimEditor::SetStartTrimTimeToPlaybackPosition);
    connect(self.trimEndButton, &QToolButton::clicked, this, &VideoTrimEditor::SetEndTrimTimeToPlaybackPosition);

    connect(self.timecodeEdit, &hx::ui::widgets::TimecodeEdit::timeEntered, this, [this](qint64 ms) {
        // A time equal to the duration is accepted. One beyond it, or one entered before the
        // duration is known, causes no seek, and the field is cleared either way.
        if (m_self->HasDuration() && ms >= 0 && ms <= m_self->Duration())
            m_self->SeekToMs(ms);
        m_self->timecodeEdit->clear();
    });
    connect(self.seekSlider, &QSlider::valueChanged, this, &VideoTrimEditor::OnSeekSliderMoved);
    connect(self.timeline, &VideoTrimTimeline::trimRangeChanged, this, &VideoTrimEditor::OnTrimRangeChanged);
    // qOverload<> picks the start() that takes no interval, so the delay set in BuildBody holds.
    connect(self.timeline, &VideoTrimTimeline::panningChanged, self.thumbnailTimer, qOverload<>(&QTimer::start));
    connect(self.thumbnailTimer, &QTimer::timeout, this, [this] { m_self->RenderThumbnails(); });
}

// Public operations

void VideoTrimEditor::SetCanvas(Canvas* canvas)
{
    // A canvas already set is kept, and a further call changes nothing.
    if (!m_self->canvas)
        m_self->canvas = canvas;
}

void VideoTrimEditor::SetVolume(float volume)
{
    // The bar and the output are both set, so that they agree whether or not the bar emits
    // volumeChanged for a value set from code. At exactly 0 the bar is also put into its muted
    // state.
    m_self->playbackControls->SetVolume(volume);
    m_self->audioOutput->setVolume(volume);
    if (volume == 0.0f)
        m_self->playbackControls->SetMuted(true);
}

void VideoTrimEditor::SetNormalizedSeekPosition(double position)
{
    // The timeline's indicator and the slider above it show the same position, so they are moved
    // together.
    m_self->timeline->SetPlaybackIndicatorPositionNormalized(position);
    m_self->seekSlider->SetValueNormalized(float(position));
}

hx::ui::widgets::PlaybackControls* VideoTrimEditor::GetPlaybackControls() const
{
    return m_self->playbackControls;
}

void VideoTrimEditor::SetLoopRange(qint64 start, qint64 end)
{
    // Stores the bounds as given; the playback position is not moved here.
    m_self->loopStart = start;
    m_self->loopEnd = end;
}

void VideoTrimEditor::SetLoopStart(qint64 start)
{
    m_self->loopStart = start;
}

void VideoTrimEditor::SetLoopEnd(qint64 end)
{
    m_self->loopEnd = end;
}

void VideoTrimEditor::EnableLooping(bool enabled)
{
    m_self->looping = enabled;
}

void VideoTrimEditor::OnExportModeChanged(int index)
{
    m_self->frameCountGroup->setVisible(ExportMode(index) == ExportMode::Images);
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::LAST_TRIM_EXPORT_MODE, index);
}

void VideoTrimEditor::OnComit()
{
    const Self& self = *m_self;
    // A count still being typed counts, also when the commit comes without the box losing the focus.
    self.frameCountSpinBox->interpretText();
    // Without a length there is no range: ffmpeg would take one of no length for the whole file.
    if (!self.HasDuration() || self.AbsEndTrimTime() <= self.AbsStartTrimTime()) {
        // Returning without close() leaves the panel open after the warning.
        hx::ui::widgets::MessageBoxDialog::Warning(
            this, tr("Trim video"), tr("The length of this video cannot be read, so it cannot be trimmed."));
        return;
    }
    // The frame count goes along in every mode, also while its box is hidden.
    emit finished(self.videoPath, self.AbsStartTrimTime(), self.AbsEndTrimTime(), self.widthSpinBox->value(),
                  ExportMode(self.exportModeDropdown->currentIndex()), self.frameCountSpinBox->value());
    close();
}

// Input

bool VideoTrimEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Zooming changes the visible part, whose frames the thumbnails then show.
    if (watched == m_self->timeline && event->type() == QEvent::Wheel)
        m_self->thumbnailTimer->start();
    // The event is passed on rather than consumed, so the timeline still gets the wheel. The
    // thumbnails follow only when the timer runs out, after the zoom has been handled.
    return PanelWithHeader::eventFilter(watched, event);
}

void VideoTrimEditor::keyPressEvent(QKeyEvent* event)
{
    PanelWithHeader::keyPressEvent(event);
    Self& self = *m_self;
    // Holds the key and its modifiers as a sequence of one step. A plain Right therefore does not
    // match Ctrl+Right, and a shortcut made of two successive key presses never matches.
    const QKeySequence pressed(event->keyCombination());
    const auto changeVolume = [&self](float step) {
        // Clamped to the range 0 to 1: a step up from 0.95 gives 1, and a step down from 0.05
        // gives 0.
        self.audioOutput->setVolume(std::clamp(self.audioOutput->volume() + step, 0.0f, 1.0f));
    };
    // The pairs refer to the key fields without copying them, and the functions capture locals by
    // reference, so this table must not outlive the call.
    const std::pair<const QKeySequence&, std::function<void()>> bindings[] = {
        {self.nextFrameKeys, [&self] { self.JumpToNextFrame(); }},
        {self.previousFrameKeys, [&self] { self.JumpToPreviousFrame(); }},
        {self.goToEndKeys, [&self] { self.GoToEnd(); }},
        {self.togglePlayPauseKeys,
         [&self] {
             if (self.playbackControls->GetPlaybackState() == hx::ui::widgets::PlaybackControls::Playing)
                 self.playbackControls->Pause();
             else
                 self.playbackControls->Play();
         }},
        {self.goToStartKeys, [&self] { self.GoToStart(); }},
        {self.addVolumeKeys, [&] { changeVolume(kVolumeKeyStep); }},
        {self.reduceVolumeKeys, [&] { changeVolume(-kVolumeKeyStep); }},
    };
    // The first match ends the search, so with the same keys on two actions the earlier entry
    // acts: next frame goes before go to start. A key without a match leaves the event as the base
    // class set it.
    for (const auto& [keys, act] : bindings) {
        if (!keys.isEmpty() && keys == pressed) {
            act();
            event->accept();
            return;
        }
    }
}

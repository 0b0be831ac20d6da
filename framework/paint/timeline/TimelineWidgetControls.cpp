/*
 * Builds the timeline's controls, connects them and keeps them in step with the document, the view
 * and the host's setters. The build methods put the widgets into the shared Controls struct,
 * ConnectControls joins them to their handlers and Translate gives them their texts, so they must
 * run in that order. A user's edit arrives through a widget's signal, while a setter writes the
 * widget quietly and applies the effects itself. The onion settings are read from their controls,
 * apart from the opacity, and are pushed to the view whenever they change or a view is attached.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/EditorControls.h"
#include "framework/paint/panels/KeyPropertiesDialog.h"
#include "framework/paint/panels/TagPropertiesDialog.h"
#include "framework/paint/timeline/FlowLayout.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Slider.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>

namespace hx::paint {

namespace {

// The frame, length and range fields share this bound, so the range end can follow the greatest
// length that can be typed.
constexpr int kMaxFrameSpin = 100000;
// Pixels per frame. The zoom slider uses these as its range, so its value is the frame width
// itself: at 48, ten frames take 480 pixels.
constexpr int kMinFrameWidthPx = 2;
constexpr int kMaxFrameWidthPx = 48;
// SetGhostRange clamps to the maximum of the fields, so this constant alone decides the limit for
// both the user and the host.
constexpr int kMaxOnionFrames = 16;
constexpr int kDefaultOnionFrames = 10;
constexpr int kOnionButtonSizePx = 22;
constexpr int kZoomSliderMinWidthPx = 80;
constexpr int kZoomSliderMaxWidthPx = 120;
constexpr int kControlSpacingPx = 6;

QSpinBox* MakeSpin(QWidget* parent, int minimum, int maximum, int value)
{
    auto* spin = new QSpinBox(parent);
    // The range has to come before the value: a new QSpinBox accepts 0 to 99 and would cut a
    // length of 120 down to 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

} // namespace

QLayout* TimelineWidget::BuildControlRow()
{
    // The controls wrap onto a second row in a narrow editor rather than make the editor wider; a caption stays
    // with its control, and controls that work together stay in one group.
    Controls& c = *m_controls;
    auto* flow = new FlowLayout(kControlSpacingPx);
    const auto group = [flow] {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(kControlSpacingPx);
        flow->addItem(box);
        return box;
    };
    // The label is created blank and handed back through the reference, so that Translate can set
    // its text, now and after a change of language.
    const auto addCaptioned = [this](QHBoxLayout* box, QLabel*& label, QWidget* control) {
        label = new QLabel(this);
        box->addWidget(label);
        box->addWidget(control);
    };
    // This field keeps keyboard tracking, so the timeline follows each digit: typing 24 asks for
    // frame 2 and then for frame 24.
    c.frameSpin = MakeSpin(this, 0, kMaxFrameSpin, 0);
    addCaptioned(group(), c.frameLabel, c.frameSpin);
    c.lengthSpin = MakeSpin(this, 1, kMaxFrameSpin, m_length);
    addCaptioned(group(), c.lengthLabel, c.lengthSpin);

    QHBoxLayout* range = group();
    c.rangeStartSpin = MakeSpin(this, 0, kMaxFrameSpin, 0);
    addCaptioned(range, c.startLabel, c.rangeStartSpin);
    c.rangeEndSpin = MakeSpin(this, 0, kMaxFrameSpin, m_length);
    addCaptioned(range, c.endLabel, c.rangeEndSpin);
    // Each of these clamps the others, so a number counts once it is typed whole: at Return, on leaving the field or
    // at a step of the arrows. Its first digit would have moved the start, or cut the range short.
    for (QSpinBox* spin : {c.lengthSpin, c.rangeStartSpin, c.rangeEndSpin})
        spin->setKeyboardTracking(false);
    c.rangeButton = MakeEditorButton(QString(), this);
    c.rangeButton->setCheckable(true);
    range->addWidget(c.rangeButton);

    QHBoxLayout* keys = group();
    c.holdButton = MakeEditorButton(QString(), this);
    c.holdButton->setCheckable(true);
    // ConnectControls has not run yet, so this sets only the look of the button. SyncHoldButton
    // replaces it with the mode of the document once one is attached.
    c.holdButton->setChecked(true);
    keys->addWidget(c.holdButton);
    c.deleteKeyButton = MakeEditorButton(QString(), this);
    keys->addWidget(c.deleteKeyButton);

    // SetFrameRate clamps to the same bounds, 1 to 120; change them together.
    c.fpsSpin = MakeSpin(this, 1, 120, c.frameRate);
    addCaptioned(group(), c.fpsLabel, c.fpsSpin);

    c.zoomSlider = MakeEditorSlider(this);
    c.zoomSlider->setOrientation(Qt::Horizontal);
    c.zoomSlider->setRange(kMinFrameWidthPx, kMaxFrameWidthPx);
    c.zoomSlider->setValue(m_frameWidth);
    c.zoomSlider->SetLabelRenderingPolicy(ui::LB_RENDER_STATIC_TEXT);
    c.zoomSlider->SetStaticText(QString::number(m_frameWidth));
    c.zoomSlider->setMinimumWidth(kZoomSliderMinWidthPx);
    c.zoomSlider->setMaximumWidth(kZoomSliderMaxWidthPx);
    addCaptioned(group(), c.zoomLabel, c.zoomSlider);

    c.addTrackButton = MakeEditorButton(QString(), this);
    c.addTrackButton->setObjectName("TimelineAddTrackButton");
    c.addTrackButton->setVisible(c.addTrackVisible);
    group()->addWidget(c.addTrackButton);

    QHBoxLayout* onion = group();
    c.onionButton = new ui::components::IconButton(":/resources/icons/onion.svg", this);
    c.onionButton->setObjectName("TimelineOnionButton");
    c.onionButton->SetSize(kOnionButtonSizePx);
    c.onionButton->setCheckable(true);
    onion->addWidget(c.onionButton);
    // The arrows mark the frames before and after the current one. They need no translation, so no
    // pointer to these labels is kept.
    onion->addWidget(new QLabel(QString(QChar(0x2190)), this));
    c.onionBeforeSpin = MakeSpin(this, 0, kMaxOnionFrames, kDefaultOnionFrames);
    onion->addWidget(c.onionBeforeSpin);
    onion->addWidget(new QLabel(QString(QChar(0x2192)), this));
    c.onionAfterSpin = MakeSpin(this, 0, kMaxOnionFrames, kDefaultOnionFrames);
    onion->addWidget(c.onionAfterSpin);
    // The layout has no parent yet; the constructor hands it to the outer layout, which takes it
    // over.
    return flow;
}

QLayout* TimelineWidget::BuildTimelineRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // RebuildRows and the control handlers call m_surface without a null test, so it must exist
    // before a document is attached or a control is connected.
    m_surface = new Surface(this);
    m_surface->setObjectName("TimelineSurface");
    row->addWidget(m_surface, 1);
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName("TimelineVerticalScrollBar");
    bar->setCursor(Qt::ArrowCursor);
    bar->hide();
    m_controls->verticalScrollBar = bar;
    row->addWidget(bar);
    return row;
}

void TimelineWidget::BuildPlaybackBar()
{
    using ui::widgets::PlaybackControls;
    auto* bar = new PlaybackControls(this);
    bar->SetAudioControlsVisible(false);
    bar->SetPdfPageSelectorButtonVisible(false);
    bar->SetSeekSliderVisible(false);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_controls->playbackControls = bar;
    connect(m_playAction, &QAction::triggered, this, &TimelineWidget::TogglePlayback);
    // Adding the action to this widget lets a shortcut that it carries work from the timeline,
    // also when the host supplied the action.
    addAction(m_playAction);

    connect(bar, &PlaybackControls::stateChanged, this, &TimelineWidget::OnPlaybackStateChanged);
    connect(bar, &PlaybackControls::previousFrameClicked, this, [this] { StepFrame(-1); });
    connect(bar, &PlaybackControls::nextFrameClicked, this, [this] { StepFrame(+1); });
    connect(bar, &PlaybackControls::wheelStepRequested, this, [this](int direction) { StepFrame(direction); });
    connect(bar, &PlaybackControls::jumpBackward10Clicked, this, [this] { StepFrame(-10); });
    connect(bar, &PlaybackControls::jumpForward10Clicked, this, [this] { StepFrame(+10); });
    // These buttons go to the ends of the range that playback loops over, which need not be the
    // ends of the timeline.
    connect(bar, &PlaybackControls::goToStartClicked, this, [this] { GoToFrame(EffectiveStart()); });
    connect(bar, &PlaybackControls::goToEndClicked, this, [this] { GoToFrame(EffectiveEnd()); });
    connect(bar, &PlaybackControls::seekPositionChangedNormalized, this,
            &TimelineWidget::OnSeekPositionChangedNormalized);
    connect(bar, &PlaybackControls::playbackSpeedChanged, this, &TimelineWidget::OnPlaybackSpeedChanged);
}

void TimelineWidget::ConnectControls()
{
    Controls& c = *m_controls;
    const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    // The document's frameChanged handler writes the frame back into this same field quietly, so
    // one edit does not go round again.
    connect(c.frameSpin, valueChanged, this, [this](int value) {
        GoToFrame(value);
        m_surface->update();
    });
    connect(c.lengthSpin, valueChanged, this, [this](int value) {
        // The new length is stored first because the range and the last frame are worked out from
        // it. Keys may reach further: with the range off and the length cut from 120 to 60 while
        // the last key is at 80, a current frame of 100 moves to 80 and one of 70 stays.
        m_length = std::max(1, value);
        SyncRangeControls();
        ClampCurrentToRange();
        if (m_document && m_document->CurrentFrame() > LastFrame())
            GoToFrame(LastFrame());
        ClampScroll();
        m_surface->update();
        UpdateSeekSlider();
    });
    for (QSpinBox* spin : {c.rangeStartSpin, c.rangeEndSpin})
        connect(spin, valueChanged, this, &TimelineWidget::OnRangeEdited);
    connect(c.rangeButton, &QAbstractButton::toggled, this, [this] {
        // Switching the range by hand counts as editing it, so the active tag lets go before the
        // current frame is fitted to the range.
        DetachActiveTagFromRange();
        ClampCurrentToRange();
        UpdateSeekSlider();
    });
    connect(c.holdButton, &QAbstractButton::toggled, this, [this](bool checked) {
        if (m_document)
            m_document->SetHoldModeUndoable(checked ? FrameHoldMode::HoldPrevious : FrameHoldMode::HoldExplicit);
        // A document that refuses edits keeps its mode, and the button shows it.
        SyncHoldButton();
    });
    connect(c.deleteKeyButton, &QAbstractButton::clicked, this, &TimelineWidget::DeleteKeyAtCurrent);
    connect(c.fpsSpin, valueChanged, this, [this](int value) {
        m_controls->frameRate = std::max(1, value);
        // A running QTimer keeps its interval, so a new rate takes effect only through a restart.
        if (IsPlaying())
            RestartPlayTimer();
    });
    // The anchor -1 lies left of the grid, so zooming with the slider keeps no particular frame in
    // place.
    connect(c.zoomSlider, &QSlider::valueChanged, this, [this](int value) { SetFrameZoom(value, -1); });
    connect(c.addTrackButton, &QAbstractButton::clicked, this, &TimelineWidget::AddTrack);
    connect(c.onionButton, &QAbstractButton::toggled, this, &TimelineWidget::ApplyOnionEnabled);
    connect(c.onionBeforeSpin, valueChanged, this, &TimelineWidget::ApplyOnionRange);
    connect(c.onionAfterSpin, valueChanged, this, &TimelineWidget::ApplyOnionRange);
    connect(c.verticalScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // When the bar is merely moved to match m_scrollY, the value is already stored and no
        // repaint is asked for.
        if (value != m_scrollY) {
            m_scrollY = value;
            m_surface->update();
        }
    });
}

void TimelineWidget::SetTimelineLength(int length)
{
    // A host may set 0, which leaves frame 0 as the whole length. The field cannot go below 1 and
    // shows 1, and it must be written quietly: its handler would store that 1 in m_length.
    m_length = std::max(0, length);
    SetQuietly(m_controls->lengthSpin, std::max(1, m_length));
    SyncRangeControls();
    ClampCurrentToRange();
    if (m_document && m_document->CurrentFrame() > LastFrame())
        GoToFrame(LastFrame());
    ClampScroll();
    m_surface->update();
    UpdateSeekSlider();
}

void TimelineWidget::SetTimelineLengthLocked(bool locked)
{
    // The flag is set before the length is applied again, because a locked timeline ends at its
    // length whatever the keys reach. With a length of 100 and a key at 150, a current frame of
    // 130 was valid until now and moves to 100.
    m_controls->lengthLocked = locked;
    m_controls->lengthSpin->setEnabled(!locked);
    // A fixed length also bounds the frames that content beyond it made reachable.
    SetTimelineLength(m_length);
}

int TimelineWidget::FrameRate() const
{
    return m_controls->frameRate;
}

void TimelineWidget::SetFrameRate(int fps)
{
    // A rate of 0 becomes 1 and one of 240 becomes 120. The field then shows the clamped value.
    m_controls->frameRate = std::clamp(fps, 1, 120);
    SetQuietly(m_controls->fpsSpin, m_controls->frameRate);
    if (IsPlaying())
        RestartPlayTimer();
}

void TimelineWidget::SetFrameRateLocked(bool locked)
{
    // The lock only disables the field; SetFrameRate still works for the host.
    m_controls->frameRateLocked = locked;
    m_controls->fpsSpin->setEnabled(!locked);
}

void TimelineWidget::SetAddTrackVisible(bool visible)
{
    m_controls->addTrackVisible = visible;
    m_controls->addTrackButton->setVisible(visible);
}

bool TimelineWidget::IsGhostEnabled() const
{
    return m_controls->onionButton && m_controls->onionButton->isChecked();
}

void TimelineWidget::SetGhostEnabled(bool on)
{
    if (!m_controls->onionButton)
        return;
    // The former blocking state is restored rather than set to false, so a caller that had already
    // blocked the button keeps its block. With toggled silenced, ApplyOnionEnabled is called
    // directly and reaches the view even when the state did not change.
    const bool blocked = m_controls->onionButton->blockSignals(true);
    m_controls->onionButton->setChecked(on);
    m_controls->onionButton->blockSignals(blocked);
    ApplyOnionEnabled();
}

int TimelineWidget::GhostBefore() const
{
    return m_controls->onionBeforeSpin ? m_controls->onionBeforeSpin->value() : 0;
}

int TimelineWidget::GhostAfter() const
{
    return m_controls->onionAfterSpin ? m_controls->onionAfterSpin->value() : 0;
}

void TimelineWidget::SetGhostRange(int before, int after)
{
    // Both fields are written quietly before the range is applied, so the view receives one call
    // with both new values and never a mix of old and new. Values outside the limits are clamped:
    // 20 becomes 16 and -1 becomes 0.
    for (auto [spin, value] : {std::pair{m_controls->onionBeforeSpin, before}, {m_controls->onionAfterSpin, after}}) {
        if (spin)
            SetQuietly(spin, std::clamp(value, 0, spin->maximum()));
    }
    ApplyOnionRange();
}

void TimelineWidget::SetGhostOpacity(double opacity)
{
    // No control in the row shows the opacity, so this member keeps it for a view that is attached
    // later.
    m_onionOpacity = std::clamp(opacity, 0.0, 1.0);
    ApplyOnionOpacity();
}

void TimelineWidget::SyncOnionToView()
{
    // A newly attached view knows none of the settings, so all three are sent. AttachDocument must
    // have stored the view by then.
    ApplyOnionEnabled();
    ApplyOnionRange();
    ApplyOnionOpacity();
}

PaintCanvasView* TimelineWidget::OnionView() const
{
    // The result is null without a view, after the view was destroyed, and for a widget of another
    // type. The Apply methods then do nothing, and the settings wait in the controls for the next
    // view.
    return qobject_cast<PaintCanvasView*>(m_view.data());
}

void TimelineWidget::ApplyOnionEnabled()
{
    if (PaintCanvasView* view = OnionView())
        view->SetOnionEnabled(IsGhostEnabled());
}

void TimelineWidget::ApplyOnionRange()
{
    if (PaintCanvasView* view = OnionView())
        view->SetOnionRange(GhostBefore(), GhostAfter());
}

void TimelineWidget::ApplyOnionOpacity()
{
    if (PaintCanvasView* view = OnionView())
        view->SetOnionOpacity(m_onionOpacity);
}

void TimelineWidget::SyncHoldButton()
{
    // Without a document the button keeps its last state.
    if (!m_controls->holdButton || !m_document)
        return;
    // Unblocked, merely showing the mode of a newly attached document would run the toggled
    // handler, which calls SetHoldModeUndoable.
    const bool blocked = m_controls->holdButton->blockSignals(true);
    m_controls->holdButton->setChecked(m_document->HoldMode() == FrameHoldMode::HoldPrevious);
    m_controls->holdButton->blockSignals(blocked);
}

void TimelineWidget::SyncFrameSpin()
{
    if (m_document)
        SetQuietly(m_controls->frameSpin, m_document->CurrentFrame());
}

void TimelineWidget::Translate()
{
    // Runs at the end of construction and at each language change. The buttons and captions start
    // out blank, so a new one needs its text set here.
    Controls& c = *m_controls;
    c.playbackControls->setToolTip(tr("Play / pause"));
    // This also renames an action that the host passed in.
    m_playAction->setText(tr("Play/Pause"));
    c.frameLabel->setText(tr("Frame"));
    c.lengthLabel->setText(tr("Length"));
    c.lengthSpin->setToolTip(tr("Number of frames"));
    c.startLabel->setText(tr("Start"));
    c.rangeStartSpin->setToolTip(tr("Range start"));
    c.endLabel->setText(tr("End"));
    c.rangeEndSpin->setToolTip(tr("Range end"));
    c.rangeButton->setText(tr("Range"));
    c.rangeButton->setToolTip(tr("Loop between Start and End"));
    c.holdButton->setText(tr("Repeat"));
    c.holdButton->setToolTip(tr("Keep drawings visible on later frames"));
    c.deleteKeyButton->setText(tr("Delete Key"));
    c.deleteKeyButton->setToolTip(tr("Delete key at the current frame"));
    c.fpsLabel->setText(tr("FPS"));
    c.zoomLabel->setText(tr("Zoom"));
    c.addTrackButton->setText(tr("Add Track"));
    c.addTrackButton->setToolTip(tr("Add a track with its own layer"));
    c.onionButton->setToolTip(tr("Onion skinning"));
    // The dialogs can be absent, for instance when their window has destroyed them, hence the
    // tests.
    if (m_keyDialog)
        m_keyDialog->Translate();
    if (m_tagDialog)
        m_tagDialog->Translate();
}

} // namespace hx::paint

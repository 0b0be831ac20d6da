/*
 * Builds the voice memo panel and keeps its controls in step with a running take, preview or load.
 * The constructor creates the controls, then styles and translates them, and ends with Reset(),
 * which needs them in place. When the memo changes as a whole, ShowWholeMemo() redraws it and ends
 * in UpdateButtonStates(), where the source, sink and decoder that exist at that moment decide
 * what the user may press. Deleting, resetting and canceling first stop recording and playback,
 * and m_finished keeps a panel that has already saved or canceled from emitting canceled() again.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"
#include "framework/ui/icons/Icons.h"

#include "framework/media/Audio.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/dialogs/ActionButtonOrder.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/LoopingBufferDevice.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr QSize kRecorderMinimumSize(420, 320);
constexpr int kRecorderDragHeightPx = 48;
constexpr int kRecorderIconPx = 28;
constexpr int kRecorderGapPx = 4;
constexpr int kNameFieldWidthPx = 260;
constexpr int kGainBoxWidthPx = 76;
constexpr int kDeviceBoxWidthPx = 180;
constexpr int kButtonRowGapPx = 16;
constexpr int kButtonRowSpacingPx = 8;
constexpr int kLongestMemoName = 64;
constexpr int kNeutralGainPercent = 100;
constexpr int kLargestGainPercent = 900;
// Paces both the recording and the preview timer. The silence limit of a take is counted in these
// ticks, so changing the interval also changes how long a silent take may last.
constexpr int kRecorderTickMs = 100;

// The divisions truncate: 83456 ms gives 1 minute, 83 % 60 = 23 seconds and 8345 % 100 = 45
// hundredths, shown as 01:23.45. Minutes are not carried into hours; from 100 on, the first field
// simply grows wider.
QString FormatDuration(qint64 ms)
{
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60'000, 2, 10, zero)
        .arg(ms / 1000 % 60, 2, 10, zero)
        .arg(ms / 10 % 100, 2, 10, zero);
}

} // namespace

VoiceMemoRecorderWidget::VoiceMemoRecorderWidget(QWidget* parent)
    : PanelWithHeader(parent)
    , m_saveDirectory(QDir::tempPath())
{
    SetUpWindow();

    m_timeline = new VideoTrimTimeline(this);
    m_timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_timeline, &VideoTrimTimeline::seekRequested, this, &VoiceMemoRecorderWidget::OnSeekRequested);

    m_durationLabel = new QLabel(this);
    m_durationLabel->setAlignment(Qt::AlignCenter);

    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setObjectName(QStringLiteral("VoiceMemoNotice"));
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_noticeLabel->hide();

    m_nameField = new QLineEdit(this);
    // Click focus keeps the Tab key from landing in the name field.
    m_nameField->setFocusPolicy(Qt::ClickFocus);
    m_nameField->setClearButtonEnabled(true);
    m_nameField->setFixedWidth(kNameFieldWidthPx);
    m_nameField->setAlignment(Qt::AlignCenter);
    m_nameField->setMaxLength(kLongestMemoName);

    m_deviceBox = new components::Dropdown(this);
    m_deviceBox->setFixedWidth(kDeviceBoxWidthPx);

    // The cast is unchecked: the base class must have given the panel a QVBoxLayout by now.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(m_timeline, 1);
    column->addWidget(m_durationLabel);
    column->addWidget(m_noticeLabel);
    column->addWidget(m_nameField, 0, Qt::AlignHCenter);
    column->addLayout(BuildControlRow());
    column->addWidget(m_deviceBox, 0, Qt::AlignHCenter);
    column->addSpacing(kButtonRowGapPx);
    column->addLayout(BuildButtonRow());

    m_uiTimer.setInterval(kRecorderTickMs);
    m_playbackTimer.setInterval(kRecorderTickMs);
    connect(&m_uiTimer, &QTimer::timeout, this, &VoiceMemoRecorderWidget::OnUiTick);
    connect(&m_playbackTimer, &QTimer::timeout, this, &VoiceMemoRecorderWidget::OnPlaybackTick);
    connect(new media::MediaDevices(this), &media::MediaDevices::audioInputsChanged, this,
            &VoiceMemoRecorderWidget::RefreshInputDevices);
    // Queued, so the panel restyles itself from the event loop rather than in the middle of the
    // theme change.
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &VoiceMemoRecorderWidget::ApplyTheme,
            Qt::QueuedConnection);
    // These calls stay below the construction of the controls. Translate() writes to buttons that
    // the two Build functions create, and Reset() sets the gain, fills the device box and works
    // out the button states.
    ApplyTheme();
    Translate();
    Reset();
}

// The fixed texts are set here rather than where the controls are built, so a language change only
// has to run this again. TranslateCapture() adds those that depend on the state of the microphone.
void VoiceMemoRecorderWidget::Translate()
{
    SetHeaderTitle(tr("Voice memo"));
    m_nameField->setPlaceholderText(tr("type file name..."));
    m_nameField->setToolTip(tr("Name for this voice memo"));
    m_deviceBox->setToolTip(tr("Microphone input device"));
    m_playButton->setToolTip(tr("Play / stop preview"));
    m_deleteButton->setToolTip(tr("Delete recording"));
    m_gainBox->setToolTip(tr("Recording gain (%)"));
    m_saveButton->setText(tr("Save"));
    m_cancelButton->setText(tr("Cancel"));
    TranslateCapture();
}

void VoiceMemoRecorderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    PanelWithHeader::changeEvent(event);
}

// Stopping updates the buttons and the timeline, which is still possible here because child
// widgets are destroyed only later, by the QWidget destructor. Discarding the decoder cuts its
// signals to the panel before the members go.
VoiceMemoRecorderWidget::~VoiceMemoRecorderWidget()
{
    StopRecordingAndPlayback();
    DiscardDecoder();
}

void VoiceMemoRecorderWidget::SetUpWindow()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Closing deletes the panel, so a host that keeps a pointer to it must expect that pointer to
    // go stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(kRecorderMinimumSize);
    SetResizingEnabled(true);
    GetResizeMoveFilter()->SetHeaderDragHeight(kRecorderDragHeightPx);
    GetWindowButtons()->SetMinimizeButtonVisible(false);
    GetWindowButtons()->SetMaximizeButtonVisible(false);
    SetHeaderIcon(":/resources/icons/mic.svg");
    SetDrawTitle(true);
    SetDrawIcon(true);
}

QLayout* VoiceMemoRecorderWidget::BuildControlRow()
{
    auto* row = new QHBoxLayout;
    // A button becomes a toggle only if it is given a second icon for its checked state. Record
    // and play are therefore toggles, while delete is a plain push button. The tooltips stay empty
    // here because Translate() fills them in.
    const auto add = [&](const QString& iconPath, const QString& toolTip, const QString& checkedIconPath = {}) {
        auto* button = new components::IconButton(iconPath, this);
        button->SetSize(kRecorderIconPx);
        button->setToolTip(toolTip);
        button->setCheckable(!checkedIconPath.isEmpty());
        button->SetCheckedIcon(checkedIconPath);
        row->addWidget(button);
        row->addSpacing(kRecorderGapPx);
        return button;
    };
    row->addStretch();
    m_recordButton = add(":/resources/icons/record.svg", {}, ":/resources/icons/player-stop.svg");
    m_playButton = add(":/resources/icons/player-play.svg", {}, ":/resources/icons/player-pause.svg");
    m_deleteButton = add(":/resources/icons/trash.svg", {});

    m_gainBox = new components::SpinBox(this);
    m_gainBox->setRange(0, kLargestGainPercent);
    m_gainBox->setSuffix("%");
    m_gainBox->setFixedWidth(kGainBoxWidthPx);
    row->addWidget(m_gainBox);
    row->addStretch();

    // toggled() also fires when code calls setChecked(), not just on a click. Code that merely
    // wants to show the present state must block the button's signals, as UpdateRecordButton() and
    // UpdatePlayButton() do, or it would start or stop a take or preview.
    connect(m_recordButton, &QAbstractButton::toggled, this,
            [this](bool on) { on ? StartRecording() : StopRecording(); });
    connect(m_playButton, &QAbstractButton::toggled, this, [this](bool on) { on ? StartPlayback() : StopPlayback(); });
    connect(m_deleteButton, &QAbstractButton::clicked, this, &VoiceMemoRecorderWidget::OnDeleteClicked);
    return row;
}

// The buttons get no text here, since Translate() sets it. Their order in the row is left to
// AddOrderedActionWidgets() and AffirmativeButtonLeads() and does not follow the order in which
// they are created.
QLayout* VoiceMemoRecorderWidget::BuildButtonRow()
{
    const auto make = [this](const QString& text, const QString& iconPath, ERole role, auto onClick) {
        auto* button = new components::Button(text, this);
        button->setIcon(hx::ui::IconFromFile(iconPath));
        button->GetUIComponent()->SetRole(role);
        connect(button, &QAbstractButton::clicked, this, onClick);
        return button;
    };
    m_saveButton = make({}, ":/resources/icons/save.svg", PRIMARY, &VoiceMemoRecorderWidget::OnSaveClicked);
    m_cancelButton = make({}, ":/resources/icons/cross.svg", BORDER, &VoiceMemoRecorderWidget::OnCancelClicked);
    auto* cancel = m_cancelButton;

    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonRowSpacingPx);
    AddOrderedActionWidgets(row,
                            {{m_saveButton, EActionButtonGroup::AFFIRMATIVE}, {cancel, EActionButtonGroup::NEGATIVE}},
                            AffirmativeButtonLeads());
    return row;
}

void VoiceMemoRecorderWidget::ApplyTheme()
{
    const ThemeManager* theme = ThemeManager::Get();
    m_durationLabel->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeColor(TEXT).name()));
    m_noticeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeColor(TEXT).name()));
    m_durationLabel->setFont(theme->font(TYPOGRAPHY_MEDIUM));
    // The fixed height is derived from the same font the label has just been given, so a theme
    // with another font size resizes the label too.
    m_durationLabel->setFixedHeight(QFontMetrics(theme->font(TYPOGRAPHY_MEDIUM)).height() + kRecorderGapPx);
    m_nameField->setFont(theme->fontBody());
    m_nameField->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid %3; "
                       "border-radius: 4px; padding: 4px 6px; }")
            .arg(ThemeColor(BACKGROUND).name(), ThemeColor(TEXT).name(), ThemeColor(BORDER).name()));
    m_deviceBox->setFont(theme->fontBody());
    update();
}

// The order matters. Stopping a take still appends its last samples, and a live decoder could
// append more, so both end before the buffer is replaced. The waiting flag falls before
// ClearBuffer() works out the button states, and clearing m_finished lets canceled() be emitted
// again.
void VoiceMemoRecorderWidget::Reset()
{
    StopRecordingAndPlayback();
    DiscardDecoder();
    m_awaitingAudio = false;
    m_buffer = {};
    ClearBuffer();
    m_nameField->clear();
    m_nameOfLoad.clear();
    m_gainBox->setValue(kNeutralGainPercent);
    m_saveTargetPath.clear();
    m_finished = false;
    ShowNotice({});
    RefreshInputDevices();
}

// An empty text hides the label, so it takes up no room in the column.
void VoiceMemoRecorderWidget::ShowNotice(const QString& text)
{
    m_noticeLabel->setText(text);
    m_noticeLabel->setVisible(!text.isEmpty());
}

void VoiceMemoRecorderWidget::GiveUpLoading(const QString& reason)
{
    if (m_nameField->text() == m_nameOfLoad)
        m_nameField->clear();
    m_nameOfLoad.clear();
    // The flag holds the record button disabled, so the states need working out again only if it
    // was set.
    if (std::exchange(m_awaitingAudio, false))
        UpdateButtonStates();
    ShowNotice(reason);
}

void VoiceMemoRecorderWidget::showEvent(QShowEvent* event)
{
    PanelWithHeader::showEvent(event);
    // Showing a window can hand focus to a child, so it is taken from the name field once the base
    // class is done.
    m_nameField->clearFocus();
}

// Closing the window by any route counts as canceling. When the host closes the panel in answer to
// saved() or canceled(), m_finished is already set and no second signal goes out.
void VoiceMemoRecorderWidget::closeEvent(QCloseEvent* event)
{
    OnCancelClicked();
    PanelWithHeader::closeEvent(event);
}

// Peaks are flushed only when no take is running, as more samples are still to come during one.
// StopRecording() clears m_source before it redraws, so the end of a take is flushed there.
void VoiceMemoRecorderWidget::RebuildWaveform()
{
    if (!IsRecording())
        m_buffer.FlushPeaks();
    m_timeline->SetWaveformData(m_buffer.Waveform(kMaxBars));
}

void VoiceMemoRecorderWidget::UpdateDurationLabel()
{
    m_durationLabel->setText(FormatDuration(m_buffer.RecordingTimeMs()));
}

// Works everything out from the present state, so it must run after m_source, m_sink, m_decoder or
// m_awaitingAudio has changed, not before. The record button stays enabled during a take because
// the same button ends it.
void VoiceMemoRecorderWidget::UpdateButtonStates()
{
    const bool complete = m_buffer.HasAudio() && !IsRecording() && !m_decoder;
    m_deleteButton->setEnabled(m_buffer.HasAudio() && !IsPlaying());
    m_saveButton->setEnabled(complete && !IsPlaying());
    m_playButton->setEnabled(complete);
    m_recordButton->setEnabled(!m_decoder && !m_awaitingAudio && !IsPlaying());
    // Each pass brings back the ordinary record tooltip. ShowNoMicrophone() must therefore come
    // after any call that ends up here, or its message is lost at once.
    m_noMicrophoneShown = false;
    m_recordButton->setToolTip(tr("Record / stop"));
    // The entry that stands in for a missing device carries no data, which leaves the box disabled
    // when there is nothing to choose.
    m_deviceBox->setEnabled(m_deviceBox->currentData().isValid() && !IsRecording());
    m_timeline->SetShowPlaybackIndicatorVisible(IsRecording() || IsPlaying());
    m_timeline->SetSeekOnClickEnabled(IsPlaying());
}

// Trim positions are fractions of the memo, so an old selection would mark other audio once the
// length changes. The range goes back to 0 to 1 before the waveform is redrawn.
void VoiceMemoRecorderWidget::ShowWholeMemo()
{
    m_timeline->SetTrimRange(0, 1);
    RebuildWaveform();
    UpdateDurationLabel();
    UpdateButtonStates();
}

void VoiceMemoRecorderWidget::ClearBuffer()
{
    StopPlayback();
    m_buffer.Clear();
    ShowWholeMemo();
}

void VoiceMemoRecorderWidget::StopRecordingAndPlayback()
{
    // An answer about the permission that comes after this must not open the microphone again.
    m_silenceStopPending = false;
    StopRecording();
    StopPlayback();
}

// The take is stopped before clearing because StopRecording() reads in the last samples; the other
// way round, they would survive the deletion.
void VoiceMemoRecorderWidget::OnDeleteClicked()
{
    StopRecordingAndPlayback();
    ClearBuffer();
}

void VoiceMemoRecorderWidget::OnCancelClicked()
{
    StopRecordingAndPlayback();
    // The flag is set before the signal goes out, so a host that closes the panel from its handler
    // comes back through closeEvent() without a second canceled().
    if (!std::exchange(m_finished, true))
        emit canceled();
}

} // namespace hx::ui::widgets

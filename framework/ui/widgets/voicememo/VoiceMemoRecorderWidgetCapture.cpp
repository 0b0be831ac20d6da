/*
 * Runs a take from the choice of the microphone to the last sample. StartRecording() picks a
 * device and BeginCapture() opens it; from then on m_source exists, which is what IsRecording()
 * tests. Incoming samples go straight into m_buffer, while a timer redraws the waveform, notices a
 * microphone that has vanished and counts silence. StopRecording() is the one way a take ends, and
 * a take ended for silence may start again once the system has answered about the permission.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"

#include "framework/macos/MicrophonePermission.h"
#include "framework/media/Audio.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/Pcm.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr unsigned int kCaptureRateHz = 44100;
// At 100 ms a tick, 20 ticks without sound make two seconds.
constexpr int kSilentTicksBeforeStop = 20;
// Limits the interruptions for someone who is simply quiet: after two such stops, later silence no
// longer ends a take.
constexpr int kMostSilenceStops = 2;

} // namespace

QString VoiceMemoRecorderWidget::NoInputDeviceText()
{
    return tr("No input device");
}

void VoiceMemoRecorderWidget::TranslateCapture()
{
    // The stand-in for a missing device is the one entry without an id.
    if (const int row = m_deviceBox->findData(QVariant()); row >= 0)
        m_deviceBox->setItemText(row, NoInputDeviceText());
    // The flag decides the tooltip, so a change of language does not wipe out the message about a
    // missing microphone.
    m_recordButton->setToolTip(m_noMicrophoneShown ? tr("No audio input device available") : tr("Record / stop"));
}

void VoiceMemoRecorderWidget::RefreshInputDevices()
{
    // Read before clear(), which drops the selection along with the entries.
    const QByteArray chosenId = m_deviceBox->currentData().toByteArray();
    m_deviceBox->clear();
    for (const media::AudioDeviceInfo& device : media::MediaDevices::audioInputs())
        m_deviceBox->addItem(device.description, device.id);
    if (m_deviceBox->count() == 0)
        m_deviceBox->addItem(NoInputDeviceText());

    int row = m_deviceBox->findData(chosenId);
    if (row < 0)
        row = m_deviceBox->findData(media::MediaDevices::defaultAudioInput().id);
    m_deviceBox->setCurrentIndex(std::max(row, 0));
    UpdateButtonStates();
}

// Looks the chosen id up among the inputs present now, since the box may list a device that has
// just gone. The fallback is the default input, which callers must test with IsNull().
media::AudioDeviceInfo VoiceMemoRecorderWidget::ResolveInputDevice() const
{
    for (const media::AudioDeviceInfo& device : media::MediaDevices::audioInputs()) {
        if (device.id == m_deviceBox->currentData().toByteArray())
            return device;
    }
    return media::MediaDevices::defaultAudioInput();
}

// Does not clear the buffer, so a further take adds to the memo already there.
void VoiceMemoRecorderWidget::StartRecording()
{
    if (IsRecording())
        return;
    const media::AudioDeviceInfo device = ResolveInputDevice();
    if (device.IsNull())
        return ShowNoMicrophone();
    if (!BeginCapture(device)) {
        // The click has already checked the button. It is set back before the dialog opens, so it
        // does not show a take while the user reads the message.
        UpdateRecordButton();
        HandleMicrophoneFailure(tr("Microphone could not be opened"),
                                macos::HasMicrophoneSystemSettings()
                                    ? tr("The microphone could not be opened. Check System Settings > Privacy & "
                                         "Security > Microphone, then try again.")
                                    : tr("The microphone could not be opened. Check that it is plugged in and that no "
                                         "other program is using it, then try again."));
        return;
    }

    // A take started by hand makes a pending answer about the permission void.
    m_silenceStopPending = false;
    m_silentTicks = 0;
    // A preview can be running here although it disables the record button: the permission answer
    // also calls this function, and the user may have pressed play in the meantime.
    StopPlayback();
    // The indicator stays at the right end, where new audio arrives, as nothing moves it during a
    // take.
    m_timeline->SetPlaybackIndicatorPositionNormalized(1);
    m_uiTimer.start();
    UpdateRecordButton();
    ShowWholeMemo();
}

bool VoiceMemoRecorderWidget::BeginCapture(const media::AudioDeviceInfo& device)
{
    auto source = std::make_unique<media::AudioSource>(device, pcm::MonoFormat(kCaptureRateHz));
    if (source->error() != 0) {
        qWarning() << "VoiceMemoRecorder: QAudioSource open error, code =" << source->error();
        return false;
    }
    if (!source->start()) {
        qWarning("VoiceMemoRecorder: QAudioSource::start() returned null (permission still missing or device busy)");
        return false;
    }
    // Handed over only once it has started, so IsRecording() is never true for a source that
    // failed to open.
    m_source = std::move(source);
    connect(m_source.get(), &media::AudioSource::readyRead, this, &VoiceMemoRecorderWidget::OnAudioReadyRead);
    return true;
}

void VoiceMemoRecorderWidget::StopRecording()
{
    if (!IsRecording())
        return;
    // The timer stops first because OnUiTick() uses m_source unchecked. The remaining samples are
    // read before the source is stopped, and the source is gone before the button and waveform are
    // updated, since both ask IsRecording().
    m_uiTimer.stop();
    OnAudioReadyRead();
    m_source->stop();
    m_source.reset();
    UpdateRecordButton();
    ShowWholeMemo();
}

// Passes on the format that the source reports rather than the one that was asked for.
void VoiceMemoRecorderWidget::OnAudioReadyRead()
{
    if (m_source)
        m_buffer.AppendRawPcm(m_source->readAll(), m_source->format());
}

void VoiceMemoRecorderWidget::OnUiTick()
{
    if (!media::MediaDevices::isPresent(m_source->device(), media::MediaDevices::audioInputs()))
        return OnMicrophoneGone();
    RebuildWaveform();
    UpdateDurationLabel();
    // One tick with sound starts the count again, so only unbroken silence ends a take.
    m_silentTicks = m_buffer.HasRecentAudioActivity() ? 0 : m_silentTicks + 1;
    if (m_silentTicks >= kSilentTicksBeforeStop && m_silenceStops < kMostSilenceStops)
        StopSilentTake();
}

// The system may move the stream of an unplugged microphone to another input, or to none: the take ends with what it
// has rather than go on from a microphone that the user did not choose.
void VoiceMemoRecorderWidget::OnMicrophoneGone()
{
    StopRecording();
    RefreshInputDevices();
    // Comes last because RefreshInputDevices() enables the record button again and resets its
    // tooltip.
    if (ResolveInputDevice().IsNull())
        ShowNoMicrophone();
}

void VoiceMemoRecorderWidget::ShowNoMicrophone()
{
    m_recordButton->setEnabled(false);
    m_noMicrophoneShown = true;
    m_recordButton->setToolTip(tr("No audio input device available"));
    UpdateRecordButton();
}

// A microphone that the system withholds opens without an error and delivers silence.
void VoiceMemoRecorderWidget::StopSilentTake()
{
    ++m_silenceStops;
    StopRecording();
    // Set after StopRecording() and before the request, so the answer finds it whether it comes at
    // once or later.
    m_silenceStopPending = true;
    macos::RequestMicrophonePermission([self = QPointer(this)](macos::MicrophonePermissionStatus status) {
        // The panel may have been closed, or the user may have stopped, reset or started a take
        // since. Taking the flag lets one answer act once at most.
        if (!self || !std::exchange(self->m_silenceStopPending, false))
            return;
        if (status == macos::MicrophonePermissionStatus::Authorized) {
            self->StartRecording();
            return;
        }
        self->HandleMicrophoneFailure(
            tr("Microphone access needed"),
            tr("Enable microphone access in System Settings > Privacy & Security > Microphone, then try again."));
    });
}

// Blocking the signals keeps setChecked() from starting or stopping a take through toggled(). The
// icon is then brought up to date by hand.
void VoiceMemoRecorderWidget::UpdateRecordButton()
{
    const QSignalBlocker blocker(m_recordButton);
    m_recordButton->setChecked(IsRecording());
    m_recordButton->UpdateIcon();
}

// The offer to open the settings is made only where the system has such a page; elsewhere the user
// gets a plain warning.
void VoiceMemoRecorderWidget::HandleMicrophoneFailure(const QString& title, const QString& text)
{
    if (!macos::HasMicrophoneSystemSettings()) {
        MessageBoxDialog::Warning(this, title, text);
        return;
    }
    const auto answer = MessageBoxDialog::Question(
        this, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
        [](MessageBoxDialog* box) { box->SetButtonText(QMessageBox::Ok, tr("Open Settings")); });
    if (answer == QMessageBox::Ok)
        macos::OpenMicrophoneSystemSettings();
}

} // namespace hx::ui::widgets

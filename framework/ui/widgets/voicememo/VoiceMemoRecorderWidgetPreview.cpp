/*
 * Plays the trimmed memo in a loop and shows the position on the timeline. StartPlayback() cuts a
 * clip, which then stays as it is, so a new gain is heard only in the next preview. The sink pulls
 * from m_previewDevice, and IsPlaying() holds as long as the sink exists. A timer turns the time
 * played into a sample position, and seeking restarts the sink elsewhere in the same clip.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"

#include "framework/media/Audio.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/LoopingBufferDevice.h"
#include "framework/ui/widgets/voicememo/Pcm.h"

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {

void VoiceMemoRecorderWidget::StartPlayback()
{
    if (IsPlaying())
        return;
    const QByteArray clip = TrimmedClip();
    const media::AudioDeviceInfo output = media::MediaDevices::defaultAudioOutput();
    if (!clip.isEmpty() && !output.IsNull())
        m_sink = std::make_unique<media::AudioSink>(output, pcm::MonoFormat(m_buffer.SampleRate()));
    if (!m_sink || m_sink->isNull()) {
        m_sink.reset();
        // The click has already checked the button, so it is set back when there is nothing to
        // play or no output.
        UpdatePlayButton();
        return;
    }

    m_previewDevice = std::make_unique<LoopingBufferDevice>();
    m_previewDevice->setAudioData(clip);
    m_previewSamples = clip.size() / pcm::kBytesPerSample;
    m_previewOffset = 0;
    m_sink->setVolume(1);
    m_sink->start(m_previewDevice.get());
    m_playbackTimer.start();
    ShowPreviewPosition(0);
    UpdatePlayButton();
    UpdateButtonStates();
}

void VoiceMemoRecorderWidget::StopPlayback()
{
    if (!IsPlaying())
        return;
    // The timer handler uses m_sink unchecked, so the timer stops first. The sink goes before the
    // device it reads from.
    m_playbackTimer.stop();
    m_sink->stop();
    m_sink.reset();
    m_previewDevice.reset();
    UpdatePlayButton();
    UpdateButtonStates();
}

void VoiceMemoRecorderWidget::OnPlaybackTick()
{
    // A sink whose output was unplugged reports nothing: the system ends its stream, or moves it to another output.
    if (!media::MediaDevices::isPresent(m_sink->device(), media::MediaDevices::audioOutputs()))
        return StopPlayback();
    if (m_sink->isActive()) {
        // At 44100 Hz, 2.5 s played make 110250 samples; in a clip of 88200 started at 0 the
        // remainder is 22050, half a second into the second round.
        const qint64 played = m_sink->processedUSecs() * m_buffer.SampleRate() / 1'000'000;
        ShowPreviewPosition((m_previewOffset + played) % m_previewSamples);
    } else if (m_sink->error() != 0) {
        StopPlayback();
    }
}

void VoiceMemoRecorderWidget::OnSeekRequested(double position)
{
    if (!IsPlaying())
        return;
    const double start = m_timeline->TrimStart();
    // The click is a fraction of the whole memo, but the clip covers only the trimmed part. With a
    // trim of 0.25 to 0.75, a click at 0.5 gives 0.5, sample 44100 of 88200. A click at the right
    // edge is held to the last sample, 88199.
    const double fraction = std::clamp((position - start) / (m_timeline->TrimEnd() - start), 0.0, 1.0);
    m_previewOffset = std::min(qint64(fraction * double(m_previewSamples)), m_previewSamples - 1);

    // Restarting makes the sink count its played time from zero again, which is what the tick adds
    // to m_previewOffset.
    m_sink->stop();
    m_previewDevice->seekToByte(m_previewOffset * pcm::kBytesPerSample);
    m_sink->start(m_previewDevice.get());
    ShowPreviewPosition(m_previewOffset);
}

// The reverse of the mapping in OnSeekRequested(): sample 22050 of 88200 with a trim of 0.25 to
// 0.75 lands at 0.375.
void VoiceMemoRecorderWidget::ShowPreviewPosition(qint64 sample)
{
    const double fraction = double(sample) / double(m_previewSamples);
    m_timeline->SetPlaybackIndicatorPositionNormalized(
        std::lerp(m_timeline->TrimStart(), m_timeline->TrimEnd(), fraction));
}

void VoiceMemoRecorderWidget::UpdatePlayButton()
{
    // Without the blocker, setChecked() would call StartPlayback() or StopPlayback() through
    // toggled().
    const QSignalBlocker blocker(m_playButton);
    m_playButton->setChecked(IsPlaying());
    m_playButton->UpdateIcon();
}

} // namespace hx::ui::widgets

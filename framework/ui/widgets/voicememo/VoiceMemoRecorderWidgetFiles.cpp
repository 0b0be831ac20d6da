/*
 * Saves the memo and loads existing audio into it. LoadExistingAudio() first tries to read the
 * file as WAV in one go and otherwise hands it to a decoder, which delivers blocks through signals
 * until it finishes, fails or stalls. Either way the outcome is reported by audioLoaded(). During
 * a load the save target waits in m_targetOnceLoaded, and only FinishLoading() puts it into force.
 */
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"

#include "framework/media/Audio.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/Pcm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr float kLargestMemoGain = 3;
constexpr int kDecoderStallMs = 5000;
constexpr QStringView kForbiddenInMemoNames = u"<>:\"/\\|?*.";

} // namespace

// FinishLoading() overwrites m_saveTargetPath, so a path written there directly during a decoder
// load would be lost.
void VoiceMemoRecorderWidget::SetSaveTargetPath(const QString& path)
{
    (m_decoder ? m_targetOnceLoaded : m_saveTargetPath) = path;
}

// Replaces rather than removes characters, so "a/b: 1.5" becomes "a_b_ 1_5". The dot is replaced
// too, which leaves the ".wav" added by the caller as the only extension.
QString VoiceMemoRecorderWidget::SanitizeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& character : safe) {
        if (!character.isPrint() || kForbiddenInMemoNames.contains(character))
            character = u'_';
    }
    return safe.trimmed();
}

// Saving and preview both cut their audio here, so the user hears the same trim and gain that
// would be written.
QByteArray VoiceMemoRecorderWidget::TrimmedClip() const
{
    const float gain = std::min(float(m_gainBox->value()) / 100, kLargestMemoGain);
    return m_buffer.Clip(m_timeline->TrimStart(), m_timeline->TrimEnd(), gain);
}

bool VoiceMemoRecorderWidget::WriteWavFile(const QString& path) const
{
    return pcm::WriteWavFile(path, TrimmedClip(), m_buffer.SampleRate());
}

void VoiceMemoRecorderWidget::OnSaveClicked()
{
    if (IsRecording() || !m_buffer.HasAudio())
        return;
    StopRecordingAndPlayback();

    QString name = m_nameField->text().trimmed();
    if (name.isEmpty())
        name = QStringLiteral("voicememo_%1").arg(QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss_zzz"));

    QString path = m_saveTargetPath;
    // The save directory serves both a memo without a target and a target that could not be
    // written.
    if (path.isEmpty() || !WriteWavFile(path)) {
        path = QDir(m_saveDirectory).filePath(SanitizeFileName(name) + ".wav");
        if (!QDir().mkpath(m_saveDirectory) || !WriteWavFile(path))
            return;
    }
    // Set only after a successful write, and before the signal: a host that closes the panel in
    // its handler would otherwise also get canceled().
    m_finished = true;
    emit saved(path, name);
}

void VoiceMemoRecorderWidget::AwaitAudio()
{
    m_awaitingAudio = true;
    UpdateButtonStates();
}

void VoiceMemoRecorderWidget::LoadExistingAudio(const QString& path, const QString& displayName)
{
    if (m_decoder)
        return;
    if (std::exchange(m_awaitingAudio, false))
        UpdateButtonStates();
    m_nameOfLoad = displayName.isEmpty() ? QFileInfo(path).completeBaseName() : displayName;
    m_nameField->setText(m_nameOfLoad);
    // Until the whole file is in the buffer, saving over it would replace it with a fragment.
    m_saveTargetPath.clear();
    m_targetOnceLoaded = path;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit audioLoaded(false, tr("Could not open the selected audio file."));
        return;
    }
    QByteArray samples;
    unsigned int sampleRate = 0;
    // A file that cannot be parsed as WAV is not yet a failure, as the decoder may know its
    // format.
    if (!pcm::ParseWavPcm(file.readAll(), &samples, &sampleRate)) {
        StartDecoderLoad(path);
        return;
    }
    file.close();
    ClearBuffer();
    m_buffer.AppendRawPcm(samples, pcm::MonoFormat(sampleRate));
    FinishLoading();
}

void VoiceMemoRecorderWidget::StartDecoderLoad(const QString& path)
{
    m_decoder = new media::AudioDecoder(this);
    if (!m_decoder->isSupported()) {
        // m_decoder is already set, so the error handler can read its message and dispose of it.
        OnAudioDecoderError();
        return;
    }
    connect(m_decoder, &media::AudioDecoder::bufferReady, this, &VoiceMemoRecorderWidget::OnAudioDecoderBufferReady);
    connect(m_decoder, &media::AudioDecoder::finished, this, &VoiceMemoRecorderWidget::OnAudioDecoderFinished);
    connect(m_decoder, &media::AudioDecoder::error, this, &VoiceMemoRecorderWidget::OnAudioDecoderError);

    // Qt 6.4 reports neither an error nor an end for a file that is damaged or has no sound.
    auto* stall = new QTimer(m_decoder);
    // Each block starts the timer over, so the limit applies to five seconds without progress and
    // not to the length of the load.
    connect(m_decoder, &media::AudioDecoder::bufferReady, stall, qOverload<>(&QTimer::start));
    connect(stall, &QTimer::timeout, this, [this, stall] {
        // Discarding a decoder does not cut this connection, and the timer lives until the
        // deferred deletion. The comparison keeps a late timeout from ending a newer load.
        if (stall->parent() == m_decoder)
            OnAudioDecoderError();
    });
    stall->start(kDecoderStallMs);

    UpdateButtonStates();
    m_decoder->setSource(path);
    // setSource() may report an error at once, and the handler then clears m_decoder.
    if (m_decoder)
        m_decoder->start();
}

// Deletion is deferred because this can run inside one of the decoder's own signals. m_decoder is
// null at once, so the buttons and a new load no longer see it.
void VoiceMemoRecorderWidget::DiscardDecoder()
{
    if (media::AudioDecoder* decoder = std::exchange(m_decoder, nullptr)) {
        decoder->disconnect(this);
        decoder->deleteLater();
    }
}

void VoiceMemoRecorderWidget::OnAudioDecoderBufferReady()
{
    while (m_decoder && m_decoder->bufferAvailable()) {
        const std::optional<media::AudioBlock> block = m_decoder->read();
        if (!block)
            break;
        m_buffer.AppendRawPcm(block->data, block->format);
    }
}

void VoiceMemoRecorderWidget::OnAudioDecoderFinished()
{
    // Takes in blocks still waiting before deciding whether the file had any sound.
    OnAudioDecoderBufferReady();
    if (!m_buffer.HasAudio()) {
        OnAudioDecoderError();
        return;
    }
    // Discarded first, because the button states depend on m_decoder and a handler of
    // audioLoaded() could not start another load while it is set.
    DiscardDecoder();
    FinishLoading();
}

void VoiceMemoRecorderWidget::OnAudioDecoderError()
{
    // Read before the decoder is discarded. The waiting target is not taken over, so
    // m_saveTargetPath stays empty and a later save goes to the save directory.
    const QString text = m_decoder ? m_decoder->errorString() : QString();
    DiscardDecoder();
    ShowWholeMemo();
    emit audioLoaded(false, text.isEmpty() ? tr("Could not open the selected audio file.") : text);
}

void VoiceMemoRecorderWidget::FinishLoading()
{
    m_saveTargetPath = m_targetOnceLoaded;
    ShowWholeMemo();
    emit audioLoaded(true, {});
}

} // namespace hx::ui::widgets

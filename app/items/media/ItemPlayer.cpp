#include "app/items/media/ItemPlayer.h"

#include "framework/platform/Media.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

constexpr float kSlowestPlaybackRate = 0.1f;

} // namespace

ItemPlayer::ItemPlayer(QObject* parent)
    : MediaPlayer(parent)
    , m_output(hx::platform::AttachAudioOutput(this))
{
    m_output->setMuted(true);
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(kReleaseDelayMs);
    connect(&m_releaseTimer, &QTimer::timeout, this, &ItemPlayer::releaseDue);
    connect(this, &MediaPlayer::mediaStatusChanged, this, &ItemPlayer::OnMediaStatusChanged, Qt::QueuedConnection);
    // Queued like the statuses; an error of a source given up meanwhile is cleared by then.
    connect(
        this, &MediaPlayer::errorOccurred, this,
        [this] {
            if (error() != NoError)
                Fail();
        },
        Qt::QueuedConnection);
}

void ItemPlayer::Load(const QString& path)
{
    // setSource() ignores the source it already has.
    Release();
    m_decoder = EDecoder::Loading;
    // A pipe would hold the back end's reader until a writer came, and the program's end with it.
    if (!QFileInfo(path).isFile()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_decoder == EDecoder::Loading && source().isEmpty())
                    Fail();
            },
            Qt::QueuedConnection);
        return;
    }
    setSource(QUrl::fromLocalFile(path));
}

void ItemPlayer::Release()
{
    CancelDecoderRelease();
    if (IsReleased())
        return;
    m_decoder = EDecoder::Released;
    stop();
    setSource({});
}

void ItemPlayer::OnMediaStatusChanged(MediaStatus status)
{
    if (IsReleased() || status != mediaStatus())
        return;
    // The loaded statuses come again after seeks and stops. Some back ends report an unreadable file as loaded.
    const bool hasLoaded = status == LoadedMedia || status == BufferedMedia;
    if (!IsLoaded() && (status == InvalidMedia || (hasLoaded && !hasVideo() && !hasAudio()))) {
        Fail();
    } else if (!IsLoaded() && hasLoaded) {
        m_decoder = EDecoder::Loaded;
        emit loaded();
    } else if (IsLoaded() && status == EndOfMedia) {
        emit ended();
    }
}

void ItemPlayer::Fail()
{
    if (IsReleased())
        return;
    Release();
    emit failed();
}

float ItemPlayer::GetVolume() const
{
    return m_output->volume();
}

void ItemPlayer::SetVolume(float volume)
{
    m_output->setVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool ItemPlayer::IsMuted() const
{
    return m_output->isMuted();
}

void ItemPlayer::SetMuted(bool muted)
{
    m_output->setMuted(muted);
}

void ItemPlayer::SetRate(float rate)
{
    setPlaybackRate(rate > 0 ? rate : kSlowestPlaybackRate);
}

#include "app/media/VideoDurationReader.h"

#include "app/media/jobs/JobCallbacks.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

constexpr int kDurationTimeoutMs = 5000;

} // namespace

void VideoDurationReader::GetVideoDurationAsync(const QString& path, DurationCallback onDuration, ErrorCallback onError)
{
    (new VideoDurationReader(path, std::move(onDuration), std::move(onError)))->Start();
}

VideoDurationReader::VideoDurationReader(const QString& path, DurationCallback onDuration, ErrorCallback onError)
    : m_path(path)
    , m_onDuration(std::move(onDuration))
    , m_onError(std::move(onError))
    , m_player(new hx::media::MediaPlayer(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    SetupConnections();
}

void VideoDurationReader::SetupConnections()
{
    connect(m_player, &hx::media::MediaPlayer::durationChanged, this, &VideoDurationReader::onDurationChanged);
    connect(m_player, &hx::media::MediaPlayer::errorOccurred, this, &VideoDurationReader::onErrorOccurred);
    connect(m_player, &hx::media::MediaPlayer::mediaStatusChanged, this, [this](hx::media::MediaPlayer::MediaStatus) {
        // Loaded with no duration, as a picture is: no duration is coming.
        if (m_player->mediaStatus() == hx::media::MediaPlayer::LoadedMedia && m_player->duration() <= 0)
            Fail(QStringLiteral("The file has no duration"));
    });
    connect(m_timer, &QTimer::timeout, this, &VideoDurationReader::onTimeout);
}

void VideoDurationReader::Start()
{
    // The timer first: some back ends answer from within setSource().
    m_timer->start(kDurationTimeoutMs);
    // A pipe would hold the back end's reader until a writer came. A missing file is the back end's to report.
    if (const QFileInfo file(m_path); file.exists() && !file.isFile()) {
        QTimer::singleShot(0, this, [this] { Fail(QStringLiteral("Not a regular file")); });
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(m_path));
}

void VideoDurationReader::onDurationChanged(qint64 ms)
{
    // A duration of 0 is none yet; the status, an error or the time-out ends the wait instead.
    if (ms <= 0)
        return;
    Finish();
    mediajob::Notify(m_onDuration, ms);
}

void VideoDurationReader::onErrorOccurred(hx::media::MediaPlayer::Error error, const QString& text)
{
    Fail(QStringLiteral("Media player error: %1 - %2").arg(int(error)).arg(text));
}

void VideoDurationReader::onTimeout()
{
    Fail(QStringLiteral("Timeout waiting for video duration"));
}

void VideoDurationReader::Fail(const QString& message)
{
    Finish();
    mediajob::Notify(m_onError, message);
}

void VideoDurationReader::Finish()
{
    m_player->disconnect(this);
    m_timer->stop();
    deleteLater();
}

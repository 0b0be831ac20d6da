#include "app/items/media/video/VideoItem.h"

#include "app/items/ItemRecordKeys.h"
#include "app/items/media/video/VideoItemSelf.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"

#include <QJsonArray>

#include <algorithm>

namespace {

constexpr int kSeekDebounceMs = 60;
constexpr int kTagWarmUpMs = 150;
/// A paused player can miss a seek, or have no frame at that time. After this long the frame is decoded in process.
constexpr int kSeekPatienceMs = 200;

/// Only in the record of a new item that has not yet taken its video's size. A record without it has a size of its
/// own, even when that is the size of a new item.
constexpr QLatin1String kTakesVideoSizeEntry("takesVideoSize");

QJsonObject WithoutEntry(QJsonObject record, QLatin1String name)
{
    const QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    QJsonArray kept;
    for (const QJsonValue entry : entries) {
        if (entry[itemrecord::kName].toString() != name)
            kept.append(entry);
    }
    record.insert(itemrecord::kProperties, kept);
    return record;
}

} // namespace

VideoItem::VideoItem(const QUuid& uid, const QString& filePath, QGraphicsItem* parent)
    : ImageItem(uid, filePath, parent)
    , m_self(std::make_unique<Self>())
{
    ItemPlayer& player = m_self->player;
    player.setLoops(ItemPlayer::Infinite);
    player.setVideoSink(&m_self->sink);
    connect(&player, &ItemPlayer::loaded, this, &VideoItem::OnMediaLoaded);
    connect(&player, &ItemPlayer::failed, this, &VideoItem::OnPlayerFailed);
    connect(&player, &ItemPlayer::ended, this, &VideoItem::OnEndOfMedia);
    connect(&player, &ItemPlayer::releaseDue, this, &VideoItem::OnDecoderReleaseTimeout);
    player.SetPendingWork([this] {
        return AwaitsPlayerSize() ? "a video taking its size from its first frame: " + GetFilePath() : QString();
    });
    // Queued: the sink emits while it holds the lock that its getters take.
    connect(&m_self->sink, &hx::media::VideoSink::videoSizeChanged, this, &VideoItem::FitSelfToVideoItem,
            Qt::QueuedConnection);
    // A frame that a newer one overtakes while the window is busy is let go before it gets here.
    connect(
        &m_self->sink, &hx::media::VideoSink::frameWaiting, this,
        [this] { OnVideoFrameChanged(m_self->sink.TakeWaitingFrame()); }, Qt::QueuedConnection);

    const auto setUpSingleShot = [this](QTimer& timer, int intervalMs, void (VideoItem::*onTimeout)()) {
        timer.setSingleShot(true);
        timer.setInterval(intervalMs);
        connect(&timer, &QTimer::timeout, this, onTimeout);
    };
    setUpSingleShot(m_self->seekDebounceTimer, kSeekDebounceMs, &VideoItem::OnSeekDebounceTimeout);
    setUpSingleShot(m_self->seekPatienceTimer, kSeekPatienceMs, &VideoItem::DecodeCurrentFrame);
    setUpSingleShot(m_self->tagWarmUpTimer, kTagWarmUpMs, &VideoItem::OnTagWarmUpTimeout);
    m_self->tagStepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_self->tagStepTimer, &QTimer::timeout, this, &VideoItem::OnTagStepTimeout);
}

VideoItem::~VideoItem()
{
    ReleaseMediaResources();
}

QJsonObject VideoItem::CreateJsonFromUrl(const QUuid& uid, const QString& filePath, const QPointF& position,
                                         const QSize& size)
{
    VideoItem item(uid);
    item.ImageItem::SetFilePath(filePath);
    if (!size.isEmpty()) {
        item.SetWidth(float(size.width()));
        item.SetHeight(float(size.height()));
        item.m_self->takesVideoSize = false;
    }
    item.SetItemTransform(QTransform::fromTranslate(position.x(), position.y()));
    return item.Serialize(false);
}

QJsonObject VideoItem::Serialize(bool newUid) const
{
    QJsonObject record = ImageItem::Serialize(newUid);
    // A seek to a fraction that waits for the timing has no time yet: the record keeps the fraction, which a record
    // without a time is read back to.
    if (m_self->PendingFraction())
        record = WithoutEntry(record, QLatin1String("positionMs"));
    // A size given since, or a crop, is the user's: the record then keeps it like any other.
    if (TakesVideoSize()) {
        QJsonArray entries = record.value(itemrecord::kProperties).toArray();
        entries.append(QJsonObject{{itemrecord::kName, kTakesVideoSizeEntry}, {itemrecord::kValue, true}});
        record.insert(itemrecord::kProperties, entries);
    }
    return record;
}

void VideoItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    const QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    m_self->takesVideoSize = std::ranges::any_of(entries, [](const QJsonValue& entry) {
        return entry[itemrecord::kName].toString() == kTakesVideoSizeEntry && entry[itemrecord::kValue].toBool();
    });
    ImageItem::Deserialize(WithoutEntry(record, QLatin1String("playing")), skipUid, skipTransform);
    Pause();

    // The time is exact where the fraction is not. Either is applied when the probe answers; the fraction of a record
    // that has both is told until then, as the item the record was taken from told it.
    m_self->pendingPositionFraction = m_self->pendingPositionMs ? m_self->pendingSeek : std::nullopt;
    if (m_self->pendingPositionMs)
        m_self->pendingSeek.reset();
    else if (!m_self->pendingSeek && m_self->probing)
        m_self->pendingPositionMs = 0;
    ApplyPendingPosition();
}

void VideoItem::OnAboutToBeRemoved()
{
    ReleaseMediaResources();
    ImageItem::OnAboutToBeRemoved();
}

void VideoItem::ReleaseMediaResources()
{
    if (auto* videoUtils = Project::GetSubsystem<VideoUtilsSubsystem>())
        videoUtils->CancelReencodeItem(this);
    ForgetMedia();
    ClearFilePath();
}

void VideoItem::ScheduleOnMediaLoaded(std::function<void()> callback, int delayMs)
{
    m_self->onMediaLoaded = {std::move(callback), delayMs};
}

void VideoItem::ScheduleOnVideoSizeChanged(std::function<void()> callback, int delayMs)
{
    m_self->onVideoSizeChanged = {std::move(callback), delayMs};
}

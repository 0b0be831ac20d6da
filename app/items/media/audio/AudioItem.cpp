/*
 * Builds the audio card, reads and writes its record, ties it to a file and gives its media up.
 * Setting a path first drops all that came from the old file and only then has the decoder loaded;
 * the player's signals, connected in the constructor, report the outcome. Once
 * ReleaseMediaResources has retired the item, that state is not taken back here.
 */
#include "app/items/media/audio/AudioItem.h"

#include "app/items/ItemRecordKeys.h"
#include "app/items/media/ItemPlayer.h"
#include "app/media/SupportedFormats.h"
#include "app/projects/Project.h"
#include "framework/fileutils/FileUtils.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

namespace {

constexpr QRectF kDefaultAudioCardRect(0, 0, 480, 120);
constexpr QLatin1String kOriginalFileNameEntry("originalFileName");
constexpr QLatin1String kPlayingEntry("playing");

} // namespace

AudioItem::AudioItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_player(new ItemPlayer(this))
{
    setRect(kDefaultAudioCardRect);
    SetAllowsNonUniformScaling(false);
    SetDefaultCornerRadius(kCardRadius);
    SetDefaultBorderWidth(0);
    SetDefaultBackgroundColor(Qt::transparent);
    SetDefaultBorderColor(Qt::black);
    SetDoubleClickFocusEnabled(false);

    connect(m_player, &ItemPlayer::loaded, this, &AudioItem::OnMediaLoaded);
    connect(m_player, &ItemPlayer::ended, this, &AudioItem::OnEndOfMedia);
    // Stops the playing state too, since the card would otherwise keep its playing outline for a
    // sound that cannot run.
    connect(m_player, &ItemPlayer::failed, this, [this] {
        m_playing = false;
        m_unreadable = true;
        update();
        emit audioUnreadable();
    });
    connect(m_player, &ItemPlayer::releaseDue, m_player, &ItemPlayer::Release);
    connect(m_player, &ItemPlayer::positionChanged, this, &AudioItem::OnPositionChanged);
    connect(m_player, &ItemPlayer::durationChanged, this, &AudioItem::OnDurationChanged);
    connect(m_player, &ItemPlayer::errorOccurred, this,
            [](ItemPlayer::Error, const QString& message) { qWarning() << "AudioItem error:" << message; });
}

AudioItem::~AudioItem()
{
    // Must come first: signals sent while the player is released would reach an item that is being
    // destroyed.
    m_player->disconnect(this);
    ReleaseMediaResources();
}

// The record

QJsonObject AudioItem::CreateJsonFromUrl(const QUuid& uid, const QString& filePath, const QString& originalFileName,
                                         const QPointF& scenePos)
{
    AudioItem item(uid);
    // Written straight to the member, because SetFilePath would check the file into the project
    // and load a decoder for an item that lives only for this call.
    item.m_filePath = filePath;
    item.m_originalFileName = originalFileName;
    item.SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return item.Serialize(false);
}

QJsonObject AudioItem::Serialize(bool newUid) const
{
    QJsonObject record = BaseRectItem::Serialize(newUid);
    QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    entries.append(QJsonObject{{itemrecord::kName, kOriginalFileNameEntry}, {itemrecord::kValue, m_originalFileName}});
    // The array above is a copy, so it has to be put back for the added entry to count.
    record.insert(itemrecord::kProperties, entries);
    return record;
}

void AudioItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    bool playing = false;
    QJsonArray kept;
    const QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    for (const QJsonValue entry : entries) {
        const QString name = entry[itemrecord::kName].toString();
        if (name == kPlayingEntry)
            playing = entry[itemrecord::kValue].toBool();
        else if (name == kOriginalFileNameEntry)
            m_originalFileName = entry[itemrecord::kValue].toString();
        else
            kept.append(entry);
    }

    QJsonObject filtered = record;
    filtered.insert(itemrecord::kProperties, kept);
    BaseRectItem::Deserialize(filtered, skipUid, skipTransform);
    SetIsPlaying(playing);
}

// The file

void AudioItem::SetFilePath(const QString& path)
{
    // The project may answer with another path than the one given; that answer is what is compared
    // and stored.
    const QFileInfo file(Project::CheckInContentFolderIfNotExists(path));
    if (file.filePath() == m_filePath && !IsFileModified())
        return;

    m_playing = false;
    m_keepDecoder = false;
    // The old file is let go before anything about the new one is stored.
    m_player->Release();
    m_filePath = file.filePath();
    // A missing file counts as 0, so when it turns up later IsFileModified is true and ReloadFile
    // loads it.
    m_fileModifiedSecs = file.exists() ? file.lastModified().toSecsSinceEpoch() : 0;
    m_durationMs = 0;
    m_unreadable = false;
    m_waveform.clear();
    // A name that is already set survives a relink to a file of another name.
    if (file.exists() && m_originalFileName.isEmpty())
        m_originalFileName = file.fileName();
    // Last, as it needs the new path and the cleared state.
    EnsureDecoderLoaded();
    update();
}

bool AudioItem::IsFileMissing() const
{
    return !m_filePath.isEmpty() && !QFileInfo::exists(m_filePath);
}

bool AudioItem::IsFileModified() const
{
    const QFileInfo file(m_filePath);
    // A missing file is not called modified; IsFileMissing tells of that.
    return file.exists() && file.lastModified().toSecsSinceEpoch() != m_fileModifiedSecs;
}

QStringList AudioItem::SupportedExtensions() const
{
    return GetSupportedAudioFormats();
}

void AudioItem::OpenSourceFileWithExternalApp()
{
    hx::fileutils::OpenFileWithAssociatedExternalApp(m_filePath);
}

void AudioItem::OpenContainingFolder()
{
    const QFileInfo file(m_filePath);
    hx::fileutils::OpenDirectoryInFileExplorer(file.dir(), file.fileName());
}

void AudioItem::SetOriginalFileName(const QString& name)
{
    m_originalFileName = name;
    update();
}

// Hooks of the canvas

void AudioItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF&)
{
    SetItemTransform(QTransform::fromTranslate(start.x(), start.y()));
    setRect(kDefaultAudioCardRect);
}

void AudioItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    // Allows a drag in any direction: from (100, 80) to (40, 20) the item sits at (40, 20) and
    // measures 60 x 60, with its rectangle still starting at its own origin.
    const QRectF spanned = QRectF(start, current).normalized();
    SetItemTransform(QTransform::fromTranslate(spanned.x(), spanned.y()));
    setRect({QPointF(), spanned.size()});
}

void AudioItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void AudioItem::OnAboutToBeRemoved()
{
    ReleaseMediaResources();
    BaseRectItem::OnAboutToBeRemoved();
}

void AudioItem::ReleaseMediaResources()
{
    // Set before the player is released, so that the item already counts as retired during the
    // steps below.
    m_retired = true;
    m_playing = false;
    m_player->Release();
    m_waveform.clear();
    m_durationMs = 0;
    m_position = 0;
}

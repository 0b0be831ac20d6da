#include "app/items/media/GifItem.h"

#include "app/items/ItemJsonHelper.h"
#include "app/projects/Project.h"
#include "framework/fileutils/BriefFileDevice.h"
#include "framework/ui/widgets/media/MovieFrames.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <utility>

GifItem::~GifItem()
{
    UnloadMovie();
}

QJsonObject GifItem::CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos)
{
    // Only the record: a movie would read the file for an item that is gone at once.
    GifItem item(uid);
    item.PlaceNewItem(path, scenePos);
    item.ImageItem::SetFilePath(Project::CheckInContentFolderIfNotExists(path));
    ItemJsonHelper record(item.Serialize(false));
    record.SetValue(QStringLiteral("playing"), true);
    return record.GetJsonObject();
}

void GifItem::SetFilePath(const QString& path)
{
    const QString previousPath = GetFilePath();
    ImageItem::SetFilePath(Project::CheckInContentFolderIfNotExists(path));
    if (!QFileInfo::exists(GetFilePath())) {
        UnloadMovie();
        // What the item shows is the file's absence, so a file that comes later, on a drive mounted late or in a folder
        // still syncing, counts as changed, and a reload of the changed files loads it.
        TakeFileTime();
    } else if (GetFilePath() != previousPath || !HasFrames())
        LoadMovie();
}

void GifItem::RelinkFile(const QString& path)
{
    ImageItem::SetFilePath(path);
    ReloadFile();
}

void GifItem::ReloadFile()
{
    // Takes note of the file's new time and size.
    ImageItem::SetFilePath(GetFilePath());
    if (IsFileMissing())
        return UnloadMovie();
    // The file is read anew, and the animation goes on as it was: a paused one stays on its frame.
    const bool hadMovie = HasFrames();
    const bool playing = IsPlaying();
    const int frame = GetCurrentFrame();
    LoadMovie();
    if (!hadMovie || !HasFrames())
        return;
    if (!playing)
        Pause();
    JumpToFrame(std::min(frame, GetNumFrames() - 1));
}

bool GifItem::NeedsRelink() const
{
    return IsFileMissing() || !QFileInfo(GetFilePath()).isFile() || !QImageReader(GetFilePath()).canRead();
}

bool GifItem::IsUnreadable() const
{
    // The movie reads its first frame as it starts, so a movie without one will never show anything.
    return !GetFilePath().isEmpty() && (NeedsRelink() || !m_movie || m_movie->currentPixmap().isNull());
}

QStringList GifItem::SupportedExtensions() const
{
    return {QStringLiteral("gif")};
}

void GifItem::LoadMovie()
{
    UnloadMovie();
    // A pipe would hold the board until a writer came.
    if (!QFileInfo(GetFilePath()).isFile())
        return;
    // What the animation shows is of the file as it is now, also when it comes from a board's file.
    TakeFileTime();
    m_movie = new QMovie(this);
    auto* file = new hx::fileutils::BriefFileDevice(GetFilePath(), m_movie);
    file->open(QIODevice::ReadOnly);
    // Named, since the movie reads the format from the content again when it starts over, wherever the file stands.
    m_movie->setFormat(QImageReader::imageFormat(GetFilePath()));
    m_movie->setDevice(file);
    m_movie->setCacheMode(hx::ui::widgets::MovieCacheModeFor(GetFilePath()));
    m_frameCount = std::max(0, m_movie->frameCount());
    SetPlaybackRate(std::exchange(m_rateWithoutMovie, 1.0f));
    m_movie->start();
    connect(m_movie, &QMovie::frameChanged, this, &GifItem::OnFrameChanged);
    connect(m_movie, &QMovie::stateChanged, this, &GifItem::OnMovieStateChanged);
    m_tagRange.ClampTo(m_frameCount);
    SeekToRangeStart();
    MarkPreviewDirty();
    Redraw();
}

void GifItem::UnloadMovie()
{
    if (!m_movie)
        return;
    m_movie->disconnect(this);
    m_movie->stop();
    std::exchange(m_movie, nullptr)->deleteLater();
    m_frameCount = 0;
    m_storedFrame.reset();
    m_resting = false;
    m_framePixmap = {};
    update();
}

const QPixmap& GifItem::GetFrame()
{
    if (!m_movie)
        return NullPixmap();
    ReachStoredFrame();
    m_framePixmap = m_movie->currentPixmap();
    return m_framePixmap;
}

int GifItem::GetAnnotationFrame() const
{
    return GetCurrentFrame();
}

void GifItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Past the image item, whose picture this item draws in its own way.
    BaseRectItem::paint(painter, option, widget); // NOLINT(bugprone-parent-virtual-call)
    if (m_resting)
        WakeLater();
    if (const QPixmap& frame = GetFrame(); !frame.isNull())
        DrawPicture(painter, frame);
    else if (m_movie || NeedsRelink())
        DrawMissingFilePlaceholder(painter);
    DrawDecorations(painter);
}

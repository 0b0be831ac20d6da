#include "app/board/canvas/media/VideoTrimExporter.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/content/ProgressItem.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/shell/Notifications.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

/// In scene units.
constexpr int kGapBetweenFrames = 20;

void ReportFailure(BoardCanvas* canvas, const QString& videoPath);

/// What a job reports to its progress card, which may be gone by then.
struct ProgressCard {
    QPointer<ProgressItem> item;

    void Remove() const
    {
        if (ItemHost* canvas = item ? item->GetOwningCanvas() : nullptr)
            canvas->RemoveItem(item->GetUID());
    }
    mediajob::OnProgress OnProgress() const
    {
        return [item = item](int percent) {
            if (item)
                item->SetProgress(percent);
        };
    }
    /// Removes the card and tells the user that nothing came of the export.
    mediajob::OnError OnError(const char* logPrefix, BoardCanvas* canvas, const QString& videoPath) const
    {
        return [card = *this, logPrefix, canvas = QPointer(canvas), board = QPointer(canvas->BoardJobs()),
                videoPath](const QString& reason) {
            qDebug() << logPrefix << reason;
            card.Remove();
            // A job that its board's close ended failed no one.
            if (canvas && board)
                ReportFailure(canvas, videoPath);
        };
    }
};

/// Kept in the tray too, as the user waits for a result that will not come.
void ReportFailure(BoardCanvas* canvas, const QString& videoPath)
{
    ShowNotification(
        canvas,
        {
            .id = QStringLiteral("trim_video_failed"),
            .title = BoardCanvas::tr("Trim failed"),
            .message = BoardCanvas::tr("Nothing could be exported from \"%1\".").arg(QFileInfo(videoPath).fileName()),
            .role = hx::ui::ERole::DANGER,
        });
}

/// Once its board is closed, nothing would show a job's result, and its files would stay in the content folder with no
/// item to name them. The canvas outlives its board when it goes on to show another.
mediajob::IsCancelled UntilGone(const BoardCanvas* canvas)
{
    return [board = QPointer(canvas->BoardJobs())] { return board.isNull(); };
}

/// Equal for two requests that give the same files.
QString OriginOf(const VideoTrimExporter::Request& request)
{
    const QFileInfo source(request.path);
    const int frameCount = request.mode == ETrimExportMode::Images ? request.frameCount : 0;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(request.width)
        .arg(frameCount)
        .arg(source.lastModified().toMSecsSinceEpoch())
        .arg(source.canonicalFilePath());
}

/// The names after the stem of the stills of a row of `count`.
QStringList FrameEndings(int count)
{
    QStringList endings;
    for (int number = 0; number < std::max(1, count); ++number)
        endings << QStringLiteral("_frame_%1.png").arg(number, 3, 10, QLatin1Char('0'));
    return endings;
}

QStringList PathsOf(const QDir& folder, const QString& stem, const QStringList& endings)
{
    QStringList paths;
    for (const QString& ending : endings)
        paths << folder.absoluteFilePath(stem + ending);
    return paths;
}

/// The size and time of writing of a file, which tell whether it is still the one that a trim wrote.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedMs = -1;

    static FileStamp Of(const QString& path)
    {
        const QFileInfo file(path);
        return file.exists() ? FileStamp{file.size(), file.lastModified().toMSecsSinceEpoch()} : FileStamp{};
    }
    bool operator==(const FileStamp&) const = default;
};

/// A name in a content folder that a trim took.
struct TakenName {
    /// What the result is made from; empty for the stills of a row, which no later trim takes for its own.
    QString origin;
    /// Of the file once written; unset while the trim runs.
    std::optional<FileStamp> written;
};

/// The names that trims took in this process, by path, whichever board asked for them: boards of one project share
/// their content folder, and videos of one name in different folders give results of one name. Used on the GUI
/// thread only.
QHash<QString, TakenName>& TakenNames()
{
    static QHash<QString, TakenName> taken;
    return taken;
}

/// Whether the file at `path` is the one that a trim of `origin` wrote, or such a trim is writing it.
bool IsResultOf(const QString& path, const QString& origin)
{
    const auto taken = TakenNames().constFind(path);
    if (taken == TakenNames().cend() || origin.isEmpty() || taken->origin != origin)
        return false;
    return !taken->written || *taken->written == FileStamp::Of(path);
}

/// As a trim on `paths` ends: a result written is known by its file from then on. The names of one that failed, and
/// those of stills, which no trim takes again, are free once no file holds them.
void EndClaims(const QStringList& paths, bool written)
{
    for (const QString& path : paths) {
        const auto taken = TakenNames().find(path);
        if (taken == TakenNames().end() || taken->written)
            continue;
        if (written && !taken->origin.isEmpty())
            taken->written = FileStamp::Of(path);
        else
            TakenNames().erase(taken);
    }
}

/// `onError`, once the claims of the trim on `paths` have ended.
mediajob::OnError EndingClaims(const QStringList& paths, mediajob::OnError onError)
{
    return [paths, onError = std::move(onError)](const QString& reason) {
        EndClaims(paths, /*written=*/false);
        onError(reason);
    };
}

} // namespace

VideoTrimExporter::VideoTrimExporter(BoardCanvas* canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

void VideoTrimExporter::Export(const Request& request)
{
    if (!QFileInfo::exists(request.path)) {
        ReportFailure(m_canvas, request.path);
        return;
    }
    if (request.mode == ETrimExportMode::Images)
        ExportFrames(request, m_canvas->GetViewportCenterSceneSpace());
    else
        ExportRange(request, m_canvas->GetViewportCenterSceneSpace());
}

void VideoTrimExporter::ExportRange(const Request& request, const QPointF& scenePos)
{
    const QFileInfo source(request.path);
    const QString format =
        request.mode == ETrimExportMode::Gif ? QStringLiteral("gif") : VideoContainerSuffixFor(request.path);
    const QString stem =
        source.baseName() + QStringLiteral("_%1_%2_%3").arg(request.startMs).arg(request.width).arg(request.endMs);
    const QString ending = u'.' + format;
    const QDir folder = m_canvas->WritableContentFolder();
    const QString output = folder.absoluteFilePath(ClaimStem(folder, stem, {ending}, OriginOf(request)) + ending);
    if (QFileInfo::exists(output)) {
        if (AddInFront(output, scenePos).isNull())
            DropUntaken({output});
        return;
    }

    const ProgressCard card{AddProgressCard(BoardCanvas::tr("Trimming..."), scenePos)};
    const auto onDone = [self = QPointer(this), board = QPointer(m_canvas->BoardJobs()), card, scenePos,
                         output](const QString& path) {
        card.Remove();
        EndClaims({output}, /*written=*/true);
        if (self && board)
            self->AddRange(path, scenePos);
        else
            QFile::remove(path);
    };
    ExtractRangeAsync(request.path, output, double(request.startMs), double(request.endMs), onDone,
                      EndingClaims({output}, card.OnError("Failed to trim video:", m_canvas, request.path)),
                      card.OnProgress(), format, request.width, UntilGone(m_canvas));
}

void VideoTrimExporter::AddRange(const QString& path, const QPointF& scenePos)
{
    qDebug() << "Trimmed video:" << path;
    const QUuid uid = AddInFront(path, scenePos);
    if (uid.isNull()) {
        DropUntaken({path});
        return;
    }
    AnnounceMediaResult(m_canvas, {QStringLiteral("trim_video_complete"),
                                   BoardCanvas::tr("Trim complete"),
                                   QFileInfo(path).fileName(),
                                   BoardCanvas::tr("Show result"),
                                   {uid}});
}

void VideoTrimExporter::ExportFrames(const Request& request, const QPointF& scenePos)
{
    const QString stem =
        QFileInfo(request.path).baseName() + QStringLiteral("_%1_%2").arg(request.startMs).arg(request.endMs);
    const QDir folder = m_canvas->WritableContentFolder();
    const QStringList endings = FrameEndings(request.frameCount);
    const QString claimed = ClaimStem(folder, stem, endings, QString());
    const QStringList names = PathsOf(folder, claimed, endings);
    const ProgressCard card{AddProgressCard(BoardCanvas::tr("Extracting frames..."), scenePos)};
    const auto onDone = [self = QPointer(this), board = QPointer(m_canvas->BoardJobs()), card, scenePos,
                         width = request.width, names](const QList<QString>& paths) {
        card.Remove();
        EndClaims(names, /*written=*/true);
        if (self && board && !paths.isEmpty()) {
            self->AddFrames(paths, scenePos, width);
            return;
        }
        for (const QString& path : paths)
            QFile::remove(path);
    };
    ExtractFramesToFilesAsync(request.path, request.startMs, request.endMs, request.frameCount, request.width,
                              folder.absolutePath(), claimed, onDone,
                              EndingClaims(names, card.OnError("Failed to extract frames:", m_canvas, request.path)),
                              card.OnProgress(), UntilGone(m_canvas));
}

void VideoTrimExporter::AddFrames(const QList<QString>& paths, const QPointF& scenePos, int width)
{
    // The board refuses the items, and the step would stay behind empty.
    if (m_canvas->IsReadOnly()) {
        DropUntaken(paths);
        return;
    }
    QList<QUuid> uids;
    QStringList untaken;
    {
        const UndoMacro macro(m_canvas->GetUndoStack(), BoardCanvas::tr("Extract frames"));
        for (int index = 0; index < paths.size(); ++index) {
            const QUuid uid = m_canvas->AddItemFromlocalFile(
                paths[index], scenePos + QPointF(index * (width + kGapBetweenFrames), 0));
            if (uid.isNull())
                untaken << paths[index];
            else
                uids << uid;
        }
        if (!uids.isEmpty()) {
            m_canvas->ReplaceSelectionWith(uids);
            m_canvas->BringSelectionToFront();
        }
    }
    if (!untaken.isEmpty())
        DropUntaken(untaken);
    if (uids.isEmpty())
        return;
    AnnounceMediaResult(m_canvas, {QStringLiteral("trim_frames_complete"), BoardCanvas::tr("Frames extracted"),
                                   BoardCanvas::tr("%n frame(s) extracted", nullptr, int(uids.size())),
                                   BoardCanvas::tr("Show result"), uids});
}

/// Results that no item took would stay in the content folder named by nothing, and the user would wait for them.
void VideoTrimExporter::DropUntaken(const QStringList& paths)
{
    const QSet<QString> named = m_canvas->ContentFileNamesInUse();
    for (const QString& path : paths) {
        if (!named.contains(QFileInfo(path).fileName().toLower()))
            QFile::remove(path);
    }
    ShowNotification(m_canvas, {
                                   .id = QStringLiteral("trim_result_not_added"),
                                   .title = BoardCanvas::tr("Trim result not added"),
                                   .message = m_canvas->IsReadOnly()
                                                  ? BoardCanvas::tr("The board is read-only, so the result of the "
                                                                    "trim could not be added to it.")
                                                  : BoardCanvas::tr("The board could not take the result of the trim."),
                                   .role = hx::ui::ERole::WARNING,
                               });
}

/// `stem`, or a numbered form of it, that with each of `endings` names a file of `folder` that is not there, that the
/// board and its history do not name and that no trim is writing, or that with each names what a trim of `origin`
/// wrote or is writing. A name says too little: videos from different folders share base names, and a row of stills
/// whose first still has gone may still show its others.
QString VideoTrimExporter::ClaimStem(const QDir& folder, const QString& stem, const QStringList& endings,
                                     const QString& origin) const
{
    const QSet<QString> named = m_canvas->ContentFileNamesInUse();
    const auto isFree = [&](const QString& path) {
        const auto taken = TakenNames().constFind(path);
        return (taken == TakenNames().cend() || taken->written) && !QFileInfo::exists(path) &&
               !named.contains(QFileInfo(path).fileName().toLower());
    };
    const auto isOwn = [&](const QString& path) { return IsResultOf(path, origin); };
    for (int number = 0;; ++number) {
        QString candidate = number == 0 ? stem : stem + u'-' + QString::number(number);
        const QStringList paths = PathsOf(folder, candidate, endings);
        if (std::ranges::all_of(paths, isOwn))
            return candidate;
        if (std::ranges::all_of(paths, isFree)) {
            for (const QString& path : paths)
                TakenNames().insert(path, {.origin = origin});
            return candidate;
        }
    }
}

/// Where the user looks, which is often on the video just trimmed: an item there at a depth above that of a new one
/// would hide the result.
QUuid VideoTrimExporter::AddInFront(const QString& path, const QPointF& scenePos)
{
    const UndoMacro macro(m_canvas->GetUndoStack(), QCoreApplication::translate("UndoCommand", "Add Item"));
    const QUuid uid = m_canvas->AddItemFromlocalFile(path, scenePos);
    if (!uid.isNull())
        m_canvas->BringSelectionToFront();
    return uid;
}

/// In front of every item, as nothing is to hide it while it stands; it is never saved.
ProgressItem* VideoTrimExporter::AddProgressCard(const QString& text, const QPointF& scenePos)
{
    const auto card = QSharedPointer<ProgressItem>::create();
    std::optional<float> top;
    for (const QWeakPointer<BaseRectItem>& weak : m_canvas->GetCanvasItems(false)) {
        if (const QSharedPointer<BaseRectItem> item = weak.lock())
            top = std::max(top.value_or(item->GetZ()), item->GetZ());
    }
    m_canvas->AddItem(card);
    card->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    if (top && *top >= card->GetZ())
        card->SetZ(*top + 1);
    card->SetText(text);
    return card.data();
}

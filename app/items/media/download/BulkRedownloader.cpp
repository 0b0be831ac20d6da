/*
 * Groups the missing files of a canvas by address and lets the first item of each group download
 * for all of them, at most four at a time. Start() and the end of each download lead to
 * StartNext(), which fills the free slots and calls Finish() when nothing is active. Successful
 * downloads queue path changes, which Finish() turns into a single undo command before it emits
 * the totals. A counter shared by all instances tells whether a run is active.
 */
#include "app/items/media/download/BulkRedownloader.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHash>

#include <algorithm>
#include <atomic>

namespace missingfile {
namespace {

constexpr int kMaxParallelDownloads = 4;

// Raised in Start() and lowered once for that run, in Finish() or, if the object dies first, in
// the destructor.
std::atomic<int> g_activeBulkRedownloads{0};

/// Null when the item is gone.
IFileItem* FileItemOf(const QWeakPointer<BaseRectItem>& item)
{
    return dynamic_cast<IFileItem*>(item.toStrongRef().data());
}

QString CleanAbsolutePath(const QString& path)
{
    // Lets paths be compared as text: "a/../b.png" and "b.png" come out the same. Symbolic links
    // are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool IsBulkRedownloadActive()
{
    return g_activeBulkRedownloads > 0;
}

BulkRedownloader::BulkRedownloader(ItemHost* canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_canvasView(canvas ? canvas->GetView() : nullptr)
{
    // Candidates with the addresses A, B, A give two jobs but a total of 3, since totals count
    // items rather than downloads. Indexes are kept because appending can move the jobs in memory.
    QHash<QString, qsizetype> jobIndexByUrl;
    for (const RedownloadCandidate& candidate : CollectRedownloadCandidates(canvas)) {
        if (!jobIndexByUrl.contains(candidate.url)) {
            jobIndexByUrl.insert(candidate.url, m_jobs.size());
            m_jobs.append({.url = candidate.url, .candidates = {}});
        }
        m_jobs[jobIndexByUrl.value(candidate.url)].candidates.append(candidate);
        ++m_total;
    }
}

BulkRedownloader::~BulkRedownloader()
{
    if (m_running)
        --g_activeBulkRedownloads;
}

void BulkRedownloader::Start()
{
    if (m_running)
        return;
    m_running = true;
    ++g_activeBulkRedownloads;
    // With no jobs this goes straight to Finish(), so finished() can be emitted before Start()
    // returns; connect to it beforehand.
    StartNext();
}

void BulkRedownloader::Cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    // Starts nothing more, but finishes the run if no download is active. Otherwise the last
    // active one does that.
    StartNext();
}

void BulkRedownloader::StartNext()
{
    // m_nextJob moves on before StartJob() runs, because a download that ends at once re-enters
    // this method through OnJobFinished(). Such a nested call may also finish the run, hence the
    // second look at m_running below.
    while (m_running && !m_cancelled && m_activeJobs < kMaxParallelDownloads && m_nextJob < m_jobs.size())
        StartJob(m_nextJob++);
    if (m_running && m_activeJobs == 0)
        Finish();
}

void BulkRedownloader::StartJob(int jobIndex)
{
    Job& job = m_jobs[jobIndex];
    const QSharedPointer<BaseRectItem> item = job.candidates.first().item.toStrongRef();
    const IFileItem* fileItem = FileItemOf(item);
    // The item may have gone or got its file back while it waited. Such a job takes no slot, and
    // its items count as restored only if the file is there now.
    if (!fileItem || !fileItem->NeedsRelink()) {
        job.done = true;
        if (fileItem && QFileInfo::exists(fileItem->GetFilePath()))
            m_restored += int(job.candidates.size());
        return ReportProcessed(job);
    }

    // Counted before the download starts, so that a signal emitted during Download() finds a slot
    // to give back.
    ++m_activeJobs;
    const auto fail = [this, jobIndex](const QString& message) { OnJobFinished(jobIndex, false, message); };
    // Whichever of the three signals comes first ends the job; OnJobFinished() ignores the rest
    // through job.done.
    connect(item.data(), &BaseRectItem::downloaded, this, [this, jobIndex] { OnJobFinished(jobIndex, true, {}); });
    connect(item.data(), &BaseRectItem::downloadFailed, this, fail);
    // Queued, because an item dies in the middle of an undo step or of clearing the board.
    const auto giveUp = [fail] { fail(BulkRedownloader::tr("The item was removed")); };
    connect(item.data(), &QObject::destroyed, this, giveUp, Qt::QueuedConnection);
    item->SetDownloadUrl(job.url);
    // The item settles its file's place as it starts; the project of that moment is restored right after.
    const Project current = *Project::GetCurrent();
    Project::SetCurrentProject(m_project);
    item->Download(true);
    Project::SetCurrentProject(current);
}

void BulkRedownloader::OnJobFinished(int jobIndex, bool ok, const QString& error)
{
    Job& job = m_jobs[jobIndex];
    if (!m_running || job.done)
        return;
    job.done = true;
    --m_activeJobs;

    const IFileItem* downloader = FileItemOf(job.candidates.first().item);
    // The signal alone is not enough: the item must still live and its file must exist.
    if (ok && downloader && QFileInfo::exists(downloader->GetFilePath())) {
        for (const RedownloadCandidate& candidate : std::as_const(job.candidates)) {
            if (!candidate.item)
                continue;
            // The old path is the one noted at construction, since the downloading item may
            // already hold its new path.
            m_pathUpdates.append({candidate.item, candidate.filePath, downloader->GetFilePath()});
            ++m_restored;
        }
    } else {
        qWarning() << "Bulk redownload failed for" << job.url << error;
        if (!error.isEmpty() && !m_reasons.contains(error))
            m_reasons << error;
    }
    // Progress goes out first, because StartNext() may finish the run and emit finished().
    ReportProcessed(job);
    StartNext();
}

void BulkRedownloader::ReportProcessed(const Job& job)
{
    m_processed += int(job.candidates.size());
    emit progress(m_processed, m_total, job.url);
}

void BulkRedownloader::Finish()
{
    m_running = false;
    ApplyPathUpdates();
    --g_activeBulkRedownloads;
    // The failed count is the remainder, so items that a cancelled run did not reach are in it: 2
    // restored of 5 gives 3.
    emit finished(m_restored, m_total, std::max(0, m_total - m_restored));
}

void BulkRedownloader::ApplyPathUpdates()
{
    const QString property = QStringLiteral("filePath");
    BatchSetPropertiesCommand::Values oldValues;
    BatchSetPropertiesCommand::Values newValues;
    for (const PathUpdate& update : std::exchange(m_pathUpdates, {})) {
        const IFileItem* fileItem = FileItemOf(update.item);
        if (!fileItem)
            continue;
        // An item that has a usable file other than the downloaded one was relinked during the
        // run, and keeps that file.
        const bool relinkedMeanwhile =
            CleanAbsolutePath(fileItem->GetFilePath()) != CleanAbsolutePath(update.newPath) && !fileItem->NeedsRelink();
        if (relinkedMeanwhile)
            continue;
        const QUuid uid = update.item.toStrongRef()->GetUID();
        oldValues.insert(uid, {property, update.oldPath});
        newValues.insert(uid, {property, update.newPath});
    }

    ItemHost* canvas = m_canvasView ? m_canvas : nullptr;
    // A board made read-only meanwhile takes no step. The items that were restored before keep their files, which they
    // took as any download does; those that came later were refused by their items, which told the user.
    if (!canvas || canvas->IsReadOnly() || newValues.isEmpty())
        return;
    auto* command = new BatchSetPropertiesCommand(canvas, oldValues, newValues);
    command->setText(QCoreApplication::translate("BoardWindow", "Redownload missing files"));
    canvas->PushCommand(command);
}

} // namespace missingfile

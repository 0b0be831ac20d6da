#pragma once

#include "app/items/media/download/MissingFile.h"
#include "app/projects/Project.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace missingfile {

/// Whether a BulkRedownloader is running, in any window.
bool IsBulkRedownloadActive();

/// Downloads the missing files of a canvas again, each address once and a few at a time, and relinks the restored
/// items in one undo step. The items are chosen at construction.
class BulkRedownloader : public QObject
{
    Q_OBJECT

public:
    explicit BulkRedownloader(ItemHost* canvas, QObject* parent = nullptr);
    ~BulkRedownloader() override;

    /// The number of items to restore.
    int Total() const { return m_total; }
    /// What the failed downloads gave as their reasons, each once, for the summary.
    QStringList FailureReasons() const { return m_reasons; }

    void Start();
    /// Starts no further download. Those under way run to their end, and their files are used.
    void Cancel();

signals:
    void progress(int completed, int total, const QString& url);
    /// Once for each Start(), unless the object is destroyed first.
    void finished(int restored, int total, int failed);

private:
    /// The items that share an address. The first one does the download.
    struct Job {
        QString url;
        QList<RedownloadCandidate> candidates;
        bool done = false;
    };
    struct PathUpdate {
        QWeakPointer<BaseRectItem> item;
        QString oldPath;
        QString newPath;
    };

    void StartNext();
    void StartJob(int jobIndex);
    void OnJobFinished(int jobIndex, bool ok, const QString& error);
    void ReportProcessed(const Job& job);
    void Finish();
    void ApplyPathUpdates();

    // The host is good while its view lives.
    ItemHost* m_canvas;
    QPointer<QObject> m_canvasView;
    /// The project open when the run was made, which is the canvas's. The items download into the current project's
    /// folder, and a download that starts when another ends may find another project open by then.
    Project m_project = *Project::GetCurrent();
    QList<Job> m_jobs;
    QList<PathUpdate> m_pathUpdates;
    QStringList m_reasons;
    int m_total = 0;
    int m_processed = 0;
    int m_restored = 0;
    int m_nextJob = 0;
    int m_activeJobs = 0;
    bool m_cancelled = false;
    bool m_running = false;
};

} // namespace missingfile

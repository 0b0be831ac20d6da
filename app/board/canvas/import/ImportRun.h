#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QtConcurrentRun>

#include <functional>
#include <memory>
#include <optional>

class BoardCanvas;
class QEventLoop;

namespace hx::ui::widgets {
class ProgressDialog;
}

/// Fewer files than this are read in place: the wait for a worker would cost more than it saves.
inline constexpr qsizetype kFilesCheckedInPlace = 64;

/// The course of one import of many files: what reads the files runs on a worker, the items are made a slice at a
/// time on the GUI thread, and events run in between, so that the window keeps answering. Once it takes longer than
/// a moment, a progress dialog names the stage, counts the files and offers to cancel.
///
/// It lives on the stack of the import, and the board counts as importing for as long (BoardCanvas::IsImporting()).
/// Its window takes none of the user's input meanwhile, as if the dialog showed from the start: the items made so far
/// are held by no step, and what the user did to them would be lost with a cancel.
/// Its board may close while events run, and its canvas be destroyed: the run then stops, as on a cancel, and the
/// import must touch its canvas no more.
class ImportRun
{
public:
    /// `boardJobs` lives as long as the board is open.
    ImportRun(BoardCanvas* canvas, const QObject* boardJobs);
    ~ImportRun();
    Q_DISABLE_COPY_MOVE(ImportRun)

    /// False once the user cancelled or the board closed.
    bool Going() const { return BoardOpen() && !m_cancelled; }

    /// Runs `work`, which owns its inputs, on a worker while events run. Empty when the run stopped meanwhile; the
    /// work then ends on its own and its result is dropped.
    template <typename T>
    std::optional<T> OnWorker(std::function<T()> work)
    {
        const QFuture<T> future = QtConcurrent::run(std::move(work));
        if (!WaitFor(QFuture<void>(future)))
            return std::nullopt;
        return future.result();
    }

    bool BoardOpen() const { return !m_jobs.isNull(); }
    /// Stops the run, as its Cancel button would.
    void Cancel();

    /// Waits for `work`, which counts its progress up to `total`, while events run; the progress shows at once and
    /// names `stage` meanwhile. False when the run stopped: the work may still be going then.
    bool AwaitWorkers(const QFuture<void>& work, const QString& stage, int total);

    /// Whether the items made since events last ran took their time.
    bool SliceIsOver() const;
    /// Counts `done` of `total` files, shows the progress once the run is long and lets events run. False when the
    /// run stopped.
    bool Pause(int done, int total);

    /// An item made for this import, to be taken away should it not be kept.
    void Placed(const QUuid& uid) { m_placed.append(uid); }
    const QList<QUuid>& ItemsPlaced() const { return m_placed; }

    /// A file written for this import, to be removed should it not be kept.
    void Wrote(const QString& path);
    /// A file that an item kept from a stopped run names: it stays, if the run wrote it.
    void Kept(const QString& path);
    /// Removes the files written for the import, which no item names any more.
    void RemoveWrittenFiles();

private:
    bool WaitFor(const QFuture<void>& future);
    void LetEventsRun();
    /// Shows the dialog once the run has gone on for a moment.
    void ShowProgressWhenLong();
    void ShowProgress();
    /// Names the stage in the dialog, with `done` of `total` steps, or a busy bar when `total` is 0.
    void ShowStage(const QString& text, int done, int total);

    QPointer<BoardCanvas> m_canvas;
    /// Keeps the user's input away from the canvas's window.
    std::unique_ptr<QObject> m_inputHold;
    QPointer<const QObject> m_jobs;
    QElapsedTimer m_started;
    QElapsedTimer m_slice;
    QPointer<hx::ui::widgets::ProgressDialog> m_dialog;
    /// The loop that runs events for the run at the moment, to be left on a cancel or when the board goes.
    QPointer<QEventLoop> m_loop;
    QStringList m_written;
    QList<QUuid> m_placed;
    /// What the dialog shows, or is to show once it does: one dialog for every stage of the run.
    QString m_stage;
    int m_done = 0;
    int m_total = 0;
    /// The range that the dialog was given last.
    int m_shownTotal = -1;
    bool m_cancelled = false;
};

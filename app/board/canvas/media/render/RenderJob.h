#pragma once

#include "app/board/canvas/media/render/HighResRendering.h"
#include "framework/async/Background.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BoardCanvas;

namespace hx::ui::widgets {
class ProgressDialog;
}

/// The base of the commands that render items in steps, one to a turn of the event loop, behind a modal progress
/// dialog. A job is a child of its canvas and deletes itself. Once the user has cancelled, no further step runs.
class RenderJob : public QObject
{
protected:
    using Step = std::function<void()>;

    /// Shows the dialog; a maximum of 0 gives the busy bar.
    RenderJob(BoardCanvas* canvas, const QString& label, int progressMaximum);
    ~RenderJob() override;

    /// Makes the items paint at full resolution until the job ends, and runs `step` once their pictures are loaded.
    void Prepare(const GuardedItems& items, Step step);
    /// Renders one of the prepared items in a later turn. The image is null when there is nothing to render.
    void RenderItem(const QPointer<BaseRectItem>& item, std::function<void(const QImage&)> onRendered);
    void Queue(Step step);
    /// Runs `task` on the thread pool, then `onResult` as a step.
    template <typename Task, typename OnResult>
    void RunTask(Task task, OnResult onResult)
    {
        hx::RunInBackground(this, std::move(task),
                            [this, onResult](const auto& result) { RunStep([&] { onResult(result); }); });
    }
    /// What a task that stores a picture of the job gives: its file, and whether the task wrote it rather than found
    /// it there already.
    struct Stored {
        QString path;
        bool written = false;
    };
    /// Runs `store` on the thread pool, then `onStored` with the file's path as a step. A file that `store` wrote stays
    /// the job's until HandOver(): a job that ends before, cancelled or with its board, removes it, as nothing would
    /// name it, also once `store` ends after the job.
    void RunStoreTask(std::function<Stored()> store, std::function<void(const QString&)> onStored);
    /// The files stored so far belong to the job's result from now on.
    void HandOver() { m_stored.clear(); }
    /// Removes a file that the job stored, which its result is not to have after all. One that the store found there
    /// already stays.
    void Discard(const QString& path);
    /// The job stays usable until control returns to the event loop.
    void Finish();
    /// Whether the board has been made read-only since the job began: it then refuses the result, so the job ends
    /// with nothing of it left in the content folder, and the user is told under `command`.
    bool EndIfBoardIsReadOnly(const QString& command);

    BoardCanvas* const m_canvas;
    hx::ui::widgets::ProgressDialog* const m_dialog;

private:
    void Prefetch(const GuardedItems& items, Step step);
    void RunStep(const Step& step);

    GuardedItems m_highResItems;
    QStringList m_stored;
    /// The store tasks whose result has not come yet, by a number of their own.
    QHash<int, QFuture<Stored>> m_storing;
    int m_nextStore = 0;
    /// The board that the job works for has gone, though the canvas may stay to show another.
    bool m_boardGone = false;
};

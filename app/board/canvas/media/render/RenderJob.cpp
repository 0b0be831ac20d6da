#include "app/board/canvas/media/render/RenderJob.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/shell/Notifications.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QFile>
#include <QTimer>

RenderJob::RenderJob(BoardCanvas* canvas, const QString& label, int progressMaximum)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_dialog(new hx::ui::widgets::ProgressDialog(canvas))
{
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setLabelText(label);
    m_dialog->setRange(0, progressMaximum);
    m_dialog->setValue(0);
    m_dialog->show();
    // The canvas outlives its board when it goes on to show another: the job ends with the board, as with the canvas.
    connect(canvas->BoardJobs(), &QObject::destroyed, this, [this] {
        m_boardGone = true;
        Finish();
    });
}

RenderJob::~RenderJob()
{
    for (const QString& path : std::as_const(m_stored))
        QFile::remove(path);
    // Their results are dropped with the job: what they write, they write for nothing that would name it. On the task's
    // thread once it ends, or here when it has.
    for (QFuture<Stored>& storing : m_storing) {
        storing.then([](const Stored& stored) {
            if (stored.written)
                QFile::remove(stored.path);
        });
    }
}

void RenderJob::Prepare(const GuardedItems& items, Step step)
{
    m_highResItems = items;
    SetForceHighResForItems(items, true);
    Prefetch(items, std::move(step));
}

void RenderJob::RenderItem(const QPointer<BaseRectItem>& item, std::function<void(const QImage&)> onRendered)
{
    // The pictures of a large selection do not all fit into the cache, so this one may have been dropped again.
    Prefetch({item}, [item, onRendered = std::move(onRendered)] { onRendered(RenderItemToHighResImage(item)); });
}

void RenderJob::Prefetch(const GuardedItems& items, Step step)
{
    PrefetchHighResForItems(items, [job = QPointer(this), step = std::move(step)] {
        if (job)
            job->RunStep(step);
    });
}

void RenderJob::Queue(Step step)
{
    QTimer::singleShot(0, this, [this, step = std::move(step)] { RunStep(step); });
}

void RenderJob::RunStoreTask(std::function<Stored()> store, std::function<void(const QString&)> onStored)
{
    const int id = m_nextStore++;
    m_storing.insert(id, hx::RunInBackground(this, std::move(store),
                                             [this, id, onStored = std::move(onStored)](const Stored& stored) {
                                                 m_storing.remove(id);
                                                 if (stored.written)
                                                     m_stored.append(stored.path);
                                                 RunStep([&] { onStored(stored.path); });
                                             }));
}

void RenderJob::RunStep(const Step& step)
{
    if (m_boardGone || m_dialog->wasCanceled())
        Finish();
    else
        step();
}

void RenderJob::Discard(const QString& path)
{
    if (m_stored.removeAll(path) > 0)
        QFile::remove(path);
}

void RenderJob::Finish()
{
    SetForceHighResForItems(m_highResItems, false);
    m_dialog->hide();
    m_dialog->deleteLater();
    deleteLater();
}

bool RenderJob::EndIfBoardIsReadOnly(const QString& command)
{
    if (!m_canvas->IsReadOnly())
        return false;
    // Not handed over: the files stored so far go with the job.
    Finish();
    ShowResultRefusedByReadOnlyBoard(m_canvas, {.id = QStringLiteral("render_result_not_added"), .title = command});
    return true;
}

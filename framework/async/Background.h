#pragma once

#include "framework/platform/Memory.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <type_traits>
#include <utility>

namespace hx {

/// Runs `task` on `pool`, then hands what it returned to `onResult` on the thread of `context`, which must be the
/// calling thread. The task owns its inputs by value and never touches `context`: if that is destroyed meanwhile, the
/// task still runs to its end and the result is dropped. Gives the task's future, which a caller that has to let go of
/// a dropped result (a file that the task wrote) may follow on after `context` has gone.
template <typename Task, typename OnResult>
QFuture<std::invoke_result_t<Task>> RunInBackground(QObject* context, Task task, OnResult onResult,
                                                    QThreadPool* pool = QThreadPool::globalInstance())
{
    using Value = std::invoke_result_t<Task>;
    auto* watcher = new QFutureWatcher<Value>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, onResult = std::move(onResult)]() mutable {
                         watcher->deleteLater();
                         if (watcher->isCanceled())
                             return;
                         if constexpr (std::is_void_v<Value>)
                             onResult();
                         else
                             onResult(watcher->future().takeResult());
                     });
    QFuture<Value> future = QtConcurrent::run(pool, std::move(task));
    watcher->setFuture(future);
    return future;
}

/// Lets go of `value` on `pool`: the last reference to a large shared tree, whose freeing would hold up the caller. The
/// memory that it held goes back to the system.
template <typename Value>
void ReleaseInBackground(Value value, QThreadPool* pool = QThreadPool::globalInstance())
{
    pool->start([value = std::move(value)]() mutable {
        value = Value();
        platform::ReturnFreeHeap();
    });
}

} // namespace hx

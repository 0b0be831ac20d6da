#include "tests/support/Settling.h"

#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/network/NetworkReply.h"

#include <QApplication>
#include <QFutureWatcherBase>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace test {
namespace {

/// A single-shot timer due within this long counts as work that the last step started: a board that takes the focus
/// or a panel that shows a moment later.
constexpr int kDueSoonMs = 500;

/// The objects of type T that the application or any window owns.
template <typename T>
QList<T*> Owned()
{
    QList<T*> found = qApp->findChildren<T*>();
    for (QWidget* window : QApplication::topLevelWidgets())
        found << window->findChildren<T*>();
    return found;
}

template <typename T, typename Busy>
bool AnyOf(const QList<T*>& list, Busy busy)
{
    return std::any_of(list.begin(), list.end(), busy);
}

} // namespace

bool BackgroundWorkRuns()
{
    if (QThreadPool::globalInstance()->activeThreadCount() > 0)
        return true;
    if (hx::ImageDiskLodCache::Get().GetStats().inFlight > 0)
        return true;
    return AnyOf(Owned<QThreadPool>(), [](const QThreadPool* pool) { return pool->activeThreadCount() > 0; }) ||
           AnyOf(Owned<QFutureWatcherBase>(), [](const QFutureWatcherBase* watcher) { return watcher->isRunning(); }) ||
           AnyOf(Owned<QTimer>(),
                 [](const QTimer* timer) {
                     return timer->isSingleShot() && timer->isActive() && timer->remainingTime() <= kDueSoonMs;
                 }) ||
           AnyOf(Owned<QProcess>(), [](const QProcess* process) { return process->state() != QProcess::NotRunning; }) ||
           AnyOf(Owned<hx::net::NetworkReply>(), [](const hx::net::NetworkReply* reply) { return reply->isRunning(); });
}

} // namespace test

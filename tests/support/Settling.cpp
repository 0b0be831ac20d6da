#include "tests/support/Settling.h"

#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/media/MediaPlayer.h"
#include "framework/network/NetworkReply.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QFutureWatcherBase>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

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

QString Name(const QObject* object)
{
    return object ? QStringLiteral("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName())
                  : QStringLiteral("nothing");
}

/// The players that a wait gave up on.
QList<const void*>& GivenUp()
{
    static QList<const void*> players;
    return players;
}

/// The players whose owners' wait a wait gave up on.
QList<const void*>& WaitedOn()
{
    static QList<const void*> players;
    return players;
}

} // namespace

void GiveUpOnLoadingPlayers()
{
    for (const hx::media::MediaPlayer* player : hx::media::MediaPlayer::Loading())
        GivenUp() << player;
    for (const hx::media::MediaPlayer* player : hx::media::MediaPlayer::Pending())
        WaitedOn() << player;
}

QStringList BackgroundWork()
{
    QStringList running;
    if (const int tasks = QThreadPool::globalInstance()->activeThreadCount(); tasks > 0)
        running << QStringLiteral("%1 tasks of the global thread pool").arg(tasks);
    if (hx::ImageDiskLodCache::Get().GetStats().inFlight > 0)
        running << QStringLiteral("pictures loading into the image cache");
    const QList<const hx::media::MediaPlayer*> loading = hx::media::MediaPlayer::Loading();
    GivenUp().removeIf([&](const void* player) { return !loading.contains(player); });
    for (const hx::media::MediaPlayer* player : loading) {
        if (!GivenUp().contains(player))
            running << "a media player loading " + player->source().fileName();
    }
    const QList<const hx::media::MediaPlayer*> pending = hx::media::MediaPlayer::Pending();
    WaitedOn().removeIf([&](const void* player) { return !pending.contains(player); });
    for (const hx::media::MediaPlayer* player : pending) {
        if (!WaitedOn().contains(player))
            running << player->pendingWork();
    }
    for (const QThreadPool* pool : Owned<QThreadPool>()) {
        if (pool->activeThreadCount() > 0)
            running << "a thread pool of " + Name(pool->parent());
    }
    for (const QFutureWatcherBase* watcher : Owned<QFutureWatcherBase>()) {
        if (watcher->isRunning())
            running << "a future watched by " + Name(watcher->parent());
    }
    for (const QTimer* timer : Owned<QTimer>()) {
        if (timer->isSingleShot() && timer->isActive() && timer->remainingTime() <= kDueSoonMs)
            running << QStringLiteral("a timer of %1 ms of %2").arg(timer->interval()).arg(Name(timer->parent()));
    }
    // One that loops for ever is the program at rest.
    for (const QAbstractAnimation* animation : Owned<QAbstractAnimation>()) {
        if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0)
            running << "an animation of " + Name(animation->parent());
    }
    // A job that shows its progress goes on until it ends, also when its dialog is hidden, and gives the dialog up
    // then.
    QList<hx::ui::widgets::ProgressDialog*> progress = Owned<hx::ui::widgets::ProgressDialog>();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<hx::ui::widgets::ProgressDialog*>(window))
            progress << dialog;
    }
    if (!progress.isEmpty())
        running << QStringLiteral("%1 jobs that show their progress").arg(progress.size());
    for (const QProcess* process : Owned<QProcess>()) {
        if (process->state() != QProcess::NotRunning)
            running << "the child process " + process->program();
    }
    for (const hx::net::NetworkReply* reply : Owned<hx::net::NetworkReply>()) {
        if (reply->isRunning())
            running << "a network reply";
    }
    return running;
}

} // namespace test

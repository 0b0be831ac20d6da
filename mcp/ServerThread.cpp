/*
 * Keeps one thread, started on first use, and an object living on it; work reaches the thread as a
 * queued call to that object while the caller blocks.
 */
#include "mcp/ServerThread.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace tessary::mcp {
namespace {

class Holder
{
public:
    Holder()
    {
        m_thread.setObjectName(QStringLiteral("Local servers"));
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~Holder()
    {
        // The event loop must end before the members are destroyed.
        m_thread.quit();
        m_thread.wait();
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    QThread* Thread() { return &m_thread; }
    QObject* Context() { return &m_context; }

private:
    QThread m_thread;
    QObject m_context;
};

Holder& TheHolder()
{
    static Holder holder;
    return holder;
}

} // namespace

QThread* ServerThread()
{
    return TheHolder().Thread();
}

void RunOnServerThread(const std::function<void()>& work)
{
    Holder& holder = TheHolder();
    // A blocking call queued to the caller's own thread would deadlock.
    if (QThread::currentThread() == holder.Thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(holder.Context(), work, Qt::BlockingQueuedConnection);
}

} // namespace tessary::mcp

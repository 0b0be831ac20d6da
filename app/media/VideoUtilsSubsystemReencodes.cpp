// The queue of H.264 re-encodes. It only orders and starts them: each job belongs to its item.

#include "app/media/VideoUtilsSubsystem.h"

#include <algorithm>

void VideoUtilsSubsystem::Enqueue(const QueuedItem& item)
{
    const auto isSame = [&](const QueuedItem& queued) { return queued.object == item.object; };
    // The null test has to come first: a null item has a null `target` too, which must not be
    // called.
    if (!item.object || item.target->IsReencoding() ||
        std::any_of(m_reencodeQueue.cbegin(), m_reencodeQueue.cend(), isSame))
        return;
    m_reencodeQueue.enqueue(item);
    ProcessNextReencode();
}

void VideoUtilsSubsystem::ProcessNextReencode()
{
    // Passes over items that were destroyed while they waited. One that starts occupies the queue
    // and so ends the loop, unless it completes within StartReencoding().
    while (!m_runningReencode && !m_reencodeQueue.isEmpty()) {
        const QueuedItem item = m_reencodeQueue.dequeue();
        if (!item.object)
            continue;
        // Set before the start, so that OnReencodeCompleted() recognises an item that reports from
        // inside StartReencoding().
        m_runningReencode = item.target;
        m_runningReencodeWatch = connect(item.object, &QObject::destroyed, this, [this] {
            MarkQueueIdle();
            // Not at once: the waiting items may be going down with it.
            QMetaObject::invokeMethod(this, &VideoUtilsSubsystem::ProcessNextReencode, Qt::QueuedConnection);
        });
        item.target->StartReencoding();
    }
}

void VideoUtilsSubsystem::MarkQueueIdle()
{
    // Without this, an item that is done but destroyed later would free the queue while another
    // one runs.
    disconnect(m_runningReencodeWatch);
    m_runningReencode = nullptr;
}

void VideoUtilsSubsystem::OnReencodeCompleted(const IReencodeTarget* item)
{
    // A null item skips the comparison and ends whichever job is current.
    if (item && item != m_runningReencode)
        return;
    MarkQueueIdle();
    ProcessNextReencode();
}

void VideoUtilsSubsystem::CancelReencodeItem(IReencodeTarget* item)
{
    if (!item)
        return;
    item->CancelReencode();
    m_reencodeQueue.removeIf([item](const QueuedItem& queued) { return queued.target == item; });
}

void VideoUtilsSubsystem::CancelAllReencodes()
{
    while (!m_reencodeQueue.isEmpty()) {
        // `target` is a plain pointer, so it may be used only while `object` shows that the item
        // still exists.
        if (const QueuedItem item = m_reencodeQueue.dequeue(); item.object)
            item.target->CancelReencode();
    }
    MarkQueueIdle();
}

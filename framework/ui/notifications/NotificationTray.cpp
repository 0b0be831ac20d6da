/*
 * Keeps the history of notifications, with new entries in front, and tells listeners of its
 * changes. Add() either inserts an entry or merges a repeat into the one with the same key; other
 * changes go by id or index, or clear everything. The list is changed before the signals go out,
 * so a slot already sees the new state, and the unread count is sent last.
 */
#include "framework/ui/notifications/NotificationTray.h"

#include <QCoreApplication>

#include <algorithm>

namespace hx::ui::widgets {

NotificationTray* NotificationTray::Instance()
{
    static NotificationTray tray;
    // The entries' icons must go while the plug-ins that draw them are still loaded.
    [[maybe_unused]] static const bool clearsWithApplication = [] {
        // Qt runs this when the application object is destroyed; no signals are sent.
        qAddPostRoutine([] { tray.m_entries.clear(); });
        return true;
    }();
    return &tray;
}

void NotificationTray::Add(const NotificationData& data)
{
    if (!data.addToTray)
        return;

    const auto same = std::ranges::find_if(m_entries, [&](const TrayEntry& entry) {
        return !data.mergeKey.isEmpty() && entry.data.mergeKey == data.mergeKey;
    });
    if (same == m_entries.end()) {
        m_entries.prepend({data, QDateTime::currentDateTime()});
    } else {
        // The entry keeps its place, text and id; a first repeat raises a count of 1 to 2.
        ++same->data.count;
        same->timestamp = QDateTime::currentDateTime();
        same->read = false;
    }
    emit notificationAdded(data.id);
    emit unreadCountChanged(UnreadCount());
}

void NotificationTray::Remove(const QString& id)
{
    // An unknown id gives -1, which RemoveAt() ignores.
    RemoveAt(IndexOf(id));
}

void NotificationTray::RemoveAt(qsizetype index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const QString id = m_entries.takeAt(index).data.id;
    emit notificationRemoved(id);
    emit unreadCountChanged(UnreadCount());
}

void NotificationTray::ClearAll()
{
    m_entries.clear();
    emit allCleared();
    emit unreadCountChanged(0);
}

void NotificationTray::MarkRead(const QString& id)
{
    const qsizetype index = IndexOf(id);
    if (index < 0)
        return;
    m_entries[index].read = true;
    emit unreadCountChanged(UnreadCount());
}

QList<NotificationData> NotificationTray::GetAll() const
{
    QList<NotificationData> all;
    all.reserve(m_entries.size());
    for (const TrayEntry& entry : m_entries)
        all.append(entry.data);
    return all;
}

int NotificationTray::UnreadCount() const
{
    // Counts entries, not repeats: an unread entry with a count of 5 adds 1.
    return static_cast<int>(std::ranges::count(m_entries, false, &TrayEntry::read));
}

qsizetype NotificationTray::IndexOf(const QString& id) const
{
    const auto found = std::ranges::find_if(m_entries, [&](const TrayEntry& entry) { return entry.data.id == id; });
    return found == m_entries.end() ? -1 : found - m_entries.begin();
}

} // namespace hx::ui::widgets

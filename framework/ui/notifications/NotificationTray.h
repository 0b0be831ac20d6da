#pragma once

#include "framework/ui/notifications/NotificationData.h"

#include <QDateTime>
#include <QList>
#include <QObject>

namespace hx::ui::widgets {

/// The history of this run's notifications, newest first.
class NotificationTray : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static NotificationTray* Instance();

    /// Ignores data without `addToTray`. An entry with the same merge key counts it and becomes unread again.
    void Add(const NotificationData& data);
    /// Removes the newest entry with this id.
    void Remove(const QString& id);
    /// Removes the entry at `index` of `GetAll()`; ids need not be unique.
    void RemoveAt(qsizetype index);
    void ClearAll();
    void MarkRead(const QString& id);

    QList<NotificationData> GetAll() const;
    bool Contains(const QString& id) const { return IndexOf(id) >= 0; }
    int UnreadCount() const;
    int TotalCount() const { return static_cast<int>(m_entries.size()); }

signals:
    void notificationAdded(const QString& id);
    void notificationRemoved(const QString& id);
    void unreadCountChanged(int count);
    void allCleared();

private:
    struct TrayEntry {
        NotificationData data;
        QDateTime timestamp;
        bool read = false;
    };

    qsizetype IndexOf(const QString& id) const;

    QList<TrayEntry> m_entries;
};

} // namespace hx::ui::widgets

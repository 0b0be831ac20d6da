#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace hx::ui {

/// A family of notifications that the user can switch off.
struct NotificationGroup {
    /// Also the key of the group's setting.
    QString id{};
    /// A function, so that the name follows the language.
    std::function<QString()> displayName{};
};

/// The notification groups of the process. Whether a group is on is kept in the preferences, not here.
class NotificationGroupRegistry : public QObject
{
    Q_OBJECT

public:
    static NotificationGroupRegistry* Instance();

    /// Replaces a group of the same id; ignores an empty id.
    void RegisterGroup(const NotificationGroup& group);
    void UnregisterGroup(const QString& id);
    void Clear();

    /// In no particular order.
    QList<NotificationGroup> Groups() const { return m_groups.values(); }
    /// An empty group when `id` is unknown.
    NotificationGroup GetGroup(const QString& id) const { return m_groups.value(id); }
    bool IsValidGroup(const QString& id) const { return m_groups.contains(id); }

signals:
    void groupRegistered(const QString& id);
    void groupUnregistered(const QString& id);

private:
    QHash<QString, NotificationGroup> m_groups;
};

} // namespace hx::ui

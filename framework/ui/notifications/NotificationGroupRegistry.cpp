/*
 * Keeps groups by id and announces each registration and each actual removal by a signal.
 */
#include "framework/ui/notifications/NotificationGroupRegistry.h"

#include <QStringList>

namespace hx::ui {

NotificationGroupRegistry* NotificationGroupRegistry::Instance()
{
    static NotificationGroupRegistry registry;
    return &registry;
}

void NotificationGroupRegistry::RegisterGroup(const NotificationGroup& group)
{
    if (group.id.isEmpty())
        return;
    m_groups.insert(group.id, group);
    emit groupRegistered(group.id);
}

void NotificationGroupRegistry::UnregisterGroup(const QString& id)
{
    if (m_groups.remove(id))
        emit groupUnregistered(id);
}

void NotificationGroupRegistry::Clear()
{
    // The ids are copied and the table is emptied first, so a slot called below finds none of
    // these groups left.
    const QStringList ids = m_groups.keys();
    m_groups.clear();
    for (const QString& id : ids)
        emit groupUnregistered(id);
}

} // namespace hx::ui

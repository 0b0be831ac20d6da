/*
 * Keeps two tables of subsystems in order of registration, one for the application and one for the
 * project. Adopt() fills them, Find() searches them, and StopSubsystem() runs before any deletion
 * made here.
 */
#include "app/shell/subsystems/SubsystemRegistry.h"

#include <algorithm>

namespace {

void StopSubsystem(TessarySubsystem* subsystem)
{
    if (auto* projectSubsystem = qobject_cast<ProjectSubsystem*>(subsystem))
        projectSubsystem->OnProjectClosing();
    subsystem->Deinitialize();
}

} // namespace

SubsystemRegistry::SubsystemRegistry(QObject* parent)
    : QObject(parent)
{
}

SubsystemRegistry::~SubsystemRegistry()
{
    // Project subsystems go first, while the application's can still be found.
    ClearProjectSubsystems();

    // Each leaves the table before it is deleted, so that those after it cannot find a dangling pointer.
    while (!m_appSubsystems.empty()) {
        TessarySubsystem* subsystem = m_appSubsystems.front().subsystem;
        StopSubsystem(subsystem);
        m_appSubsystems.erase(m_appSubsystems.begin());
        delete subsystem;
    }
}

void SubsystemRegistry::ClearProjectSubsystems()
{
    // The copy keeps the loop valid if a hook alters the table, and still holds the pointers once
    // the table is cleared.
    const Table closing = m_projectSubsystems;
    for (const Entry& entry : closing)
        StopSubsystem(entry.subsystem);

    m_projectSubsystems.clear();
    emit projectSubsystemsCleared();

    for (const Entry& entry : closing)
        delete entry.subsystem;
}

void SubsystemRegistry::ChangeProject()
{
    const Table changing = m_projectSubsystems;
    for (const Entry& entry : changing)
        if (auto* projectSubsystem = qobject_cast<ProjectSubsystem*>(entry.subsystem))
            projectSubsystem->OnProjectChanged();
}

void SubsystemRegistry::Adopt(Table& table, std::type_index type, TessarySubsystem* subsystem)
{
    if (TessarySubsystem* replaced = Find(table, type)) {
        // The old one is stopped while it can still be found, and leaves the table before its
        // deletion.
        StopSubsystem(replaced);
        std::erase_if(table, [type](const Entry& entry) { return entry.type == type; });
        delete replaced;
    }

    subsystem->setParent(this);
    // Until Initialize() returns, a lookup of this type gives null.
    subsystem->Initialize();
    table.push_back({type, subsystem});
}

TessarySubsystem* SubsystemRegistry::Find(const Table& table, std::type_index type)
{
    const auto it = std::find_if(table.begin(), table.end(), [type](const Entry& entry) { return entry.type == type; });
    return it == table.end() ? nullptr : it->subsystem;
}

#pragma once

#include "app/shell/subsystems/AppSubsystem.h"
#include "app/shell/subsystems/ProjectSubsystem.h"

#include <QObject>

#include <concepts>
#include <typeindex>
#include <utility>
#include <vector>

/// Creates, finds and destroys the subsystems: at most one of each class. GUI thread only.
class SubsystemRegistry : public QObject
{
    Q_OBJECT

public:
    explicit SubsystemRegistry(QObject* parent = nullptr);
    ~SubsystemRegistry() override;

    /// Constructs a `T` from `args` and a null parent, initializes it and keeps it, in place of an earlier `T`.
    template <std::derived_from<AppSubsystem> T, typename... Args>
    T* RegisterAppSubsystem(Args&&... args)
    {
        T* subsystem = new T(std::forward<Args>(args)..., nullptr);
        Adopt(m_appSubsystems, typeid(T), subsystem);
        return subsystem;
    }

    template <std::derived_from<ProjectSubsystem> T, typename... Args>
    T* RegisterProjectSubsystem(Args&&... args)
    {
        T* subsystem = new T(std::forward<Args>(args)..., nullptr);
        Adopt(m_projectSubsystems, typeid(T), subsystem);
        return subsystem;
    }

    /// Null unless exactly that class is registered.
    template <typename T>
    T* GetAppSubsystem() const
    {
        return static_cast<T*>(Find(m_appSubsystems, typeid(T)));
    }

    template <typename T>
    T* GetProjectSubsystem() const
    {
        return static_cast<T*>(Find(m_projectSubsystems, typeid(T)));
    }

    /// Stops every project subsystem, in the order of registration, before any of them is deleted.
    void ClearProjectSubsystems();
    /// Tells every project subsystem, in the order of registration, that another project is the current one; they
    /// stay, with the work they hold.
    void ChangeProject();
    bool HasProjectSubsystems() const { return !m_projectSubsystems.empty(); }

signals:
    /// The project subsystems still exist, but can no longer be found.
    void projectSubsystemsCleared();

private:
    struct Entry {
        std::type_index type;
        TessarySubsystem* subsystem;
    };
    using Table = std::vector<Entry>;

    void Adopt(Table& table, std::type_index type, TessarySubsystem* subsystem);
    static TessarySubsystem* Find(const Table& table, std::type_index type);

    Table m_appSubsystems;
    Table m_projectSubsystems;
};

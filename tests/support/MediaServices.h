#pragma once

#include "app/media/AudioUtilsSubsystem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"

namespace test {

/// While it lives, Project::GetSubsystem() finds the video and audio services, as it does with a board open.
class MediaServices
{
public:
    MediaServices()
    {
        Project::SetSubsystemRegistry(&m_registry);
        Rebuild();
    }
    ~MediaServices()
    {
        m_registry.ClearProjectSubsystems();
        Project::SetSubsystemRegistry(m_previousRegistry);
    }

    /// What showing a board without a project does: the services of the project shown before end.
    void Rebuild()
    {
        m_registry.ClearProjectSubsystems();
        m_registry.RegisterProjectSubsystem<VideoUtilsSubsystem>();
        m_registry.RegisterProjectSubsystem<AudioUtilsSubsystem>();
    }

    VideoUtilsSubsystem& Video() const { return *m_registry.GetProjectSubsystem<VideoUtilsSubsystem>(); }
    AudioUtilsSubsystem& Audio() const { return *m_registry.GetProjectSubsystem<AudioUtilsSubsystem>(); }

private:
    SubsystemRegistry* m_previousRegistry = Project::GetSubsystemRegistry();
    SubsystemRegistry m_registry;
};

} // namespace test

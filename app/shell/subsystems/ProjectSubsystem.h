#pragma once

#include "app/shell/subsystems/TessarySubsystem.h"

/// A subsystem that lives as long as the project of the board being shown.
class ProjectSubsystem : public TessarySubsystem
{
    Q_OBJECT

public:
    using TessarySubsystem::TessarySubsystem;

    /// Called just before Deinitialize(), while the other project subsystems can still be found.
    virtual void OnProjectClosing() {}
    virtual void OnProjectChanged() {}
};

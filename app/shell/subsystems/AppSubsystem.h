#pragma once

#include "app/shell/subsystems/TessarySubsystem.h"

/// A subsystem that lives until the application ends.
class AppSubsystem : public TessarySubsystem
{
    Q_OBJECT

public:
    using TessarySubsystem::TessarySubsystem;
};

/*
 * Keeps the initialized flag and emits initializedChanged() only when it really changes.
 */
#include "app/shell/subsystems/TessarySubsystem.h"

TessarySubsystem::TessarySubsystem(QObject* parent)
    : QObject(parent)
{
}

TessarySubsystem::~TessarySubsystem()
{
    SetInitialized(false);
}

void TessarySubsystem::Initialize()
{
    SetInitialized(true);
}

void TessarySubsystem::Deinitialize()
{
    SetInitialized(false);
}

void TessarySubsystem::SetInitialized(bool initialized)
{
    // Deinitialize() followed by the destructor therefore signals once, not twice.
    if (m_initialized == initialized)
        return;
    m_initialized = initialized;
    emit initializedChanged();
}

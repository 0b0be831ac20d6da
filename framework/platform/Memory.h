#pragma once

#include <QtGlobal>

#include <optional>

namespace hx::platform {

/// The process's proportional share of the memory that it uses, in bytes, once the heap has handed back to the system
/// what it holds free: what the process costs the machine, without its share of what others map too. Empty where the
/// system does not tell.
std::optional<qint64> ProportionalMemoryBytes();

/// The machine's physical memory in bytes. Empty where the system does not tell.
std::optional<qint64> PhysicalMemoryBytes();

} // namespace hx::platform

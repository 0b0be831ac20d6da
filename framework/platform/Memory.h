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

/// Has the heap give each large block, such as a picture's pixels, pages of its own that go back to the system when the
/// block is freed. Otherwise the heap keeps freed pictures' pages for later blocks, and a few live ones scattered among
/// them keep the process holding far more than it uses. Call it first thing in the process.
void ReturnLargeBlocksOnFree();

/// Hands back to the system the pages that the heap holds free. The heap keeps them once a large tree of small blocks,
/// such as a board's records, has been freed: a few blocks that live on among them keep it from shrinking.
void ReturnFreeHeap();

} // namespace hx::platform

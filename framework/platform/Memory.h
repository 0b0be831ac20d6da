#pragma once

#include <QtGlobal>

#include <optional>

namespace hx::platform {

/// The process's proportional share of the memory that it uses, in bytes, once the heap has handed back to the system
/// what it holds free: what the process costs the machine, without its share of what others map too. Empty where the
/// system does not tell.
std::optional<qint64> ProportionalMemoryBytes();

/// From this size on, a block that ReturnLargeBlocksOnFree() set up for has pages of its own; smaller ones share the
/// pages of the heap of the thread that asked for them.
inline constexpr qint64 kLargeBlockBytes = 128 * 1024;

/// The machine's physical memory in bytes. Empty where the system does not tell.
std::optional<qint64> PhysicalMemoryBytes();

/// Has the heap give each large block, such as a picture's pixels, pages of its own that go back to the system when the
/// block is freed. Otherwise the heap keeps freed pictures' pages for later blocks, and a few live ones scattered among
/// them keep the process holding far more than it uses. Call it first thing in the process.
void ReturnLargeBlocksOnFree();

/// Has the heap join each small block freed to its free neighbours at once, as it does larger ones, rather than keep it
/// aside for the next block of its size. The heap of any thread but the first gives the free pages at its end back to
/// the system only as a freed block joins them, and ReturnFreeHeap() does not reach them: blocks kept aside joined them
/// only when the heap gathered them up later, which gives nothing back, and the pages stayed with the process for good.
/// A board is read on a thread of its own: in about half of the closes of a board of 10,000 items, the 45 MB of its
/// records stayed. Call it first thing in the process.
void JoinFreedBlocksAtOnce();

/// How many heaps the threads share at most, the first thread's among them.
inline constexpr int kThreadHeaps = 4;
/// Has the threads share kThreadHeaps heaps rather than take one each. A heap keeps at its end up to a few hundred
/// kilobytes of what its threads freed, which ReturnFreeHeap() does not reach in any heap but the first: with a heap
/// for each of the dozens of threads that loaders and pools start, the process held some 2 MB at rest for nothing once
/// a board's pictures had loaded. Call it first thing in the process, before a thread allocates: the heap fixes the
/// number once it has made a few.
void ShareFewHeapsAmongThreads();
/// Hands back to the system the pages that the heap holds free. The heap keeps them once a large tree of small blocks,
/// such as a board's records, has been freed: a few blocks that live on among them keep it from shrinking.
void ReturnFreeHeap();

} // namespace hx::platform

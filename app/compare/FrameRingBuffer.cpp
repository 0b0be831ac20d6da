/*
 * Holds the recent frames of a video in two parallel lists, where position i of `indices` names
 * the picture at position i of `frames`. PushBack only appends larger indices and TrimLocked drops
 * from the front, so `indices` stays sorted and PositionLocked can search it by halves. The
 * `Locked` helpers expect the caller to hold the mutex.
 */
#include "app/compare/FrameRingBuffer.h"

#include <QMutexLocker>

#include <algorithm>

namespace hx::compare {

FrameRingBuffer::FrameRingBuffer(int capacity)
    : capacity(std::max(1, capacity))
{
}

int FrameRingBuffer::Count() const
{
    const QMutexLocker lock(&mutex);
    return static_cast<int>(indices.size());
}

bool FrameRingBuffer::IsEmpty() const
{
    // Takes no lock of its own: Count() does, and QMutex is not recursive, so holding it here
    // would deadlock.
    return Count() == 0;
}

int FrameRingBuffer::FirstIndex() const
{
    const QMutexLocker lock(&mutex);
    return indices.isEmpty() ? baseIndex : indices.first();
}

int FrameRingBuffer::LastIndex() const
{
    const QMutexLocker lock(&mutex);
    // After Reset(40), first is 40 and last 39: an empty range.
    return indices.isEmpty() ? baseIndex - 1 : indices.last();
}

int FrameRingBuffer::PositionLocked(int index) const
{
    const auto it = std::lower_bound(indices.cbegin(), indices.cend(), index);
    return it != indices.cend() && *it == index ? static_cast<int>(it - indices.cbegin()) : -1;
}

bool FrameRingBuffer::Contains(int index) const
{
    const QMutexLocker lock(&mutex);
    return PositionLocked(index) >= 0;
}

QImage FrameRingBuffer::Frame(int index) const
{
    const QMutexLocker lock(&mutex);
    const int position = PositionLocked(index);
    return position >= 0 ? frames.at(position) : QImage();
}

QImage FrameRingBuffer::Newest() const
{
    const QMutexLocker lock(&mutex);
    return frames.isEmpty() ? QImage() : frames.last();
}

bool FrameRingBuffer::PushBack(int index, const QImage& frame)
{
    const QMutexLocker lock(&mutex);
    // Gaps are accepted, 5 then 9; repeats and steps back are not.
    if (!indices.isEmpty() && index <= indices.last())
        return false;
    indices.append(index);
    frames.append(frame);
    TrimLocked();
    return true;
}

void FrameRingBuffer::SetCapacity(int value)
{
    const QMutexLocker lock(&mutex);
    capacity = std::max(1, value);
    TrimLocked();
}

int FrameRingBuffer::Capacity() const
{
    const QMutexLocker lock(&mutex);
    return capacity;
}

void FrameRingBuffer::Reset(int base)
{
    const QMutexLocker lock(&mutex);
    indices.clear();
    frames.clear();
    baseIndex = base;
}

void FrameRingBuffer::TrimLocked()
{
    const qsizetype excess = indices.size() - capacity;
    if (excess <= 0)
        return;
    // Both lists lose the same count, or frames would answer to wrong indices.
    indices.remove(0, excess);
    frames.remove(0, excess);
}

} // namespace hx::compare

#pragma once

#include <QImage>
#include <QList>
#include <QMutex>

namespace hx::compare {

/// A window of decoded frames keyed by frame index, strictly increasing, holding at most `capacity`; the oldest
/// drop first. Every operation takes the buffer's own lock, so a decoder and a viewer can share it.
class FrameRingBuffer
{
public:
    explicit FrameRingBuffer(int capacity);

    int Count() const;
    bool IsEmpty() const;
    /// `baseIndex` while empty.
    int FirstIndex() const;
    /// `baseIndex` - 1 while empty.
    int LastIndex() const;
    bool Contains(int index) const;
    /// Null unless exactly that index is held.
    QImage Frame(int index) const;
    QImage Newest() const;
    /// False, changing nothing, for an index not after the last held one.
    bool PushBack(int index, const QImage& frame);
    void SetCapacity(int capacity);
    int Capacity() const;
    void Reset(int baseIndex);

private:
    void TrimLocked();
    int PositionLocked(int index) const;

    mutable QMutex mutex;
    QList<int> indices;
    QList<QImage> frames;
    int capacity = 1;
    int baseIndex = 0;
};

} // namespace hx::compare

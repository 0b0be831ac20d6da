#pragma once

#include <QUuid>

/// An item that can play just the frames of one of its annotation's tags.
class ITagPlaybackRange
{
public:
    /// Null stands for the whole media.
    virtual QUuid GetTagPlaybackTagId() const = 0;
    virtual void SetTagPlaybackTagId(const QUuid& tagId) = 0;

protected:
    ~ITagPlaybackRange() = default;
};

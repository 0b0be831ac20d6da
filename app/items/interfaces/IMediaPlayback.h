#pragma once

#include <QVariant>

/// An item whose content plays or has frames to step through. Reached from a `BaseRectItem*` by a dynamic cast.
class IMediaPlayback
{
public:
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// `position` is a fraction of the media's length.
    virtual void Seek(double position) = 0;
    virtual void SetSpeed(double speed) = 0;
    virtual void JumpToStart() = 0;
    virtual void JumpToEnd() = 0;
    virtual void JumpToFrame(int frame) = 0;
    virtual void SetLooping(bool looping) = 0;
    /// Remembers the exact position at which playback paused.
    virtual void StorePausePosition() {}
    virtual int LongJumpNumFrames() const { return 10; }
    virtual int WheelJumpNumFrames() const { return 1; }
    virtual void JumpToNextFrame() = 0;
    virtual void JumpToPreviousFrame() = 0;
    virtual bool IsSeekable() const = 0;
    virtual float GetNormalizedSeekPosition() const = 0;
    virtual int GetCurrentFrame() const = 0;
    virtual int GetNumFrames() const = 0;
    virtual float GetPlaybackRate() const = 0;
    virtual void SetPlaybackRate(float rate) = 0;

    /// From 0 to 1.
    virtual float GetVolume() const { return 1.0f; }
    virtual void SetVolume(float /*volume*/) {}
    /// Items without sound report muted.
    virtual bool IsMuted() const { return true; }
    virtual void SetMuted(bool /*muted*/) {}
    /// For audio items: a group that plays its members in turn switches their own looping off.
    virtual void SetAutoLoop(bool /*autoLoop*/) {}

    /// What a change of frame changes besides the frame, for an undo to give back: a PDF's page has a size of its own,
    /// and another page takes the crop away. Empty where a change of frame changes nothing else.
    virtual QVariant SaveFrameView() const { return {}; }
    /// Brings back, frame and all, what SaveFrameView() gave.
    virtual void RestoreFrameView(const QVariant& /*view*/) {}

    /// The neighbouring frames, wrapping around at both ends.
    int GetNextFrame() const
    {
        const int next = GetCurrentFrame() + 1;
        return next < GetNumFrames() ? next : 0;
    }
    int GetPreviousFrame() const
    {
        const int previous = GetCurrentFrame() - 1;
        return previous >= 0 ? previous : GetNumFrames() - 1;
    }

protected:
    ~IMediaPlayback() = default;
};

#pragma once

/// What the re-encode queue needs of a video item.
class IReencodeTarget
{
public:
    virtual ~IReencodeTarget() = default;

    virtual bool IsReencoding() const = 0;
    /// Starts the job and returns. However it ends, the item clears its own state and then calls
    /// VideoUtilsSubsystem::OnReencodeCompleted(this).
    virtual void StartReencoding() = 0;
    /// Does nothing unless a job runs.
    virtual void CancelReencode() = 0;
};

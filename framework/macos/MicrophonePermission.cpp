/*
 * Answers whether the microphone may be used and merges overlapping requests into a single one to
 * the platform. While a request is in flight, callers wait in a shared list, which RunCallbacks
 * empties when the answer arrives. The flag and the list are plain statics without a lock, so they
 * rely on use from one thread.
 */
#include "framework/macos/MicrophonePermission.h"

#include "framework/platform/Desktop.h"
#include "framework/platform/Microphone.h"
#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QList>

#include <utility>

namespace macos {

namespace {

using hx::platform::EMicrophoneAccess;

bool& RequestInFlightFlag()
{
    static bool inFlight = false;
    return inFlight;
}

QList<MicrophonePermissionCallback>& PendingCallbacks()
{
    static QList<MicrophonePermissionCallback> callbacks;
    return callbacks;
}

void RunCallbacks(EMicrophoneAccess access)
{
    // Any answer other than Granted is passed on as Denied.
    const auto answer = access == EMicrophoneAccess::Granted ? MicrophonePermissionStatus::Authorized
                                                             : MicrophonePermissionStatus::Denied;
    // Cleared before the callbacks run, so that one of them may ask again. The list is likewise
    // swapped for an empty one first, because a callback that appends to it during the loop would
    // invalidate the iteration.
    RequestInFlightFlag() = false;
    for (const MicrophonePermissionCallback& callback : std::exchange(PendingCallbacks(), {}))
        callback(answer);
}

} // namespace

MicrophonePermissionStatus GetMicrophonePermissionStatus()
{
    switch (hx::platform::MicrophoneAccess()) {
    case EMicrophoneAccess::Undetermined:
        return MicrophonePermissionStatus::NotDetermined;
    case EMicrophoneAccess::Granted:
        return MicrophonePermissionStatus::Authorized;
    case EMicrophoneAccess::Denied:
        break;
    }
    return MicrophonePermissionStatus::Denied;
}

void RequestMicrophonePermission(MicrophonePermissionCallback callback)
{
    const MicrophonePermissionStatus status = GetMicrophonePermissionStatus();
    if (status != MicrophonePermissionStatus::NotDetermined) {
        if (callback)
            callback(status);
        return;
    }

    // Queued before the request starts, so the callback is found even if the answer comes at once.
    // An empty callback is not queued, but the request still goes out.
    if (callback)
        PendingCallbacks().append(std::move(callback));
    // exchange() returns the old value: false for the first caller, who starts the request, and
    // true for those who come while it runs.
    if (!std::exchange(RequestInFlightFlag(), true))
        hx::platform::RequestMicrophoneAccess(QCoreApplication::instance(), RunCallbacks);
}

bool HasMicrophoneSystemSettings()
{
    return hx::platform::kIsMacOS;
}

void OpenMicrophoneSystemSettings()
{
    hx::platform::OpenMicrophoneSettings();
}

} // namespace macos

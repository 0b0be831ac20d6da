#pragma once

#include <functional>

// Access to the microphone; always granted where the system has no such permission. GUI thread only.
namespace macos {

/// Qt reports a device that the system restricts as denied.
enum class MicrophonePermissionStatus { NotDetermined, Denied, Restricted, Authorized };

using MicrophonePermissionCallback = std::function<void(MicrophonePermissionStatus)>;

MicrophonePermissionStatus GetMicrophonePermissionStatus();

/// Calls `callback` at once when the answer is known. Otherwise the system asks the user, once for all who wait.
void RequestMicrophonePermission(MicrophonePermissionCallback callback);

/// Whether the system has a page of settings on which the user allows the microphone, as macOS has.
bool HasMicrophoneSystemSettings();
void OpenMicrophoneSystemSettings();

} // namespace macos

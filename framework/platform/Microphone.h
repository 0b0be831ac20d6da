#pragma once

#include <functional>

class QObject;

namespace hx::platform {

enum class EMicrophoneAccess { Undetermined, Granted, Denied };

/// Always granted where the system or this Qt has no such permission.
EMicrophoneAccess MicrophoneAccess();

/// Lets the system ask the user if it has not yet. The answer comes later, on the GUI thread, while `context` lives.
void RequestMicrophoneAccess(QObject* context, std::function<void(EMicrophoneAccess)> onAnswer);

} // namespace hx::platform

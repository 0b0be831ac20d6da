#pragma once

// For the module's side: its objects hand what Qt reports to listeners that the program may leave empty.

namespace hx::media {

/// Calls `listener` with `arguments` unless it is empty.
template <typename Listener, typename... Arguments>
void Tell(const Listener& listener, const Arguments&... arguments)
{
    if (listener)
        listener(arguments...);
}

} // namespace hx::media

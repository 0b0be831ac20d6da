#pragma once

#include <QString>

#include <functional>

/// How media jobs report. All run on the GUI thread, and any of them may be empty.
namespace mediajob {

using OnFile = std::function<void(const QString& path)>;
using OnError = std::function<void(const QString& message)>;
using OnProgress = std::function<void(int percent)>;
using IsCancelled = std::function<bool()>;

/// Calls a callback that may be empty.
template <typename Callback, typename... Args>
void Notify(const Callback& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

} // namespace mediajob

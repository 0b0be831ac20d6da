// Qt 6.4 disconnects its line to the sound server without the lock of the threaded loop that serves it: as the process
// exits, and when the server goes away. News that the server sends just then (a device that falls idle once the last
// stream of this process closes, or any other program's stream) is read by the loop's thread from a connection that
// is being freed, and the process aborts ("Assertion '!e->dead' failed at ../src/pulse/mainloop.c") or crashes.
//
// The module therefore defines pa_context_disconnect itself. The Qt Multimedia that is loaded with the module finds
// the module's functions before the library's, so its calls come here, and this one takes the loop's lock around the
// library's own. The lock is recursive, so a caller that holds it already loses nothing; the loop's own thread must
// not take it, and takes nothing. pa_threaded_mainloop_get_api, pa_threaded_mainloop_free and the two context
// constructors are defined here too, only to learn which threaded loop runs which context.

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <QtGlobal>

#include <dlfcn.h>

#include <mutex>
#include <unordered_map>

namespace {

/// The library's own definition of `name`, the next after the module's.
template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

struct Loops {
    std::mutex mutex;
    std::unordered_map<const pa_mainloop_api*, pa_threaded_mainloop*> ofApi;
    std::unordered_map<const pa_context*, const pa_mainloop_api*> apiOfContext;
};

Loops& KnownLoops()
{
    // Never destroyed: Qt disconnects as the process exits, after this file's statics would be gone.
    static auto* loops = new Loops;
    return *loops;
}

pa_context* Remember(pa_context* context, const pa_mainloop_api* api)
{
    if (context) {
        Loops& loops = KnownLoops();
        const std::lock_guard lock(loops.mutex);
        loops.apiOfContext[context] = api;
    }
    return context;
}

/// Null when no threaded loop runs the context.
pa_threaded_mainloop* LoopOf(const pa_context* context)
{
    Loops& loops = KnownLoops();
    const std::lock_guard lock(loops.mutex);
    const auto api = loops.apiOfContext.find(context);
    if (api == loops.apiOfContext.end())
        return nullptr;
    const auto loop = loops.ofApi.find(api->second);
    return loop == loops.ofApi.end() ? nullptr : loop->second;
}

void Forget(const pa_context* context)
{
    Loops& loops = KnownLoops();
    const std::lock_guard lock(loops.mutex);
    loops.apiOfContext.erase(context);
}

} // namespace

extern "C" {

Q_DECL_EXPORT pa_mainloop_api* pa_threaded_mainloop_get_api(pa_threaded_mainloop* loop)
{
    static auto* const next = Next<pa_mainloop_api*(pa_threaded_mainloop*)>("pa_threaded_mainloop_get_api");
    pa_mainloop_api* api = next(loop);
    if (api) {
        Loops& loops = KnownLoops();
        const std::lock_guard lock(loops.mutex);
        loops.ofApi[api] = loop;
    }
    return api;
}

Q_DECL_EXPORT void pa_threaded_mainloop_free(pa_threaded_mainloop* loop)
{
    static auto* const next = Next<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_free");
    {
        Loops& loops = KnownLoops();
        const std::lock_guard lock(loops.mutex);
        std::erase_if(loops.ofApi, [&](const auto& entry) { return entry.second == loop; });
    }
    next(loop);
}

Q_DECL_EXPORT pa_context* pa_context_new(pa_mainloop_api* api, const char* name)
{
    static auto* const next = Next<pa_context*(pa_mainloop_api*, const char*)>("pa_context_new");
    return Remember(next(api, name), api);
}

Q_DECL_EXPORT pa_context* pa_context_new_with_proplist(pa_mainloop_api* api, const char* name,
                                                       const pa_proplist* properties)
{
    static auto* const next =
        Next<pa_context*(pa_mainloop_api*, const char*, const pa_proplist*)>("pa_context_new_with_proplist");
    return Remember(next(api, name, properties), api);
}

Q_DECL_EXPORT void pa_context_disconnect(pa_context* context)
{
    static auto* const next = Next<void(pa_context*)>("pa_context_disconnect");
    pa_threaded_mainloop* loop = LoopOf(context);
    Forget(context);
    if (!loop || pa_threaded_mainloop_in_thread(loop)) {
        next(context);
        return;
    }
    pa_threaded_mainloop_lock(loop);
    next(context);
    pa_threaded_mainloop_unlock(loop);
}

} // extern "C"

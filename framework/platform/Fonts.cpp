#include "framework/platform/Fonts.h"

#include <QtGlobal>

#include <utility>

#ifdef TESSARY_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace hx::platform {

#ifdef TESSARY_HAS_FONTCONFIG

namespace {

// Written and read on the GUI thread only.
pthread_t g_reader;     // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
bool g_reading = false; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void* ReadFontConfiguration(void*)
{
    // It becomes the process's current configuration, which Qt's font database then finds loaded. Should Qt ask
    // first, the library keeps one of the two loads and drops the other.
    FcInit();
    return nullptr;
}

} // namespace

void PrepareFontsInBackground()
{
    if (g_reading)
        return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // Made to run on another processor than this one: the scheduler would otherwise often queue it here, behind the
    // start-up that it is meant to run beside.
    cpu_set_t processors;
    const int current = sched_getcpu();
    if (current >= 0 && sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1) {
        CPU_CLR(current, &processors);
        pthread_attr_setaffinity_np(&attributes, sizeof processors, &processors);
    }
    g_reading = pthread_create(&g_reader, &attributes, &ReadFontConfiguration, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

void WaitForPreparedFonts()
{
    if (std::exchange(g_reading, false))
        pthread_join(g_reader, nullptr);
}

#else

void PrepareFontsInBackground() {}

void WaitForPreparedFonts() {}

#endif

} // namespace hx::platform

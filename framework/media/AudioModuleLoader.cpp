/*
 * Gives the program its way into the audio module, and an empty container list when loading yields
 * null.
 */
#include "framework/media/AudioModule.h"
#include "framework/platform/Modules.h"

namespace hx::media {

const AudioModule* LoadAudioModule()
{
    // The entry name must match the function that the module exports.
    return hx::platform::LoadModuleOnce<AudioModule>("tessary_media", kAudioModuleEntryName,
                                                     "Audio cannot be recorded, played or decoded");
}

QList<DecodableContainer> DecodableContainers()
{
    const AudioModule* module = LoadAudioModule();
    return module ? module->DecodableContainers() : QList<DecodableContainer>();
}

} // namespace hx::media

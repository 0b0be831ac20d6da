/*
 * Fetches the media module through the platform's loader; callers take null to mean no playback.
 */
#include "framework/media/MediaModule.h"
#include "framework/platform/Modules.h"

namespace hx::media {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_media", kModuleEntryName, "Audio and video cannot be played");
}

} // namespace hx::media

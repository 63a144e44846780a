#pragma once
// The SDL_mixer backend. Its types stay in the .cpp; this only opens one.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Result.h"

namespace qx {

// Opens the sound device through SDL_mixer; the error says why it could not.
Result<std::unique_ptr<AudioBackend>> OpenMixerAudioBackend();

}  // namespace qx

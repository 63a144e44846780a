#pragma once
// The SDL_mixer backend. Its types stay in the .cpp; this only opens one.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Result.h"

namespace qx {

// Opens the sound device through SDL_mixer; the error says why it could not.
Result<std::unique_ptr<AudioBackend>> OpenMixerAudioBackend();
// The same on a thread that then ends: SDL keeps an error buffer for each thread that calls it, freed
// here, as SDL frees it only for threads it made itself.
Result<std::unique_ptr<AudioBackend>> OpenMixerAudioBackendOnOwnThread();

}  // namespace qx

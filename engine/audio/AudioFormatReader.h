#pragma once
// Header readers for the sound files the engine takes. Errors say what is wrong with the bytes; the
// caller adds the file name.

#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace qx {

// No sound the game plays has a rate above this; a header that says more is damaged.
constexpr uint32_t kMaxSampleRate = 768000;

// RIFF WAVE with integer PCM (8, 16, 24 or 32 bits) or 32/64-bit float samples.
Result<AudioFormat> ReadWavFormat(std::span<const uint8_t> bytes);
// Ogg Vorbis: rate and channels from the identification header, length from the last page.
Result<AudioFormat> ReadOggVorbisFormat(std::span<const uint8_t> bytes);

}  // namespace qx

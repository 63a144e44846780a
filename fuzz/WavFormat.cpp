// The RIFF WAVE header reader behind the sounds of assets/Sounds: any bytes give a format with a sane
// rate, channel count and length, or an error, never a crash or a read past the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/AudioFormatReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto format = qx::ReadWavFormat(std::span<const uint8_t>(data, size));
  if (format && (format->sampleRate <= 0 || format->channels <= 0 || format->frames < 0)) std::abort();
  return 0;
}

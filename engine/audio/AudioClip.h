#pragma once
// A sound loaded by resource path ("Sounds/Hit1"): a WAV or Ogg Vorbis file. The encoded bytes are kept
// for the mixer to decode; the header is read here so that the length is known without a sound device.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Result.h"

namespace qx {

enum class AudioEncoding { Wav, OggVorbis };

// What the file header says about the sound.
struct AudioFormat {
  AudioEncoding encoding = AudioEncoding::Wav;
  int sampleRate = 0;  // frames per second
  int channels = 0;
  int64_t frames = 0;  // samples per channel
};

class AudioClip : public Asset {
 public:
  // Reads the header of WAV or Ogg Vorbis bytes; `where` names the file in errors.
  static Result<std::shared_ptr<AudioClip>> FromBytes(std::vector<uint8_t> bytes, std::string_view where);

  float length() const;  // seconds
  int frequency() const { return format_.sampleRate; }
  int channels() const { return format_.channels; }
  int64_t samples() const { return format_.frames; }
  const AudioFormat& format() const { return format_; }
  std::span<const uint8_t> encoded() const { return bytes_; }

 private:
  AudioFormat format_;
  std::vector<uint8_t> bytes_;
};

}  // namespace qx

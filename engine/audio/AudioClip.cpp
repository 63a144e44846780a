/*
 * Reads a sound file whole, takes rate, channels and length from its header and keeps the encoded
 * bytes unchanged. The loader registered at start-up tries .wav before .ogg and passes the bytes
 * to FromBytes, which does not touch the disk.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/audio/AudioFormatReader.h"
#include "engine/audio/detail/ByteReader.h"

namespace qx {
namespace {

Result<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return MakeError(file.string() + ": cannot be opened");
  const std::streamoff size = in.tellg();
  if (size < 0) return MakeError(file.string() + ": read failed");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
    return MakeError(file.string() + ": read failed");
  return bytes;
}

const bool loaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(AudioClip), {".wav", ".ogg"},
      [](const std::filesystem::path& file, std::string_view) -> Result<std::shared_ptr<Asset>> {
        auto bytes = ReadBytes(file);
        if (!bytes) return MakeError(bytes.error());
        auto clip = AudioClip::FromBytes(std::move(bytes.value()), file.string());
        if (!clip) return MakeError(clip.error());
        return std::shared_ptr<Asset>(clip.value());
      });
  return true;
}();

}  // namespace

Result<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::vector<uint8_t> bytes, std::string_view where) {
  // Decided by content, not by the file's extension.
  auto format = detail::HasTag(bytes, 0, "OggS") ? ReadOggVorbisFormat(bytes) : ReadWavFormat(bytes);
  if (!format) return MakeError(std::string(where) + ": " + format.error());
  auto clip = std::make_shared<AudioClip>();
  clip->format_ = format.value();
  // Moved last, as the readers above look into this vector.
  clip->bytes_ = std::move(bytes);
  return clip;
}

// Divided as doubles: 66150 frames at 44100 per second give 1.5 seconds. A clip without a rate has
// length 0 instead of dividing by zero.
float AudioClip::length() const {
  return format_.sampleRate > 0 ? float(double(format_.frames) / double(format_.sampleRate)) : 0.0f;
}

}  // namespace qx

/*
 * Works out the sample rate, channel count and length of a WAV file from its chunk headers,
 * without decoding a sample. ReadWavFormat checks the outer RIFF header, then walks the chunks,
 * passing the format chunk to ReadFmt and noting the size of the data chunk. The frame count is
 * computed after the walk, so the two chunks may come in either order.
 */
#include <optional>
#include <string>

#include "engine/audio/AudioFormatReader.h"
#include "engine/audio/detail/ByteReader.h"

namespace qx {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

struct WavFmt {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// Field offsets count from the start of the chunk body. What passes has at least one channel and
// at least 8 bits per sample, so with the block size check blockAlign cannot be zero, which the
// caller's division relies on.
Result<WavFmt> ReadFmt(std::span<const uint8_t> chunk) {
  if (chunk.size() < 16)
    return MakeError("fmt chunk is " + std::to_string(chunk.size()) + " bytes, needs 16");
  WavFmt fmt;
  fmt.encoding = detail::ReadLe16(chunk, 0);
  fmt.channels = detail::ReadLe16(chunk, 2);
  fmt.sampleRate = detail::ReadLe32(chunk, 4);
  fmt.blockAlign = detail::ReadLe16(chunk, 12);
  fmt.bitsPerSample = detail::ReadLe16(chunk, 14);
  if (fmt.encoding == kFormatExtensible) {
    // The real encoding is the first two bytes of the sub-format GUID.
    if (chunk.size() < 26) return MakeError("extensible fmt chunk is too short for its sub-format");
    fmt.encoding = detail::ReadLe16(chunk, 24);
  }
  const bool pcm = fmt.encoding == kFormatPcm && (fmt.bitsPerSample == 8 || fmt.bitsPerSample == 16 ||
                                                  fmt.bitsPerSample == 24 || fmt.bitsPerSample == 32);
  const bool floating = fmt.encoding == kFormatFloat && (fmt.bitsPerSample == 32 || fmt.bitsPerSample == 64);
  if (!pcm && !floating) {
    return MakeError("unsupported encoding " + std::to_string(fmt.encoding) + " with " +
                     std::to_string(fmt.bitsPerSample) + " bits (expected PCM or float)");
  }
  if (fmt.channels == 0) return MakeError("fmt chunk has 0 channels");
  if (fmt.sampleRate == 0) return MakeError("fmt chunk has a sample rate of 0");
  if (fmt.sampleRate > kMaxSampleRate) {
    return MakeError("fmt chunk has a sample rate of " + std::to_string(fmt.sampleRate) +
                     " Hz, past any sound");
  }
  // Stereo at 16 bits needs 2 * (16 / 8) = 4 bytes per block. The product is computed as int, so
  // it does not wrap at 16 bits.
  if (fmt.blockAlign != fmt.channels * (fmt.bitsPerSample / 8)) {
    return MakeError("fmt chunk block size " + std::to_string(fmt.blockAlign) + " does not match " +
                     std::to_string(fmt.channels) + " channels of " + std::to_string(fmt.bitsPerSample) +
                     " bits");
  }
  return fmt;
}

}  // namespace

Result<AudioFormat> ReadWavFormat(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12)
    return MakeError("truncated: " + std::to_string(bytes.size()) + " bytes, shorter than a RIFF header");
  if (!detail::HasTag(bytes, 0, "RIFF")) return MakeError("not a RIFF file");
  if (!detail::HasTag(bytes, 8, "WAVE")) return MakeError("a RIFF file but not WAVE");
  // The size field leaves out the tag and itself, 8 bytes together. The sum is 64-bit so that a
  // size near the 32-bit limit cannot wrap to a small number.
  const uint64_t declared = uint64_t(detail::ReadLe32(bytes, 4)) + 8;
  if (declared > bytes.size()) {
    return MakeError("truncated: the RIFF header declares " + std::to_string(declared) +
                     " bytes, the file has " + std::to_string(bytes.size()));
  }
  // Bytes after the declared end are ignored, and the walk below is bounded by riff rather than by
  // the file.
  const auto riff = bytes.first(size_t(declared));

  std::optional<WavFmt> fmt;
  std::optional<uint64_t> dataBytes;
  size_t offset = 12;
  // A tail shorter than a chunk header ends the walk without an error. So does a last odd chunk
  // with no padding byte, as offset then lands one past the end.
  while (offset + 8 <= riff.size()) {
    const uint64_t size = detail::ReadLe32(riff, offset + 4);
    const size_t body = offset + 8;
    if (body + size > riff.size()) {
      return MakeError("truncated: chunk \"" + detail::TagAt(riff, offset) + "\" needs " +
                       std::to_string(size) + " bytes, " + std::to_string(riff.size() - body) + " are left");
    }
    if (detail::HasTag(riff, offset, "fmt ")) {
      auto read = ReadFmt(riff.subspan(body, size_t(size)));
      if (!read) return MakeError(read.error());
      // A later format chunk replaces an earlier one, while for data the first chunk counts.
      fmt = read.value();
    } else if (detail::HasTag(riff, offset, "data") && !dataBytes) {
      dataBytes = size;
    }
    // Chunks are padded to an even length.
    offset = body + size_t(size) + size_t(size & 1);
  }
  if (!fmt) return MakeError("no fmt chunk");
  if (!dataBytes) return MakeError("no data chunk");

  AudioFormat format;
  format.encoding = AudioEncoding::Wav;
  format.sampleRate = int(fmt->sampleRate);
  format.channels = fmt->channels;
  // Rounds down, so a partial last frame is not counted: 1002 bytes in blocks of 4 give 250
  // frames.
  format.frames = int64_t(*dataBytes / fmt->blockAlign);
  return format;
}

}  // namespace qx

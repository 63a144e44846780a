#pragma once
// Sound files built byte by byte, to feed the header readers good and broken input.

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct WavSpec {
  uint16_t encoding = 1;  // PCM
  uint16_t channels = 1;
  uint32_t sampleRate = 22050;
  uint16_t bitsPerSample = 16;
  uint32_t frames = 2205;
};

using Bytes = std::vector<uint8_t>;

// `size` bytes, at most 8.
void PutLe(Bytes& bytes, uint64_t value, int size);
void PutTag(Bytes& bytes, const char* tag);
// A chunk: its tag, size and body, padded to an even length.
void PutChunk(Bytes& bytes, const char* tag, const Bytes& body);
Bytes FmtBody(const WavSpec& setup);
// "RIFF" <size> "WAVE" and the chunks, with the RIFF size filled in.
Bytes Riff(const Bytes& chunks);
Bytes Wav(const WavSpec& setup = {});

// One Ogg page holding `body` as a single packet.
Bytes OggPage(uint64_t granule, uint32_t serial, const Bytes& body);
Bytes VorbisIdHeader(uint8_t channels, uint32_t rate);

std::string AsString(const Bytes& bytes);

}  // namespace qx::test

/*
 * Assembles WAV and Ogg bytes in memory by appending tags, little-endian numbers and bodies to a
 * growing vector. For a WAV, the format fields and a run of zero samples are each framed as a
 * chunk, and the two chunks are then wrapped in the RIFF header. For Ogg, a body is split into
 * lacing values and written behind one page header.
 */
#include "tests/engine/audio/SoundBytes.h"

#include <cstring>

namespace qx::test {

void PutLe(Bytes& bytes, uint64_t value, int size) {
  // Lowest byte first: 0x1234 with size 2 appends 0x34, then 0x12. Bytes above `size` are dropped.
  for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

void PutTag(Bytes& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + std::strlen(tag)); }

void PutChunk(Bytes& bytes, const char* tag, const Bytes& body) {
  PutTag(bytes, tag);
  PutLe(bytes, body.size(), 4);
  bytes.insert(bytes.end(), body.begin(), body.end());
  // The pad byte is not in the size written above: a body of 3 bytes is stored as size 3 followed
  // by 4 bytes.
  if (body.size() % 2) bytes.push_back(0);
}

Bytes FmtBody(const WavSpec& setup) {
  Bytes fmt;
  const uint16_t blockAlign = uint16_t(setup.channels * setup.bitsPerSample / 8);
  PutLe(fmt, setup.encoding, 2);
  PutLe(fmt, setup.channels, 2);
  PutLe(fmt, setup.sampleRate, 4);
  // Bytes per second. The defaults give 22050 * 2 = 44100. The product is taken in 64 bits and cut
  // to 32 when written.
  PutLe(fmt, uint64_t(setup.sampleRate) * blockAlign, 4);
  PutLe(fmt, blockAlign, 2);
  PutLe(fmt, setup.bitsPerSample, 2);
  return fmt;
}

Bytes Riff(const Bytes& chunks) {
  Bytes bytes;
  PutTag(bytes, "RIFF");
  // The extra 4 counts the "WAVE" tag, which lies inside the RIFF size.
  PutLe(bytes, chunks.size() + 4, 4);
  PutTag(bytes, "WAVE");
  bytes.insert(bytes.end(), chunks.begin(), chunks.end());
  return bytes;
}

Bytes Wav(const WavSpec& setup) {
  Bytes chunks;
  PutChunk(chunks, "fmt ", FmtBody(setup));
  PutChunk(chunks, "data", Bytes(size_t(setup.frames) * setup.channels * (setup.bitsPerSample / 8), 0));
  return Riff(chunks);
}

Bytes OggPage(uint64_t granule, uint32_t serial, const Bytes& body) {
  Bytes page;
  PutTag(page, "OggS");
  page.push_back(0);  // version
  page.push_back(0);  // header type
  PutLe(page, granule, 8);
  PutLe(page, serial, 4);
  PutLe(page, 0, 4);  // sequence number
  PutLe(page, 0, 4);  // checksum, which the reader does not check
  // A value under 255 ends the packet, so one is always added: 600 bytes give 255, 255, 90, and
  // 255 bytes give 255, 0. The count must fit one byte, which limits the body to 65024 bytes.
  std::vector<uint8_t> lacing(body.size() / 255, 255);
  lacing.push_back(uint8_t(body.size() % 255));
  page.push_back(uint8_t(lacing.size()));
  page.insert(page.end(), lacing.begin(), lacing.end());
  page.insert(page.end(), body.begin(), body.end());
  return page;
}

Bytes VorbisIdHeader(uint8_t channels, uint32_t rate) {
  Bytes header{1};
  PutTag(header, "vorbis");
  PutLe(header, 0, 4);  // version
  header.push_back(channels);
  PutLe(header, rate, 4);
  header.resize(header.size() + 12, 0);  // bit rates
  header.push_back(0xB8);                // block sizes
  header.push_back(1);                   // framing
  return header;
}

std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace qx::test

/*
 * Reads an Ogg Vorbis file's channels and rate from its first page and its length from the last
 * granule position, without decoding sound. It walks the file page by page, each page's size
 * giving the start of the next. A cut-off page or stray bytes between pages fail the whole file.
 */
#include <limits>
#include <optional>
#include <string>

#include "engine/audio/AudioFormatReader.h"
#include "engine/audio/detail/ByteReader.h"

namespace qx {
namespace {

constexpr size_t kPageHeader = 27;
// In Ogg, all bits set means that no packet ends on the page, so it gives no position.
constexpr uint64_t kNoGranule = ~uint64_t(0);

struct OggPage {
  size_t dataStart = 0;
  size_t dataSize = 0;
  uint64_t granule = 0;
  uint32_t serial = 0;
};

// The page at `at`, if a whole one starts there.
std::optional<OggPage> PageAt(std::span<const uint8_t> bytes, size_t at) {
  // The size is tested first, since the fixed header fields are read without further checks.
  if (at + kPageHeader > bytes.size() || !detail::HasTag(bytes, at, "OggS") || bytes[at + 4] != 0)
    return std::nullopt;
  const size_t segments = bytes[at + 26];
  if (at + kPageHeader + segments > bytes.size()) return std::nullopt;
  OggPage page;
  page.dataStart = at + kPageHeader + segments;
  // The table after the fixed header holds one size byte per segment. Sizes 255, 255 and 10 give
  // 520 bytes of data starting at + 30, so the next page begins at + 550.
  for (size_t i = 0; i < segments; ++i) page.dataSize += bytes[at + kPageHeader + i];
  if (page.dataStart + page.dataSize > bytes.size()) return std::nullopt;
  page.granule = detail::ReadLe64(bytes, at + 6);
  page.serial = detail::ReadLe32(bytes, at + 14);
  return page;
}

}  // namespace

Result<AudioFormat> ReadOggVorbisFormat(std::span<const uint8_t> bytes) {
  if (!detail::HasTag(bytes, 0, "OggS")) return MakeError("not an Ogg file");
  const auto first = PageAt(bytes, 0);
  if (!first) return MakeError("truncated: the first Ogg page is cut off");
  const auto header = bytes.subspan(first->dataStart, first->dataSize);
  // 16 bytes cover the fields read below: channels at 11 and the rate at 12 to 15.
  if (header.size() < 16 || header[0] != 1 || !detail::HasTag(header, 1, "vorbis")) {
    return MakeError("an Ogg file but not Vorbis");
  }
  AudioFormat format;
  format.encoding = AudioEncoding::OggVorbis;
  format.channels = header[11];
  const uint32_t sampleRate = detail::ReadLe32(header, 12);
  if (format.channels == 0) return MakeError("Vorbis header has 0 channels");
  if (sampleRate == 0) return MakeError("Vorbis header has no sample rate");
  // The limit also makes the cast to int below lossless.
  if (sampleRate > kMaxSampleRate) return MakeError("Vorbis header has a sample rate past any sound");
  format.sampleRate = static_cast<int>(sampleRate);

  // Pages follow each other without gaps; the granule position of the stream's last page is its length
  // in frames.
  std::optional<uint64_t> lastGranule;
  size_t at = 0;
  // Ends on any input, as a page moves the position on by at least its 27 header bytes.
  while (at < bytes.size()) {
    const auto page = PageAt(bytes, at);
    if (!page) {
      // A tag without a whole page, or a rest too short for a header, counts as truncation; other
      // bytes are reported as no page.
      if (detail::HasTag(bytes, at, "OggS") || bytes.size() - at < kPageHeader) {
        return MakeError("truncated: the Ogg page at byte " + std::to_string(at) + " is cut off");
      }
      return MakeError("no Ogg page at byte " + std::to_string(at));
    }
    // Skips other streams, pages without a position and the first page, which holds the header.
    // Later pages overwrite earlier ones, so the last one counts.
    if (page->serial == first->serial && page->granule != kNoGranule && at > 0) lastGranule = page->granule;
    at = page->dataStart + page->dataSize;
  }
  if (!lastGranule) return MakeError("no Ogg page after the Vorbis header gives the length");
  // Tested before the cast, which would turn such a value into a negative length.
  if (*lastGranule > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return MakeError("the last Ogg page gives a length past any sound");
  }
  format.frames = int64_t(*lastGranule);
  return format;
}

}  // namespace qx

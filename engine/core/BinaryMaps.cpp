/*
 * Writes and reads the binary form of the two map types. Both encoders share Encode, which writes
 * the header and keys through a Writer and leaves the values to a callback. DecodeBinaryMap checks
 * the header, then lets the kind byte choose the map type and value reader for DecodeEntries.
 * Every read there goes through one Reader, whose position also serves as the offset in error
 * messages. Keys pass the same UTF-8 check in both directions.
 */
#include "engine/core/BinaryMaps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace qx {
namespace {

constexpr std::array<uint8_t, 4> kMagic = {'Q', 'X', 'M', 0x01};
constexpr uint8_t kKindInt = 1;
constexpr uint8_t kKindIntList = 2;
constexpr size_t kHeaderSize = kMagic.size() + 1 + 4;
// The smallest entry: an empty key and a value (kind 1) or an empty list (kind 2), both four bytes.
constexpr size_t kMinEntrySize = 4 + 4;
// The value conversions between int and int32_t lose nothing only while this holds.
static_assert(sizeof(int) == sizeof(int32_t), "stored values are 32-bit");

// Overlong forms, surrogates and code points above U+10FFFF are refused, as the Unicode standard asks.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codePoint = lead & 0x07;
    } else {
      // Either a continuation byte with no lead before it, or a byte from 0xF8 up, which starts no
      // sequence.
      return false;
    }
    // i is below text.size() here, so the subtraction cannot wrap.
    if (text.size() - i < length) return false;
    for (size_t j = 1; j < length; ++j) {
      const auto next = static_cast<uint8_t>(text[i + j]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by sequence length. The bytes C0 80 decode to 0 with length 2, below 0x80, so this
    // overlong form of NUL is refused.
    constexpr uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallestOfLength[length]) return false;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

class Writer {
 public:
  void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  void U8(uint8_t value) { out_.push_back(value); }
  void U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(value >> shift));
  }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// A cursor over bytes it does not own, so they must outlive it. offset_ never passes the end,
// which keeps Left from wrapping. A read that returns false leaves the position where it was.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Left() const { return bytes_.size() - offset_; }
  size_t Offset() const { return offset_; }

  void Skip(size_t count) { offset_ += std::min(count, Left()); }
  bool U8(uint8_t& value) {
    if (Left() < 1) return false;
    value = bytes_[offset_++];
    return true;
  }
  bool U32(uint32_t& value) {
    if (Left() < 4) return false;
    value = 0;
    // Starts at the last byte, since the lowest comes first in the data: 01 02 00 00 reads as
    // 0x0201, or 513.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + static_cast<size_t>(i)];
    offset_ += 4;
    return true;
  }
  bool I32(int32_t& value) {
    uint32_t raw = 0;
    if (!U32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
  }
  bool Text(size_t length, std::string& text) {
    if (Left() < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

// The offset is where the reader stands now. For a number that is cut off that is its first byte;
// for a key with bad UTF-8 it is the byte after the key.
Error Damaged(const Reader& reader, std::string_view problem) {
  return MakeError("binary map is damaged at byte " + std::to_string(reader.Offset()) + ": " +
                   std::string(problem));
}

// writeValue returns false only for a list whose length does not fit in 32 bits. On an error the
// bytes written so far are dropped with the writer. Since std::map iterates in key order, equal
// maps encode to equal bytes.
template <class Map, class WriteValue>
Result<std::vector<uint8_t>> Encode(const Map& map, uint8_t kind, WriteValue writeValue) {
  if (map.size() > std::numeric_limits<uint32_t>::max()) return MakeError("binary map has too many entries");
  Writer writer;
  writer.Bytes(kMagic);
  writer.U8(kind);
  writer.U32(static_cast<uint32_t>(map.size()));
  // Errors name a key by its position from 0 in map order, as its text may not be printable.
  size_t index = 0;
  for (const auto& [key, value] : map) {
    if (!IsValidUtf8(key) || key.size() > std::numeric_limits<uint32_t>::max()) {
      return MakeError("binary map key number " + std::to_string(index) + " is not valid UTF-8");
    }
    writer.U32(static_cast<uint32_t>(key.size()));
    writer.Bytes({reinterpret_cast<const uint8_t*>(key.data()), key.size()});
    if (!writeValue(writer, value)) {
      return MakeError("binary map list under key number " + std::to_string(index) + " is too long");
    }
    ++index;
  }
  return writer.Take();
}

bool ReadIntValue(Reader& reader, int& value) {
  int32_t raw = 0;
  if (!reader.I32(raw)) return false;
  value = raw;
  return true;
}

// With 16 bytes left, a count of 4 passes and 5 is refused. The division leaves no product that
// could overflow.
bool ReadIntListValue(Reader& reader, std::vector<int>& values) {
  uint32_t count = 0;
  if (!reader.U32(count)) return false;
  // Checked before the allocation, so a hostile count costs nothing.
  if (count > reader.Left() / 4) return false;
  values.resize(count);
  for (int& value : values) {
    if (!ReadIntValue(reader, value)) return false;
  }
  return true;
}

template <class Map, class ReadValue>
Result<BinaryMap> DecodeEntries(Reader& reader, ReadValue readValue) {
  uint32_t count = 0;
  if (!reader.U32(count)) return Damaged(reader, "the entry count is cut off");
  // Each entry takes at least 8 bytes, so 20 bytes left allow a count of at most 2. This bounds
  // the loop by the size of the input.
  if (count > reader.Left() / kMinEntrySize) {
    return Damaged(reader, "the entry count is larger than the data");
  }
  Map map;
  std::string key;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t keyLength = 0;
    if (!reader.U32(keyLength) || !reader.Text(keyLength, key)) return Damaged(reader, "a key is cut off");
    if (!IsValidUtf8(key)) return Damaged(reader, "a key is not valid UTF-8");
    typename Map::mapped_type value{};
    if (!readValue(reader, value)) return Damaged(reader, "a value is cut off");
    // emplace does not overwrite, so its false result is what reveals a duplicate.
    if (!map.emplace(std::move(key), std::move(value)).second) return Damaged(reader, "a key appears twice");
    // key was handed to emplace with std::move, so it is put back into a known state before reuse.
    key.clear();
  }
  if (reader.Left() != 0) return Damaged(reader, "bytes follow the last entry");
  return BinaryMap(std::move(map));
}

}  // namespace

Result<std::vector<uint8_t>> EncodeBinaryMap(const StringIntMap& map) {
  return Encode(map, kKindInt, [](Writer& writer, int value) {
    writer.I32(value);
    return true;
  });
}

Result<std::vector<uint8_t>> EncodeBinaryMap(const StringIntListMap& map) {
  return Encode(map, kKindIntList, [](Writer& writer, const std::vector<int>& values) {
    if (values.size() > std::numeric_limits<uint32_t>::max()) return false;
    writer.U32(static_cast<uint32_t>(values.size()));
    for (int value : values) writer.I32(value);
    return true;
  });
}

Result<BinaryMap> DecodeBinaryMap(std::span<const uint8_t> bytes) {
  // This length check comes first because the magic comparison reads four bytes unchecked, and it
  // is also why the result of reading the kind byte can be ignored.
  if (bytes.size() < kHeaderSize) return MakeError("binary map is too short for its header");
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return MakeError("binary map has an unknown header (not written by this program or another version)");
  }
  Reader reader(bytes);
  reader.Skip(kMagic.size());
  uint8_t kind = 0;
  (void)reader.U8(kind);
  // The kind fixes which alternative of BinaryMap the caller receives, even when the map is empty.
  if (kind == kKindInt) return DecodeEntries<StringIntMap>(reader, ReadIntValue);
  if (kind == kKindIntList) return DecodeEntries<StringIntListMap>(reader, ReadIntListValue);
  return MakeError("binary map has the unknown kind " + std::to_string(kind));
}

}  // namespace qx

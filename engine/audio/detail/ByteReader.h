#pragma once
// Little-endian reads from a byte span. Callers check the bounds first.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace qx::detail {

inline uint16_t ReadLe16(std::span<const uint8_t> bytes, size_t at) {
  return uint16_t(bytes[at] | (bytes[at + 1] << 8));
}

inline uint32_t ReadLe32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(ReadLe16(bytes, at)) | (uint32_t(ReadLe16(bytes, at + 2)) << 16);
}

inline uint64_t ReadLe64(std::span<const uint8_t> bytes, size_t at) {
  return uint64_t(ReadLe32(bytes, at)) | (uint64_t(ReadLe32(bytes, at + 4)) << 32);
}

inline bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  const size_t length = std::strlen(tag);
  return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

// Four bytes as text for error messages, unprintable bytes shown as '?'.
inline std::string TagAt(std::span<const uint8_t> bytes, size_t at) {
  std::string tag;
  for (size_t i = at; i < at + 4 && i < bytes.size(); ++i)
    tag += (bytes[i] >= 0x20 && bytes[i] < 0x7F) ? char(bytes[i]) : '?';
  return tag;
}

}  // namespace qx::detail

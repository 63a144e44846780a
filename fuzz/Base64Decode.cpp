// Base64 text comes back from the device settings. Decoding is strict, so the text it accepts is exactly
// the text that encoding the result writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  qx::Result<std::vector<uint8_t>> decoded = qx::Base64Decode(text);
  if (decoded && qx::Base64Encode(*decoded) != text) std::abort();
  return 0;
}

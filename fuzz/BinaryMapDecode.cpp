// The stored binary maps come back from the device settings, which anything may have written. Decoding
// must refuse bad bytes without crashing or allocating for a count it has not seen the bytes of, and
// whatever it accepts must encode and decode to the same map again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/BinaryMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::Result<qx::BinaryMap> decoded = qx::DecodeBinaryMap(std::span(data, size));
  if (!decoded) return 0;
  std::visit(
      [](const auto& map) {
        qx::Result<std::vector<uint8_t>> encoded = qx::EncodeBinaryMap(map);
        if (!encoded) std::abort();
        qx::Result<qx::BinaryMap> again = qx::DecodeBinaryMap(*encoded);
        if (!again || *again != qx::BinaryMap(map)) std::abort();
      },
      *decoded);
  return 0;
}

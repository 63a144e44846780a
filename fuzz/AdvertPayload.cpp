// The advert callback payload reader: any bytes give a record or a named reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/AdPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view payload(reinterpret_cast<const char*>(data), size);

  const qx::PlacementPayload placement = qx::ParsePlacement(payload);
  // Without a placement there is always a reason for it.
  if (!placement.placement && placement.oddities.empty()) std::abort();

  const qx::ErrorPayload error = qx::ParseError(payload);
  // A code that could not be read keeps the "none given" value.
  for (const auto& oddity : error.oddities) {
    if (oddity.find("\"error_code\"") != std::string_view::npos && error.error.code != -1) std::abort();
  }
  if (payload.empty() && (error.error.code != -1 || !error.oddities.empty())) std::abort();
  return 0;
}

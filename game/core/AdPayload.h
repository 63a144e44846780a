#pragma once
// Reading the advert network's callback payloads (JSON text) into records. Payloads come from outside:
// nothing here throws, and every field that is missing, null or of the wrong kind is given its default
// and named in `oddities`, so the callback can still be handed on and the oddity logged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AdRecords.h"

namespace qx {

// Longer payloads are not read at all; real ones are a few hundred bytes.
inline constexpr size_t kMaxAdPayloadBytes = 64 * 1024;

struct PlacementPayload {
  // None when the payload is not a JSON object with at least one entry.
  std::optional<AdPlacement> placement;
  std::vector<std::string> oddities;
};

struct ErrorPayload {
  AdError error;
  std::vector<std::string> oddities;
};

PlacementPayload ParsePlacement(std::string_view payload);
// Empty text is an error without details (code -1), not an oddity.
ErrorPayload ParseError(std::string_view payload);

}  // namespace qx

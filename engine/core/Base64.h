#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648, section 4).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Strict: only the canonical text that Base64Encode writes is accepted (length a multiple of four, padding
// only at the end, unused bits zero, no white space). Anything else is an error naming the offset.
Result<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace qx

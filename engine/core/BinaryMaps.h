#pragma once
// A fixed binary layout for the two kinds of map the game stores: text -> int and text -> list of int.
// It is no general object serialiser: the decoder knows these two shapes only, checks every count against
// the bytes that are left before it allocates, and refuses anything it did not write itself.
//
// Layout (integers little-endian):
//   "QXM" 0x01            magic and version
//   u8 kind               1: text -> int, 2: text -> list of int
//   u32 count             entries (written in ascending key order; read in any order)
//   per entry: u32 keyLength, keyLength bytes of UTF-8, then
//              kind 1: i32 value
//              kind 2: u32 n, n x i32
// and nothing after the last entry.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

using StringIntMap = std::map<std::string, int>;
using StringIntListMap = std::map<std::string, std::vector<int>>;
using BinaryMap = std::variant<StringIntMap, StringIntListMap>;

// Fails only for a key that is not valid UTF-8, which the decoder would refuse.
Result<std::vector<uint8_t>> EncodeBinaryMap(const StringIntMap& map);
Result<std::vector<uint8_t>> EncodeBinaryMap(const StringIntListMap& map);

Result<BinaryMap> DecodeBinaryMap(std::span<const uint8_t> bytes);

}  // namespace qx

#pragma once
// The one way a block leaves play: it loses the tag "Obstacles" (so nothing that looks for the tag
// handles or scores it again), leaves the level manager's obstacle table, scores 1 and is destroyed now,
// later, or by the caller after an effect. It scores only when it really was in the table, so no block
// is scored twice whatever reaches it in its last moments.

#include <optional>

namespace qx {

class Object;

struct TakeOutOfPlayOptions {
  bool retag = true;  // re-tag "Untagged" so nothing that looks for obstacles handles it again
  // Seconds until the block is destroyed; none when the caller destroys it itself.
  std::optional<float> destroyAfter = 0.0f;
};

// Returns whether the block was in the obstacle table (and so scored).
bool TakeOutOfPlay(Object& block, const TakeOutOfPlayOptions& options = {});

}  // namespace qx

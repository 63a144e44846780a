#pragma once
// The glass block: a shell's touch or a blast shatters it into pieces from the pool "GlassChunks", then
// it leaves play and scores. The ice shell turns ordinary blocks into glass blocks by adding this.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace qx {

class Template;

class GlassChunks : public Component {
 public:
  static constexpr const char* kPoolName = "GlassChunks";

  int noOfPieces = 10;
  std::shared_ptr<Template> piece;  // handed out by the pool; carries GlassChunkShrink
  bool broken = false;

  void OnCollisionEnter(const Collision& collision) override;

  // Shatters at p (world space) unless already broken.
  void OnExplosion(const glm::vec3& p);
  // Shatters at p without the broken test. Without a piece template or a pool the block still leaves
  // play and scores; only the pieces are missing.
  void Shatter(const glm::vec3& p);
};

}  // namespace qx

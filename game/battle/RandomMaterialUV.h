#pragma once
// Shows one cell of a sprite sheet on the object's own copy of its material ("_MainTex"): a random
// cell when enabled, or a given offset and scale, and with Roll every cell in turn at fps cells a
// second.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace qx {

class Material;

// The grid of cells over a texture. Tile counts below 1 (or not numbers) count as 1 and huge ones are
// capped, so a cell is never larger than the texture and no size or offset is infinite.
struct SpriteSheet {
  float tileX = 24.0f;  // columns
  float tileY = 1.0f;   // rows

  float Columns() const;
  float Rows() const;
  glm::vec2 CellSize() const;
  // Texture offset of a cell, both indexes from 0.
  glm::vec2 CellOffset(int column, int row) const;
  // Offset of the cell a roll shows `seconds` after the start: row by row, starting over after the last.
  glm::vec2 RollOffset(double seconds, float fps) const;
};

class RandomMaterialUV : public Component {
 public:
  float tileX = 24.0f;
  float tileY = 1.0f;
  bool AssignOffsetAndSize = false;  // show Offset and Scale instead of a random cell when enabled
  glm::vec2 Offset{0.0f};
  glm::vec2 Scale{0.0f};
  bool Roll = false;  // walk through the cells every frame
  float fps = 10.0f;  // cells per second while rolling

  std::shared_ptr<Material> material;  // the object's own copy, taken when it is created
  glm::vec2 cellSize{0.0f};            // last scale written
  glm::vec2 cellOffset{0.0f};          // last offset written

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  SpriteSheet sheet() const { return {tileX, tileY}; }
  void Show(const glm::vec2& offset, const glm::vec2& size);
};

}  // namespace qx

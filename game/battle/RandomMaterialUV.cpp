/*
 * Picks a cell of a sprite sheet and writes its offset and scale to the material. SpriteSheet does
 * the arithmetic without touching the component; OnEnable and Update choose what to show and pass
 * it to Show. Awake has to find the material first, and when it finds none, Show still records the
 * values but draws nothing.
 */
#include "game/battle/RandomMaterialUV.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace qx {

QX_REGISTER_COMPONENT(RandomMaterialUV) {
  type.Field("tileX", &RandomMaterialUV::tileX)
      .Field("tileY", &RandomMaterialUV::tileY)
      .Field("AssignOffsetAndSize", &RandomMaterialUV::AssignOffsetAndSize)
      .Field("Offset", &RandomMaterialUV::Offset)
      .Field("Scale", &RandomMaterialUV::Scale)
      .Field("Roll", &RandomMaterialUV::Roll)
      .Field("fps", &RandomMaterialUV::fps);
}

namespace {

// Far more cells than any sheet has, and still a whole number of them that an int holds.
constexpr float kMostTiles = 65536.0f;

float AtLeastOne(float tiles) {
  // Infinity and NaN give 1 rather than the cap, so 1 / tiles stays finite.
  return std::isfinite(tiles) && tiles >= 1.0f ? std::min(tiles, kMostTiles) : 1.0f;
}

}  // namespace

float SpriteSheet::Columns() const { return AtLeastOne(tileX); }
float SpriteSheet::Rows() const { return AtLeastOne(tileY); }

glm::vec2 SpriteSheet::CellSize() const { return {1.0f / Columns(), 1.0f / Rows()}; }

glm::vec2 SpriteSheet::CellOffset(int column, int row) const {
  return glm::vec2(static_cast<float>(column), static_cast<float>(row)) * CellSize();
}

// With 4 x 2 tiles at 10 fps, 0.65 seconds is frame 6 of 8: column 6 mod 4 = 2, row 6 / 4 = 1,
// offset (0.5, 0.5).
glm::vec2 SpriteSheet::RollOffset(double seconds, float fps) const {
  const double cells = std::floor(static_cast<double>(Columns()) * Rows());
  double frame = std::fmod(std::floor(seconds * fps), cells);
  if (!std::isfinite(frame)) frame = 0.0;
  // fmod keeps the sign of its first argument: with 8 cells, frame -3 becomes 5.
  if (frame < 0.0) frame += cells;  // a clock or rate below zero walks backwards, still on the sheet
  const double column = std::floor(std::fmod(frame, static_cast<double>(Columns())));
  const double row = std::floor(frame / Columns());
  return CellOffset(static_cast<int>(column), static_cast<int>(row));
}

void RandomMaterialUV::Awake() {
  if (auto* renderer = GetComponent<Renderer>()) material = renderer->material();
}

// Any cell of the sheet may come up, each as likely as the next.
void RandomMaterialUV::OnEnable() {
  if (AssignOffsetAndSize) {
    Show(Offset, Scale);
    return;
  }
  const SpriteSheet cells = sheet();
  const int column = Random::Range(0, static_cast<int>(cells.Columns()));
  const int row = Random::Range(0, static_cast<int>(cells.Rows()));
  Show(cells.CellOffset(column, row), cells.CellSize());
}

// The cell follows the game clock, not the moment of enabling, so a roll replaces what OnEnable
// showed.
void RandomMaterialUV::Update() {
  if (!Roll) return;
  const SpriteSheet cells = sheet();
  Show(cells.RollOffset(Time::time(), fps), cells.CellSize());
}

void RandomMaterialUV::Show(const glm::vec2& offset, const glm::vec2& size) {
  cellOffset = offset;
  cellSize = size;
  if (!material) return;
  material->SetMainTextureOffset(offset);
  material->SetMainTextureScale(size);
}

}  // namespace qx

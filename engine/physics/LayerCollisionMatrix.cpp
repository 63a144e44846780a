/*
 * Holds one 32-bit mask per layer, where bit b of masks_[a] says that a and b collide. Set writes
 * both halves of a pair, so the table stays symmetric and Collide may look up either order. Read
 * checks the whole settings list first and then switches its pairs off through Set.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace qx {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { masks_.fill(0xFFFFFFFFu); }

bool LayerCollisionMatrix::Collide(int layerA, int layerB) const {
  // A layer out of range collides with nothing; the test also keeps the index and the shift within
  // bounds.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (masks_[layerA] >> layerB) & 1u;
}

void LayerCollisionMatrix::Set(int layerA, int layerB, bool collide) {
  // A pair already in the wanted state returns here, so version_ counts real changes and a
  // repeated call causes no refiltering.
  if (!ValidLayer(layerA) || !ValidLayer(layerB) || Collide(layerA, layerB) == collide) return;
  const uint32_t bitA = 1u << layerA;
  const uint32_t bitB = 1u << layerB;
  if (collide) {
    masks_[layerA] |= bitB;
    masks_[layerB] |= bitA;
  } else {
    // Set(2, 5, false) clears bit 5 of masks_[2] here and bit 2 of masks_[5] below.
    masks_[layerA] &= ~bitB;
    masks_[layerB] &= ~bitA;
  }
  ++version_;
}

uint32_t LayerCollisionMatrix::Mask(int layer) const { return ValidLayer(layer) ? masks_[layer] : 0u; }

Status LayerCollisionMatrix::Read(const nlohmann::json& settings) {
  const std::string where = "ProjectSettings.json: \"layerCollisions\"";
  if (!settings.is_object() || !settings.contains("layerCollisions")) return Ok();
  const nlohmann::json& section = settings["layerCollisions"];
  if (!section.is_object()) return MakeError(where + " must be an object with an \"ignore\" list");
  if (!section.contains("ignore")) return Ok();
  const nlohmann::json& ignore = section["ignore"];
  if (!ignore.is_array()) return MakeError(where + ".ignore must be a list of [layer, layer] pairs");
  // Pairs are gathered before any is applied, so an error in a later entry leaves the matrix as it
  // was.
  std::vector<std::pair<int, int>> pairs;
  for (size_t i = 0; i < ignore.size(); ++i) {
    const std::string entry = where + ".ignore[" + std::to_string(i) + "]";
    const nlohmann::json& pair = ignore[i];
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      return MakeError(entry + " must be a pair of layer names");
    }
    const int a = LayerMask::NameToLayer(pair[0].get<std::string>());
    const int b = LayerMask::NameToLayer(pair[1].get<std::string>());
    if (a < 0 || b < 0) {
      return MakeError(entry + ": no layer is named \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
    }
    pairs.emplace_back(a, b);
  }
  for (const auto& [a, b] : pairs) Set(a, b, false);
  return Ok();
}

}  // namespace qx

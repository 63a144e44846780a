#pragma once
// Level data: a JSON object tree that describes one sub-level. Each node is an obstacle (tag
// "Obstacles", from the template "Obstacles/" + target), a base piece (from "Base/" + mesh, renamed
// target) or an empty grouping object named target. Keys are spelled as the fields below; unknown keys
// are ignored; an absent key leaves the default (nothing, 0, false, a zero vector). A vector is
// {"x": .., "y": .., "z": ..}; a missing component is 0.
//
// Rotations are Euler angles in degrees in the engine's convention (engine/core/Transform.h): applied Z
// first, then X, then Y, so q = qY * qX * qZ.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace qx {

// Limits of one level data file, checked before anything is read into nodes or built. Shipped levels stay
// far below them (3 deep, under 40 nodes and 10 shells).
constexpr int kMaxLevelDepth = 32;
constexpr int kMaxLevelNodes = 2000;
constexpr int kMaxLevelObstacles = 500;
constexpr int kMaxLevelBalls = 999;

struct RigidbodyInfo {
  bool gravity = false;
  bool kinematic = false;
  float mass = 0.0f;
};

// The same fields, with the same names, are held by MovementScript.
struct MovementInfo {
  bool rotateX = false, rotateY = false, rotateZ = false;  // spin axis; z before x before y
  bool X = false, Y = false, Z = false;                    // slide axis; x before y before z
  glm::vec2 rotVal{0.0f};  // spin speed range in degrees per second: lowest, highest
  float moveXVal = 0.0f, moveYVal = 0.0f, moveZVal = 0.0f;  // one slide, world units
  float moveTime = 0.0f;                                    // seconds of one slide
  bool dontDestroy = false;
};

struct LevelObject {
  std::string target;
  std::string tag;  // required; "Obstacles" makes the node an obstacle
  int layer = 0;
  int balls = 0;             // read on the root only
  glm::vec3 position{0.0f};  // world
  glm::vec3 rotation{0.0f};  // world, Euler degrees
  glm::vec3 scale{0.0f};     // relative to the parent
  std::string mesh;
  std::optional<RigidbodyInfo> rigidbody;
  std::optional<MovementInfo> movement;
  std::vector<LevelObject> children;

  bool IsObstacle() const { return tag == "Obstacles"; }
};

// Reads one node and its children. Errors name the place in the tree ("children[2].position.x") and
// what was expected there. Every number must be finite and within a span sane for its field (positions
// within 10000 units, angles within 36000 degrees, scales within 1000, masses 0 to 10^6, times 0 to
// 3600 s, shells 0 to kMaxLevelBalls); the tree within the limits above.
Result<LevelObject> ParseLevelObject(const nlohmann::json& node);
// The whole text of a level data resource; `file` names it in errors.
Result<LevelObject> ParseLevelData(std::string_view text, std::string_view file);

}  // namespace qx

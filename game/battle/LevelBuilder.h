#pragma once
// Builds level data (game/battle/LevelObject.h) into scene objects. A build that fails leaves nothing:
// the objects it made are switched off at once and destroyed at the end of the frame.

#include <string_view>

#include "engine/core/Result.h"

namespace qx {

class Object;
class Scene;
struct LevelObject;

// One node and, recursively, its children. A child's position and rotation are world values; its scale
// is relative to its parent.
Result<Object*> BuildObject(Scene& scene, const LevelObject& node);
// The level data "Datas/" + name; the root carries NoOfBalls with the root's balls.
Result<Object*> BuildLevelFromData(Scene& scene, std::string_view name);
// Takes a built tree that will not be played out of the scene.
void DiscardLevelTree(Object& root);

}  // namespace qx

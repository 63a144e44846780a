#pragma once
// What a shell's blast reaches and how the breakable blocks there react. The area is every collider of
// the layer "Objects" that overlaps the sphere, trigger colliders left out, in the physics world's order;
// the pointers stay valid until the end of the frame, however the blocks react.

#include <vector>

#include <glm/glm.hpp>

namespace qx {

class Collider;

std::vector<Collider*> FindInBlastArea(const glm::vec3& point, float radius);

// A glass block breaks at `point`; a TNT block explodes, told that `touched` (the collider the shell
// touched, may be null) set it off. Blocks that already broke or exploded ignore it.
void BlastReaction(Collider& found, const glm::vec3& point, Collider* touched);

enum class BlastPushes { AnyBody, ObstaclesOnly };

// For each collider in the area: an explosion push of `force` on its object's body (only an obstacle's,
// when told so), then the blast reaction.
void Blast(const glm::vec3& point, float radius, float force, BlastPushes pushes, Collider* touched);

}  // namespace qx

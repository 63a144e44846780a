/*
 * Turns a parsed tree of level nodes into scene objects, depth first: a node is created, set up,
 * and only then given its children. One object budget is handed down through the whole recursion.
 * When a node fails, it discards its own object and returns an error naming its place; each parent
 * above does the same, taking along the children it has already attached.
 */
#include "game/battle/LevelBuilder.h"

#include <memory>
#include <string>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/LevelObject.h"
#include "game/battle/MovementScript.h"
#include "game/battle/NoOfBalls.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

constexpr std::string_view kDataDir = "Datas/";
constexpr std::string_view kObstaclesDir = "Obstacles/";
constexpr std::string_view kBaseDir = "Base/";

// The whole level, its templates included, is one load with one object budget.
Result<Object*> InstantiateTemplate(Scene& scene, std::string path, ObjectBudget& budget) {
  auto source = Resources::Load<Template>(path);
  if (!source) return MakeError(source.error());
  InstantiateOptions options;
  options.budget = &budget;
  return Instantiate(scene, *source.value(), options);
}

// The obstacle test comes first, so a mesh on an obstacle has no effect. An obstacle is not
// renamed to its target here, unlike a base piece.
Result<Object*> CreateNodeObject(Scene& scene, const LevelObject& node, ObjectBudget& budget) {
  if (node.IsObstacle()) return InstantiateTemplate(scene, std::string(kObstaclesDir) + node.target, budget);
  if (node.mesh.empty()) {
    // This object does not come from Instantiate, so it has to be counted against the budget here.
    if (!budget.Take()) {
      return MakeError("the level builds more than " + std::to_string(kMaxObjectsPerLoad) + " objects");
    }
    return &scene.CreateObject(node.target);
  }
  auto created = InstantiateTemplate(scene, std::string(kBaseDir) + node.mesh, budget);
  if (created) created.value()->SetName(node.target);
  return created;
}

Status ApplyNode(Object& object, const LevelObject& node) {
  // A node without rigidbody data leaves a body that came with the template as it is.
  if (node.rigidbody) {
    auto* body = GameUtils::GetOrAddComponent<Rigidbody>(object);
    body->SetMass(node.rigidbody->mass);
    body->SetUseGravity(node.rigidbody->gravity);
    body->SetIsKinematic(node.rigidbody->kinematic);
  }
  Transform& transform = object.transform();
  // Has to run before the object gets a parent, as the values are world values.
  transform.SetPositionAndRotation(node.position, QuatFromEuler(node.rotation));
  transform.SetLocalScale(node.scale);
  GameUtils::SetLayer(object, node.layer, true);
  if (auto tagged = object.SetTag(node.tag); !tagged) return tagged;
  if (node.movement) GameUtils::GetOrAddComponent<MovementScript>(object)->CopyFrom(*node.movement);
  return Ok();
}

Result<Object*> BuildNode(Scene& scene, const LevelObject& node, const std::string& place,
                          ObjectBudget& budget) {
  // Checked before anything is made: an unknown tag would otherwise leave a half-set object behind.
  if (!TagTable::IsKnown(node.tag)) return MakeError(place + ": unknown tag \"" + node.tag + "\"");
  auto created = CreateNodeObject(scene, node, budget);
  if (!created) return MakeError(place + ": " + created.error());
  Object& object = *created.value();
  if (auto applied = ApplyNode(object, node); !applied) {
    DiscardLevelTree(object);
    return MakeError(place + ": " + applied.error());
  }
  const glm::vec3& scale = node.scale;
  // A leaf may keep a 0 scale, which is also the default; (1, 0, 1) fails only when children
  // follow.
  if (!node.children.empty() && (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)) {
    // Children are placed through the parent's inverse, which a flat parent does not have.
    DiscardLevelTree(object);
    return MakeError(place + ": a node with children needs a scale that is not 0 on any axis");
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    const LevelObject& childNode = node.children[i];
    auto child = BuildNode(scene, childNode, place + ".children[" + std::to_string(i) + "]", budget);
    if (!child) {
      DiscardLevelTree(object);
      // Returned unchanged, since the message already holds the full place, such as
      // root.children[2].children[0].
      return child;
    }
    child.value()->transform().SetParent(&object.transform(), true);
    // Attaching with the world pose kept adjusts the local scale, so the relative value is written
    // again afterwards. With a parent scale of 2 and a child scale of 3, attaching leaves 1.5 and
    // this line restores 3.
    child.value()->transform().SetLocalScale(childNode.scale);
  }
  // Only logged; the level is still built and returned.
  if (!node.children.empty() && !GameUtils::ApproximatelyEqual(node.scale, glm::vec3(1.0f))) {
    GameUtils::LogError("parent scale more than one");
  }
  return &object;
}

}  // namespace

void DiscardLevelTree(Object& root) {
  // Off at once, so nothing of it is found or simulated before the end of the frame removes it.
  root.SetActive(false);
  root.scene().Destroy(&root);
}

Result<Object*> BuildObject(Scene& scene, const LevelObject& node) {
  ObjectBudget budget;
  return BuildNode(scene, node, "root", budget);
}

Result<Object*> BuildLevelFromData(Scene& scene, std::string_view name) {
  const std::string path = std::string(kDataDir) + std::string(name);
  auto text = Resources::Load<TextAsset>(path);
  if (!text) return MakeError(text.error());
  auto data = ParseLevelData(text.value()->text, path);
  if (!data) return MakeError(data.error());
  auto root = BuildObject(scene, data.value());
  // Build errors know only the place in the tree, so the path is added here; parse errors already
  // received it through ParseLevelData.
  if (!root) return MakeError(path + ": " + root.error());
  GameUtils::GetOrAddComponent<NoOfBalls>(*root.value())->noOfBalls = data->balls;
  return root;
}

}  // namespace qx

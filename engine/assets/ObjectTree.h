#pragma once
// Object trees in files. A template is one tree ("Obstacles/Obstacles-Cube.json"); a scene file
// ("Main.scene.json") holds a list of root trees under "objects". A node:
//
//   {"name": "Cannon", "tag": "Player", "layer": "Objects", "active": true,
//    "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Rigidbody", "mass": 2}],
//    "children": [ ... ],
//    "template": "Turrets/Cannon_01"}      // optional: build that template here, then apply the rest
//
// Building is all or nothing: an error names the file and the place in it, and nothing of the tree stays.
// One load (a template with the templates it names, or a scene file) builds at most kMaxObjectsPerLoad
// objects, nested at most kMaxObjectDepth deep, so templates that name each other in a fan-out are
// refused instead of filling the memory.

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Result.h"

namespace qx {

class Object;
class Scene;
class Transform;

class Template : public Asset {
 public:
  nlohmann::json tree;
  std::string file;  // for error messages
};

class SceneFile : public Asset {
 public:
  nlohmann::json document;
  std::string file;
};

constexpr int kMaxObjectsPerLoad = 20000;
constexpr int kMaxObjectDepth = 128;
// A JSON file nested deeper than this is refused when it is read, before anything walks it.
constexpr int kMaxJsonDepth = 512;

// The objects one load may still build; a caller that builds several trees as one load (a level)
// shares one budget between them.
struct ObjectBudget {
  int remaining = kMaxObjectsPerLoad;
  // Takes one object; false once the load is over its limit.
  bool Take() { return --remaining >= 0; }
};

// How deep a JSON value nests (a scalar is 1), found without recursion.
int JsonDepth(const nlohmann::json& value);

struct InstantiateOptions {
  Transform* parent = nullptr;
  // World pose of the new root; the file's own pose when absent.
  const glm::vec3* position = nullptr;
  const glm::quat* rotation = nullptr;
  ObjectBudget* budget = nullptr;  // the load this build belongs to; its own budget when absent
};

// Builds a template into the scene; the root is named after the template with "(Clone)" appended.
Result<Object*> Instantiate(Scene& scene, const Template& source, const InstantiateOptions& options = {});
// Copies a live object through its serialized fields.
Result<Object*> Instantiate(Scene& scene, const Object& original, const InstantiateOptions& options = {});

// Shorthands on the current scene.
Result<Object*> Instantiate(const Template& source, Transform* parent = nullptr);
Result<Object*> Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
Result<Object*> Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

// Builds every root tree of a scene file; on error nothing of the file stays.
Status BuildSceneFile(Scene& scene, const SceneFile& file);

// The tree of a live object as a file would hold it.
Result<nlohmann::json> SerializeTree(const Object& root);

}  // namespace qx

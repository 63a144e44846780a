#pragma once
// A named pool of reusable instances of object templates; one pool serves any number of templates. An
// instance handed out is active at the asked pose with its rigid bodies at rest; one given back is
// deactivated and kept, below the pool's object, for the next hand-out of the same template. An instance
// destroyed behind the pool's back is simply dropped from it. Components implementing IPoolable
// (engine/anim/Poolable.h) are told of both. The pool's object stays active: its instances live below it.
//
// In a scene file: {"name": "GlassChunks", "components": [{"type": "ObjectPool", "poolName": "GlassChunks"}]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Result.h"

namespace qx {

class Template;

class ObjectPool : public Component {
 public:
  std::string poolName;  // the name it is found by; the object's name when empty

  // The pool of that name that became active last and still exists; null when there is none.
  static ObjectPool* Find(std::string_view name);

  const std::string& registeredName() const;

  // An instance of `prefab` at a world pose, active: a free one of that template when there is one, else
  // a new one. The error of a template that fails to build names the pool.
  Result<Object*> Spawn(const std::shared_ptr<Template>& prefab, const glm::vec3& position,
                        const glm::quat& rotation);
  // Takes an instance back. An object this pool did not hand out is refused with a warning; giving back
  // twice does nothing more.
  bool Despawn(Object& instance);
  bool IsSpawned(const Object& instance) const;

  // Live instances handed out, and kept free.
  int spawnedCount() const;
  int freeCount() const;

  void Awake() override;

 private:
  struct Instance {
    Ref<Object> object;
    size_t prefab = 0;  // index in prefabs_
    bool spawned = false;
  };

  size_t PrefabIndex(const std::shared_ptr<Template>& prefab);
  void DropLost();
  const Instance* FindInstance(const Object& object) const;

  std::vector<std::shared_ptr<Template>> prefabs_;
  std::vector<Instance> instances_;
};

}  // namespace qx

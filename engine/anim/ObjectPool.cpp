/*
 * Hands out template instances and keeps the returned ones for reuse. Each pool records its
 * instances with a template index and a spawned flag, and Spawn and Despawn flip that flag before
 * they notify components, because a notification may call back into the pool. A static list of all
 * pools, filled by Awake, serves lookups by name.
 */
#include "engine/anim/ObjectPool.h"

#include <algorithm>

#include "engine/anim/Poolable.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace qx {
namespace {

std::vector<Ref<ObjectPool>>& Pools() {
  static std::vector<Ref<ObjectPool>> pools;
  return pools;
}

// An object already marked for destruction counts as lost although its handle still resolves.
bool Lost(const Ref<Object>& object) { return !object || object->IsDestroying(); }

// A reused piece would otherwise fly on with the speed it had when it was given back.
void StopBodies(Object& instance) {
  for (Rigidbody* body : instance.GetComponentsInChildren<Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

template <class Call>
void TellPoolables(Object& instance, Call call) {
  for (IPoolable* poolable : instance.GetComponentsInChildren<IPoolable>()) call(*poolable);
}

}  // namespace

ObjectPool* ObjectPool::Find(std::string_view name) {
  auto& pools = Pools();
  std::erase_if(pools, [](const Ref<ObjectPool>& pool) { return !pool; });
  // Searched from the back, so among pools of one name the latest to awake wins.
  for (auto it = pools.rbegin(); it != pools.rend(); ++it) {
    if ((*it)->registeredName() == name) return it->Get();
  }
  return nullptr;
}

const std::string& ObjectPool::registeredName() const {
  // Worked out on each call, so a changed name takes effect at the next Find.
  return poolName.empty() ? object().name() : poolName;
}

void ObjectPool::Awake() { Pools().emplace_back(this); }

// Adds the template when it is new. prefabs_ only ever grows, because instances_ refers to it by
// index and removing an entry would shift the others.
size_t ObjectPool::PrefabIndex(const std::shared_ptr<Template>& prefab) {
  for (size_t i = 0; i < prefabs_.size(); ++i) {
    // The same path is the same template even when the resource cache has loaded it afresh.
    if (prefabs_[i] == prefab ||
        (!prefab->resourcePath().empty() && prefabs_[i]->resourcePath() == prefab->resourcePath())) {
      return i;
    }
  }
  prefabs_.push_back(prefab);
  return prefabs_.size() - 1;
}

void ObjectPool::DropLost() {
  std::erase_if(instances_, [](const Instance& instance) { return Lost(instance.object); });
}

Result<Object*> ObjectPool::Spawn(const std::shared_ptr<Template>& prefab, const glm::vec3& position,
                                  const glm::quat& rotation) {
  if (!prefab) return MakeError("pool \"" + registeredName() + "\": no template to hand out");
  // Must come before the search below, which would otherwise pick a free entry whose object is
  // gone.
  DropLost();
  const size_t prefabIndex = PrefabIndex(prefab);
  Object* instance = nullptr;
  for (Instance& entry : instances_) {
    if (entry.prefab != prefabIndex || entry.spawned) continue;
    instance = entry.object.Get();
    entry.spawned = true;
    break;
  }
  if (instance) {
    Transform& placed = instance->transform();
    if (placed.parent() != &transform()) placed.SetParent(&transform(), true);
    // Placed before it is activated, so whatever activation sets off sees the new pose.
    placed.SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    StopBodies(*instance);
  } else {
    InstantiateOptions options;
    options.parent = &transform();
    options.position = &position;
    options.rotation = &rotation;
    auto built = Instantiate(object().scene(), *prefab, options);
    // A failed build adds no instance entry, so the counts stay right.
    if (!built) return MakeError("pool \"" + registeredName() + "\": " + built.error());
    instance = built.value();
    // Recorded before the notification, so an instance that gives itself back from OnSpawned is
    // found.
    instances_.push_back({Ref<Object>(instance), prefabIndex, true});
  }
  // The instance may give itself back, or ask for more, from inside its notification; nothing of the pool
  // is held across it.
  const Ref<Object> handedOut(instance);
  TellPoolables(*instance, [](IPoolable& poolable) { poolable.OnSpawned(); });
  // Looked up again through the handle: a successful result can hold null if the instance is gone
  // by now.
  return handedOut.Get();
}

bool ObjectPool::Despawn(Object& instance) {
  auto entry = std::find_if(instances_.begin(), instances_.end(), [&instance](const Instance& candidate) {
    return candidate.object.Get() == &instance;
  });
  if (entry == instances_.end()) {
    Log::Warning("pool \"" + registeredName() + "\": \"" + instance.name() +
                 "\" was not handed out by this pool");
    return false;
  }
  // It cannot be reused, so its entry goes and the caller gets false.
  if (instance.IsDestroying()) {
    instances_.erase(entry);
    return false;
  }
  if (!entry->spawned) return true;
  // Cleared first, so a Despawn made from inside OnDespawned returns at the test above instead of
  // notifying again. After the notification `entry` may be invalid, since the vector can have
  // changed; hence the fresh lookup.
  entry->spawned = false;
  const Ref<Object> kept(&instance);
  TellPoolables(instance, [](IPoolable& poolable) { poolable.OnDespawned(); });
  // A notification may have destroyed it or handed it out again.
  const Instance* current = FindInstance(instance);
  // Deactivating it now would switch off an instance that has just been handed out again.
  if (!kept || !current || current->spawned) return true;
  instance.SetActive(false);
  // Its user may have attached it elsewhere; back below the pool it no longer depends on that
  // parent.
  if (instance.transform().parent() != &transform()) instance.transform().SetParent(&transform(), true);
  return true;
}

const ObjectPool::Instance* ObjectPool::FindInstance(const Object& object) const {
  for (const Instance& entry : instances_) {
    if (entry.object.Get() == &object) return &entry;
  }
  return nullptr;
}

bool ObjectPool::IsSpawned(const Object& instance) const {
  const Instance* entry = FindInstance(instance);
  return entry && entry->spawned && !Lost(entry->object);
}

// Lost entries linger until the next Spawn drops them, so both counts have to skip them.
int ObjectPool::spawnedCount() const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const Instance& entry) {
    return entry.spawned && !Lost(entry.object);
  }));
}

int ObjectPool::freeCount() const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const Instance& entry) {
    return !entry.spawned && !Lost(entry.object);
  }));
}

QX_REGISTER_COMPONENT(ObjectPool) { type.Field("poolName", &ObjectPool::poolName); }

}  // namespace qx

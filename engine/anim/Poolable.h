#pragma once
// Components of a pooled instance that want to hear when an object pool hands the instance out or takes
// it back (engine/anim/ObjectPool.h). A component derives from Component and from this.

namespace qx {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  // After the instance is placed and active.
  virtual void OnSpawned() {}
  // While the instance is still active, just before the pool deactivates it.
  virtual void OnDespawned() {}
};

}  // namespace qx

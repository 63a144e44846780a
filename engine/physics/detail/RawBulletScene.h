#pragma once
// A bare Bullet world with the engine's settings and nothing of the engine above it: no records, no
// sync, no write-back, no events. The benchmark steps it beside the physics world to measure what
// those layers cost.

#include <memory>

#include <glm/glm.hpp>

namespace qx::detail {

class RawBulletScene {
 public:
  RawBulletScene();
  ~RawBulletScene();
  RawBulletScene(const RawBulletScene&) = delete;
  RawBulletScene& operator=(const RawBulletScene&) = delete;

  // A mass of zero makes a static box. Returns its index among the bodies.
  int AddBox(const glm::vec3& position, const glm::vec3& size, float mass);
  // Rescales a box's shape in place and wakes it, as Bullet's own samples do.
  void SetScale(int index, const glm::vec3& scale);
  // Takes every body out of the world, one call each.
  void RemoveAll();
  void AddSphere(const glm::vec3& position, float radius, float mass, const glm::vec3& velocity,
                 bool continuous);
  void Step(float seconds);
  int awakeBodies() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qx::detail

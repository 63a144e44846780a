/*
 * Runs a plain Bullet world in which every body is a box or sphere owned by one Parts object.
 * AddBox and AddSphere both go through Parts::Add, which stores a shape and its body at the same
 * position of two parallel vectors, so the index AddBox returns finds both in SetScale. The world
 * holds bare pointers to the bodies, and the bodies to their shapes, so teardown goes world,
 * bodies, shapes.
 */
#include "engine/physics/detail/RawBulletScene.h"

#include <vector>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletWorldSetup.h"

namespace qx::detail {

struct RawBulletScene::Parts {
  BulletWorldSetup setup;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  // Bodies leave the world while it still exists; the members then go in reverse order, bodies
  // before shapes before the world.
  ~Parts() {
    for (auto& body : bodies) setup.world.removeRigidBody(body.get());
  }

  btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, const glm::vec3& position, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(ToBt(position));
    auto body = std::make_unique<btRigidBody>(info);
    ApplyBodyDefaults(*body);
    setup.world.addRigidBody(body.get());
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
    return *bodies.back();
  }
};

RawBulletScene::RawBulletScene() : parts_(std::make_unique<Parts>()) {}

RawBulletScene::~RawBulletScene() = default;

int RawBulletScene::AddBox(const glm::vec3& position, const glm::vec3& size, float mass) {
  // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
  parts_->Add(std::make_unique<btBoxShape>(ToBt(0.5f * size)), position, mass);
  return static_cast<int>(parts_->bodies.size()) - 1;
}

void RawBulletScene::SetScale(int index, const glm::vec3& scale) {
  btRigidBody& body = *parts_->bodies[static_cast<size_t>(index)];
  btCollisionShape& shape = *parts_->shapes[static_cast<size_t>(index)];
  shape.setLocalScaling(ToBt(scale));
  btVector3 inertia(0, 0, 0);
  const float mass = body.getMass();
  if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
  // Inertia depends on the shape's size, so it is worked out again at the unchanged mass.
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  parts_->setup.world.updateSingleAabb(&body);
  body.activate(true);
}

void RawBulletScene::RemoveAll() {
  for (auto& body : parts_->bodies) parts_->setup.world.removeRigidBody(body.get());
  parts_->bodies.clear();
  parts_->shapes.clear();
}

void RawBulletScene::AddSphere(const glm::vec3& position, float radius, float mass, const glm::vec3& velocity,
                               bool continuous) {
  btRigidBody& body = parts_->Add(std::make_unique<btSphereShape>(radius), position, mass);
  body.setLinearVelocity(ToBt(velocity));
  if (continuous) SetContinuous(body, radius);
}

// With zero substeps Bullet advances once by exactly the time given, without accumulating a
// remainder.
void RawBulletScene::Step(float seconds) { parts_->setup.world.stepSimulation(seconds, 0, seconds); }

int RawBulletScene::awakeBodies() const {
  int awake = 0;
  for (const auto& body : parts_->bodies) awake += body->isActive() && !body->isStaticObject() ? 1 : 0;
  return awake;
}

}  // namespace qx::detail

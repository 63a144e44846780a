#pragma once
// Blocks and shells made by hand in the cannon fixture's world (a real Bullet world, the main UI
// controller playing, the level manager's tables without its watch), for the special shells and the
// black hole. Blocks float: their bodies have no gravity, so only what the code under test does moves
// them.

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BallHitEffect.h"
#include "game/battle/CannonBallBehaviour.h"
#include "game/core/GameUtils.h"
#include "tests/game/battle/CannonFixture.h"

namespace qx::test {

struct BlockSpec {
  const char* name = "Block";
  glm::vec3 position{0.0f};
  const char* tag = "Obstacles";
  bool objectsLayer = true;
  bool trigger = false;  // its only collider is a trigger
  bool kinematic = false;
  float size = 1.0f;       // edge of the box
  bool registered = true;  // entered in the obstacle table (when tagged "Obstacles")
};

class ShellFixture : public CannonFixture {
 protected:
  Object& MakeBlock(const BlockSpec& setup) {
    Object& block = scene().CreateObject(setup.name);
    EXPECT_TRUE(block.SetTag(setup.tag));
    if (setup.objectsLayer) block.SetLayer(GameUtils::ObjectsLayer());
    block.transform().SetPosition(setup.position);
    block.transform().SetLocalScale(glm::vec3(setup.size));
    block.AddComponent<BoxCollider>()->SetIsTrigger(setup.trigger);
    auto* body = block.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(setup.kinematic);
    if (setup.registered && block.CompareTag(GameUtils::ObstaclesTag)) {
      world().currentObstacles[block.id()] = Ref<Object>(&block);
    }
    return block;
  }

  // A static floor on the layer "Objects", its top at `top`.
  Object& MakeFloor(float top = 0.0f) {
    Object& floor = scene().CreateObject("Floor");
    floor.SetLayer(GameUtils::ObjectsLayer());
    floor.transform().SetPosition({0.0f, top - 0.5f, 0.0f});
    floor.transform().SetLocalScale({60.0f, 1.0f, 60.0f});
    floor.AddComponent<BoxCollider>();
    return floor;
  }

  // A shell of the record's kind as the cannon makes one: tag "Ball", body, collider, audio source, hit
  // effect and behaviour, among the live shells.
  Object& MakeShell(const CannonData& record, const glm::vec3& position, const glm::vec3& velocity = {}) {
    Object& shell = scene().CreateObject("Shell");
    EXPECT_TRUE(shell.SetTag(GameUtils::BallTag));
    shell.transform().SetPosition(position);
    shell.transform().SetLocalScale(glm::vec3(0.5f));
    shell.AddComponent<SphereCollider>();
    auto* body = shell.AddComponent<Rigidbody>();
    body->SetMass(record.BallMass);
    body->SetVelocity(velocity);
    body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    shell.AddComponent<AudioSource>();
    shell.AddComponent<BallHitEffect>()->Init(&record);
    AddBallBehaviour(shell, record);
    world().cacheAliveBalls[shell.id()] = Ref<Object>(&shell);
    return shell;
  }

  // A contact with `other` as the physics world reports it.
  static Collision TouchBy(Object& other) {
    Collision collision;
    collision.object = &other;
    collision.transform = &other.transform();
    collision.collider = other.GetComponent<Collider>();
    return collision;
  }

  static glm::vec3 VelocityOf(const Object& object) { return object.GetComponent<Rigidbody>()->velocity(); }

  bool InPlay(const Object& block) { return world().currentObstacles.contains(block.id()); }
  bool Live(const Object& shell) { return world().cacheAliveBalls.contains(shell.id()); }
};

}  // namespace qx::test

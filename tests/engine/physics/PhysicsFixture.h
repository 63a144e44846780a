#pragma once
// A headless engine with helpers that build bodies and colliders, and a component that writes every
// contact and trigger call it gets into a journal ("Ball.CollisionEnter(Floor)").

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {

class ContactRecorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(const Collision&)> onCollisionEnter;
  std::function<void(Collider&)> onTriggerEnter;
  Collision lastCollision;

  void OnCollisionEnter(const Collision& collision) override {
    Note("CollisionEnter", *collision.collider);
    lastCollision = collision;
    if (onCollisionEnter) onCollisionEnter(collision);
  }
  void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", *collision.collider); }
  void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", *collision.collider); }
  void OnTriggerEnter(Collider& other) override {
    Note("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

 private:
  void Note(const char* hook, Collider& other) {
    if (journal) journal->push_back(object().name() + "." + hook + "(" + other.name() + ")");
  }
};

class PhysicsFixture : public EngineFixture {
 protected:
  PhysicsWorld& world() { return *engine().GetSystem<PhysicsWorld>(); }

  // A body without gravity unless asked, so that a test places it where it wants.
  Rigidbody& AddBody(Object& object, float mass = 1.0f, bool gravity = false) {
    auto* body = object.AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(gravity);
    return *body;
  }

  Object& MakeBox(const std::string& name, const glm::vec3& position,
                  const glm::vec3& size = glm::vec3(1.0f)) {
    Object& object = scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<BoxCollider>()->SetSize(size);
    return object;
  }

  Object& MakeSphere(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    Object& object = scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<SphereCollider>()->SetRadius(radius);
    return object;
  }

  ContactRecorder& Record(Object& object) {
    auto* recorder = object.AddComponent<ContactRecorder>();
    recorder->journal = &journal;
    return *recorder;
  }

  // Steps one frame at a time until the condition holds; false if it never did.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 500) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (condition()) return true;
      StepFrames(1);
    }
    return condition();
  }

  std::vector<std::string> journal;
};

}  // namespace qx::test

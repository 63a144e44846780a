/*
 * Gives a shell a single icy reaction to its first contact with something that is not another
 * shell. Init stores the cannon record and loads the assets that Freeze later hands out.
 * OnCollisionEnter sets the triggered flag, sorts the colliders in the freeze radius and passes
 * them to a routine, then plays the hit sound and runs IceBlast over an area it collects
 * separately. The routine handles its first entry before StartRoutine returns, so that entry is
 * already frozen when the sound and the blast follow.
 */
#include "game/battle/IceBallFrozenHandler.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SafeNormalize.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/battle/BallHitEffect.h"
#include "game/battle/ElectrostaticBlocks.h"
#include "game/battle/GlassChunks.h"
#include "game/battle/ShellBlast.h"
#include "game/core/GameUtils.h"

namespace qx {

QX_REGISTER_COMPONENT(IceBallFrozenHandler) {}

namespace {

constexpr const char* kGlassMaterialPath = "Materials/Objects-Glass";
constexpr const char* kFrozenNameSuffix = "Glass";  // hits on the block then play the glass sound

// Logs a failed load and carries on with null, so one missing asset does not keep the others from
// loading.
template <class T>
std::shared_ptr<T> LoadOrNull(const char* path) {
  auto loaded = Resources::Load<T>(path);
  if (!loaded) {
    GameUtils::LogError(loaded.error());
    return nullptr;
  }
  return loaded.value();
}

// Away from the contact point at a fifth of the shell's speed; nothing for a block at the point itself.
glm::vec3 IceBlastVelocity(const glm::vec3& blastPoint, const glm::vec3& blockPosition,
                           const glm::vec3& shellVelocity) {
  constexpr float kShareOfShellSpeed = 0.2f;
  // Distance does not weaken the push: with a shell speed of 30, a block near the point and one at
  // the edge both get a speed of 6.
  return SafeNormalize(blockPosition - blastPoint) * (kShareOfShellSpeed * glm::length(shellVelocity));
}

// The list is fixed at the contact: a block that comes into range later is not frozen. The wait follows
// every entry, a skipped one too, so the list goes at exactly one entry per frame; the routine ends with
// the shell.
Routine FreezeSequence(Ref<IceBallFrozenHandler> owner, std::vector<Ref<Collider>> colliders) {
  for (size_t index = 0; index < colliders.size(); ++index) {
    // Resolved again after each wait, because the shell or a listed block may have been destroyed
    // in the meantime; a plain pointer kept across the wait could dangle.
    IceBallFrozenHandler* handler = owner.Get();
    if (!handler) co_return;
    if (Collider* current = colliders[index].Get()) handler->Freeze(*current);
    co_await NextFrame();
  }
}

}  // namespace

void IceBallFrozenHandler::Init(const CannonData& data) {
  cannonData = data;
  glassMaterial = LoadOrNull<Material>(kGlassMaterialPath);
  cubeGlassPiece = LoadOrNull<Template>("Obstacles/Obstacles-CubeGlassPiece");
  cylinderGlassPiece = LoadOrNull<Template>("Obstacles/Obstacles-CylinderGlassPiece");
  eTriangleGlassPiece = LoadOrNull<Template>("Obstacles/Obstacles-ETriangleGlassPiece");
  triangleGlassPiece = LoadOrNull<Template>("Obstacles/Obstacles-TriangleGlassPiece");
}

void IceBallFrozenHandler::OnCollisionEnter(const Collision& collision) {
  // Contact with another shell leaves triggered unset, so the next contact with something else
  // still sets off the reaction.
  if (triggered || !collision.collider || collision.collider->object().CompareTag(GameUtils::BallTag)) return;
  triggered = true;

  const float freezeRadius = cannonData ? cannonData->FreezeRadius : 0.0f;
  std::vector<Collider*> around = FindInBlastArea(transform().position(), freezeRadius);
  // The stable sort leaves colliders at equal distance in the order in which the area search
  // returned them.
  std::stable_sort(around.begin(), around.end(),
                   [this](const Collider* a, const Collider* b) { return CompareDistance(*a, *b); });
  FreezeColliders(around);

  // Comes after the freeze because the sound depends on the block's name: a struck block that
  // heads the list already carries the new one.
  if (auto* hitEffect = GetComponent<BallHitEffect>()) hitEffect->PlayHitSound(*collision.collider);
  IceBlast(collision);
}

void IceBallFrozenHandler::FreezeColliders(const std::vector<Collider*>& sorted) {
  std::vector<Ref<Collider>> colliders(sorted.begin(), sorted.end());
  StartRoutine(FreezeSequence(this, std::move(colliders)));
}

// Strictly less, as the sort requires: two equal distances must compare false both ways.
bool IceBallFrozenHandler::CompareDistance(const Collider& a, const Collider& b) const {
  const glm::vec3 shell = transform().position();
  return glm::distance(shell, a.transform().position()) < glm::distance(shell, b.transform().position());
}

void IceBallFrozenHandler::Freeze(Collider& collider) {
  Object& block = collider.object();
  if (!block.CompareTag(GameUtils::ObstaclesTag)) return;
  const IceFreezeKind* kind = FindIceFreezeKind(block.name());
  if (!kind) return;
  // Without the material the block keeps its look but still gets its glass pieces and new name.
  if (auto* renderer = block.GetComponent<Renderer>(); renderer && glassMaterial) {
    renderer->SetSharedMaterial(glassMaterial);
  }
  // A block that is frozen again reuses its component, and the values are simply written anew.
  auto* glass = GameUtils::GetOrAddComponent<GlassChunks>(block);
  glass->noOfPieces = kind->noOfPieces;
  glass->piece = PieceFor(kind->piece);
  block.SetName(block.name() + kFrozenNameSuffix);
}

void IceBallFrozenHandler::IceBlast(const Collision& contact) {
  const glm::vec3 blastPoint = transform().position();
  const Rigidbody* shell = GetComponent<Rigidbody>();
  // A shell without a body counts as standing still, so the blast sets the bodies in range to zero
  // velocity.
  const glm::vec3 shellVelocity = shell ? shell->velocity() : glm::vec3(0.0f);
  const float impactRadius = cannonData ? cannonData->FreezeImpactRadius : 0.0f;
  for (Collider* found : FindInBlastArea(blastPoint, impactRadius)) {
    // The new velocity replaces the old one and is in place before the reaction runs. A collider
    // for which ObstacleBody gives null gets no push but still reacts.
    if (Rigidbody* body = ObstacleBody(*found)) {
      body->SetVelocity(IceBlastVelocity(blastPoint, found->transform().position(), shellVelocity));
    }
    BlastReaction(*found, blastPoint, contact.collider);
  }
}

const std::shared_ptr<Template>& IceBallFrozenHandler::PieceFor(IceGlassPiece piece) const {
  switch (piece) {
    case IceGlassPiece::Cube:
      return cubeGlassPiece;
    case IceGlassPiece::Cylinder:
      return cylinderGlassPiece;
    case IceGlassPiece::ETriangle:
      return eTriangleGlassPiece;
    case IceGlassPiece::Triangle:
      return triangleGlassPiece;
  }
  return cubeGlassPiece;
}

}  // namespace qx

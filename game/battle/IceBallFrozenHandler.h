#pragma once
// The ice shell. On its first contact with anything but another shell it turns the blocks within
// FreezeRadius into glass blocks, nearest first and one list entry per frame (the nearest inside the
// contact itself), and gives everything within FreezeImpactRadius a push away from it: glass blocks
// there shatter and TNT blocks explode. Afterwards it flies on as a plain shell. The cannon adds it to
// a shell of a matching record and calls Init.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/IceFreezeKinds.h"
#include "game/core/CannonData.h"

namespace qx {

class Material;
class Template;

class IceBallFrozenHandler : public Component {
 public:
  std::optional<CannonData> cannonData;  // FreezeRadius, FreezeImpactRadius
  std::shared_ptr<Material> glassMaterial;
  std::shared_ptr<Template> cubeGlassPiece;
  std::shared_ptr<Template> cylinderGlassPiece;
  std::shared_ptr<Template> eTriangleGlassPiece;
  std::shared_ptr<Template> triangleGlassPiece;
  bool triggered = false;  // the shell has frozen its surroundings

  // Keeps the record and loads the glass material and piece templates; a missing one stays null.
  void Init(const CannonData& data);

  // Starts freezing the list, one entry per frame from the first, which is handled at once.
  void FreezeColliders(const std::vector<Collider*>& sorted);
  // The order of the freeze list: nearer to the shell (by the collider's object position) first.
  bool CompareDistance(const Collider& a, const Collider& b) const;
  // The impact push and the glass and TNT reaction around the shell.
  void IceBlast(const Collision& contact);
  // Turns one block into a glass block when it is an obstacle of a kind that freezes.
  void Freeze(Collider& collider);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  const std::shared_ptr<Template>& PieceFor(IceGlassPiece piece) const;
};

}  // namespace qx

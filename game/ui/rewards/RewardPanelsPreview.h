#pragma once
// Test tooling: the "RewardPanels" scene's strip of controls that opens each reward screen the way the
// game opens it, so the screens can be played and photographed before and apart from the flows that
// open them in a level. Nothing of the shipped battle scene uses it.

#include "engine/core/Component.h"

namespace qx {

class RewardPanelsPreview : public Component {
 public:
  void ShowSpinWheel();
  void ShowSimpleWheel();
  void ShowNewCannon();
  void ShowSuperTrial();
  void ShowTrialAgain();
  void ShowDiamondReward();
  void ShowCannonReward();
  // The collections screen with a small catalogue of level objects, some of them cleared.
  void ShowCollections();
  void ShowRateUs();
  void SpawnDiamonds();

  void Start() override;
};

}  // namespace qx

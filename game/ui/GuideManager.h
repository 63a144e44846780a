#pragma once
// The tutorial guide's state machine over its steps, and the registry of the objects a step can pass
// the player's input to. A plain object, created on first use; the registry is filled by the screens
// that own the targets, the steps are the main UI controller's guide map, and a display (the guide
// panel) shows the step on screen.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/GuideInfo.h"
#include "game/core/GuideStaticData.h"

namespace qx {

class Object;

// Shows and removes the step on screen. `row` is the catalogue's row of the step: the template and the
// target come from there, never from stored data.
class GuideDisplay {
 public:
  virtual ~GuideDisplay() = default;
  // False when the step cannot be shown (its template does not load); nothing is left on screen then.
  virtual bool TriggerGuide(const GuideInfo& info, const GuideStaticData& row) = 0;
  virtual void FinishedGuide() = 0;
};

class GuideManager {
 public:
  static GuideManager& Instance();

  bool isGuiding = false;  // a step is on screen
  std::map<GuideTarget, Ref<Object>> guideTargets;

  // What the walk works on; the main UI controller attaches its map and its guide panel when it is
  // created and detaches them when it goes. Null detaches.
  void Attach(GuideInfoMap* steps, GuideDisplay* display);
  void Detach(const GuideInfoMap* steps);
  // The catalogue rows looked up by step id; the game's GuideSteps unless a test gives its own.
  void SetCatalogue(const std::vector<GuideStaticData>* rows) { catalogue_ = rows; }
  // Runs the callback at the end of the current frame; the start-up component hosts it in the game.
  void SetEndOfFrameRunner(std::function<void(std::function<void()>)> runner) { endOfFrame_ = std::move(runner); }

  // Advances every step that waits for this trigger, in the map's order.
  void RaiseTrigger(GuideTrigger trigger);

  void StartGuide(GuideInfo& step);
  void FinishGuide(GuideInfo& step);
  // Raises AtOnce at the end of the current frame.
  void TriggerAtOnceNextFrame();

 private:
  GuideManager();
  const GuideStaticData* CatalogueRow(int id) const;
  bool TargetRegistered(GuideTarget target) const;

  GuideInfoMap* steps_ = nullptr;
  GuideDisplay* display_ = nullptr;
  const std::vector<GuideStaticData>* catalogue_ = nullptr;
  std::function<void(std::function<void()>)> endOfFrame_;
};

}  // namespace qx

/*
 * Moves tutorial steps through their states as triggers are raised. A raised trigger starts the
 * Active steps that wait for it and ends the Guiding ones that finish on it; ending a step
 * activates the steps whose Order names it. Steps and display are borrowed pointers, so Attach
 * must come before a trigger has any effect, and Detach before either object goes away.
 */
#include "game/ui/GuideManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/GameConfig.h"

namespace qx {

GuideManager& GuideManager::Instance() {
  static GuideManager instance;
  return instance;
}

// Holds the address of the step list, not a copy, so rows filled in later are found as well.
GuideManager::GuideManager() : catalogue_(&GameConfig::GuideSteps) {}

void GuideManager::Attach(GuideInfoMap* steps, GuideDisplay* display) {
  steps_ = steps;
  display_ = display;
  isGuiding = false;
}

void GuideManager::Detach(const GuideInfoMap* steps) {
  // Only the owner of the attached map can detach it. If a new controller attaches before the old
  // one goes, the old one's late call changes nothing.
  if (steps_ != steps) return;
  steps_ = nullptr;
  display_ = nullptr;
  isGuiding = false;
}

const GuideStaticData* GuideManager::CatalogueRow(int id) const {
  if (!catalogue_) return nullptr;
  for (const GuideStaticData& row : *catalogue_) {
    if (row.Id == id) return &row;
  }
  return nullptr;
}

bool GuideManager::TargetRegistered(GuideTarget target) const {
  // A step without a target has nothing to register and can always be shown.
  if (target == GuideTarget::None) return true;
  const auto found = guideTargets.find(target);
  return found != guideTargets.end() && found->second;
}

void GuideManager::RaiseTrigger(GuideTrigger trigger) {
  if (!steps_) return;
  // FinishGuide changes states during this walk, so a step it activates further on in the map can
  // still start on this same trigger, while one already passed waits for another raise.
  for (auto& [id, step] : *steps_) {
    if (step.GuideState == GuideStateType::Active && step.StaticData.StartTrigger == trigger) {
      StartGuide(step);
      // Without this, a step whose start and finish triggers are the same would begin and end in
      // one raise.
      continue;
    }
    if (step.GuideState == GuideStateType::Guiding && step.StaticData.FinishTrigger == trigger) {
      step.GuideState = GuideStateType::WaitFinished;
      for (int next : step.StaticData.NextIds) {
        // An id the map does not hold names no step; operator[] would add one.
        if (auto named = steps_->find(next); named != steps_->end()) named->second.GuideState = GuideStateType::Finished;
      }
      FinishGuide(step);
    }
  }
}

void GuideManager::StartGuide(GuideInfo& step) {
  const GuideStaticData* row = CatalogueRow(step.Id);
  // A step that cannot be shown stays Active for a later trigger; a dark overlay with nothing to
  // pass the touches to would leave the player stuck.
  if (!row || !TargetRegistered(row->Target)) {
    Log::Warning("guide: step " + std::to_string(step.Id) +
                 (row ? " points at a target no screen has registered" : " is not in the guide catalogue") +
                 "; skipped");
    return;
  }
  // The state is set before the display is called and rolled back if the display refuses, so the
  // step can be tried again.
  step.GuideState = GuideStateType::Guiding;
  isGuiding = true;
  if (!display_ || !display_->TriggerGuide(step, *row)) {
    Log::Warning("guide: step " + std::to_string(step.Id) + " could not be shown; skipped");
    step.GuideState = GuideStateType::Active;
    isGuiding = false;
  }
}

void GuideManager::FinishGuide(GuideInfo& step) {
  isGuiding = false;
  if (display_) display_->FinishedGuide();
  if (!steps_) return;
  for (auto& [id, next] : *steps_) {
    // Order holds the id of the step to wait for: finishing step 3 activates the Deactive steps
    // whose Order is 3.
    if (next.GuideState != GuideStateType::Deactive || next.StaticData.Order != step.Id) continue;
    next.GuideState = GuideStateType::Active;
    if (next.StaticData.StartTrigger == GuideTrigger::AtOnce) TriggerAtOnceNextFrame();
  }
}

void GuideManager::TriggerAtOnceNextFrame() {
  if (!endOfFrame_) return;
  // The callback asks for the instance again and holds no step, so a Detach before the end of the
  // frame just makes the raise do nothing.
  endOfFrame_([] { GuideManager::Instance().RaiseTrigger(GuideTrigger::AtOnce); });
}

}  // namespace qx

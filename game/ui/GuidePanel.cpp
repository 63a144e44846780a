/*
 * Puts one tutorial step on screen at a time. TriggerGuide clears the previous step, loads and
 * instantiates the template under this panel, activates it and connects its input area to the
 * target registered in GuideManager. A false result makes GuideManager put the step back to
 * Active.
 */
#include "game/ui/GuidePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/ui/PassEvent.h"

namespace qx {

QX_REGISTER_COMPONENT(GuidePanel) {}

bool GuidePanel::TriggerGuide(const GuideInfo& info, const GuideStaticData& row) {
  // Comes before the checks that can fail, so a refused step leaves the panel empty and not
  // showing the old one.
  FinishedGuide();
  if (!row.TemplatePath) return false;
  auto source = Resources::Load<Template>(*row.TemplatePath);
  if (!source) {
    Log::Warning("guide: step " + std::to_string(info.Id) + ": " + source.error());
    return false;
  }
  auto made = Instantiate(object().scene(), *source.value(), {.parent = &object().transform()});
  if (!made) {
    Log::Warning("guide: step " + std::to_string(info.Id) + ": " + made.error());
    return false;
  }
  Object* step = made.value();
  step->transform().SetLocalPosition(glm::vec3(0.0f));
  currentGuide = Ref<Object>(step);
  // Measured where it stands: the spotlight reads its target's place when it becomes active.
  step->SetActive(true);
  if (auto* pass = step->GetComponentInChildren<PassEvent>(true)) {
    const auto& targets = GuideManager::Instance().guideTargets;
    const auto found = targets.find(row.Target);
    // GuideManager lets a step with target None through, so a missing registry entry is possible
    // here and binds null.
    pass->Bind(found != targets.end() ? found->second.Get() : nullptr);
  }
  return true;
}

void GuidePanel::FinishedGuide() {
  // The object may already be gone or never built; then only the reference is reset.
  if (Object* shown = currentGuide.Get()) object().scene().Destroy(shown);
  currentGuide.Reset();
}

}  // namespace qx

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

enum class GuideTrigger {
  AtOnce = 0,
  StartPlayLevelOne = 1,
  EnterFire = 2,
};

enum class GuideTarget {
  None = 0,
  PlayCtrlPanel = 1,
};

// One tutorial step as the catalogue defines it.
struct GuideStaticData {
  int Id = 0;
  int Order = 0;  // id of the step to finish before this one is active; 0 or less: active from the start
  GuideTrigger StartTrigger = GuideTrigger::AtOnce;   // starts an active step
  GuideTrigger FinishTrigger = GuideTrigger::AtOnce;  // finishes a running step
  std::optional<std::string> TemplatePath{};          // resource path of the step's overlay
  GuideTarget Target = GuideTarget::None;             // the registered object the step points at
  std::vector<int> NextIds{};                         // steps that become Finished with this one

  bool operator==(const GuideStaticData&) const = default;
};

}  // namespace qx

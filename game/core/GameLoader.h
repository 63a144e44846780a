#pragma once
// The start-up component of the first scene. On creation it starts the outside services (once per run)
// and creates the objects the game needs from the start; on its first update it starts attribution; it
// passes pause, resume and quit on, and hosts the routines of plain classes (delayed calls, the guide).

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/ObjectTree.h"
#include "engine/core/Component.h"

namespace qx {

class GameLoader : public Component {
 public:
  // The live start-up component; cleared when it is destroyed, so nothing runs on a destroyed host.
  static inline GameLoader* Instance = nullptr;

  // Created once per run, before the services start; not at all with adverts off. Absent: skipped.
  std::optional<std::vector<std::shared_ptr<Template>>> InitObjects;
  // Created by every start-up component, right after the services start.
  std::vector<std::shared_ptr<Template>> delayObjects;

  // Clears Instance in the destructor, not OnDestroy: an engine torn down whole runs no OnDestroy.
  ~GameLoader() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void CreateAll(const std::vector<std::shared_ptr<Template>>& templates);
};

}  // namespace qx

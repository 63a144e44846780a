#include "game/ui/GuideManager.h"

namespace qx {

GuideManager& GuideManager::Instance() {
  static GuideManager instance;
  return instance;
}

}  // namespace qx

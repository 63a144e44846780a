/*
 * Names an impact in lower case; a value outside the enum reads as "light".
 */
#include "engine/platform/Haptics.h"

namespace qx {

const char* ToString(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light:
      return "light";
    case HapticImpact::Medium:
      return "medium";
    case HapticImpact::Heavy:
      return "heavy";
  }
  return "light";
}

}  // namespace qx

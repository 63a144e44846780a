/*
 * Start hands the whole delay to the scene's Destroy, so the component needs no timer or Update.
 */
#include "game/battle/DestroySelf.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace qx {

QX_REGISTER_COMPONENT(DestroySelf) { type.Field("lifeLine", &DestroySelf::lifeLine); }

void DestroySelf::Start() { object().scene().Destroy(&object(), lifeLine); }

}  // namespace qx

/*
 * Registers the component, with its shell count as a named field.
 */
#include "game/battle/NoOfBalls.h"

#include "engine/assets/ComponentRegistry.h"

namespace qx {

QX_REGISTER_COMPONENT(NoOfBalls) { type.Field("noOfBalls", &NoOfBalls::noOfBalls); }

}  // namespace qx

/*
 * Registers the component with the fields of a plain Image.
 */
#include "game/ui/InvertedMaskImage.h"

#include "engine/ui/ImageFields.h"

namespace qx {

QX_REGISTER_COMPONENT(InvertedMaskImage) { DescribeImageFields(type); }

}  // namespace qx

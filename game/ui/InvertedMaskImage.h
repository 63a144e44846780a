#pragma once
// An image type for templates that mark a masked area; it draws exactly as a plain Image.

#include "engine/ui/Image.h"

namespace qx {

class InvertedMaskImage : public Image {};

}  // namespace qx

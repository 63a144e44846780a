#pragma once
// A picture on a canvas: a sprite (or plain colour without one) tinted by `color`, drawn whole
// (Simple) or in part (Filled, see ImageGeometry.h), optionally keeping the sprite's proportions. A
// material override changes the look (the grey one for locked items); null is the default look.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace qx {

class Sprite;

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;  // "imageType" in files, where "type" names the component
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0 to 1
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixels (one canvas unit per pixel).
  void SetNativeSize();

  void PopulateMesh(UIMesh& mesh) override;
  std::shared_ptr<Texture> mainTexture() const override;
};

}  // namespace qx

#pragma once
// The scene's sun: a directional light shining along its transform's forward, plus the ambient light
// that reaches every surface. The renderer uses the first enabled light of the current scene.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace qx {

class Scene;

class Light : public Component {
 public:
  Color color = kWhite;
  float intensity = 1.0f;
  Color ambientColor{0.45f, 0.47f, 0.52f, 1.0f};

  // The first enabled light of the current scene, or of `scene`; null when there is none.
  static Light* main();
  static Light* FirstIn(const Scene& scene);

  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qx

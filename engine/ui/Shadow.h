#pragma once
// A drop shadow under the graphic on the same object (a text's shadow): the graphic's triangles drawn
// once more beneath it, moved by effectDistance canvas units and coloured effectColor (times the
// graphic's own alpha when useGraphicAlpha).

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace qx {

struct UIMesh;

// A component that changes the geometry of the graphic on its object before it is drawn.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(UIMesh& mesh) = 0;
};

class Shadow : public MeshEffect {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;

  void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace qx

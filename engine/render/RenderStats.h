#pragma once
// What the renderer did in the last frame it drew.

namespace qx {

struct RenderStats {
  int drawCalls = 0;
  int meshInstances = 0;
  int particles = 0;
  int cameras = 0;
};

}  // namespace qx

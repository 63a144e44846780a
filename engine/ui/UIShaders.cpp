/*
 * Registers the UI shader names with Material and computes the spotlight test and the grey look on
 * the CPU.
 */
#include "engine/ui/UIShaders.h"

#include <string>

#include "engine/render/Material.h"

namespace qx {
namespace {

const bool uiShadersRegistered = [] {
  Material::RegisterShader(kUIDefaultShader);
  Material::RegisterShader(kUIGrayShader);
  Material::RegisterShader(kUISpotlightShader);
  return true;
}();

}  // namespace

bool IsSpotlight(const Material& material) { return material.shader() == kUISpotlightShader; }

// The rim counts as covered: with radius 100, a point at distance 100 is covered and one at 99 is
// in the hole.
bool SpotlightCovers(const Material& material, const glm::vec2& canvasPoint) {
  const glm::vec2 center(material.GetVector("_Center"));
  const float radius = material.GetFloat("_Silder");
  return glm::distance(canvasPoint, center) >= radius;
}

// The weights add up to 1, so greys keep their value, while pure red becomes 0.299.
glm::vec4 GrayOf(const glm::vec4& color) {
  const float luminance = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f));
  return {luminance, luminance, luminance, color.a};
}

}  // namespace qx

#pragma once
// The shaders of UI materials. A graphic without a material draws with the default one.
//
// The spotlight darkens everything of its graphic except a circular hole: the material's "_Center"
// (x, y in canvas units, measured from the canvas centre) and "_Silder" (the radius in canvas units)
// place it, and may change every frame. Inside the hole the graphic neither draws nor takes the pointer,
// so touches there reach the control beneath.

#include <glm/glm.hpp>

namespace qx {

class Material;

inline constexpr const char* kUIDefaultShader = "UI/Default";
inline constexpr const char* kUIGrayShader = "UI/Gray";
inline constexpr const char* kUISpotlightShader = "UI/Spotlight";

bool IsSpotlight(const Material& material);
// Whether the spotlight covers a canvas point (false inside the hole).
bool SpotlightCovers(const Material& material, const glm::vec2& canvasPoint);
// The grey look of UI/Gray: the luminance of a colour, alpha kept.
glm::vec4 GrayOf(const glm::vec4& color);

}  // namespace qx

#pragma once
// How a surface is drawn: a shader, a main colour, a main texture with its offset and scale, further
// named properties, and where it falls in the draw order. Loaded from "<path>.mat.json" under the
// assets ("Materials/Objects-Glass"); shared by every renderer that names it. A renderer's own copy
// comes from Renderer::material().
//
//   {"shader": "lit", "color": [1, 0.8, 0.2, 1], "mainTexture": "Textures/Wood",
//    "textureOffset": [0, 0], "textureScale": [1, 1], "transparent": false, "blend": "alpha",
//    "renderQueue": 2000, "doubleSided": false,
//    "floats": {"_Glossiness": 0.3}, "vectors": {"_Center": [0, 0, 0, 0]}, "textures": {}}
//
// Property names follow the shaders the game was written for: "_Color" (also "_TintColor") is the main
// colour and "_MainTex" (also "_Diffuse") the main texture.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/Result.h"

namespace qx {

class Texture;

enum class BlendMode { Alpha, Additive };

class Material : public Asset {
 public:
  // Opaque geometry below this queue, transparent from it on.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  static constexpr int kFirstTransparentQueue = 2501;

  Material();
  Material(const Material& other);
  Material& operator=(const Material& other);
  ~Material() override;

  // `file` names the material in errors.
  static Result<std::shared_ptr<Material>> FromJson(const nlohmann::json& document, const std::string& file);

  // Shaders the loader accepts; the renderer draws "lit", "unlit" and "particle", and other parts of the
  // engine may add their own.
  static void RegisterShader(std::string name);
  static bool IsKnownShader(std::string_view name);

  const std::string& shader() const { return shader_; }
  Status SetShader(std::string name);

  const Color& color() const;
  void SetColor(const Color& color) { SetColor("_Color", color); }
  const std::shared_ptr<Texture>& mainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  glm::vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }
  void SetMainTextureScale(const glm::vec2& scale) { SetTextureScale("_MainTex", scale); }

  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const glm::vec2& offset);
  void SetTextureScale(std::string_view name, const glm::vec2& scale);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  glm::vec2 GetTextureScale(std::string_view name) const;

  bool transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  BlendMode blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }
  // The draw-order group: the set value, else 2000 for opaque and 3000 for transparent materials.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  // Drawn after the opaque pass, blended and sorted back to front.
  bool DrawsTransparent() const { return transparent_ || renderQueue() >= kFirstTransparentQueue; }

  // Every material alive, shared or a renderer's copy; tests use it to find leaks.
  static size_t LiveCount();

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
  };

  TextureSlot& Slot(std::string_view name);
  const TextureSlot* FindSlot(std::string_view name) const;

  std::string shader_ = "lit";
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  bool transparent_ = false;
  BlendMode blend_ = BlendMode::Alpha;
  bool doubleSided_ = false;
  int renderQueue_ = -1;  // from the transparent flag
};

}  // namespace qx

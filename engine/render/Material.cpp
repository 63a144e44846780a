/*
 * Stores a material's named vectors, numbers and textures, and builds materials from JSON.
 * Property accessors pass names through CanonicalName before searching the maps, so an alias and
 * its main name share one entry. The constructor creates the main colour and main texture entries
 * and no method erases any, which is why color() and mainTexture() dereference their lookups
 * unchecked. The loader registered at startup reads a file and hands it to FromJson, which fills a
 * fresh material through the public setters and stops at the first error.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/assets/JsonNumber.h"
#include "engine/render/Texture.h"

namespace qx {
namespace {

constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

// Both constructors add one and the destructor takes one away; assignment creates no object and
// leaves it alone.
size_t liveMaterials = 0;

// A function-local static is built on first call, so RegisterShader works even from another file's
// static initializer. std::less<> allows lookup by string_view without building a string.
std::set<std::string, std::less<>>& KnownShaders() {
  static std::set<std::string, std::less<>> shaders{"lit", "unlit", "particle"};
  return shaders;
}

// The shaders the game was written for call their main colour and texture by several names.
std::string_view CanonicalName(std::string_view name) {
  if (name == "_TintColor") return kMainColor;
  if (name == "_Diffuse") return kMainTexture;
  return name;
}

// The variable exists for its initializer, which registers the loader during static
// initialization; its value carries no information.
const bool materialLoaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(Material), {".mat.json"},
      [](const std::filesystem::path& file, std::string_view) -> Result<std::shared_ptr<Asset>> {
        auto text = ReadTextFile(file);
        if (!text) return MakeError(text.error());
        // With exceptions turned off by the last argument, bad syntax gives a discarded value,
        // which the next line turns into an error.
        const auto document = nlohmann::json::parse(text.value(), nullptr, false);
        if (document.is_discarded()) return MakeError(file.string() + ": not valid JSON");
        auto material = Material::FromJson(document, file.string());
        if (!material) return MakeError(material.error());
        return std::shared_ptr<Asset>(material.value());
      });
  return true;
}();

// Reads a list of N numbers; `what` names the key in errors.
template <int N>
Status ReadNumbers(const nlohmann::json& value, const std::string& what, glm::vec<N, float>& out) {
  // The length must match exactly: a colour of three numbers is refused rather than given a
  // default alpha.
  if (!value.is_array() || value.size() != N) {
    return MakeError(what + ": expected a list of " + std::to_string(N) + " numbers");
  }
  for (int i = 0; i < N; ++i) {
    float number = 0.0f;
    if (!JsonToFloat(value[static_cast<size_t>(i)], number)) {
      return MakeError(what + ": expected finite numbers in range only");
    }
    // Written one element at a time, so a failure midway leaves out partly filled. Callers use it
    // only after an Ok status.
    out[i] = number;
  }
  return Ok();
}

Result<std::shared_ptr<Texture>> ReadTexture(const nlohmann::json& value, const std::string& what) {
  // Null succeeds with an empty pointer, so a file can state that a slot has no texture; a path
  // that fails to load is an error instead.
  if (value.is_null()) return std::shared_ptr<Texture>();
  if (!value.is_string()) return MakeError(what + ": expected a texture's resource path, or null");
  auto texture = Resources::Load<Texture>(value.get<std::string>());
  if (!texture) return MakeError(what + ": " + texture.error());
  return texture.value();
}

// The "floats", "vectors" and "textures" tables: objects of property name to value.
template <class ReadOne>
Status ReadTable(const nlohmann::json& value, const std::string& what, ReadOne readOne) {
  if (!value.is_object()) return MakeError(what + ": expected an object of property names to values");
  for (const auto& [name, item] : value.items()) {
    // The joined name tells which entry failed, as in "floats._Glossiness". Entries before the
    // failing one have already been applied.
    if (auto read = readOne(name, item, what + "." + name); !read) return read;
  }
  return Ok();
}

}  // namespace

Material::Material() {
  vectors_.emplace(kMainColor, kWhite);
  textures_.emplace(kMainTexture, TextureSlot{});
  ++liveMaterials;
}

// Written out because a copy must be counted. A new data member has to be added to this list by
// hand, while the defaulted assignment picks it up by itself. Texture pointers are copied, so both
// materials share the textures but have their own offsets and scales.
Material::Material(const Material& other)
    : Asset(other),
      shader_(other.shader_),
      vectors_(other.vectors_),
      floats_(other.floats_),
      textures_(other.textures_),
      transparent_(other.transparent_),
      blend_(other.blend_),
      doubleSided_(other.doubleSided_),
      renderQueue_(other.renderQueue_) {
  ++liveMaterials;
}

Material& Material::operator=(const Material& other) = default;

Material::~Material() { --liveMaterials; }

size_t Material::LiveCount() { return liveMaterials; }

void Material::RegisterShader(std::string name) { KnownShaders().insert(std::move(name)); }
bool Material::IsKnownShader(std::string_view name) { return KnownShaders().count(name) > 0; }

Status Material::SetShader(std::string name) {
  // An unknown name leaves the current shader in place.
  if (!IsKnownShader(name)) return MakeError("unknown shader \"" + name + "\"");
  shader_ = std::move(name);
  return Ok();
}

const Color& Material::color() const { return vectors_.find(kMainColor)->second; }

const std::shared_ptr<Texture>& Material::mainTexture() const {
  return textures_.find(kMainTexture)->second.texture;
}

// True once the name has an entry of whatever type. Getters never create entries, so asking for a
// value does not change this answer.
bool Material::HasProperty(std::string_view name) const {
  name = CanonicalName(name);
  return vectors_.count(name) || floats_.count(name) || textures_.count(name);
}

void Material::SetColor(std::string_view name, const Color& color) { SetVector(name, color); }
Color Material::GetColor(std::string_view name) const { return GetVector(name); }

void Material::SetVector(std::string_view name, const glm::vec4& value) {
  name = CanonicalName(name);
  auto found = vectors_.find(name);
  if (found == vectors_.end()) {
    vectors_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

glm::vec4 Material::GetVector(std::string_view name) const {
  auto found = vectors_.find(CanonicalName(name));
  // A vector never set reads as all zeros, alpha included, not as white.
  return found == vectors_.end() ? glm::vec4(0.0f) : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
  name = CanonicalName(name);
  auto found = floats_.find(name);
  if (found == floats_.end()) {
    floats_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

float Material::GetFloat(std::string_view name) const {
  auto found = floats_.find(CanonicalName(name));
  return found == floats_.end() ? 0.0f : found->second;
}

// Finds or creates the slot. Offset and scale can therefore be set before the texture, which lets
// FromJson take its keys in whatever order they come. Map entries do not move, so the reference
// survives later insertions.
Material::TextureSlot& Material::Slot(std::string_view name) {
  name = CanonicalName(name);
  auto found = textures_.find(name);
  if (found == textures_.end()) found = textures_.emplace(std::string(name), TextureSlot{}).first;
  return found->second;
}

// The read-only counterpart of Slot: a missing name gives null, and each getter then supplies its
// own default.
const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
  auto found = textures_.find(CanonicalName(name));
  return found == textures_.end() ? nullptr : &found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  // Replaces the texture only; the slot's offset and scale stay as they were.
  Slot(name).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
  Slot(name).offset = offset;
}
void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) { Slot(name).scale = scale; }

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->offset : glm::vec2(0.0f);
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  // The default is 1, not 0, because a zero scale would collapse the whole surface onto one
  // texture coordinate.
  return slot ? slot->scale : glm::vec2(1.0f);
}

int Material::renderQueue() const {
  // Negative means unset, so the answer follows the transparent flag, even if that changes later.
  // A set queue wins over the flag here, though DrawsTransparent still honours the flag.
  if (renderQueue_ >= 0) return renderQueue_;
  return transparent_ ? kTransparentQueue : kGeometryQueue;
}

Result<std::shared_ptr<Material>> Material::FromJson(const nlohmann::json& document,
                                                     const std::string& file) {
  if (!document.is_object()) return MakeError(file + ": expected a JSON object");
  auto material = std::make_shared<Material>();
  auto fail = [&](const std::string& message) -> Result<std::shared_ptr<Material>> {
    return MakeError(file + ": " + message);
  };
  // nlohmann::json keeps object keys sorted, so "vectors" is applied after "color" and "textures"
  // after "mainTexture". If both name the main property, the table's value wins.
  for (const auto& [key, value] : document.items()) {
    Status read = Ok();
    if (key == "shader") {
      if (!value.is_string()) return fail("shader: expected a shader name");
      read = material->SetShader(value.get<std::string>());
      if (!read) read = MakeError("shader: " + read.error());
    } else if (key == "color") {
      glm::vec4 color;
      read = ReadNumbers<4>(value, key, color);
      if (read) material->SetColor(color);
    } else if (key == "mainTexture") {
      auto texture = ReadTexture(value, key);
      if (!texture) return fail(texture.error());
      material->SetMainTexture(texture.value());
    } else if (key == "textureOffset" || key == "textureScale") {
      glm::vec2 uv;
      read = ReadNumbers<2>(value, key, uv);
      if (read)
        key == "textureOffset" ? material->SetMainTextureOffset(uv) : material->SetMainTextureScale(uv);
    } else if (key == "transparent" || key == "doubleSided") {
      if (!value.is_boolean()) return fail(key + ": expected true or false");
      key == "transparent" ? material->SetTransparent(value.get<bool>())
                           : material->SetDoubleSided(value.get<bool>());
    } else if (key == "blend") {
      const std::string blend = value.is_string() ? value.get<std::string>() : "";
      if (blend != "alpha" && blend != "additive") return fail("blend: expected \"alpha\" or \"additive\"");
      material->SetBlend(blend == "alpha" ? BlendMode::Alpha : BlendMode::Additive);
    } else if (key == "renderQueue") {
      // The range is tested in 64 bits before narrowing to int; otherwise 4294967297 could wrap to
      // 1 and pass. A number written as 3000.0 is refused too, since it parses as floating point.
      if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 5000) {
        return fail("renderQueue: expected a whole number from 0 to 5000");
      }
      material->SetRenderQueue(value.get<int>());
    } else if (key == "floats") {
      read = ReadTable(
          value, key,
          [&](const std::string& name, const nlohmann::json& item, const std::string& what) -> Status {
            float number = 0.0f;
            if (!JsonToFloat(item, number)) return MakeError(what + ": expected a finite number in range");
            material->SetFloat(name, number);
            return Ok();
          });
    } else if (key == "vectors") {
      read = ReadTable(
          value, key,
          [&](const std::string& name, const nlohmann::json& item, const std::string& what) -> Status {
            glm::vec4 vector;
            if (auto numbers = ReadNumbers<4>(item, what, vector); !numbers) return numbers;
            material->SetVector(name, vector);
            return Ok();
          });
    } else if (key == "textures") {
      read = ReadTable(
          value, key,
          [&](const std::string& name, const nlohmann::json& item, const std::string& what) -> Status {
            auto texture = ReadTexture(item, what);
            if (!texture) return MakeError(texture.error());
            material->SetTexture(name, texture.value());
            return Ok();
          });
    } else {
      // Unknown keys fail the load, so a misspelling such as "colour" is reported instead of
      // silently ignored.
      return fail("unknown key \"" + key + "\"");
    }
    if (!read) return fail(read.error());
  }
  return material;
}

}  // namespace qx

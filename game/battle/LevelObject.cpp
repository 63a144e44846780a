#include "game/battle/LevelObject.h"

#include <limits>
#include <type_traits>

namespace qx {
namespace {

using Json = nlohmann::json;

Error At(const std::string& place, const std::string& problem) { return MakeError(place + ": " + problem); }

std::string Member(const std::string& place, std::string_view key) {
  return place.empty() ? std::string(key) : place + "." + std::string(key);
}

// Every reader leaves `out` alone when the key is absent or null.
template <class T>
Status ReadValue(const Json& object, std::string_view key, const std::string& place, T& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return Ok();
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return At(Member(place, key), "expected true or false");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return At(Member(place, key), "expected a text");
  } else if constexpr (std::is_same_v<T, int>) {
    if (!it->is_number_integer()) return At(Member(place, key), "expected a whole number");
    const auto value = it->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return At(Member(place, key), "number out of range");
    }
  } else {
    static_assert(std::is_same_v<T, float>, "level data holds booleans, texts, whole numbers and numbers");
    if (!it->is_number()) return At(Member(place, key), "expected a number");
  }
  out = it->get<T>();
  return Ok();
}

template <int N>
Status ReadVector(const Json& object, std::string_view key, const std::string& place,
                  glm::vec<N, float, glm::defaultp>& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return Ok();
  const std::string here = Member(place, key);
  if (!it->is_object())
    return At(here, "expected an object with the numbers x, y" + std::string(N == 3 ? ", z" : ""));
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  glm::vec<N, float, glm::defaultp> value(0.0f);
  for (int i = 0; i < N; ++i) {
    if (auto read = ReadValue(*it, kAxes[i], here, value[i]); !read) return read;
  }
  out = value;
  return Ok();
}

// A present, non-null object member; null when absent or null.
Result<const Json*> OptionalObject(const Json& object, std::string_view key, const std::string& place) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return static_cast<const Json*>(nullptr);
  if (!it->is_object()) return At(Member(place, key), "expected an object or null");
  return &*it;
}

Result<RigidbodyInfo> ReadRigidbody(const Json& json, const std::string& place) {
  RigidbodyInfo info;
  if (auto r = ReadValue(json, "gravity", place, info.gravity); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "kinematic", place, info.kinematic); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "mass", place, info.mass); !r) return Error{r.error()};
  return info;
}

Result<MovementInfo> ReadMovement(const Json& json, const std::string& place) {
  MovementInfo info;
  const std::pair<std::string_view, bool*> flags[] = {{"rotateX", &info.rotateX},
                                                      {"rotateY", &info.rotateY},
                                                      {"rotateZ", &info.rotateZ},
                                                      {"X", &info.X},
                                                      {"Y", &info.Y},
                                                      {"Z", &info.Z},
                                                      {"dontDestroy", &info.dontDestroy}};
  for (const auto& [key, flag] : flags) {
    if (auto r = ReadValue(json, key, place, *flag); !r) return Error{r.error()};
  }
  const std::pair<std::string_view, float*> numbers[] = {{"moveXVal", &info.moveXVal},
                                                         {"moveYVal", &info.moveYVal},
                                                         {"moveZVal", &info.moveZVal},
                                                         {"moveTime", &info.moveTime}};
  for (const auto& [key, number] : numbers) {
    if (auto r = ReadValue(json, key, place, *number); !r) return Error{r.error()};
  }
  if (auto r = ReadVector<2>(json, "rotVal", place, info.rotVal); !r) return Error{r.error()};
  return info;
}

Result<LevelObject> ReadNode(const Json& json, const std::string& place) {
  const std::string here = place.empty() ? "root" : place;
  if (!json.is_object()) return At(here, "expected a level object");
  LevelObject node;
  if (auto r = ReadValue(json, "target", place, node.target); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "tag", place, node.tag); !r) return Error{r.error()};
  if (node.tag.empty()) return At(Member(place, "tag"), "every node needs a tag (\"Untagged\" for none)");
  if (auto r = ReadValue(json, "layer", place, node.layer); !r) return Error{r.error()};
  if (node.layer < 0 || node.layer >= 32) return At(Member(place, "layer"), "a layer is 0 to 31");
  if (auto r = ReadValue(json, "balls", place, node.balls); !r) return Error{r.error()};
  if (auto r = ReadVector<3>(json, "position", place, node.position); !r) return Error{r.error()};
  if (auto r = ReadVector<3>(json, "rotation", place, node.rotation); !r) return Error{r.error()};
  if (auto r = ReadVector<3>(json, "scale", place, node.scale); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "mesh", place, node.mesh); !r) return Error{r.error()};

  auto rigidbody = OptionalObject(json, "rigidbody", place);
  if (!rigidbody) return Error{rigidbody.error()};
  if (*rigidbody) {
    auto info = ReadRigidbody(**rigidbody, Member(place, "rigidbody"));
    if (!info) return Error{info.error()};
    node.rigidbody = *info;
  }
  auto movement = OptionalObject(json, "movement", place);
  if (!movement) return Error{movement.error()};
  if (*movement) {
    auto info = ReadMovement(**movement, Member(place, "movement"));
    if (!info) return Error{info.error()};
    node.movement = *info;
  }

  auto children = json.find("children");
  if (children != json.end() && !children->is_null()) {
    const std::string list = Member(place, "children");
    if (!children->is_array()) return At(list, "expected a list of level objects");
    node.children.reserve(children->size());
    for (size_t i = 0; i < children->size(); ++i) {
      auto child = ReadNode((*children)[i], list + "[" + std::to_string(i) + "]");
      if (!child) return child;
      node.children.push_back(std::move(child).value());
    }
  }
  return node;
}

}  // namespace

Result<LevelObject> ParseLevelObject(const nlohmann::json& node) { return ReadNode(node, ""); }

Result<LevelObject> ParseLevelData(std::string_view text, std::string_view file) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return MakeError(std::string(file) + ": not valid JSON");
  auto node = ParseLevelObject(json);
  if (!node) return MakeError(std::string(file) + ": " + node.error());
  return node;
}

}  // namespace qx

/*
 * Reads level JSON into a tree of LevelObject values, or returns an error that names the place of
 * the first problem. ParseLevelData turns the text into a JSON document and passes it to
 * ParseLevelObject, which lets CheckShape measure the whole document before ReadNode descends into
 * it. The readers carry a place string that grows with each step down and becomes the front of the
 * error message. The first error ends the parse, so a partly read tree is never returned.
 */
#include "game/battle/LevelObject.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace qx {
namespace {

using Json = nlohmann::json;

// The span a number of level data may take. Anything beyond is a broken file, never content: a value
// past the float range would turn into infinity and put the body anywhere.
struct NumberRange {
  // Both ends belong to the range.
  double low;
  double high;
};
constexpr NumberRange kWorldUnits{-10000.0, 10000.0};
constexpr NumberRange kDegrees{-36000.0, 36000.0};
// Negative scales and 0 pass here; the builder refuses 0 later, and only on a node with children.
constexpr NumberRange kScale{-1000.0, 1000.0};
constexpr NumberRange kMass{0.0, 1.0e6};
constexpr NumberRange kSeconds{0.0, 3600.0};
constexpr NumberRange kSpinSpeed{-36000.0, 36000.0};  // degrees per second

// std::to_string writes six decimals, so the zeros after the point are cut and then the point
// itself: 10000.000000 becomes 10000. and then 10000. The point stops the first cut, which keeps
// the zeros of the whole part.
std::string RangeText(const NumberRange& range) {
  auto text = [](double value) {
    std::string written = std::to_string(value);
    written.erase(written.find_last_not_of('0') + 1);
    if (!written.empty() && written.back() == '.') written.pop_back();
    return written;
  };
  return text(range.low) + " to " + text(range.high);
}

Error At(const std::string& place, const std::string& problem) { return MakeError(place + ": " + problem); }

// The root has an empty place, so its keys stand without a leading dot: tag at the root,
// children[2].tag further down.
std::string Member(const std::string& place, std::string_view key) {
  return place.empty() ? std::string(key) : place + "." + std::string(key);
}

// Every reader leaves `out` alone when the key is absent or null.
template <class T>
Status ReadValue(const Json& object, std::string_view key, const std::string& place, T& out,
                 const NumberRange* range = nullptr) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return Ok();
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return At(Member(place, key), "expected true or false");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return At(Member(place, key), "expected a text");
  } else if constexpr (std::is_same_v<T, int>) {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and is refused.
    if (!it->is_number_integer()) return At(Member(place, key), "expected a whole number");
    // Read as 64 bits so that the range test sees the real value: 3000000000 is refused instead of
    // being narrowed to some other int.
    const auto value = it->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return At(Member(place, key), "number out of range");
    }
  } else {
    static_assert(std::is_same_v<T, float>, "level data holds booleans, texts, whole numbers and numbers");
    if (!it->is_number()) return At(Member(place, key), "expected a number");
    const double value = it->get<double>();
    // Tested as a double, before the cast: 1e300 is finite here but lies beyond the float range. A
    // float read without a range is refused as well, so a caller that forgets one gets an error
    // and not an unchecked value.
    if (!std::isfinite(value) || !range || value < range->low || value > range->high) {
      return At(Member(place, key), "number out of range (" + (range ? RangeText(*range) : "none") + ")");
    }
    out = static_cast<float>(value);
    return Ok();
  }
  // The type was checked above, so get does not throw for a wrong type here.
  out = it->get<T>();
  return Ok();
}

template <int N>
Status ReadVector(const Json& object, std::string_view key, const std::string& place,
                  glm::vec<N, float, glm::defaultp>& out, const NumberRange& range) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return Ok();
  const std::string here = Member(place, key);
  if (!it->is_object())
    return At(here, "expected an object with the numbers x, y" + std::string(N == 3 ? ", z" : ""));
  static constexpr std::string_view kAxes[] = {"x", "y", "z"};
  // Collected apart from out and copied only when each axis has been read, so an error leaves out
  // untouched. Missing axes become 0 and do not keep their old value: {"y": 5} gives (0, 5, 0).
  glm::vec<N, float, glm::defaultp> value(0.0f);
  for (int i = 0; i < N; ++i) {
    if (auto read = ReadValue(*it, kAxes[i], here, value[i], &range); !read) return read;
  }
  out = value;
  return Ok();
}

// A present, non-null object member; null when absent or null.
Result<const Json*> OptionalObject(const Json& object, std::string_view key, const std::string& place) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return static_cast<const Json*>(nullptr);
  if (!it->is_object()) return At(Member(place, key), "expected an object or null");
  // Points into the caller's document, which has to stay alive and unchanged while the pointer is
  // used.
  return &*it;
}

Result<RigidbodyInfo> ReadRigidbody(const Json& json, const std::string& place) {
  RigidbodyInfo info;
  if (auto r = ReadValue(json, "gravity", place, info.gravity); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "kinematic", place, info.kinematic); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "mass", place, info.mass, &kMass); !r) return Error{r.error()};
  return info;
}

Result<MovementInfo> ReadMovement(const Json& json, const std::string& place) {
  MovementInfo info;
  // Each row ties a JSON key to the field it fills. Keys are case-sensitive, so "x" does not set
  // X.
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
  // Each number brings its own range: a slide distance may be negative, a slide time may not.
  const std::tuple<std::string_view, float*, const NumberRange*> numbers[] = {
      {"moveXVal", &info.moveXVal, &kWorldUnits},
      {"moveYVal", &info.moveYVal, &kWorldUnits},
      {"moveZVal", &info.moveZVal, &kWorldUnits},
      {"moveTime", &info.moveTime, &kSeconds}};
  for (const auto& [key, number, range] : numbers) {
    if (auto r = ReadValue(json, key, place, *number, range); !r) return Error{r.error()};
  }
  if (auto r = ReadVector<2>(json, "rotVal", place, info.rotVal, kSpinSpeed); !r) return Error{r.error()};
  return info;
}

// Calls itself for each child, so it relies on CheckShape having limited the depth beforehand. The
// fields are read in a fixed order, which decides which of several errors is reported.
Result<LevelObject> ReadNode(const Json& json, const std::string& place) {
  // Only for the message about the node itself; the keys below use the bare place, so that a child
  // of the root reads children[0] and not root.children[0].
  const std::string here = place.empty() ? "root" : place;
  if (!json.is_object()) return At(here, "expected a level object");
  LevelObject node;
  if (auto r = ReadValue(json, "target", place, node.target); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "tag", place, node.tag); !r) return Error{r.error()};
  // Covers a missing tag, a null and an empty text alike, since the first two leave the field
  // empty.
  if (node.tag.empty()) return At(Member(place, "tag"), "every node needs a tag (\"Untagged\" for none)");
  if (auto r = ReadValue(json, "layer", place, node.layer); !r) return Error{r.error()};
  if (node.layer < 0 || node.layer >= 32) return At(Member(place, "layer"), "a layer is 0 to 31");
  if (auto r = ReadValue(json, "balls", place, node.balls); !r) return Error{r.error()};
  if (node.balls < 0 || node.balls > kMaxLevelBalls) {
    return At(Member(place, "balls"), "shells are 0 to " + std::to_string(kMaxLevelBalls));
  }
  if (auto r = ReadVector<3>(json, "position", place, node.position, kWorldUnits); !r)
    return Error{r.error()};
  if (auto r = ReadVector<3>(json, "rotation", place, node.rotation, kDegrees); !r) return Error{r.error()};
  if (auto r = ReadVector<3>(json, "scale", place, node.scale, kScale); !r) return Error{r.error()};
  if (auto r = ReadValue(json, "mesh", place, node.mesh); !r) return Error{r.error()};

  auto rigidbody = OptionalObject(json, "rigidbody", place);
  if (!rigidbody) return Error{rigidbody.error()};
  // The test above asks whether reading failed, this one whether the object is there. An empty
  // object {} still gives the node a body with the default values, while null gives it none.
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
    // CheckShape has already limited the number of nodes, so this size is bounded.
    node.children.reserve(children->size());
    for (size_t i = 0; i < children->size(); ++i) {
      auto child = ReadNode((*children)[i], list + "[" + std::to_string(i) + "]");
      // The error already names the child's full place and goes up as it is.
      if (!child) return child;
      node.children.push_back(std::move(child).value());
    }
  }
  return node;
}

// Walks the document without recursion, so a hostile depth is refused before the recursive reader and
// builder see it.
Status CheckShape(const Json& root) {
  struct Pending {
    const Json* node;
    int depth;
  };
  // Holds pointers into the document, not copies, so root must not change during the walk.
  std::vector<Pending> pending{{&root, 1}};
  int nodes = 0;
  int obstacles = 0;
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    // The root counts as depth 1, so 32 nested levels pass and a node at depth 33 is refused.
    if (next.depth > kMaxLevelDepth) {
      return MakeError("children: level data nests deeper than " + std::to_string(kMaxLevelDepth) +
                       " levels");
    }
    // Counted before the type test, so list entries that are not objects use up the limit too.
    // Node 2000 passes, node 2001 does not.
    if (++nodes > kMaxLevelNodes) {
      return MakeError("children: level data has more than " + std::to_string(kMaxLevelNodes) + " nodes");
    }
    if (!next.node->is_object()) continue;  // the reader names the place
    // Comparing the JSON value directly means a tag that is not a text is merely unequal. The
    // counter stands last so that it grows only for a matching tag.
    if (auto tag = next.node->find("tag");
        tag != next.node->end() && *tag == "Obstacles" && ++obstacles > kMaxLevelObstacles) {
      return MakeError("tag: level data has more than " + std::to_string(kMaxLevelObstacles) + " obstacles");
    }
    auto children = next.node->find("children");
    // Children of a wrong type are passed over here and reported by ReadNode, which can name their
    // place.
    if (children == next.node->end() || !children->is_array()) continue;
    for (const Json& child : *children) pending.push_back({&child, next.depth + 1});
  }
  return Ok();
}

}  // namespace

Result<LevelObject> ParseLevelObject(const nlohmann::json& node) {
  // Must come before ReadNode, whose recursion has no depth limit of its own.
  if (auto shape = CheckShape(node); !shape) return Error{shape.error()};
  return ReadNode(node, "");
}

Result<LevelObject> ParseLevelData(std::string_view text, std::string_view file) {
  Json json;
  try {
    // parse reports bad text by throwing; the exception is caught here and returned as an ordinary
    // error.
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    // The reader's own words give the line, the column and the text it could not take (a number past
    // the range of a double among them).
    std::string why = error.what();
    // The library's message opens with a bracketed identifier; cutting after the first "] " leaves
    // the part that starts with the description.
    if (const size_t at = why.find("] "); at != std::string::npos) why = why.substr(at + 2);
    return MakeError(std::string(file) + ": not valid JSON (" + why + ")");
  }
  auto node = ParseLevelObject(json);
  // Puts the file in front of the place, as in "Datas/A: children[2].position.x: expected a
  // number".
  if (!node) return MakeError(std::string(file) + ": " + node.error());
  return node;
}

}  // namespace qx

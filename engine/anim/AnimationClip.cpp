/*
 * Turns the JSON text of an animation clip into an AnimationClip and registers the loader for
 * .anim.json resources. The loader reads the file and calls Parse, which checks the top-level
 * fields and hands each entry of "curves" to ReadCurve. Errors come back as results, with the file
 * and the place in it added on the way up, and the first one rejects the whole clip. Keys the
 * reader doesn't know are ignored.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include "engine/assets/JsonNumber.h"

namespace qx {
namespace {

// Spellings are matched exactly, case included, and are also what error messages list. A new
// property needs a row here, a larger array size and a place in Animation::Bind, which sorts
// properties by their enum index.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 10> kProperties{{
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerAnglesX},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerAnglesY},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerAnglesZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"active", AnimatedProperty::Active},
}};

constexpr std::array<std::pair<std::string_view, AnimationWrapMode>, 3> kWrapModes{{
    {"Once", AnimationWrapMode::Once},
    {"Loop", AnimationWrapMode::Loop},
    {"PingPong", AnimationWrapMode::PingPong},
}};

// Joins a table's names for error messages, so the wrap modes read "Once, Loop, PingPong". The
// texts follow the tables by themselves when a row is added.
template <class Table>
std::string NamesOf(const Table& table) {
  std::string names;
  for (const auto& [name, value] : table) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// Leaves `out` untouched when the name is not found.
template <class Table, class Value>
bool Lookup(const Table& table, std::string_view name, Value& out) {
  for (const auto& [entry, value] : table) {
    if (entry == name) {
      out = value;
      return true;
    }
  }
  return false;
}

// `where` locates the curve in messages: with "curves[2]", a curve without keys reports
// "curves[2].keys: missing".
Result<AnimationClipCurve> ReadCurve(const nlohmann::json& node, const std::string& where) {
  if (!node.is_object())
    return MakeError(where + ": expected an object with \"path\", \"property\" and \"keys\"");
  AnimationClipCurve curve;
  // The path may be left out; it then stays empty, which Animation::Bind takes as the animated
  // object itself.
  if (node.contains("path")) {
    if (!node["path"].is_string()) return MakeError(where + ".path: expected a text");
    curve.path = node["path"].get<std::string>();
  }
  // contains has to come first: on a const JSON object, operator[] with a missing key is undefined
  // behaviour.
  if (!node.contains("property") || !node["property"].is_string()) {
    return MakeError(where + ".property: expected one of " + NamesOf(kProperties));
  }
  const std::string property = node["property"].get<std::string>();
  if (!Lookup(kProperties, property, curve.property)) {
    return MakeError(where + ".property: unknown \"" + property + "\", expected one of " +
                     NamesOf(kProperties));
  }
  if (!node.contains("keys")) return MakeError(where + ".keys: missing");
  auto keys = AnimationCurve::FromJson(node["keys"]);
  if (!keys) return MakeError(where + ".keys: " + keys.error());
  curve.curve = std::move(keys.value());
  return curve;
}

}  // namespace

Result<std::shared_ptr<AnimationClip>> AnimationClip::Parse(std::string_view text, std::string_view fileName,
                                                            std::string_view defaultName) {
  const std::string file(fileName);
  // The false turns exceptions off, so bad text gives a discarded value, tested on the next line.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) return MakeError(file + ": not valid JSON");
  if (!document.is_object()) return MakeError(file + ": expected a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::string(defaultName);
  if (document.contains("name")) {
    if (!document["name"].is_string()) return MakeError(file + ": \"name\": expected a text");
    clip->name = document["name"].get<std::string>();
  }
  if (document.contains("wrapMode")) {
    const auto& mode = document["wrapMode"];
    // The type is tested first because get<std::string> throws on anything but a string. Without a
    // "wrapMode" key the clip keeps its default mode.
    if (!mode.is_string() || !Lookup(kWrapModes, mode.get<std::string>(), clip->wrapMode)) {
      return MakeError(file + ": \"wrapMode\": expected one of " + NamesOf(kWrapModes));
    }
  }
  if (document.contains("curves")) {
    const auto& curves = document["curves"];
    if (!curves.is_array()) return MakeError(file + ": \"curves\": expected a list");
    for (size_t i = 0; i < curves.size(); ++i) {
      auto curve = ReadCurve(curves[i], "curves[" + std::to_string(i) + "]");
      if (!curve) return MakeError(file + ": " + curve.error());
      // The clip lasts as long as its longest curve: ends at 0.5 and 1.25 s give 1.25. This reads
      // the curve, so it must stay ahead of the move below.
      clip->length = std::max(clip->length, curve->curve.endTime());
      clip->curves.push_back(std::move(curve.value()));
    }
  }
  // Comes after the curves so that a stated length overrides the computed one, shorter or longer.
  // With keys up to 1.25 s and a length of 1, a Once clip holds its pose at 1 s.
  if (document.contains("length")) {
    const auto& length = document["length"];
    float seconds = -1.0f;
    if (!JsonToFloat(length, seconds) || seconds < 0.0f) {
      return MakeError(file + ": \"length\": expected a number of seconds, 0 or more");
    }
    clip->length = seconds;
  }
  return clip;
}

namespace {

// Gives the clip its default name: "Turrets/Clips/Cannon_born_00" becomes "Cannon_born_00", and a
// path without a slash is returned whole. The result is a view into `path`, so it lives no longer
// than that text.
std::string_view LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The initialiser runs during static initialisation, before main uses any resources, so
// RegisterLoader must not depend on globals that may not be set up yet. The bool exists just to
// make the call happen.
[[maybe_unused]] const bool loaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(AnimationClip), {".anim.json"},
      [](const std::filesystem::path& file, std::string_view resourcePath) -> Result<std::shared_ptr<Asset>> {
        auto text = ReadTextFile(file);
        // Errors are wrapped again because the two Result types differ; the message passes through
        // unchanged.
        if (!text) return MakeError(text.error());
        auto clip = AnimationClip::Parse(text.value(), file.string(), LastSegment(resourcePath));
        if (!clip) return MakeError(clip.error());
        return std::shared_ptr<Asset>(clip.value());
      });
  return true;
}();

}  // namespace
}  // namespace qx

/*
 * Turns JSON files into object trees in a scene and live trees back into JSON. A loaded file
 * becomes an asset holding its document; instantiating it makes a TreeBuilder walk the nodes,
 * creating objects that are not live yet and filling them in. References between objects are
 * queued during the walk and resolved once the tree stands, and only then does the scene finish
 * the build, so this order must be kept. Nested templates get builders of their own but draw on
 * the same limits. Copying a live object chains both directions: TreeWriter serializes it and a
 * builder reads the result.
 */
#include "engine/assets/ObjectTree.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

// Nested templates deeper than this are taken for a template that includes itself.
constexpr int kMaxTemplateDepth = 16;

Result<std::shared_ptr<Asset>> LoadJsonAsset(const std::filesystem::path& file, bool sceneFile) {
  auto text = ReadTextFile(file);
  if (!text) return MakeError(text.error());
  // With exceptions turned off, malformed text comes back as a discarded value, which has to be
  // tested before any other use.
  nlohmann::json parsed = nlohmann::json::parse(text.value(), nullptr, false);
  if (parsed.is_discarded()) return MakeError(file.string() + ": not valid JSON");
  if (JsonDepth(parsed) > kMaxJsonDepth) {
    return MakeError(file.string() + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  if (!parsed.is_object()) return MakeError(file.string() + ": expected a JSON object at the top");
  if (sceneFile) {
    auto scene = std::make_shared<SceneFile>();
    scene->document = std::move(parsed);
    scene->file = file.string();
    return std::shared_ptr<Asset>(scene);
  }
  auto tree = std::make_shared<Template>();
  tree->tree = std::move(parsed);
  tree->file = file.string();
  return std::shared_ptr<Asset>(tree);
}

const bool loadersRegistered = [] {
  Resources::RegisterLoader(
      typeid(Template), {".json"},
      [](const std::filesystem::path& file, std::string_view) { return LoadJsonAsset(file, false); });
  Resources::RegisterLoader(
      typeid(SceneFile), {".scene.json"},
      [](const std::filesystem::path& file, std::string_view) { return LoadJsonAsset(file, true); });
  return true;
}();

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What one load shares between the builders of the templates it nests.
struct LoadLimits {
  ObjectBudget* budget;
  int objectDepth = 0;  // objects on the way from the load's root to the node being built
};

// One builder serves one file: BuildRoot for each root, then ResolveReferences, then either
// Discard or handing the roots to the scene to finish. Queued lookups hold references to the
// builder and to fields of the components it made, so they must run before either goes away.
class TreeBuilder final : public FieldReadContext {
 public:
  TreeBuilder(Scene& scene, std::string file, int depth, LoadLimits& limits)
      : scene_(scene), file_(std::move(file)), depth_(depth), limits_(limits) {}

  // Builds one root (or child of parent); the tree stays unbuilt until Finish.
  Result<Object*> BuildRoot(const nlohmann::json& node, Transform* parent, const std::string& place) {
    auto built = BuildNode(node, parent, place);
    // Only complete roots are recorded, so neither Discard nor a path lookup meets one that
    // failed.
    if (built) roots_.push_back(built.value());
    return built;
  }

  Status ResolveReferences() {
    for (auto& [place, resolve] : deferred_) {
      if (auto resolved = resolve(); !resolved) return Fail(place, resolved.error());
    }
    deferred_.clear();
    return Ok();
  }

  void Discard() {
    for (Object* root : roots_) scene_.DiscardUnbuilt(*root);
    // Emptied so that a repeated call does not touch discarded objects.
    roots_.clear();
  }

  const std::vector<Object*>& roots() const { return roots_; }
  // Must be chosen before ResolveReferences, which is when paths are looked up. A scene file can
  // have several roots, so its paths begin with a root's name.
  void SetPathsFromRootName(bool fromRootName) { pathsFromRootName_ = fromRootName; }

  void Defer(std::function<Status()> resolve) override {
    // The place is copied now because currentPlace_ may have moved on to other fields by the time
    // a failed lookup needs to report it.
    deferred_.emplace_back(currentPlace_, std::move(resolve));
  }

  Object* ResolveObject(std::string_view path) const override {
    if (roots_.empty()) return nullptr;
    if (!pathsFromRootName_) {
      // Within a single tree the path starts below the root, so "Turret" is a child of it, and an
      // empty path is the root itself, as TreeWriter writes it.
      if (path.empty() || path == ".") return roots_.front();
      Transform* found = roots_.front()->transform().Find(path);
      return found ? &found->object() : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Object* root : roots_) {
      if (root->name() != rootName) continue;
      if (slash == std::string_view::npos) return root;
      // Root names may repeat. If the rest of the path is not found under this root, the loop goes
      // on to the next one of that name; a bare root name takes the first.
      if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->object();
    }
    return nullptr;
  }

 private:
  Status Fail(const std::string& place, const std::string& problem) const {
    return MakeError(file_ + ": " + place + ": " + problem);
  }

  Result<Object*> BuildNode(const nlohmann::json& node, Transform* parent, const std::string& place) {
    if (!node.is_object()) return MakeError(Fail(place, "expected an object node").error());
    // Children are built by recursion, so the depth is bounded before going one further.
    if (limits_.objectDepth >= kMaxObjectDepth) {
      return MakeError(
          Fail(place, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels").error());
    }
    // The counter is shared with nested builders, so depth adds up across templates. Raising and
    // lowering it around one call covers each return inside BuildNodeWithin, and siblings start
    // from the same depth. The root enters at 0, so 128 levels pass and the next is refused.
    ++limits_.objectDepth;
    auto built = BuildNodeWithin(node, parent, place);
    --limits_.objectDepth;
    return built;
  }

  Result<Object*> BuildNodeWithin(const nlohmann::json& node, Transform* parent, const std::string& place) {
    for (const auto& item : node.items()) {
      const std::string& key =
          item.key();  // a plain name: lambdas may not capture structured bindings in clang 14
      static const char* const kKeys[] = {"name",      "tag",        "layer",    "active",
                                          "transform", "components", "children", "template"};
      if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; }) ==
          std::end(kKeys)) {
        return MakeError(Fail(place, "unknown key " + Quoted(key)).error());
      }
    }
    // Has to come before value("name", ...) below, which throws if the key holds something other
    // than a text.
    if (node.contains("name") && !node["name"].is_string())
      return MakeError(Fail(place, "\"name\" must be a text").error());

    Object* object = nullptr;
    // A template node starts from a full copy of the template, and the node's own keys are then
    // laid over it: name, tag, layer and pose replace, while components and children are added to
    // those it has.
    if (node.contains("template")) {
      auto nested = BuildNested(node["template"], parent, place);
      if (!nested) return nested;
      object = nested.value();
      if (node.contains("name")) object->SetName(node["name"].get<std::string>());
      if (node.contains("active")) {
        if (!node["active"].is_boolean())
          return FailAndDiscard(object, place, "\"active\" must be true or false");
        object->SetActive(node["active"].get<bool>());
      }
    } else {
      const std::string name = node.value("name", std::string("Object"));
      bool active = true;
      if (node.contains("active")) {
        if (!node["active"].is_boolean())
          return MakeError(Fail(place, "\"active\" must be true or false").error());
        active = node["active"].get<bool>();
      }
      // Only this branch takes from the budget. A template node's object is counted when the
      // template's own root comes through here, so it is not paid for twice.
      if (!limits_.budget->Take()) {
        return MakeError(Fail(place, "one load builds more than " + std::to_string(kMaxObjectsPerLoad) +
                                         " objects (do templates fan out?)")
                             .error());
      }
      object = &scene_.CreateUnbuilt(name, parent, active);
    }
    if (auto filled = FillNode(*object, node, place); !filled) {
      if (!parent) scene_.DiscardUnbuilt(*object);
      return MakeError(filled.error());
    }
    return object;
  }

  // For errors found after a template has already put its object into the scene.
  Result<Object*> FailAndDiscard(Object* object, const std::string& place, const std::string& problem) {
    scene_.DiscardUnbuilt(*object);
    return MakeError(Fail(place, problem).error());
  }

  // Uses a separate builder, so that paths inside the template are resolved against its own root
  // and cannot see the surrounding tree. Errors gain the outer place in front: "Main.scene.json:
  // objects[0]: " followed by the template's file, place and problem.
  Result<Object*> BuildNested(const nlohmann::json& reference, Transform* parent, const std::string& place) {
    if (!reference.is_string()) return MakeError(Fail(place, "\"template\" must be a resource path").error());
    // A template whose root merely names itself again creates no object and would never use up the
    // budget; this count stops it after 16 nested templates.
    if (depth_ >= kMaxTemplateDepth)
      return MakeError(Fail(place, "templates nest too deep (does one include itself?)").error());
    auto loaded = Resources::Load<Template>(reference.get<std::string>());
    if (!loaded) return MakeError(Fail(place, loaded.error()).error());
    TreeBuilder nested(scene_, loaded.value()->file, depth_ + 1, limits_);
    auto built = nested.BuildRoot(loaded.value()->tree, parent, "root");
    if (!built) return MakeError(Fail(place, built.error()).error());
    // Resolved before returning, while the nested builder that the lookups refer to still exists,
    // and before the outer node adds children that a path could match by mistake.
    if (auto resolved = nested.ResolveReferences(); !resolved) {
      nested.Discard();
      return MakeError(Fail(place, resolved.error()).error());
    }
    return built.value();
  }

  // Everything of a node but its creation; on error the caller discards the node's tree.
  Status FillNode(Object& object, const nlohmann::json& node, const std::string& place) {
    if (node.contains("tag")) {
      const auto& tag = node["tag"];
      if (!tag.is_string()) return Fail(place, "\"tag\" must be a text");
      // Unknown names are turned away here, which is why the result of SetTag is dropped below.
      if (!TagTable::IsKnown(tag.get<std::string>()))
        return Fail(place, "unknown tag " + Quoted(tag.get<std::string>()));
      (void)object.SetTag(tag.get<std::string>());
    }
    if (node.contains("layer")) {
      const auto& layer = node["layer"];
      // A layer may be a name or a number; TreeWriter writes the number. For a value of any other
      // kind the index stays -1, so the range check refuses it.
      int index = -1;
      if (layer.is_string()) index = LayerMask::NameToLayer(layer.get<std::string>());
      if (layer.is_number_integer()) index = layer.get<int>();
      if (index < 0 || index >= LayerMask::kLayerCount) return Fail(place, "unknown layer " + layer.dump());
      object.SetLayer(index);
    }
    if (node.contains("transform")) {
      if (auto pose = ReadTransform(object.transform(), node["transform"], place); !pose) return pose;
    }
    if (node.contains("components")) {
      const auto& components = node["components"];
      if (!components.is_array()) return Fail(place, "\"components\" must be a list");
      for (size_t i = 0; i < components.size(); ++i) {
        if (auto added =
                AddComponent(object, components[i], place + " > components[" + std::to_string(i) + "]");
            !added) {
          return added;
        }
      }
    }
    if (node.contains("children")) {
      const auto& children = node["children"];
      if (!children.is_array()) return Fail(place, "\"children\" must be a list");
      for (size_t i = 0; i < children.size(); ++i) {
        const std::string childName =
            children[i].is_object() ? children[i].value("name", std::string()) : std::string();
        const std::string childPlace = place + " > children[" + std::to_string(i) + "]" +
                                       (childName.empty() ? "" : " " + Quoted(childName));
        auto child = BuildNode(children[i], &object.transform(), childPlace);
        if (!child) return MakeError(child.error());
      }
    }
    return Ok();
  }

  // Sets only the keys present, so a node laid over a template can move it and keep its rotation
  // and scale. The values are local, relative to the parent.
  Status ReadTransform(Transform& transform, const nlohmann::json& pose, const std::string& place) {
    if (!pose.is_object()) return Fail(place, "\"transform\" must be an object");
    for (const auto& [key, value] : pose.items()) {
      glm::vec3 v;
      if (key != "position" && key != "rotation" && key != "scale")
        return Fail(place, "transform: unknown key " + Quoted(key));
      if (auto read = VectorCodec<3>::Read(value, v); !read)
        return Fail(place, "transform " + Quoted(key) + ": " + read.error());
      if (key == "position") transform.SetLocalPosition(v);
      if (key == "rotation") transform.SetLocalEulerAngles(v);
      if (key == "scale") transform.SetLocalScale(v);
    }
    return Ok();
  }

  Status AddComponent(Object& object, const nlohmann::json& entry, const std::string& place) {
    if (!entry.is_object()) return Fail(place, "expected a component object");
    if (!entry.contains("type") || !entry["type"].is_string())
      return Fail(place, "a component needs a \"type\"");
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return Fail(place, "unknown component type " + Quoted(typeName));
    // The component is attached before its fields are read, because read fills it in place and
    // queued references keep the addresses of those fields. A field the entry leaves out is not
    // touched here.
    Component* component = object.AddComponent(type->create());
    for (const auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      const FieldInfo* field = type->FindField(key);
      // Must be set before field->read, as Defer copies it for a reference that fails later. It
      // reads like root > components[0] "Rigidbody" > field "mass".
      currentPlace_ = place + " " + Quoted(typeName) + " > field " + Quoted(key);
      if (!field) return Fail(place + " " + Quoted(typeName), "unknown field " + Quoted(key));
      if (auto read = field->read(*component, value, *this); !read) return Fail(currentPlace_, read.error());
    }
    return Ok();
  }

  Scene& scene_;
  std::string file_;
  int depth_;
  LoadLimits& limits_;
  bool pathsFromRootName_ = false;
  std::vector<Object*> roots_;
  std::vector<std::pair<std::string, std::function<Status()>>> deferred_;
  std::string currentPlace_;
};

void ApplyOptions(Object& root, const InstantiateOptions& options) {
  if (options.position) root.transform().SetPosition(*options.position);
  if (options.rotation) root.transform().SetRotation(*options.rotation);
}

Result<Object*> InstantiateTree(Scene& scene, const nlohmann::json& tree, const std::string& file,
                                const std::string& rootName, const InstantiateOptions& options) {
  ObjectBudget ownBudget;
  // A caller's budget carries on from what its earlier builds left; without one, this build gets a
  // full budget of its own, which stays on the stack for as long as the builder uses it.
  LoadLimits limits{options.budget ? options.budget : &ownBudget};
  TreeBuilder builder(scene, file, 0, limits);
  auto built = builder.BuildRoot(tree, options.parent, "root");
  if (!built) return built;
  if (auto resolved = builder.ResolveReferences(); !resolved) {
    builder.Discard();
    return MakeError(resolved.error());
  }
  Object& root = *built.value();
  root.SetName(rootName + "(Clone)");
  // Applied after the file's local pose, which it overrides, and before FinishBuild, so the tree
  // goes live already in the requested place.
  ApplyOptions(root, options);
  scene.FinishBuild(root);
  return &root;
}

class TreeWriter final : public FieldWriteContext {
 public:
  explicit TreeWriter(const Object& root) : root_(root) {}

  std::optional<std::string> PathOf(const Object& object) const override {
    std::vector<std::string> names;
    // Climbs from the object to root_, collecting names from the inside out and joining them in
    // reverse: under root "Cannon", a "Barrel" in "Turret" gives "Turret/Barrel". The root's own
    // name is left out, so the root gives an empty path; reaching the top without meeting root_
    // means the object lies outside.
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
      if (&at->object() == &root_) {
        std::string path;
        for (auto name = names.rbegin(); name != names.rend(); ++name)
          path += (path.empty() ? "" : "/") + *name;
        return path;
      }
      names.push_back(at->object().name());
    }
    return std::nullopt;
  }

  // Templates are not written as references: what they built comes out as ordinary nodes.
  Result<nlohmann::json> Write(const Object& object) const {
    nlohmann::json node;
    node["name"] = object.name();
    node["tag"] = object.tag();
    node["layer"] = object.layer();
    node["active"] = object.activeSelf();
    const Transform& transform = object.transform();
    node["transform"] = {{"position", VectorCodec<3>::Write(transform.localPosition())},
                         {"rotation", VectorCodec<3>::Write(transform.localEulerAngles())},
                         {"scale", VectorCodec<3>::Write(transform.localScale())}};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
      // The transform is in the component list too but already has its own key.
      if (component.get() == &object.transform()) continue;
      const ComponentType* type = ComponentRegistry::FindByInstance(*component);
      // Failing here keeps a component from being dropped silently from the written tree or the
      // copy.
      if (!type)
        return MakeError("object " + Quoted(object.name()) + " has a component that is not registered");
      nlohmann::json entry = {{"type", type->name}};
      for (const FieldInfo& field : type->fields) entry[field.name] = field.write(*component, *this);
      components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : transform.children()) {
      if (child->object().IsDestroying()) continue;
      auto written = Write(child->object());
      if (!written) return written;
      children.push_back(std::move(written.value()));
    }
    node["children"] = std::move(children);
    return node;
  }

 private:
  const Object& root_;
};

}  // namespace

Result<Object*> Instantiate(Scene& scene, const Template& source, const InstantiateOptions& options) {
  std::string rootName = source.tree.value("name", std::string());
  // With no name in the tree, "Turrets/Cannon_01" gives "Cannon_01", and the new root is called
  // "Cannon_01(Clone)".
  if (rootName.empty()) rootName = std::filesystem::path(source.resourcePath()).filename().string();
  return InstantiateTree(scene, source.tree, source.file, rootName, options);
}

Result<Object*> Instantiate(Scene& scene, const Object& original, const InstantiateOptions& options) {
  // The copy holds what the registered fields describe, and a Ref leading out of the original
  // becomes null in it. Copying a copy adds to the name again: "Cannon(Clone)" gives
  // "Cannon(Clone)(Clone)".
  auto tree = SerializeTree(original);
  if (!tree) return MakeError(tree.error());
  std::string rootName = original.name();
  return InstantiateTree(scene, tree.value(), "copy of " + Quoted(original.name()), rootName, options);
}

Result<Object*> Instantiate(const Template& source, Transform* parent) {
  QX_CHECK(Scene::Current(), "Instantiate with no scene running");
  return Instantiate(*Scene::Current(), source, InstantiateOptions{parent, nullptr, nullptr});
}

Result<Object*> Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent) {
  QX_CHECK(Scene::Current(), "Instantiate with no scene running");
  return Instantiate(*Scene::Current(), source, InstantiateOptions{parent, &position, &rotation});
}

Result<Object*> Instantiate(const Object& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent) {
  QX_CHECK(Scene::Current(), "Instantiate with no scene running");
  return Instantiate(*Scene::Current(), original, InstantiateOptions{parent, &position, &rotation});
}

Status BuildSceneFile(Scene& scene, const SceneFile& file) {
  const auto& document = file.document;
  for (const auto& [key, value] : document.items()) {
    if (key != "objects") return MakeError(file.file + ": unknown key " + Quoted(key) + " at the top");
  }
  if (!document.contains("objects") || !document["objects"].is_array()) {
    return MakeError(file.file + ": expected a list \"objects\" at the top");
  }
  // One budget covers all roots of the file, so the object limit applies to their sum.
  ObjectBudget budget;
  LoadLimits limits{&budget};
  TreeBuilder builder(scene, file.file, 0, limits);
  builder.SetPathsFromRootName(true);
  const auto& objects = document["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    const std::string name = objects[i].is_object() ? objects[i].value("name", std::string()) : std::string();
    auto built = builder.BuildRoot(
        objects[i], nullptr, "objects[" + std::to_string(i) + "]" + (name.empty() ? "" : " " + Quoted(name)));
    if (!built) {
      // Removes the roots built before this one; the failed root was never recorded.
      builder.Discard();
      return MakeError(built.error());
    }
  }
  // Waits until all roots exist, so an object may refer to one in a root that comes later in the
  // list.
  if (auto resolved = builder.ResolveReferences(); !resolved) {
    builder.Discard();
    return resolved;
  }
  // Roots go live in file order, each tree parent before child.
  scene.FinishBuildAll(builder.roots());
  return Ok();
}

Result<nlohmann::json> SerializeTree(const Object& root) { return TreeWriter(root).Write(root); }

// Keeps its own stack of values and depths, so deep input does not use up the call stack. {"a":
// [1]} gives 3: the object is 1, the list 2, the number 3. An empty list gives 1.
int JsonDepth(const nlohmann::json& value) {
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 1}};
  int deepest = 0;
  while (!pending.empty()) {
    // Copied out, not bound by reference, because pop_back destroys the entry.
    const auto [at, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    if (at->is_structured()) {
      for (const auto& child : *at) pending.emplace_back(&child, depth + 1);
    }
  }
  return deepest;
}

}  // namespace qx

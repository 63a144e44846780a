/*
 * Writes templates and scene files as JSON into a temporary assets root, builds them through the
 * engine and looks at the objects that come out. Gadget supplies the fields to fill. A failed load
 * has to do two things: name the place in the file that is wrong, and leave the scene as it was,
 * which the tests see from the object count or from a name that must not be found.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostileTemplates.h"

namespace qx {

// A component with one field of each kind the codecs support.
class Gadget : public Component {
 public:
  int count = 1;
  float speed = 0.5f;
  bool loud = false;
  std::string label;
  glm::vec3 offset{0.0f};
  std::vector<int> steps;
  // In JSON a reference is a path of object names, such as "Arm/Hand".
  Ref<Object> target;
  // Written as the path of an object too, but resolves to the Gadget on it.
  Ref<Gadget> partner;
  // Named by its path under the assets root without the extension: "Notes/Hello" loads
  // Notes/Hello.txt.
  std::shared_ptr<TextAsset> notes;
  // Holds the count that Awake found, or -1 while Awake has not run. It is not registered below,
  // so no file can set it.
  int awakeCountSeen = -1;

  void Awake() override { awakeCountSeen = count; }
};

// The strings are the keys allowed in a component's JSON. A key that is not listed, such as
// "cuont", fails the load instead of being skipped.
QX_REGISTER_COMPONENT(Gadget) {
  type.Field("count", &Gadget::count)
      .Field("speed", &Gadget::speed)
      .Field("loud", &Gadget::loud)
      .Field("label", &Gadget::label)
      .Field("offset", &Gadget::offset)
      .Field("steps", &Gadget::steps)
      .Field("target", &Gadget::target)
      .Field("partner", &Gadget::partner)
      .Field("notes", &Gadget::notes);
}

namespace test {
namespace {

class ObjectTreeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets_.Write("Notes/Hello.txt", "hello");
    Resources::SetRoot(assets_.path());
  }
  void TearDown() override {
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    EngineFixture::TearDown();
  }

  // Writes the JSON as Templates/T, loads it and instantiates it; a failure of either step comes
  // back as the error. The file name is the same on each call, so the cache has to be cleared, or
  // a second Build in a test could get the earlier template.
  Result<Object*> Build(const std::string& json) {
    assets_.Write("Templates/T.json", json);
    Resources::ClearCache();
    auto loaded = Resources::Load<Template>("Templates/T");
    if (!loaded) return MakeError(loaded.error());
    return Instantiate(scene(), *loaded.value());
  }

  TempFolder assets_;
};

TEST_F(ObjectTreeTest, BuildsFieldsAndReferencesBeforeAwake) {
  // The values differ from Gadget's defaults, so a field that was not read would show: count is 7,
  // not 1, and Awake has to see the 7 already.
  auto built = Build(R"({"name": "Rig", "tag": "Player", "transform": {"position": [1, 2, 3]},
    "components": [{"type": "Gadget", "count": 7, "speed": 2, "loud": true, "label": "炮", "offset": [1, 0, 0],
                    "steps": [1, 2], "target": "Arm/Hand", "partner": "Arm", "notes": "Notes/Hello"}],
    "children": [{"name": "Arm", "components": [{"type": "Gadget"}],
                  "children": [{"name": "Hand", "active": false}]}]})");
  ASSERT_TRUE(built.ok()) << built.error();
  Object& rig = *built.value();
  EXPECT_EQ(rig.name(), "Rig(Clone)");
  EXPECT_EQ(rig.tag(), "Player");
  auto* gadget = rig.GetComponent<Gadget>();
  ASSERT_NE(gadget, nullptr);
  EXPECT_EQ(gadget->awakeCountSeen, 7);
  EXPECT_EQ(gadget->label, "炮");
  EXPECT_EQ(gadget->steps, (std::vector<int>{1, 2}));
  ASSERT_TRUE(gadget->target);
  EXPECT_EQ(gadget->target->name(), "Hand");
  // An inactive object can still be the target of a reference.
  EXPECT_FALSE(gadget->target->activeInHierarchy());
  ASSERT_TRUE(gadget->partner);
  EXPECT_EQ(gadget->partner->object().name(), "Arm");
  ASSERT_TRUE(gadget->notes);
  EXPECT_EQ(gadget->notes->text, "hello");
}

TEST_F(ObjectTreeTest, CopiesOfLiveObjectsKeepFieldsAndInnerReferences) {
  auto built = Build(R"({"name": "Rig", "components": [{"type": "Gadget", "count": 3, "target": "Arm"}],
                         "children": [{"name": "Arm"}]})");
  ASSERT_TRUE(built.ok()) << built.error();
  auto copy = Instantiate(scene(), *built.value(), {});
  ASSERT_TRUE(copy.ok()) << copy.error();
  auto* gadget = copy.value()->GetComponent<Gadget>();
  EXPECT_EQ(gadget->count, 3);
  ASSERT_TRUE(gadget->target);
  // Both rigs have a child named Arm, so addresses are compared: the copy must point to its own
  // Arm, not to the one of the original.
  EXPECT_EQ(&gadget->target->transform(), copy.value()->transform().Find("Arm"));
}

struct BadTreeCase {
  const char* name;
  const char* json;
  const char* mentions;  // the error names this place or problem
};

// ObjectTreeTest already is a gtest fixture, so only the parameter interface is added to it.
class BadTreeTest : public ObjectTreeTest, public ::testing::WithParamInterface<BadTreeCase> {};

TEST_P(BadTreeTest, FailsNamingThePlaceAndLeavesNothing) {
  // The scene may hold objects before the test, so the count is compared with this one and not
  // with zero.
  const size_t before = scene().objectCount();
  auto built = Build(GetParam().json);
  ASSERT_FALSE(built.ok());
  EXPECT_NE(built.error().find("T.json"), std::string::npos) << built.error();
  EXPECT_NE(built.error().find(GetParam().mentions), std::string::npos) << built.error();
  EXPECT_EQ(scene().objectCount(), before);
}

// The numbers sit just outside or far outside their types: 9999999999 is above the int limit of
// 2147483647, and 1e39 fits a double but not a float, which ends near 3.4e38. UnknownComponent
// puts the mistake in a child, so the error has to give the path down to it. SelfIncludingTemplate
// names Templates/T, the very file Build writes, so it would include itself without end.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadTreeTest,
    ::testing::Values(
        BadTreeCase{"UnknownComponent",
                    R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
                    "children[0] \"B\" > components[0]"},
        BadTreeCase{"UnknownField", R"({"name": "A", "components": [{"type": "Gadget", "cuont": 1}]})",
                    "\"cuont\""},
        BadTreeCase{"WrongType", R"({"name": "A", "components": [{"type": "Gadget", "count": "many"}]})",
                    "field \"count\": expected a whole number"},
        BadTreeCase{"OutOfRange", R"({"name": "A", "components": [{"type": "Gadget", "count": 9999999999}]})",
                    "in range"},
        BadTreeCase{"FloatPastItsRange",
                    R"({"name": "A", "components": [{"type": "Gadget", "speed": 1e39}]})",
                    "field \"speed\": expected a finite number in range"},
        BadTreeCase{"PositionPastFloat", R"({"name": "A", "transform": {"position": [1e39, 0, 0]}})",
                    "position"},
        BadTreeCase{"VectorFieldPastFloat",
                    R"({"name": "A", "components": [{"type": "Gadget", "offset": [0, -1e300, 0]}]})",
                    "field \"offset\""},
        BadTreeCase{"MissingResource",
                    R"({"name": "A", "components": [{"type": "Gadget", "notes": "Notes/None"}]})",
                    "Notes/None"},
        BadTreeCase{"UnknownTag", R"({"name": "A", "tag": "Nope"})", "unknown tag \"Nope\""},
        BadTreeCase{"BrokenReference",
                    R"({"name": "A", "components": [{"type": "Gadget", "target": "Ghost"}]})", "\"Ghost\""},
        BadTreeCase{"UnknownKey", R"({"name": "A", "colour": 1})", "unknown key \"colour\""},
        BadTreeCase{"SelfIncludingTemplate", R"({"name": "A", "children": [{"template": "Templates/T"}]})",
                    "nest"}),
    [](const auto& param) { return std::string(param.param.name); });

// Wraps a leaf in `depth` objects, so the chain is depth + 1 objects long: a depth of 1 gives N
// with the child Leaf. Plain loops build the text, so the helper needs no deep stack of its own.
std::string NestedChildren(int depth) {
  std::string json;
  for (int i = 0; i < depth; ++i) json += R"({"name": "N", "children": [)";
  json += R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i) json += "]}";
  return json;
}

TEST_F(ObjectTreeTest, HostileDepthIsRefusedWithoutOverflowingTheStack) {
  const size_t before = scene().objectCount();
  // 200 is a modest excess, 10000 one that could exhaust the stack if the whole depth were walked
  // by recursion. Both must get the same orderly error.
  for (int depth : {200, 10000}) {
    auto built = Build(NestedChildren(depth));
    ASSERT_FALSE(built.ok()) << depth;
    EXPECT_NE(built.error().find("deeper than"), std::string::npos) << built.error();
    EXPECT_EQ(scene().objectCount(), before);
  }
  // The wrappers and the leaf make kMaxObjectDepth - 1 levels, so the limit does not refuse trees
  // that fit.
  EXPECT_TRUE(Build(NestedChildren(kMaxObjectDepth - 2)).ok()) << "within the limit it builds";
}

TEST_F(ObjectTreeTest, TemplatesThatFanOutStopAtTheObjectLimit) {
  // Here the sheer number of objects is the trouble, not the depth, so another limit has to stop
  // the load.
  WriteFanOutTemplates(assets_, "Templates");
  const size_t before = scene().objectCount();
  auto built = Build(R"({"name": "Top", "children": [{"template": "Templates/Fan0"}]})");
  ASSERT_FALSE(built.ok());
  EXPECT_NE(built.error().find("more than " + std::to_string(kMaxObjectsPerLoad) + " objects"),
            std::string::npos)
      << built.error();
  EXPECT_EQ(scene().objectCount(), before);

  assets_.Write("Fans.scene.json", R"({"objects": [{"name": "A", "template": "Templates/Fan0"}]})");
  // This local hides the fixture's scene() for the rest of the test, so the object count is
  // compared before it.
  auto scene = engine().LoadScene("Fans");
  ASSERT_FALSE(scene.ok());
  EXPECT_NE(scene.error().find("objects"), std::string::npos) << scene.error();
}

TEST_F(ObjectTreeTest, ASceneFileIsAllOrNothing) {
  // A refers to C, which comes later in the file under another top-level object, so references can
  // be resolved only once the objects exist.
  assets_.Write("Good.scene.json",
                R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "B/C"}]},
                                                  {"name": "B", "children": [{"name": "C"}]}]})");
  assets_.Write("Bad.scene.json", R"({"objects": [{"name": "X"}, {"name": "Y", "layer": "NoLayer"}]})");
  ASSERT_TRUE(engine().LoadScene("Good").ok()) << engine().lastLoadError();
  auto* gadget = scene().Find("A")->GetComponent<Gadget>();
  EXPECT_EQ(gadget->target->name(), "C");
  auto bad = engine().LoadScene("Bad");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("objects[1] \"Y\""), std::string::npos) << bad.error();
  // X is valid and stands before the faulty Y, but must not remain after the load has failed.
  EXPECT_EQ(scene().Find("X"), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qx

/*
 * Checks AnimationCurve first as a plain value and then as a component field. The value tests call
 * Evaluate, FromJson and ToJson directly and need no engine. The field tests write a template into
 * a temporary folder, point Resources at it and instantiate it, so the curve is read through the
 * registered CurveHolder component. Values on a key are compared exactly, values between keys with
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "tests/support/EngineFixture.h"

namespace qx {

class CurveHolder : public Component {
 public:
  AnimationCurve curve;
};

// Ties the "CurveHolder" type and its "curve" entry in a file to this class; the templates further
// down rely on both names.
QX_REGISTER_COMPONENT(CurveHolder) { type.Field("curve", &CurveHolder::curve); }

namespace test {
namespace {

// Each key is time, value, in tangent, out tangent. The first and last values must hold outside
// the keyed range even though the first key leaves with slope 3.
TEST(AnimationCurveTest, PassesThroughEveryKeyAndHoldsTheEndsOutside) {
  const AnimationCurve curve(
      {{0.0f, 1.0f, 0.0f, 3.0f}, {0.5f, 4.0f, -2.0f, 1.0f}, {2.0f, -1.0f, 0.0f, 0.0f}});
  for (const Keyframe& key : curve.keys())
    EXPECT_EQ(curve.Evaluate(key.time), key.value) << "at " << key.time;
  EXPECT_EQ(curve.Evaluate(-5.0f), 1.0f);
  EXPECT_EQ(curve.Evaluate(9.0f), -1.0f);
  EXPECT_EQ(curve.endTime(), 2.0f);
}

TEST(AnimationCurveTest, BetweenKeysFollowsTheHermiteSpline) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Linear from (0, 0) to (2, 4) has slope 2, so time 0.5 gives 1. The falling line from (1, 2) to
  // (3, 0) has slope -1, so time 2.5 gives 0.5.
  const Case cases[] = {
      {"straight line", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
      {"straight line, late", AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 0.0f), 2.5f, 0.5f},
      {"flat tangents meet half way", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
      // h00 = 0.84375, h01 = 0.15625 at s = 0.25: the smooth step, slow at the start.
      {"flat tangents, a quarter in", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
      // Slope 4 leaving a flat pair: h10 = 0.140625 at s = 0.25, times a span of 1 and a slope of 4.
      {"steep start", AnimationCurve({{0, 0, 0, 4}, {1, 0, 0, 0}}), 0.25f, 0.5625f},
      {"two keys at one time: the later one holds from there",
       AnimationCurve({{0, 0, 0, 0}, {1, 2, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}}), 1.0f, 5.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  const AnimationCurve single({{1.0f, 7.0f, 0.0f, 0.0f}});
  EXPECT_EQ(single.Evaluate(0.0f), 7.0f);
  EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
}

TEST(AnimationCurveTest, ReadsAndWritesTheFileForm) {
  // A key is written with two numbers (time, value) or four (time, value, in tangent, out
  // tangent), and both forms may stand in one list.
  auto read = AnimationCurve::FromJson(nlohmann::json::parse("[[0, 0], [0.5, 2, 1, -1], [1, 1]]"));
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_EQ(read->length(), 3);
  EXPECT_EQ(read->keys()[1].inTangent, 1.0f);
  EXPECT_EQ(read->keys()[1].outTangent, -1.0f);
  auto again = AnimationCurve::FromJson(read->ToJson());
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->ToJson(), read->ToJson());
}

TEST(AnimationCurveTest, RefusesMalformedKeys) {
  struct Case {
    const char* json;
    const char* message;
  };
  // One or three numbers do not make a key. 1e300 is a valid JSON number but exceeds the range of
  // a float, so it fails the finite check.
  const Case cases[] = {
      {R"({"keys": []})", "list of keys"},    {"[[0, 0], [1]]", "curve key 1"},
      {"[[0, 0, 1]]", "curve key 0"},         {R"([[0, "a"]])", "numbers only"},
      {"[[1, 0], [0.5, 1]]", "comes before"}, {"[[0, 1e300]]", "finite"},
  };
  for (const Case& c : cases) {
    auto read = AnimationCurve::FromJson(nlohmann::json::parse(c.json));
    ASSERT_FALSE(read.ok()) << c.json;
    EXPECT_NE(read.error().find(c.message), std::string::npos) << c.json << ": " << read.error();
  }
}

class AnimationCurveFieldTest : public EngineFixture {
 protected:
  void TearDown() override {
    // The root is set through a static call, so it is put back here or later tests would look for
    // assets in this test's folder.
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    EngineFixture::TearDown();
  }
  // Returns the error of whichever step failed, loading or instantiating, so a test need not know
  // which of them finds a bad curve.
  Result<Object*> Build(const std::string& json) {
    assets_.Write("Spin/Wheel.json", json);
    Resources::SetRoot(assets_.path());
    auto loaded = Resources::Load<Template>("Spin/Wheel");
    if (!loaded) return MakeError(loaded.error());
    return Instantiate(scene(), *loaded.value());
  }
  TempFolder assets_;
};

TEST_F(AnimationCurveFieldTest, AComponentFieldIsACurveInTheFile) {
  auto built =
      Build(R"({"name": "Wheel", "components": [{"type": "CurveHolder", "curve": [[0, 0], [1, 1, 2, 0]]}]})");
  ASSERT_TRUE(built.ok()) << built.error();
  const auto* holder = built.value()->GetComponent<CurveHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->curve.length(), 2);
  EXPECT_EQ(holder->curve.Evaluate(1.0f), 1.0f);
}

TEST_F(AnimationCurveFieldTest, ABadCurveNamesTheFile) {
  auto built =
      Build(R"({"name": "Wheel", "components": [{"type": "CurveHolder", "curve": [[1, 0], [0, 1]]}]})");
  ASSERT_FALSE(built.ok());
  EXPECT_NE(built.error().find("Wheel.json"), std::string::npos) << built.error();
  EXPECT_NE(built.error().find("comes before"), std::string::npos) << built.error();
}

}  // namespace
}  // namespace test
}  // namespace qx

// The general operations of GameUtils on a live scene.
#include "game/core/GameUtils.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace qx {
namespace {

class GameUtilsTest : public test::EngineFixture {
 protected:
  // Root ── A ── Target
  //      └─ B (inactive) ── Target
  void SetUp() override {
    EngineFixture::SetUp();
    root = &scene().CreateObject("Root");
    Object& a = scene().CreateObject("A", &root->transform());
    first = &scene().CreateObject("Target", &a.transform());
    Object& b = scene().CreateObject("B", &root->transform());
    // Only B is switched off; the Target below it is inactive through its parent, not by its own
    // flag.
    b.SetActive(false);
    second = &scene().CreateObject("Target", &b.transform());
  }

  Object* root = nullptr;
  Object* first = nullptr;
  Object* second = nullptr;
};

// Both leaves are named "Target"; the one under A wins because A was created first. The search
// begins with the given transform itself, so "Root" finds the root.
TEST_F(GameUtilsTest, FindChildRecursiveIsDepthFirstInChildOrder) {
  EXPECT_EQ(GameUtils::FindChildRecursive(root->transform(), "Target"), &first->transform());
  EXPECT_EQ(GameUtils::FindChildRecursive(root->transform(), "Root"), &root->transform());
  EXPECT_EQ(GameUtils::FindChildRecursive(root->transform(), "Missing"), nullptr);
}

TEST_F(GameUtilsTest, SetLayerReachesInactiveDescendantsOnlyWhenRecursive) {
  GameUtils::SetLayer(*root, 8, false);
  EXPECT_EQ(root->layer(), 8);
  // Still 0 after the plain call, so only the root was changed.
  EXPECT_EQ(second->layer(), 0);
  GameUtils::SetLayer(*root, 9, true);
  EXPECT_EQ(first->layer(), 9);
  EXPECT_EQ(second->layer(), 9);
}

TEST(GameUtilsFieldOfView, WidensForPortraitScreensOnly) {
  Screen::SetSize(1000, 2000);
  // Half of 60 degrees is 0.5235988 radians. A 1000 by 2000 screen doubles its tangent, from 0.577
  // to 1.155, and the angle widens to about 98.2 degrees.
  EXPECT_NEAR(GameUtils::AdaptFieldOfView(60.0f), 2.0f * std::atan(2.0f * std::tan(0.5235988f)) * 57.29578f,
              1e-3f);
  Screen::SetSize(2000, 1000);
  EXPECT_FLOAT_EQ(GameUtils::AdaptFieldOfView(60.0f), 60.0f);
  // The screen size is static, so later tests need the default back.
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST(GameUtilsVectors, InvalidWhenAnyComponentIsNotFinite) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // A negative but finite component is still valid.
  EXPECT_FALSE(GameUtils::IsInvalidVector({1.0f, -2.0f, 0.0f}));
  EXPECT_TRUE(GameUtils::IsInvalidVector({kNan, 0.0f, 0.0f}));
  EXPECT_TRUE(GameUtils::IsInvalidVector({0.0f, -kInf, 0.0f}));
  EXPECT_TRUE(GameUtils::IsInvalidVector({0.0f, 0.0f, kInf}));
}

}  // namespace
}  // namespace qx

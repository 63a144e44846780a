/*
 * Tests how a scene owns its objects: when destroyed ones really go, how handles notice, and what
 * lookups return. Destroy marks an object, and the removal comes later, either through
 * FlushDestroyed or in the course of a stepped frame. The tests therefore look at a Ref before and
 * after that point. CallRecorder callbacks are used to change the scene from inside a running
 * hook. Layer names are tested without an engine fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using SceneTest = EngineFixture;

TEST_F(SceneTest, RefsEmptyOnceDestroyedEvenWhenTheSlotIsReused) {
  Object& first = scene().CreateObject("First");
  auto* recorder = first.AddComponent<CallRecorder>();
  Ref<Object> objectRef(&first);
  Ref<CallRecorder> componentRef(recorder);
  // A handle to the base type, made from the derived one, must go empty together with it.
  Ref<Component> baseRef = componentRef;
  scene().Destroy(&first);
  EXPECT_TRUE(objectRef) << "still readable until the end of the frame";
  scene().FlushDestroyed();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  Object& second = scene().CreateObject("Second");
  EXPECT_FALSE(objectRef) << "a new object in the freed slot must not answer an old handle";
  EXPECT_NE(second.id(), 0);
  // A new handle to the second object works, so the old one is refused for being old, not because
  // of the object now living there.
  EXPECT_TRUE(Ref<Object>(&second));
}

TEST_F(SceneTest, DestroyDuringUpdateWalkSkipsTheDoomedAndKeepsOrder) {
  Journal().clear();
  Object& a = scene().CreateObject("A");
  Object& b = scene().CreateObject("B");
  Object& c = scene().CreateObject("C");
  Ref<Object> bRef(&b);
  // A updates first, so B is already marked when the walk reaches it and must be skipped in the
  // same frame. The handle is captured instead of the reference, so a later call could tell that B
  // is gone.
  a.AddComponent<CallRecorder>()->onUpdate = [bRef](CallRecorder&) {
    if (bRef) Destroy(bRef.Get());
    // A component added during the walk starts next frame.
    CreateObject("Late").AddComponent<CallRecorder>();
  };
  b.AddComponent<CallRecorder>();
  c.AddComponent<CallRecorder>();
  StepFrames(1);
  EXPECT_FALSE(bRef);
  std::vector<std::string> updates;
  // The journal also has Awake, OnEnable and other lines, including those of "Late"; only the
  // Update lines matter here.
  for (const auto& entry : Journal()) {
    if (entry.ends_with(".Update")) updates.push_back(entry);
  }
  EXPECT_THAT(updates, ::testing::ElementsAre("A.Update", "C.Update"));
}

TEST_F(SceneTest, TimedDestroyWaitsForGameTimeAndTakesChildren) {
  Object& parent = scene().CreateObject("Parent");
  Object& child = scene().CreateObject("Child", &parent.transform());
  Ref<Object> parentRef(&parent), childRef(&child);
  scene().Destroy(&parent, 0.5f);
  // A frame lasts 0.02 s, so 20 frames stay below the 0.5 s delay, and 6 more bring the time to
  // 0.52 s.
  StepFrames(20);  // 0.4 s
  EXPECT_TRUE(parentRef);
  StepFrames(6);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
}

TEST_F(SceneTest, OnDestroyMayDestroyAndCreate) {
  Object& a = scene().CreateObject("A");
  Object& b = scene().CreateObject("B");
  Ref<Object> bRef(&b);
  // Runs in the middle of the flush that removes A. One flush must also take B, which is queued
  // only now, and must leave the newly created object alone.
  a.AddComponent<CallRecorder>()->onDestroy = [bRef](CallRecorder&) {
    Destroy(bRef.Get());
    CreateObject("Made in OnDestroy");
  };
  scene().Destroy(&a);
  scene().FlushDestroyed();
  EXPECT_FALSE(bRef);
  EXPECT_NE(scene().Find("Made in OnDestroy"), nullptr);
}

TEST_F(SceneTest, ClearKeepsOnlyTreesMarkedToSurvive) {
  Object& kept = scene().CreateObject("Kept");
  Object& keptChild = scene().CreateObject("KeptChild", &kept.transform());
  scene().CreateObject("Gone");
  // Called on the child on purpose: its parent must survive as well, and the child must still be
  // found under it by path.
  scene().DontDestroyOnLoad(&keptChild);  // marks the whole tree
  scene().Clear();
  EXPECT_NE(scene().Find("Kept"), nullptr);
  EXPECT_NE(scene().Find("Kept/KeptChild"), nullptr);
  EXPECT_EQ(scene().Find("Gone"), nullptr);
}

TEST_F(SceneTest, FindByTagAndNameSeeOnlyActiveObjects) {
  Object& ball = scene().CreateObject("Shell");
  ASSERT_TRUE(ball.SetTag("Player").ok());
  Object& hidden = scene().CreateObject("Hidden");
  ASSERT_TRUE(hidden.SetTag("Player").ok());
  // Hidden carries the same tag, so the lookups below return one object only because inactive ones
  // are left out.
  hidden.SetActive(false);
  EXPECT_EQ(scene().FindWithTag("Player"), &ball);
  EXPECT_EQ(scene().FindObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(scene().Find("Hidden"), nullptr);
  EXPECT_FALSE(ball.SetTag("NoSuchTag").ok());
  EXPECT_EQ(ball.tag(), "Player") << "a refused tag leaves the old one";
}

TEST(LayerMaskTest, NamesMapToBitsAndUnknownNamesAreIgnored) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  // Default is bit 0 and UI is bit 5, so the mask is 1 + 32 = 33. The unknown name adds no bit,
  // although NameToLayer gives -1 for it.
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "NoSuchLayer"}), (1u << 0) | (1u << 5));
  // 33 names are one more than a 32-bit mask has bits for.
  EXPECT_FALSE(LayerMask::SetNames(std::vector<std::string>(33, "x")).ok());
}

}  // namespace
}  // namespace qx::test

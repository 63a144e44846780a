// The checks that guard memory stay on in every build: each fails the same way, with a line that names
// what went wrong, never as a read through a bad pointer.

#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class MemoryChecksDeathTest : public EngineFixture {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EngineFixture::SetUp();
  }
};

TEST_F(MemoryChecksDeathTest, AnEmptyRefNamesItsType) {
  Ref<Rigidbody> empty;
  EXPECT_DEATH((void)empty->mass(), "empty or destroyed Ref<qx::Rigidbody>");
}

TEST_F(MemoryChecksDeathTest, ARefToADestroyedObjectNamesItsType) {
  Object& box = scene().CreateObject("Box");
  Ref<Rigidbody> body = box.AddComponent<Rigidbody>();
  Ref<Object> object = &box;
  scene().Destroy(&box);
  StepFrames(1);
  ASSERT_FALSE(body);
  EXPECT_DEATH((void)body->mass(), "Ref<qx::Rigidbody>");
  EXPECT_DEATH((void)object->name(), "Ref<qx::Object>");
}

TEST_F(MemoryChecksDeathTest, AResultReadPastItsErrorSaysWhy) {
  Result<int> failed = MakeError("Datas/L0: balls: shells are 0 to 999");
  EXPECT_DEATH((void)failed.value(), "Result::value on an error: Datas/L0: balls");
}

TEST_F(MemoryChecksDeathTest, DiscardingALiveTreeIsRefused) {
  Object& live = scene().CreateObject("Live");
  EXPECT_DEATH(scene().DiscardUnbuilt(live), "never went live");
}

}  // namespace
}  // namespace qx::test

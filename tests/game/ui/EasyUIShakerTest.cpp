/*
 * Checks how a panel's shaker answers the shake event. A bare panel gets the component and one
 * frame to subscribe; the tests then broadcast the event and watch the panel's local position, or
 * destroy the panel and broadcast again.
 */
#include "game/ui/EasyUIShaker.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class EasyUIShakerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    holder = &scene().CreateObject("Panel");
    shaker = holder->AddComponent<EasyUIShaker>();
    StepFrames(1);  // it listens from its first start
  }

  Object* holder = nullptr;
  EasyUIShaker* shaker = nullptr;
};

TEST_F(EasyUIShakerTest, ShakeRaisedDuringAShakeRestartsItsTimer) {
  EventMessenger::Broadcast(GameConst::EventShakeUI);
  const double first = Time::time();
  StepFrames(5);  // 0.1 s
  EXPECT_TRUE(shaker->isShaking());
  EventMessenger::Broadcast(GameConst::EventShakeUI);
  bool moved = false;
  // The 1 s limit ends the loop even if the shake never stops.
  while (shaker->isShaking() && Time::time() - first < 1.0) {
    StepFrames(1);
    moved = moved || glm::length(holder->transform().localPosition()) > 0.0f;
    EXPECT_LE(glm::length(holder->transform().localPosition()), shaker->ShakeLevel + 1e-4f);
  }
  EXPECT_TRUE(moved);
  // The second event comes at 0.1 s and a full shake of 0.2 s follows, 0.3 s in all; without the
  // restart it would end near 0.2 s. The tolerance is one 0.02 s frame and a little more.
  EXPECT_NEAR(Time::time() - first, 0.3, 0.021);
  EXPECT_EQ(holder->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(EasyUIShakerTest, DestroyedShakerNoLongerListens) {
  scene().Destroy(holder);
  StepFrames(1);
  EventMessenger::Broadcast(GameConst::EventShakeUI);  // would reach a dead handler
  SUCCEED();
}

}  // namespace
}  // namespace qx::test

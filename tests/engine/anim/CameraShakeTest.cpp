/*
 * Shakes a camera and checks that its rest pose always comes back. The fixture builds a camera
 * with a CameraShake and remembers its position and rotation; the tests start shots with
 * ShakeOnce, step frames and compare the transform with that pose. A default frame lasts 0.02 s,
 * which the expected fades and frame counts rely on. After an engine restart the camera must be
 * made again before it is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/CameraShake.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

class CameraShakeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MakeCamera();
  }
  void MakeCamera() {
    camera_ = &scene().CreateObject("Main Camera");
    camera_->transform().SetLocalPosition(rest_);
    camera_->transform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    // Read back rather than computed, so it holds the rotation as the transform stores it.
    restRotation_ = camera_->transform().localRotation();
    shake_ = camera_->AddComponent<CameraShake>();
  }
  // The camera's offsets from its rest pose over the frames of one shot's shake.
  std::vector<glm::vec3> RecordShot(int frames) {
    shake_->ShakeOnce(1.5f, 1.5f, 0.0f, 0.5f);
    std::vector<glm::vec3> offsets;
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      offsets.push_back(camera_->transform().localPosition() - rest_);
    }
    return offsets;
  }

  // The transform normalises every rotation written to it, which may move an already normalised one by
  // a last bit; that is as exact as a rotation can be put back.
  void ExpectRestRotation() const {
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(glm::abs(glm::dot(camera_->transform().localRotation(), restRotation_)), 1.0f, 1e-7f);
  }

  // These fractions have no exact float form, so adding an offset and subtracting it again could
  // leave a last-bit error that the exact comparisons would catch.
  const glm::vec3 rest_{0.3f, 4.1f, -9.7f};
  glm::quat restRotation_;
  Object* camera_ = nullptr;
  CameraShake* shake_ = nullptr;
};

TEST_F(CameraShakeTest, ShakesAndFadesOutToExactlyTheRestPose) {
  auto shot = shake_->ShakeOnce(1.5f, 1.5f, 0.0f, 0.5f);
  float largest = 0.0f;
  for (int i = 0; i < 10; ++i) {
    StepFrames(1);
    largest = std::max(largest, glm::distance(camera_->transform().localPosition(), rest_));
  }
  EXPECT_GT(largest, 0.01f) << "it moved";
  // Each axis may move by 1.5 x 0.15 = 0.225, so the distance is at most that times the root of 3,
  // about 0.39.
  EXPECT_LE(largest, 1.5f * 0.15f * std::sqrt(3.0f) + 1e-4f) << "within magnitude x influence on every axis";
  EXPECT_FALSE(shot->IsFinished());
  StepFrames(20);
  EXPECT_TRUE(shot->IsFinished());
  EXPECT_EQ(shake_->activeShakeCount(), 0u);
  EXPECT_EQ(camera_->transform().localPosition(), rest_) << "exactly, with nothing of the shake left";
  ExpectRestRotation();
}

TEST_F(CameraShakeTest, TheFadeRisesOverTheFadeInAndFallsOverTheFadeOut) {
  // Two frames are 0.04 s of a 0.1 s fade-in, hence 0.4. Five frames complete it, and five more
  // are 0.1 s into the 0.2 s fade-out, hence 0.5.
  auto shot = shake_->ShakeOnce(1.0f, 1.0f, 0.1f, 0.2f);
  StepFrames(2);
  EXPECT_NEAR(shot->currentFade(), 0.4f, 1e-4f);
  StepFrames(3);
  EXPECT_EQ(shot->currentFade(), 1.0f);
  StepFrames(5);
  EXPECT_NEAR(shot->currentFade(), 0.5f, 1e-4f);
  StepFrames(5);
  EXPECT_TRUE(shot->IsFinished());
}

TEST_F(CameraShakeTest, AMoveOfTheCameraDuringAShakeBecomesItsNewRest) {
  shake_->ShakeOnce(1.5f, 1.5f, 0.0f, 0.5f);
  StepFrames(5);
  const glm::vec3 moved(1.0f, 2.0f, 3.0f);
  camera_->transform().SetLocalPosition(moved);
  // 35 frames in total make 0.7 s, past the 0.5 s fade-out.
  StepFrames(30);
  EXPECT_EQ(camera_->transform().localPosition(), moved);
  ExpectRestRotation();
}

TEST_F(CameraShakeTest, SameSeedSameShakeOtherSeedOtherShake) {
  const auto first = RecordShot(20);
  EngineOptions same;
  // Seed 0 must match the fixture's first engine, which was started without naming a seed here.
  same.seed = 0;
  StartEngine(same);
  MakeCamera();
  EXPECT_EQ(RecordShot(20), first);
  EngineOptions other;
  other.seed = 7;
  StartEngine(other);
  MakeCamera();
  EXPECT_NE(RecordShot(20), first);
}

TEST_F(CameraShakeTest, DisablingEndsTheShakesAtTheRestPose) {
  shake_->ShakeOnce(2.0f, 3.0f, 0.0f, 5.0f);
  StepFrames(3);
  ASSERT_NE(camera_->transform().localPosition(), rest_);
  // The 5 s fade-out is barely begun, and no frame is stepped afterwards: disabling itself must
  // restore the pose.
  shake_->SetEnabled(false);
  EXPECT_EQ(camera_->transform().localPosition(), rest_);
  EXPECT_EQ(shake_->activeShakeCount(), 0u);
}

TEST_F(CameraShakeTest, InstanceIsTheLatestLiveShake) {
  EXPECT_EQ(CameraShake::Instance(), shake_);
  Destroy(camera_);
  StepFrames(1);
  EXPECT_EQ(CameraShake::Instance(), nullptr);
}

}  // namespace
}  // namespace qx::test

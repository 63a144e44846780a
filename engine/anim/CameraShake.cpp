/*
 * Turns running shakes into one offset per frame and writes it over the object's rest pose.
 * ShakeOnce only queues a shake; LateUpdate then reads the rest pose, ticks every shake, drops the
 * finished ones and writes the sum. The rest pose must be read before the write, because the
 * transform still holds the previous frame's shaken pose.
 */
#include "engine/anim/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/detail/FrameTimeSlack.h"
#include "engine/app/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace qx {
namespace {

// Noise cells crossed per second for each unit of roughness.
constexpr float kCellsPerSecond = 4.0f;
// Keeps the shake noise apart from any other stream drawn from the same engine seed.
constexpr uint64_t kShakeStream = 0x5ea4e5ca3e11ull;

// A function-local static, so it is constructed on first use whatever the initialisation order.
Ref<CameraShake>& LatestInstance() {
  static Ref<CameraShake> latest;
  return latest;
}

// A slope in [-1, 1] for each whole cell of one noise channel.
float CellSlope(uint32_t seed, int64_t cell) {
  // Seed and cell share one 64-bit word, which the shifts and multiplications then scramble so
  // that neighbouring cells get unrelated slopes. Nothing is stored: the same pair gives the same
  // slope each time.
  uint64_t h = (static_cast<uint64_t>(seed) << 32) ^ static_cast<uint64_t>(cell);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  // The low 24 bits fit a float exactly; 0 maps to -1 and 0xffffff to 1.
  return static_cast<float>(h & 0xffffff) / float(0xffffff) * 2.0f - 1.0f;
}

// Smooth one-dimensional gradient noise, about -1 to 1, 0 at every whole x.
float Noise(uint32_t seed, float x) {
  const float cellStart = std::floor(x);
  const float f = x - cellStart;
  const auto cell = static_cast<int64_t>(cellStart);
  // Each end of the cell contributes a line that is 0 at that end, which makes the noise 0 at
  // whole x.
  const float a = CellSlope(seed, cell) * f;
  const float b = CellSlope(seed, cell + 1) * (f - 1.0f);
  // This blend has zero first and second derivatives at f = 0 and f = 1, so cells join without a
  // visible kink.
  const float blend = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  // Slopes 1 and -1 give a = b = 0.5 at mid-cell; the factor 2 brings that peak to 1.
  return 2.0f * (a + (b - a) * blend);
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitudeValue, float roughnessValue, float fadeIn,
                                         float fadeOut, const glm::vec3& positionWeights,
                                         const glm::vec3& rotationWeights, RandomSource& random)
    : magnitude(magnitudeValue),
      roughness(roughnessValue),
      fadeInTime(std::max(fadeIn, 0.0f)),
      fadeOutTime(std::max(fadeOut, 0.0f)),
      positionInfluence(positionWeights),
      rotationInfluence(rotationWeights),
      noiseTime_(random.Range(0.0f, 1000.0f)) {
  // The start time is drawn first, then the three seeds. Changing the number or order of draws
  // changes every later shake of a seeded run.
  for (uint32_t& seed : seeds_) seed = static_cast<uint32_t>(random.Next());
}

// Fades in, then out, with no hold between. With a fade-in of 0.1 s and steps of 0.05 s the fade
// is 0.5, then 1, and the next call starts the fade-out. A fade time of 0 jumps straight to its
// end value, which also avoids dividing by zero.
glm::vec3 CameraShakeInstance::Tick(float seconds) {
  if (finished_) return glm::vec3(0.0f);
  if (fadingIn_) {
    fade_ = fadeInTime > 0.0f ? fade_ + seconds / fadeInTime : 1.0f;
    // Summed float steps can stop just short of 1; the slack ends the fade there instead of a
    // frame later.
    if (fade_ >= 1.0f - detail::kFrameTimeSlack) {
      fade_ = 1.0f;
      fadingIn_ = false;
    }
  } else {
    fade_ = fadeOutTime > 0.0f ? fade_ - seconds / fadeOutTime : 0.0f;
    if (fade_ <= detail::kFrameTimeSlack) {
      fade_ = 0.0f;
      finished_ = true;
    }
  }
  noiseTime_ += seconds * roughness * kCellsPerSecond;
  glm::vec3 offset;
  for (int axis = 0; axis < 3; ++axis) offset[axis] = Noise(seeds_[axis], noiseTime_);
  return offset * (magnitude * fade_);
}

CameraShake* CameraShake::Instance() { return LatestInstance().Get(); }

void CameraShake::Awake() {
  const Engine* engine = Engine::Current();
  // Without an engine the seed counts as 0, so the noise is still repeatable.
  random_.Seed((engine ? engine->options().seed : 0) ^ kShakeStream);
  LatestInstance() = Ref<CameraShake>(this);
}

std::shared_ptr<CameraShakeInstance> CameraShake::ShakeOnce(float magnitude, float roughness,
                                                            float fadeInTime, float fadeOutTime) {
  return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, defaultPositionInfluence,
                   defaultRotationInfluence);
}

std::shared_ptr<CameraShakeInstance> CameraShake::ShakeOnce(float magnitude, float roughness,
                                                            float fadeInTime, float fadeOutTime,
                                                            const glm::vec3& positionInfluence,
                                                            const glm::vec3& rotationInfluence) {
  auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeInTime, fadeOutTime,
                                                     positionInfluence, rotationInfluence, random_);
  // The list shares ownership with the caller, so dropping the returned pointer does not stop the
  // shake.
  shakes_.push_back(shake);
  return shake;
}

// Position and rotation are judged separately. If the shake wrote x = 5.1 over a rest of 5 and
// finds 5.1, the rest stays 5; if it finds 6, something moved the object and 6 becomes the rest.
void CameraShake::ReadRestPose() {
  const Transform& t = transform();
  if (!offsetApplied_ || t.localPosition() != writtenPosition_) restPosition_ = t.localPosition();
  if (!offsetApplied_ || t.localRotation() != writtenRotation_) restRotation_ = t.localRotation();
}

void CameraShake::WritePose(const glm::vec3& position, const glm::quat& rotation) {
  transform().SetLocalPosition(position);
  transform().SetLocalRotation(rotation);
  // What the transform keeps (it normalises rotations), so the next frame can tell its own write apart.
  writtenPosition_ = transform().localPosition();
  writtenRotation_ = transform().localRotation();
}

void CameraShake::LateUpdate() {
  // An idle shaker leaves the transform untouched.
  if (shakes_.empty() && !offsetApplied_) return;
  ReadRestPose();
  const float seconds = Time::deltaTime();
  glm::vec3 positionOffset(0.0f);
  glm::vec3 rotationOffset(0.0f);
  for (const auto& shake : shakes_) {
    const glm::vec3 offset = shake->Tick(seconds);
    // One noise vector drives both offsets; the influences weight it per axis.
    positionOffset += offset * shake->positionInfluence;
    rotationOffset += offset * shake->rotationInfluence;
  }
  std::erase_if(shakes_, [](const auto& shake) { return shake->IsFinished(); });
  if (shakes_.empty()) {
    // The rest pose itself, not rest + 0, so nothing of the shake is left behind.
    WritePose(restPosition_, restRotation_);
    offsetApplied_ = false;
    return;
  }
  // Multiplying on the right turns the object about its own resting axes, not its parent's.
  WritePose(restPosition_ + positionOffset, restRotation_ * QuatFromEuler(rotationOffset));
  offsetApplied_ = true;
}

void CameraShake::OnDisable() {
  shakes_.clear();
  if (!offsetApplied_) return;
  // Picks up any move made since the last write, so that restoring the pose does not undo it.
  ReadRestPose();
  WritePose(restPosition_, restRotation_);
  offsetApplied_ = false;
}

QX_REGISTER_COMPONENT(CameraShake) {
  type.Field("defaultPositionInfluence", &CameraShake::defaultPositionInfluence)
      .Field("defaultRotationInfluence", &CameraShake::defaultRotationInfluence);
}

}  // namespace qx

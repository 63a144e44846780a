#pragma once
// Shakes its object (the camera) by offsets of its local position and rotation, added in LateUpdate on
// top of wherever the object rests and taken off again when the last shake ends, so the object comes back
// to exactly its rest pose. Shakes are smooth noise: magnitude sets how far, roughness how fast. The
// noise is drawn from a source seeded by the engine's seed, so a seeded run shakes the same every time.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace qx {

// One shake: it rises over its fade-in, then dies away over its fade-out.
class CameraShakeInstance {
 public:
  CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                      const glm::vec3& positionInfluence, const glm::vec3& rotationInfluence,
                      RandomSource& random);

  const float magnitude;
  const float roughness;
  const float fadeInTime;             // seconds
  const float fadeOutTime;            // seconds
  const glm::vec3 positionInfluence;  // units of offset per unit of magnitude, by axis
  const glm::vec3 rotationInfluence;  // degrees of offset per unit of magnitude, by axis

  bool IsFinished() const { return finished_; }
  // 0 to 1: how much of the magnitude it shakes with now.
  float currentFade() const { return fade_; }

  // Moves on by `seconds`; the shake's offset now, as a magnitude-scaled vector before the influences.
  glm::vec3 Tick(float seconds);

 private:
  uint32_t seeds_[3] = {};  // one noise channel per axis
  float noiseTime_;
  float fade_ = 0.0f;
  bool fadingIn_ = true;
  bool finished_ = false;
};

class CameraShake : public Component {
 public:
  glm::vec3 defaultPositionInfluence{0.15f};
  glm::vec3 defaultRotationInfluence{1.0f};

  // The camera shake created last that still exists; null when there is none.
  static CameraShake* Instance();

  // One shake that fades in over `fadeInTime` seconds and out over `fadeOutTime`, with the default
  // influences. Shakes running at once add up.
  std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                 float fadeOutTime);
  std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                 float fadeOutTime, const glm::vec3& positionInfluence,
                                                 const glm::vec3& rotationInfluence);
  size_t activeShakeCount() const { return shakes_.size(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ReadRestPose();
  void WritePose(const glm::vec3& position, const glm::quat& rotation);

  std::vector<std::shared_ptr<CameraShakeInstance>> shakes_;
  RandomSource random_;
  // The pose the shake is added to, and the pose it last wrote: a different pose found on the object
  // means something else moved it, and that becomes the new rest pose.
  bool offsetApplied_ = false;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace qx

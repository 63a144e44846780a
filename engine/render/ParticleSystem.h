#pragma once
// CPU particles for effects, drawn as camera-facing squares with the renderer's material (a soft round
// dot when none is set). Particles move in game time: they are emitted at a rate and in bursts over
// each cycle of `duration`, fly from the emitter's shape at their start speed, fall with gravity, and
// blend their colour and size from the start to the end of their lives.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/render/Renderer.h"

namespace qx {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
enum class ParticleSpace { Local, World };

inline constexpr std::array<EnumName<ParticleShape>, 4> kParticleShapeNames{{
    {ParticleShape::Point, "Point"},
    {ParticleShape::Sphere, "Sphere"},
    {ParticleShape::Hemisphere, "Hemisphere"},
    {ParticleShape::Cone, "Cone"},
}};
inline constexpr std::array<EnumName<ParticleSpace>, 2> kParticleSpaceNames{{
    {ParticleSpace::Local, "Local"},
    {ParticleSpace::World, "World"},
}};
template <>
struct FieldCodec<ParticleShape> : NamedEnumCodec<ParticleShape, kParticleShapeNames> {};
template <>
struct FieldCodec<ParticleSpace> : NamedEnumCodec<ParticleSpace, kParticleSpaceNames> {};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
};

template <>
struct FieldCodec<ParticleBurst> {
  static Status Read(const nlohmann::json& value, ParticleBurst& out, FieldReadContext& context);
  static nlohmann::json Write(const ParticleBurst& value, const FieldWriteContext& context);
};

struct Particle {
  glm::vec3 position{0.0f};  // in the simulation space
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  Color startColor = kWhite;
};

class ParticleSystem : public Renderer {
 public:
  float duration = 1.0f;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = true;              // starts whenever the object becomes active
  glm::vec2 startLifetime{1.0f, 1.0f};  // seconds, drawn between the two values
  glm::vec2 startSpeed{2.0f, 2.0f};     // world units per second
  glm::vec2 startSize{0.3f, 0.3f};      // world units
  Color startColor = kWhite;
  float gravityModifier = 0.0f;  // times the world's gravity of 9.81 down
  int maxParticles = 500;
  ParticleSpace simulationSpace = ParticleSpace::World;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.1f;               // world units
  float shapeAngle = 25.0f;               // cone half-angle in degrees, around the emitter's +Z
  Color colorOverLifetimeStart = kWhite;  // multiplies the start colour
  Color colorOverLifetimeEnd = kWhite;
  float sizeOverLifetimeStart = 1.0f;  // multiplies the start size
  float sizeOverLifetimeEnd = 1.0f;

  // Restarts the cycle and emits from now on.
  void Play();
  // Emission ends; particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // `count` particles at once, even while stopped.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // Advances the particles by `seconds`; Update calls it with the game's frame time.
  void Simulate(float seconds);

  // A particle's colour and size at its age.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  // A particle's position in world space.
  glm::vec3 WorldPositionOf(const Particle& particle) const;

  ParticleSystem();
  ~ParticleSystem() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  void EmitOverInterval(float from, float to);

  std::vector<Particle> particles_;
  RandomSource random_;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace qx

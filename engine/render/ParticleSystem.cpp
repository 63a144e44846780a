/*
 * Emits, moves and retires the particles of one effect. Play starts the cycle clock, and Update
 * feeds frame time to Simulate, which ages and moves living particles, drops expired ones, then
 * emits for the stretch of cycle that passed. Stop ends emission, but the system counts as playing
 * until its last particle is gone. Positions and velocities are stored in the chosen simulation
 * space, so EmitOne, the gravity in Simulate and WorldPositionOf must agree on it. Colour and size
 * are worked out from age on request, not stored.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RendererFields.h"

namespace qx {
namespace {

constexpr float kGravity = 9.81f;
// A floor for the cycle length: with a duration of 0, the wrap loop in Simulate would subtract
// nothing from the time left.
constexpr float kShortestCycle = 0.01f;
// Bounds the catch-up of one long Simulate call on a short looping cycle.
constexpr int kMaxCyclesPerStep = 100;

// Each system draws from a generator of its own: effects must not change the game's random sequence,
// which a headless run and a windowed run of the same seed share.
uint64_t nextParticleSeed = 0x9e3779b97f4a7c15ull;

// Accepts the ends in either order: {5, 2} draws from 2 to 5.
float Between(RandomSource& random, const glm::vec2& range) {
  return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// An even z with an even angle covers the sphere evenly, where two even angles would crowd the
// poles. For z = 0.6 the ring's radius is 0.8, giving a unit vector.
glm::vec3 RandomDirection(RandomSource& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, glm::two_pi<float>());
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace

Status FieldCodec<ParticleBurst>::Read(const nlohmann::json& value, ParticleBurst& out,
                                       FieldReadContext& context) {
  if (!value.is_object()) return detail::ExpectedError("a burst {\"time\": seconds, \"count\": n}", value);
  // Filled apart from out, so a failed read leaves out untouched; keys that are absent keep the
  // burst's defaults.
  ParticleBurst burst;
  for (const auto& [key, item] : value.items()) {
    Status read = Ok();
    if (key == "time") {
      read = FieldCodec<float>::Read(item, burst.time, context);
    } else if (key == "count") {
      read = FieldCodec<int>::Read(item, burst.count, context);
    } else {
      return MakeError("burst: unknown key \"" + key + "\"");
    }
    if (!read) return MakeError("burst " + key + ": " + read.error());
  }
  if (burst.count < 0)
    return MakeError("burst count: expected 0 or more, found " + std::to_string(burst.count));
  out = burst;
  return Ok();
}

nlohmann::json FieldCodec<ParticleBurst>::Write(const ParticleBurst& value, const FieldWriteContext&) {
  return {{"time", value.time}, {"count", value.count}};
}

QX_REGISTER_COMPONENT(ParticleSystem) {
  DescribeRendererFields(type)
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
      .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
      .Field("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart)
      .Field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd);
}

// Seeds follow construction order, so two systems with equal settings still start from different
// seeds.
ParticleSystem::ParticleSystem() : random_(nextParticleSeed++) {}

ParticleSystem::~ParticleSystem() { EnabledList<ParticleSystem>::Remove(this); }

void ParticleSystem::OnEnable() {
  EnabledList<ParticleSystem>::Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  EnabledList<ParticleSystem>::Remove(this);
  // Clearing also ends playing, so a system enabled again without playOnAwake stays empty until
  // Play or Emit is called.
  Stop(true);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// Living particles are kept. Resetting the clock lets bursts fire again, and dropping the debt
// discards any fraction of a particle still owed.
void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  // With maxParticles 100 and 95 alive, a request for 10 emits 5. Room goes negative if the limit
  // was lowered below the living count, and the loop then does not run.
  const int room = maxParticles - static_cast<int>(particles_.size());
  for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  switch (shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
      direction = RandomDirection(random_);
      if (shape == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
      // Particles fly straight out from the centre. The even factor on the radius makes them
      // denser towards the middle.
      position = direction * shapeRadius * random_.Range(0.0f, 1.0f);
      break;
    case ParticleShape::Cone: {
      const float around = random_.Range(0.0f, glm::two_pi<float>());
      // The square root spreads particles evenly over the disc: a quarter of the draws fall below
      // 0.25 and so within half the radius, which is a quarter of the area.
      const float spread = std::sqrt(random_.Range(0.0f, 1.0f));
      const glm::vec2 radial{std::cos(around), std::sin(around)};
      position = glm::vec3(radial * (shapeRadius * spread), 0.0f);
      // Reusing spread ties tilt to position: the centre fires straight along +z and the rim at
      // the full angle. With shapeAngle 30 and spread 0.5 the tilt is 15 degrees.
      const float tilt = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)) * spread;
      direction = {radial * std::sin(tilt), std::cos(tilt)};
      break;
    }
  }
  Particle particle;
  // The floor keeps the lifetime above zero, because ColorOf and SizeOf divide by it.
  particle.lifetime = std::max(Between(random_, startLifetime), 1e-3f);
  particle.startSize = Between(random_, startSize);
  particle.startColor = startColor;
  const float speed = Between(random_, startSpeed);
  // World particles are placed once and ignore later emitter movement. Their velocity takes only
  // the rotation, so the object's scale does not change their speed.
  if (simulationSpace == ParticleSpace::World) {
    particle.position = transform().TransformPoint(position);
    particle.velocity = transform().rotation() * direction * speed;
  } else {
    particle.position = position;
    particle.velocity = direction * speed;
  }
  particles_.push_back(particle);
}

// Whole particles are emitted and the fraction is carried over: at 30 per second and steps of
// 0.05, the debt reaches 1.5, emits 1 and keeps 0.5, then reaches 2.0 and emits 2.
void ParticleSystem::EmitOverInterval(float from, float to) {
  // What a full system cannot emit is not owed later; the bound also keeps a huge rate in int range.
  emitDebt_ = std::min(emitDebt_ + std::max(rateOverTime, 0.0f) * (to - from),
                       static_cast<float>(maxParticles) + 1.0f);
  // The slack keeps a cycle's rate × duration from coming out one short after summing float steps.
  const int owed = static_cast<int>(emitDebt_ + 1e-3f);
  emitDebt_ -= static_cast<float>(owed);
  // The steady rate goes first, so when room is short the bursts are what gets cut.
  Emit(owed);
  for (const ParticleBurst& burst : bursts) {
    // The interval excludes its end, so a burst on the border of two steps fires once, in the
    // later one. A burst timed at or after the cycle's end does not fire.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
  // Local velocities are relative to the emitter's rotation, so gravity is turned the opposite way
  // to keep pulling down in the world.
  if (simulationSpace == ParticleSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Runs before emission so that expired particles free room under maxParticles. New particles
  // come after the movement step and start at age 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (emitting_) {
    const float cycle = std::max(duration, kShortestCycle);
    float from = cycleTime_;
    float to = cycleTime_ + seconds;
    // Splits a step that crosses the cycle's end. Looping with cycle 1, clock 0.9 and a step of
    // 0.3, it emits for 0.9 to 1, then for 0 to 0.2, and leaves the clock at 0.2.
    for (int wraps = 0; to >= cycle && emitting_; ++wraps) {
      EmitOverInterval(from, cycle);
      if (!looping || wraps == kMaxCyclesPerStep) {
        emitting_ = false;
        to = cycle;
      } else {
        from = 0.0f;
        to -= cycle;
      }
    }
    if (emitting_) EmitOverInterval(from, to);
    cycleTime_ = to;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  // The lifetime colour multiplies the start colour: at age 0.5 of a lifetime of 2, t is 0.25, a
  // quarter of the way from start to end.
  return particle.startColor * glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, t);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return particle.startSize * glm::mix(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
}

glm::vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  // Local particles go through the transform as it is now, so they follow the emitter when it
  // moves.
  return simulationSpace == ParticleSpace::World ? particle.position
                                                 : transform().TransformPoint(particle.position);
}

}  // namespace qx

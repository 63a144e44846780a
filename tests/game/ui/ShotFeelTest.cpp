// Shots fired at shipped levels of the shipped battle, as a player fires them, with each block's flight
// recorded: where it goes (through the scene camera), when it leaves the base, when it is taken and when
// the sub-level is announced cleared; how fast a TNT blast throws its neighbours, how many blocks a black
// hole swallows. Each case asserts what a player must see; the table printed with it is what the block
// templates and the effects' forces were tuned against.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/Explosion.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"
#include "tests/game/ui/ShippedBattleFixture.h"

namespace qx::test {
namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr float kWatchSeconds = 7.0f;
// A block falling from rest takes this long from a height h above the water: sqrt(2 (h + 2.5) / g).
constexpr float kWaterBelowStageTop = 2.5f;
constexpr float kGravity = 9.81f;
constexpr float kTntReach = 2.5f;  // neighbours of a TNT block: within its blast radius and a half block

enum class Aim { Middle, Lowest, Top, LeftEdge, RightEdge };
const char* AimName(Aim aim) {
  switch (aim) {
    case Aim::Middle:
      return "middle";
    case Aim::Lowest:
      return "lowest";
    case Aim::Top:
      return "top";
    case Aim::LeftEdge:
      return "left-edge";
    case Aim::RightEdge:
      return "right-edge";
  }
  return "?";
}

// How much the case must show: level 1 holds every block in view and drops it as soon as a block
// pushed off the edge would drop; later, wider levels may let a block topple just past a side of the
// screen; the salvoes and super fires throw blocks hard on purpose and are only recorded.
enum class Holds { LevelOne, Later, Recorded };

struct ShotCase {
  const char* level;  // "Datas/" name
  const char* shot;   // a cannon id, or a super fire id ("SF_..") fired from the default cannon
  Aim aim;
  Holds holds = Holds::LevelOne;
  // What the case must show besides the common rules.
  bool tntBlast = false;   // a TNT block explodes and throws what stood by it
  bool blackHole = false;  // the hole swallows blocks
};

struct BlockTrack {
  Ref<Object> block;
  int id = 0;
  std::string name;
  bool tnt = false;
  bool onBase = true;
  bool inTable = true;
  float leftAt = -1.0f;     // when it last left the base, while it stays off
  float leftHeight = 0.0f;  // above the stage's top, as it left
  float takenAt = -1.0f;
  bool takenOffBase = false;  // taken by the water, not on the base (blast, glass, hole)
  glm::vec3 last{0.0f};
  float peak = 0.0f;      // highest above the stage's top
  float farthest = 0.0f;  // farthest from the stage's edge, across the water
  float topSpeed = 0.0f;
  bool outOfView = false;
  glm::vec2 outAt{0.0f};
  float outBy = 0.0f;  // farthest outside the screen, as a share of its width
};

struct Measure {
  int blocks = 0;
  int knockedOff = 0;
  int swallowedOrBroken = 0;  // left the table on the base
  int outOfView = 0;
  float outBy = 0.0f;
  float worstTakenDelay = 0.0f;   // from leaving the base to being taken
  float worstExcessDelay = 0.0f;  // the same less the time a block falling from rest would take
  float announceDelay = -1.0f;    // from the last block leaving the base to the clear; -1: not cleared
  float lastLeftHeight = 0.0f;    // above the stage's top, where that block left
  float peak = 0.0f, farthest = 0.0f, topSpeed = 0.0f;
  float tntNeighbourSpeed = -1.0f;  // fastest block by a TNT block just after it blew; -1: none blew
  std::string worst;
};

float FallFromRest(float heightAboveStageTop) {
  return std::sqrt(2.0f * std::max(0.0f, heightAboveStageTop + kWaterBelowStageTop) / kGravity);
}

// A block thrown upward as it leaves first rises to its peak, then falls from there to the water.
float FlightToWater(float leftHeight, float peakHeight) {
  const float rise = std::max(0.0f, peakHeight - leftHeight);
  return std::sqrt(2.0f * rise / kGravity) + FallFromRest(std::max(leftHeight, peakHeight));
}

class ShotFeelTest : public ShippedBattleFixture, public ::testing::WithParamInterface<ShotCase> {
 protected:
  Ref<Object> stage_;
  glm::mat4 toStage_{1.0f};
  glm::vec3 stageScale_{1.0f};
  float stageTop_ = 0.0f;

  // The stage as it stands now, or as it last stood: a black hole may swallow it.
  void LookAtStage() {
    if (!stage_) {
      Transform* found = GameUtils::FindChildRecursive(world().currentLevelObject->transform(), "Stage");
      ASSERT_NE(found, nullptr);
      stage_ = &found->object();
    }
    const Transform& stage = stage_->transform();
    toStage_ = glm::inverse(stage.localToWorldMatrix());
    stageScale_ = stage.lossyScale();
    stageTop_ = stage.position().y + 0.5f * stageScale_.y;
  }
  glm::vec3 StageLocal(const glm::vec3& position) const {
    return glm::vec3(toStage_ * glm::vec4(position, 1.0f));
  }

  // The block's centre stands over the stage, not below its top.
  bool OverStage(const glm::vec3& position) const {
    const glm::vec3 local = StageLocal(position);
    return std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f && local.y >= -0.5f;
  }
  float BeyondStage(const glm::vec3& position) const {
    const glm::vec3 local = StageLocal(position);
    const float dx = std::max(0.0f, (std::abs(local.x) - 0.5f) * stageScale_.x);
    const float dz = std::max(0.0f, (std::abs(local.z) - 0.5f) * stageScale_.z);
    return std::sqrt(dx * dx + dz * dz);
  }

  void PlayLevelData(const std::string& name) {
    // After a clear the flow shows the grade, then begins the next sub-level. The run is kept at the
    // level's first sub-level, so that no clear is the level's last and opens the win panel.
    for (int frame = 0; frame < 500 && ui().state == GameState::Win; ++frame) StepFrames(1, kFrameSeconds);
    ui().currentsubLevel = 0;
    world().levelPrefabNames.assign(world().levelPrefabNames.size(), name);
    ASSERT_TRUE(world().LoadLevel(1, 0, 0)) << name;
    StepFrames(5, kFrameSeconds);
  }

  void EquipCannon(const std::string& cannonId) {
    if (cannon().cannonData && cannon().cannonData->Id == cannonId) return;
    cannon().LoadAvatar(cannonId);
    for (int frame = 0; frame < kModelChangeFrames && cannon().isChangingAvatar; ++frame) StepFrames(1);
    ASSERT_FALSE(cannon().isChangingAvatar) << cannonId;
  }

  void ArmSuperFire(const std::string& id) {
    const auto found = std::find_if(GameConfig::SuperFires.begin(), GameConfig::SuperFires.end(),
                                    [&](const SuperFireData& data) { return data.Id == id; });
    ASSERT_NE(found, GameConfig::SuperFires.end()) << id;
    ui().SetCurrentSuperFireInfo(*found);
    ui().IsSuperFireState = true;
  }

  std::vector<BlockTrack> Track() {
    std::vector<BlockTrack> tracks;
    for (const auto& [id, ref] : world().currentObstacles) {
      if (Object* block = ref.Get()) {
        BlockTrack track;
        track.block = block;
        track.id = id;
        track.name = block->name();
        track.tnt = block->GetComponent<Explosion>() != nullptr;
        track.last = block->transform().position();
        tracks.push_back(track);
      }
    }
    return tracks;
  }

  glm::vec3 AimPoint(const std::vector<BlockTrack>& tracks, Aim aim, float jitter) {
    std::vector<glm::vec3> at;
    for (const BlockTrack& track : tracks) at.push_back(track.last);
    std::sort(at.begin(), at.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    // The nearest row to the cannon: a shot there hits the stack first.
    const float front = std::min_element(at.begin(), at.end(), [](auto& a, auto& b) { return a.z < b.z; })->z;
    std::vector<glm::vec3> frontRow;
    for (const glm::vec3& p : at) {
      if (p.z < front + 0.6f) frontRow.push_back(p);
    }
    glm::vec3 point = frontRow.front();
    switch (aim) {
      case Aim::Middle:
        point = frontRow[frontRow.size() / 2];
        break;
      case Aim::Lowest:
        point = frontRow.front();
        break;
      case Aim::Top:
        point = frontRow.back();
        break;
      case Aim::LeftEdge:
      case Aim::RightEdge: {
        const float side = aim == Aim::LeftEdge ? -1.0f : 1.0f;
        point = *std::max_element(frontRow.begin(), frontRow.end(),
                                  [&](auto& a, auto& b) { return a.x * side < b.x * side; });
        point.x += side * 0.4f;  // the block's outer half
        break;
      }
    }
    return point + glm::vec3(jitter, 0.5f * jitter, 0.0f);
  }

  // Fires the case's shot at the point and watches the blocks until the sub-level is cleared or the
  // watch ends.
  Measure FireAndWatch(const ShotCase& shot, float jitter, float watchSeconds = kWatchSeconds) {
    Measure measure;
    std::vector<BlockTrack> tracks = Track();
    measure.blocks = static_cast<int>(tracks.size());
    const glm::vec3 aim = AimPoint(tracks, shot.aim, jitter);
    stage_.Reset();
    LookAtStage();
    const float stageTop = stageTop_;
    Tap(ScreenPointOf(aim));
    float t = 2 * kFrameSeconds;  // the tap's frames
    float clearedAt = -1.0f;
    std::vector<float> tntBlewAt(tracks.size(), -1.0f);
    for (; t < watchSeconds && clearedAt < 0.0f; t += kFrameSeconds) {
      StepFrames(1, kFrameSeconds);
      if (stage_) LookAtStage();
      for (size_t i = 0; i < tracks.size(); ++i) {
        BlockTrack& track = tracks[i];
        if (!track.inTable) continue;
        const bool stillIn = world().currentObstacles.count(track.id) && track.block &&
                             !track.block->IsDestroying() && track.block->CompareTag(GameUtils::ObstaclesTag);
        if (!stillIn) {
          track.inTable = false;
          track.takenAt = t;
          track.takenOffBase = !track.onBase;
          if (track.tnt) tntBlewAt[i] = t;
          continue;
        }
        const glm::vec3 position = track.block->transform().position();
        track.last = position;
        const bool over = OverStage(position);
        if (track.onBase && !over) {
          track.leftAt = t;
          track.leftHeight = position.y - stageTop;
        }
        track.onBase = over;
        track.peak = std::max(track.peak, position.y - stageTop);
        track.farthest = std::max(track.farthest, BeyondStage(position));
        if (auto* body = track.block->GetComponent<Rigidbody>())
          track.topSpeed = std::max(track.topSpeed, glm::length(body->velocity()));
        const glm::vec2 screen = ScreenPointOf(position);
        const float width = static_cast<float>(Screen::width()),
                    height = static_cast<float>(Screen::height());
        const float outside = std::max({-screen.x, screen.x - width, -screen.y, screen.y - height});
        if (outside > 0.0f) {
          if (!track.outOfView) track.outAt = screen;
          track.outOfView = true;
          track.outBy = std::max(track.outBy, outside / width);
        }
      }
      // The fastest neighbour of a TNT block within a few steps of its blast.
      for (size_t i = 0; i < tracks.size(); ++i) {
        if (tntBlewAt[i] < 0.0f || t - tntBlewAt[i] > 4 * kFrameSeconds) continue;
        for (BlockTrack& other : tracks) {
          if (!other.inTable || other.tnt || glm::length(other.last - tracks[i].last) > kTntReach) continue;
          if (auto* body = other.block->GetComponent<Rigidbody>())
            measure.tntNeighbourSpeed = std::max(measure.tntNeighbourSpeed, glm::length(body->velocity()));
        }
      }
      if (world().currentObstacles.empty()) clearedAt = t;
    }
    float lastLeft = -1.0f;
    bool lastTakenOffBase = false;
    float lastTaken = -1.0f;
    for (const BlockTrack& track : tracks) {
      measure.peak = std::max(measure.peak, track.peak);
      measure.farthest = std::max(measure.farthest, track.farthest);
      measure.topSpeed = std::max(measure.topSpeed, track.topSpeed);
      if (track.outOfView) {
        ++measure.outOfView;
        measure.outBy = std::max(measure.outBy, track.outBy);
        measure.worst += " " + track.name + " out of view at (" + std::to_string(int(track.outAt.x)) + ", " +
                         std::to_string(int(track.outAt.y)) + ")";
      }
      if (track.inTable && !track.onBase && track.leftAt >= 0.0f) {
        // Still falling when the watch ended.
        const float delay = t - track.leftAt;
        measure.worstTakenDelay = std::max(measure.worstTakenDelay, delay);
        measure.worst += " " + track.name + " still in the air";
      }
      if (track.inTable) continue;
      if (track.takenAt > lastTaken) lastTaken = track.takenAt, lastTakenOffBase = track.takenOffBase;
      if (!track.takenOffBase) {
        ++measure.swallowedOrBroken;
        continue;
      }
      ++measure.knockedOff;
      if (track.leftAt > lastLeft) lastLeft = track.leftAt, measure.lastLeftHeight = track.leftHeight;
      const float delay = track.takenAt - track.leftAt;
      const float excess = delay - FallFromRest(track.leftHeight);
      if (delay > measure.worstTakenDelay) measure.worstTakenDelay = delay;
      if (excess > measure.worstExcessDelay) {
        measure.worstExcessDelay = excess;
        char text[160];
        std::snprintf(text, sizeof text, " %s: %.2f s after leaving at %.1f up", track.name.c_str(), delay,
                      track.leftHeight);
        measure.worst += text;
      }
    }
    if (clearedAt >= 0.0f && lastTakenOffBase) measure.announceDelay = clearedAt - lastLeft;
    return measure;
  }
};

TEST_P(ShotFeelTest, BlocksToppleIntoTheWaterInView) {
  const ShotCase& shot = GetParam();
  StartLevel();
  const std::string what = shot.shot;
  const bool superFire = what.rfind("SF_", 0) == 0;
  EquipCannon(superFire ? GameConfig::DefaultCannonId : what);
  // Several aims a little apart, as players' fingers are.
  for (const float jitter : {0.0f, -0.12f, 0.12f}) {
    PlayLevelData(shot.level);
    ASSERT_EQ(ui().state, GameState::Playing);
    if (superFire) ArmSuperFire(what);
    const Measure m = FireAndWatch(shot, jitter);
    std::printf(
        "%-10s %-10s %-10s %+5.2f | blocks %2d off %2d gone %2d | out of view %d by %.2f | taken after %.2f "
        "s "
        "(excess %.2f) | announced %.2f s | peak %.1f far %.1f speed %.1f | TNT neighbour %.1f\n",
        shot.level, shot.shot, AimName(shot.aim), jitter, m.blocks, m.knockedOff, m.swallowedOrBroken,
        m.outOfView, m.outBy, m.worstTakenDelay, m.worstExcessDelay, m.announceDelay, m.peak, m.farthest,
        m.topSpeed, m.tntNeighbourSpeed);
    const std::string label = std::string(shot.level) + " " + shot.shot + " " + AimName(shot.aim) + " " +
                              std::to_string(jitter) + ":";
    if (shot.holds == Holds::LevelOne) {
      EXPECT_EQ(m.outOfView, 0) << label << m.worst;
      // Knocked off, a block drops into the water about as soon as one pushed off the edge would.
      EXPECT_LE(m.worstExcessDelay, 0.6f) << label << m.worst;
      if (m.announceDelay >= 0.0f) {
        EXPECT_LE(m.announceDelay, 1.0f) << label << m.worst;
      }
    } else if (shot.holds == Holds::Later) {
      EXPECT_LE(m.outBy, 0.1f) << label << m.worst;
      EXPECT_LE(m.worstExcessDelay, 1.0f) << label << m.worst;
    }
    EXPECT_GT(m.knockedOff + m.swallowedOrBroken, 0) << label << " the shot moved nothing off";
    if (shot.tntBlast) {
      EXPECT_GE(m.tntNeighbourSpeed, 3.0f) << label << " the blast barely moved its neighbours";
    }
    if (shot.blackHole) {
      EXPECT_GE(m.swallowedOrBroken, 3) << label << " the hole swallowed little";
    }
  }
}

// Level 1's sub-levels played to the end with the starting cannon, a shot at a time at the lowest block:
// the clear is announced within a second of the last block leaving the base (for a block that leaves
// from high up or is thrown upward, within the time its flight to the water takes; the peak is the
// shot's highest block, so the bound is generous by at most that block's extra rise).
TEST_F(ShotFeelTest, ClearingLevelOneIsAnnouncedSoonAfterTheLastBlockLeaves) {
  StartLevel();
  for (const char* level : {"Level_000", "Level_001", "Level_002", "Level_003"}) {
    PlayLevelData(level);
    const ShotCase shot{level, "Cannon_01", Aim::Lowest};
    int shots = 0;
    Measure last;
    while (!world().currentObstacles.empty() && shots < 15) {
      ASSERT_EQ(ui().state, GameState::Playing) << level;
      cannon().noOfBalls = cannon().MaxNoOfBalls;  // the count is not what is measured here
      last = FireAndWatch(shot, 0.0f);
      ++shots;
    }
    std::printf(
        "%-10s cleared in %d shots, announced %.2f s after the last block left (from %.1f up; peak %.1f, "
        "far %.1f, speed %.1f)\n",
        level, shots, last.announceDelay, last.lastLeftHeight, last.peak, last.farthest, last.topSpeed);
    ASSERT_TRUE(world().currentObstacles.empty()) << level << " stands after " << shots << " shots";
    if (last.announceDelay >= 0.0f) {
      EXPECT_LE(last.announceDelay, std::max(1.0f, FlightToWater(last.lastLeftHeight, last.peak) + 0.3f))
          << level;
    }
  }
}

// Each of level 1's sub-levels can be cleared with the shells it gives: of a few players' aims (each
// shot at a block picked by a seeded draw, a little off its middle), the best clears it in time.
TEST_F(ShotFeelTest, LevelOneCanBeClearedWithItsShells) {
  StartLevel();
  constexpr int kPlayers = 16;
  constexpr float kSettleSeconds = 3.0f;
  const Aim aims[] = {Aim::Middle, Aim::Lowest, Aim::Top, Aim::LeftEdge, Aim::RightEdge};
  for (const char* level : {"Level_000", "Level_001", "Level_002", "Level_003", "Boss_00"}) {
    int best = 1000, total = 0, withinShells = 0;
    uint32_t draw = 12345;
    for (int player = 0; player < kPlayers; ++player) {
      PlayLevelData(level);
      const int shells = cannon().MaxNoOfBalls;
      int shots = 0;
      while (!world().currentObstacles.empty() && shots < 3 * shells) {
        ASSERT_EQ(ui().state, GameState::Playing) << level;
        cannon().noOfBalls = shells;
        draw = draw * 1664525u + 1013904223u;
        const Aim aim = aims[(draw >> 8) % 5];
        const float jitter = static_cast<float>((draw >> 16) % 41) / 100.0f - 0.2f;
        FireAndWatch({level, "Cannon_01", aim}, jitter, kSettleSeconds);
        ++shots;
      }
      if (!world().currentObstacles.empty()) {
        shots = 3 * shells + 1;
      }
      best = std::min(best, shots);
      if (shots <= cannon().MaxNoOfBalls) ++withinShells;
      total += shots;
    }
    const int shells = cannon().MaxNoOfBalls;
    std::printf(
        "%-10s %d shells: %d of %d players clear it with them; the best in %d shots, on average %.1f\n",
        level, shells, withinShells, kPlayers, best, static_cast<float>(total) / kPlayers);
    EXPECT_LE(best, shells) << level;
  }
}

const ShotCase kCases[] = {
    // Level 1: a direct hit, low, high and on each side, with the starting cannon.
    {"Level_000", "Cannon_01", Aim::Middle},
    {"Level_000", "Cannon_01", Aim::Lowest},
    {"Level_000", "Cannon_01", Aim::Top},
    {"Level_000", "Cannon_01", Aim::LeftEdge},
    {"Level_001", "Cannon_01", Aim::Middle},  // a pyramid with a glass block and a prism on top
    {"Level_002", "Cannon_01", Aim::Lowest},  // a wall with triangles
    {"Level_002", "Cannon_01", Aim::RightEdge},
    {"Level_003", "Cannon_01", Aim::Middle},
    {"Boss_00", "Cannon_01", Aim::Lowest, Holds::LevelOne, true},  // the TNT core in front
    // Later levels, heavier cannons.
    {"Level_020", "Cannon_08", Aim::Middle, Holds::Later},  // towers with cylinders
    {"Level_060", "Cannon_08", Aim::Lowest, Holds::Later},
    {"Level_120", "Cannon_14", Aim::Middle, Holds::Later},
    {"Level_180", "Cannon_14", Aim::Lowest, Holds::Later},
    {"Level_233", "Cannon_19", Aim::Middle, Holds::Recorded},  // three shells a press
    {"Boss_41", "Cannon_22", Aim::Middle, Holds::Recorded},    // four
    // Each effect.
    {"Level_009", "Cannon_06", Aim::Middle, Holds::Later},     // fire bomb
    {"Level_020", "Cannon_04", Aim::Middle, Holds::Recorded},  // split: scatters at 0.8 of its speed
    {"Level_003", "Cannon_05", Aim::Middle, Holds::Later},     // ice
    {"Level_003", "Cannon_02", Aim::Middle, Holds::Recorded},  // arc: drives blocks along a deflected shell
    {"Level_003", "Cannon_07", Aim::Middle, Holds::Recorded},  // adsorption
    {"Level_003", "Cannon_15", Aim::Middle, Holds::Recorded},  // double
    {"Level_020", "SF_01", Aim::Middle, Holds::Recorded},      // big shell
    {"Level_020", "SF_02", Aim::Middle, Holds::Recorded},      // ring of shells
    {"Level_020", "SF_04", Aim::Middle, Holds::Recorded, false, true},  // black hole
};

INSTANTIATE_TEST_SUITE_P(Shots, ShotFeelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShotCase>& shot) {
                           std::string name = std::string(shot.param.level) + "_" + shot.param.shot + "_" +
                                              AimName(shot.param.aim);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace qx::test

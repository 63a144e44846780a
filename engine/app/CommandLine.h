#pragma once
// The flags of the qx program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

struct RunOptions {
  bool headless = false;
  std::optional<int> frames;     // run this many frames, then exit; forever when absent
  int fixedFps = 60;             // frame rate of a headless run (its frames take 1 / fixedFps seconds)
  std::optional<uint64_t> seed;  // the random source's seed; one from the clock when absent
  std::string dataDir;
  std::string language;  // "en", "cn" or empty for the default
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  std::string screenshot;
  // An offscreen run with a screenshot draws only the frames before the picture; this draws every frame
  // (for measuring what drawing costs over a long run).
  bool drawEveryFrame = false;
  std::string scene;  // the scene to open instead of the project's first one ("RenderTest")
  // A pointer script (engine/input/PointerScript.h) played into the input system, for automation.
  std::string pointerScript;
  // The game plays itself through the pointer (a test driver); it stops after autoplayLevels levels
  // when that is given, and writes its presses as a pointer script to recordPointer when that is given.
  bool autoplay = false;
  std::optional<int> autoplayLevels;
  std::string recordPointer;
  bool help = false;
};

const char* UsageText();
Result<RunOptions> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace qx

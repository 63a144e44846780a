/*
 * Steps the engine with a constant frame length until the frames run out, a quit is requested or
 * an error is recorded.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/app/Engine.h"
#include "engine/app/TerminationSignal.h"

namespace qx {

bool RunHeadlessFrames(Engine& engine, int frames, int fps) {
  const float frameSeconds = 1.0f / static_cast<float>(fps);
  for (int frame = 0; frame < frames && !engine.quitRequested(); ++frame) {
    // A signal is a normal end: the result stays true.
    if (TerminationRequested()) {
      engine.RequestQuit();
      break;
    }
    engine.Step(frameSeconds);
    if (!engine.lastLoadError().empty() || !engine.dataError().empty()) return false;
  }
  return true;
}

}  // namespace qx

#pragma once

namespace qx {

class Engine;

// Runs `frames` frames of 1 / fps seconds each, with no window and no sound. Returns false when a
// requested scene load failed on the way (the engine's lastLoadError says why) or the game reported a
// data error (its dataError).
bool RunHeadlessFrames(Engine& engine, int frames, int fps);

}  // namespace qx

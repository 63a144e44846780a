/*
 * Gives UI tests an engine whose pointer input comes from a queue of frames. UIFixture hands its
 * ScriptedPointer to the UISystem, tests queue presses and moves, and each Read() consumes one
 * frame while there are some. The Make helpers build canvases and rectangles, and LayOut() places
 * them without stepping a frame.
 */
#pragma once
// A headless engine with a screen of a chosen size, helpers to build canvases and rectangles, and a
// pointer the test moves by hand.

#include <deque>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtx/string_cast.hpp>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {

// Frames queued by the test; with none queued the pointer stays where it was, untouched.
class ScriptedPointer final : public PointerSource {
 public:
  PointerFrame Read() override {
    if (frames_.empty()) {
      // Repeats the last frame without its press and release, so those count once, while `held`
      // stays: a Down() without an Up() keeps holding.
      PointerFrame idle = last_;
      idle.pressed = idle.released = false;
      return idle;
    }
    last_ = frames_.front();
    frames_.pop_front();
    return last_;
  }
  void Queue(const PointerFrame& frame) { frames_.push_back(frame); }
  // Takes `held` from the newest queued frame, not the last one read, so Down() followed by Move()
  // is a drag even before a frame is stepped.
  void Move(glm::vec2 at) { Queue({at, false, last().held, false}); }
  void Down(glm::vec2 at) { Queue({at, true, true, false}); }
  void Up(glm::vec2 at) { Queue({at, false, false, true}); }
  // Press and release share a single frame, so `held` stays false.
  void Tap(glm::vec2 at) { Queue({at, true, false, true}); }

 private:
  PointerFrame last() const { return frames_.empty() ? last_ : frames_.back(); }
  std::deque<PointerFrame> frames_;
  PointerFrame last_;
};

// Tests fill this by position in braces, so the order of the members matters. {} is a 100 x 100
// square centred in its parent.
struct Placement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

class UIFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SetScreen(540, 960);
    // The system gets a plain pointer to a member of the fixture, so TearDown() takes it back
    // while the engine still exists.
    ui().SetPointerSource(&pointer_);
  }
  void TearDown() override {
    ui().SetPointerSource(nullptr);
    EngineFixture::TearDown();
    // The size is static and would carry over into the next test.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  UISystem& ui() { return *engine().GetSystem<UISystem>(); }
  ScriptedPointer& pointer() { return pointer_; }

  void SetScreen(int width, int height) { Screen::SetSize(width, height); }

  Canvas& MakeCanvas(const std::string& name = "Canvas", glm::vec2 reference = {720, 1280},
                     float match = 0.0f, int sortingOrder = 0) {
    Object& object = scene().CreateObject(name);
    auto* scaler = object.AddComponent<CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    auto* canvas = object.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    LayOut();
    return *canvas;
  }

  RectTransform& MakeRect(Object& parent, const std::string& name, const Placement& placement) {
    Object& object = scene().CreateObject(name, &parent.transform());
    RectTransform& rect = RectTransform::Of(object);
    // SetPlacement() takes size before position, the reverse of Placement. No layout runs here, so
    // call LayOut() before reading world corners.
    rect.SetPlacement(placement.anchorMin, placement.anchorMax, placement.size, placement.position);
    rect.SetPivot(placement.pivot);
    return rect;
  }
  RectTransform& MakeRect(Component& parent, const std::string& name, const Placement& placement) {
    return MakeRect(parent.object(), name, placement);
  }

  Image& MakeImage(Component& parent, const std::string& name, const Placement& placement) {
    return *MakeRect(parent, name, placement).object().AddComponent<Image>();
  }

  void LayOut() { UISystem::LayOutCanvases(scene()); }

 private:
  ScriptedPointer pointer_;
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::length(actual - expected), tolerance)
      << glm::to_string(actual) << " vs " << glm::to_string(expected);
}

}  // namespace qx::test

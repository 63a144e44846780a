/*
 * Builds SDL events by hand and checks what PointerEventFromSdl makes of them: a pointer event in
 * screen pixels, or an empty result for input that must be ignored. Two helpers fill in mouse
 * button and finger events, and the other kinds are set up inside their tests. The conversions
 * share one constant space whose pixel size is twice its window size, so a missed scale or an
 * unflipped y axis shows up in the numbers.
 */
#include <gtest/gtest.h>

#include "engine/input/detail/SdlPointerEvents.h"

namespace qx::test {
namespace {

// A window of 540 x 960 in SDL's units on a screen of twice the density.
constexpr PointerSpace kSpace{540, 960, 1080, 1920};

// A "which" of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID instead marks the event
// as one SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(SdlPointerEventsTest, MouseInPixelsFromTheBottomLeft) {
  const auto down = PointerEventFromSdl(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0), kSpace);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->action, PointerAction::Down);
  EXPECT_EQ(down->button, 0);
  // x is 10 * 1080 / 540 = 20. SDL counts y down from the top, so its 0 becomes the full height,
  // 1920.
  EXPECT_EQ(down->position, glm::vec2(20.0f, 1920.0f));

  const auto up = PointerEventFromSdl(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 540, 960), kSpace);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->action, PointerAction::Up);
  // SDL numbers the middle button 2 and the right one 3, so the expected 1 needs a mapping;
  // subtracting one would give 2.
  EXPECT_EQ(up->button, 1);
  EXPECT_EQ(up->position, glm::vec2(1080.0f, 0.0f));

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 270;
  motion.motion.y = 240;
  const auto moved = PointerEventFromSdl(motion, kSpace);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->action, PointerAction::Move);
  // y is 1920 - 240 * 2 = 1440.
  EXPECT_EQ(moved->position, glm::vec2(540.0f, 1440.0f));
}

TEST(SdlPointerEventsTest, TouchFromNormalisedPositions) {
  const auto down = PointerEventFromSdl(FingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.75f), kSpace);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->device, PointerDevice::Touch);
  EXPECT_EQ(down->finger, 7);
  EXPECT_EQ(down->action, PointerAction::Down);
  // Finger positions are fractions of the window, so they scale by the pixel size directly: 0.25 *
  // 1080 = 270 and (1 - 0.75) * 1920 = 480.
  EXPECT_EQ(down->position, glm::vec2(270.0f, 480.0f));
  EXPECT_EQ(PointerEventFromSdl(FingerEvent(SDL_FINGERMOTION, 7, 0, 0), kSpace)->action, PointerAction::Move);
  EXPECT_EQ(PointerEventFromSdl(FingerEvent(SDL_FINGERUP, 7, 0, 0), kSpace)->action, PointerAction::Up);
}

TEST(SdlPointerEventsTest, EventsSdlMadeUpFromTheOtherDeviceAreDropped) {
  // Otherwise one tap would press twice: as a touch and as the mouse SDL emulates from it.
  EXPECT_FALSE(PointerEventFromSdl(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
                                   kSpace));
  EXPECT_FALSE(PointerEventFromSdl(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), kSpace));
  // This one comes from a real mouse but from a side button, which has no pointer event, just like
  // the key other than Escape below.
  EXPECT_FALSE(PointerEventFromSdl(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), kSpace));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(PointerEventFromSdl(key, kSpace));
}

TEST(SdlPointerEventsTest, EscapeIsTheBackButtonOncePerPress) {
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  const auto back = PointerEventFromSdl(escape, kSpace);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->action, PointerAction::Back);
  // SDL sets repeat on the key-down events that a held key goes on sending. Without that check,
  // holding Escape would go back again and again.
  escape.key.repeat = 1;
  EXPECT_FALSE(PointerEventFromSdl(escape, kSpace));
}

TEST(SdlPointerEventsTest, FocusLossCancelsThePress) {
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  const auto cancel = PointerEventFromSdl(focus, kSpace);
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->action, PointerAction::Cancel);
}

}  // namespace
}  // namespace qx::test

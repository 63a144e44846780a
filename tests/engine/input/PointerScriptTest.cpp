/*
 * Feeds JSON text to ParsePointerScript and checks both results it can give: a list of pointer
 * events tied to frames, or an error text. One test parses a single valid list and reads the
 * events back by index, so the order of the JSON entries matters to its checks. A parameterised
 * test runs a table of broken inputs, each paired with a piece of the message it must cause.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/PointerScript.h"

namespace qx::test {
namespace {

using ::testing::HasSubstr;

TEST(PointerScriptTest, ReadsMouseAndTouchEvents) {
  auto script = ParsePointerScript(R"([
      {"frame": 3, "action": "down", "x": 270, "y": 200},
      {"frame": 9, "action": "up", "x": 270.5, "y": 201, "button": 1},
      {"frame": 12, "action": "move", "x": 5, "y": 6, "touch": 2},
      {"frame": 13, "action": "cancel"},
      {"frame": 14, "action": "back"},
      {"frame": 15, "action": "down", "object": "ButtonCanvas/MenuPanel/BtnPlay"}
    ])",
                                   "taps.json");
  ASSERT_TRUE(script) << script.error();
  ASSERT_EQ(script.value().size(), 6u);
  const auto& down = script.value()[0];
  EXPECT_EQ(down.frame, 3);
  EXPECT_EQ(down.event.action, PointerAction::Down);
  EXPECT_EQ(down.event.position, glm::vec2(270, 200));
  // The entry has no "touch" key, and that alone makes it a mouse event; entry 2 has "touch": 2
  // and so becomes finger 2.
  EXPECT_EQ(down.event.device, PointerDevice::Mouse);
  EXPECT_EQ(script.value()[1].event.button, 1);
  // 270.5 has an exact float value, so plain equality holds without a tolerance.
  EXPECT_EQ(script.value()[1].event.position.x, 270.5f);
  const auto& touch = script.value()[2].event;
  EXPECT_EQ(touch.device, PointerDevice::Touch);
  EXPECT_EQ(touch.finger, 2);
  EXPECT_EQ(script.value()[3].event.action, PointerAction::Cancel);
  EXPECT_EQ(script.value()[4].event.action, PointerAction::Back);
  EXPECT_EQ(script.value()[0].target, "");
  EXPECT_EQ(script.value()[5].target, "ButtonCanvas/MenuPanel/BtnPlay");
}

struct BadScript {
  const char* name;
  const char* json;
  const char* error;
};

class PointerScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(PointerScriptErrorTest, NamesTheFileTheEventAndTheProblem) {
  auto script = ParsePointerScript(GetParam().json, "taps.json");
  ASSERT_FALSE(script);
  EXPECT_THAT(script.error(), HasSubstr("taps.json"));
  EXPECT_THAT(script.error(), HasSubstr(GetParam().error));
}

// Events are counted from 0: "UnknownAction" puts a good event first, so its message must say
// event 1. 1e39 is a finite double but lies above the largest float, about 3.4e38, so the range
// has to be judged as a float.
const BadScript kBadScripts[] = {
    {"NotJson", "[{", "not valid JSON"},
    {"NotAList", R"({"frame": 1})", "expected a list"},
    {"NoFrame", R"([{"action": "down"}])", "event 0: \"frame\" must be an integer"},
    {"UnknownAction", R"([{"frame": 1, "action": "down"}, {"frame": 2, "action": "jump"}])",
     "event 1: unknown action \"jump\""},
    {"TextPosition", R"([{"frame": 1, "action": "move", "x": "left"}])", "\"x\" must be a finite number"},
    {"PositionPastFloat", R"([{"frame": 1, "action": "move", "y": 1e39}])", "\"y\" must be a finite number"},
    {"ObjectNotAPath", R"([{"frame": 1, "action": "down", "object": 3}])", "\"object\" must be a scene path"},
    {"ButtonOutOfRange", R"([{"frame": 1, "action": "down", "button": 3}])", "\"button\" must be 0, 1 or 2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PointerScriptErrorTest, ::testing::ValuesIn(kBadScripts),
                         [](const ::testing::TestParamInfo<BadScript>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace qx::test

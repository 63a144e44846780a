#include "game/core/EventMessenger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/core/EventException.h"

namespace qx {
namespace {

using ::testing::ElementsAre;

// The facade is process-wide, so this test uses a name of its own and leaves no handler behind.
constexpr std::string_view kEvent = "EventMessengerTestEvent";

struct Panel {
  std::vector<int> rewards;
  void OnReward(int diamonds) { rewards.push_back(diamonds); }
};

TEST(EventMessengerTest, FacadeServesOneProcessWideTable) {
  Panel panel;
  const Delegate<void(int)> handler(&panel, &Panel::OnReward);
  EventMessenger::AddListener(kEvent, handler);
  EventMessenger::Broadcast(kEvent, 200);
  EXPECT_THROW(EventMessenger::Broadcast(kEvent), EventException);

  EventMessenger::ReplaceListeners(kEvent, handler);
  EventMessenger::Broadcast(kEvent, 30);
  EventMessenger::RemoveListener(kEvent, Delegate<void(int)>(&panel, &Panel::OnReward));
  EventMessenger::Broadcast(kEvent, 5);

  EXPECT_THAT(panel.rewards, ElementsAre(200, 30));
  EXPECT_TRUE(EventMessenger::HasEvent(kEvent));
}

}  // namespace
}  // namespace qx

// The advert overlay as a window shows it, driven headless: the presenter is installed by hand (a
// headless engine installs none) and the pointer taps the close button where the layout puts it.

#include "engine/ui/AdvertOverlay.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Frames of 0.1 s, so that the five seconds of a video pass in 50 frames.
constexpr float kFrame = 0.1f;
// Follows the service's own length, but the expected labels such as "video 5" are written out and
// would have to be changed along with it.
constexpr int kVideoFrames = static_cast<int>(AdvertService::kPresentedSeconds / kFrame);
// One more, so that rounding in the sum of frame times cannot leave a sliver of the countdown.
constexpr int kWatchFrames = kVideoFrames + 1;

// One delivered callback with the service's frame at that moment, so that tests can check both the
// order and the delay.
struct Heard {
  std::string name;
  int64_t frame;
};

class RecordingReceiver final : public AdvertReceiver {
 public:
  // Keeps a reference, so the service must outlive the receiver's last callback.
  explicit RecordingReceiver(const AdvertService& service) : service_(service) {}
  void OnAdvertCallback(std::string_view name, std::string_view) override {
    // The name is copied because a string_view does not own its characters.
    heard.push_back({std::string(name), service_.frame()});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Heard& one : heard) names.push_back(one.name);
    return names;
  }

  std::vector<Heard> heard;

 private:
  const AdvertService& service_;
};

// Puts its own PlatformServices in place of the installed ones for the length of a test and
// records what the advert service reports. Tests show an advert, step frames of 0.1 s and then
// look at the overlay and at the recorded names.
class AdvertOverlayTest : public UIFixture {
 protected:
  void SetUp() override {
    // Installed before the base set-up, so that whatever runs there already finds these services.
    // The earlier ones are kept for TearDown.
    previous_ = PlatformServices::Install(&services_);
    UIFixture::SetUp();
    adverts().Init(SecretKey("0123abcd"), {"rewardedvideo", "interstitial"});
    adverts().SetReceiver(&receiver_);
    adverts().SetPresenter(presenter_);
  }
  void TearDown() override {
    // The reverse of SetUp: the scene's side goes first, while this fixture's services are still
    // installed.
    UIFixture::TearDown();
    // services_ dies with the fixture, so it must not stay installed after the test.
    PlatformServices::Install(previous_);
  }

  AdvertService& adverts() { return services_.adverts(); }
  RecordingReceiver& receiver() { return receiver_; }

  // Looks the overlay up afresh on each call, since a close destroys it between two frames. Null
  // means that no advert is on screen.
  AdvertOverlay* Overlay() { return scene().FindObjectOfType<AdvertOverlay>(); }

  // Costs one frame, which also counts towards the countdown. The assertion leaves only this
  // helper; the calling test goes on.
  void TapClose() {
    ASSERT_TRUE(Overlay());
    // The corners are read from the layout, so it has to be up to date first.
    LayOut();
    const auto corners = RectTransform::Of(Overlay()->closeButton()->object()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
    pointer().Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    Step(1);
  }
  void Step(int frames) { StepFrames(frames, kFrame); }

  // A loaded interstitial, its ready callback delivered.
  void LoadInterstitial() {
    adverts().LoadInterstitial();
    Step(1);
    ASSERT_TRUE(adverts().IsInterstitialReady());
    // Drops the ready callback, so that a test's expected list starts with the show.
    receiver_.heard.clear();
  }

 private:
  PlatformServices services_;
  PlatformServices* previous_ = nullptr;
  // Initialised from services_ and therefore has to stay declared after it.
  RecordingReceiver receiver_{services_.adverts()};
  std::shared_ptr<AdvertOverlayPresenter> presenter_ = std::make_shared<AdvertOverlayPresenter>();
};

TEST(AdvertCountdownTest, CountsWholeSecondsDownThenAllowsTheClose) {
  struct Case {
    float seconds;
    bool closableAtOnce;
    float elapsed;
    const char* label;
    bool closable;
    // What a close at this moment would report. It depends on the time watched alone: a view that
    // is closable at once still counts as closed early at 0 s.
    AdvertViewEnd end;
  };
  // The label rounds the remaining time up: 0.5 s into 5 s leaves 4.5 and shows 5, and 4.2 s
  // leaves 0.8 and shows 1. At zero the number disappears, and running on to 9 s changes nothing
  // more.
  const Case cases[] = {
      {5.0f, false, 0.0f, "video 5", false, AdvertViewEnd::ClosedEarly},
      {5.0f, false, 0.5f, "video 5", false, AdvertViewEnd::ClosedEarly},
      {5.0f, false, 4.2f, "video 1", false, AdvertViewEnd::ClosedEarly},
      {5.0f, false, 5.0f, "video", true, AdvertViewEnd::WatchedToEnd},
      {5.0f, false, 9.0f, "video", true, AdvertViewEnd::WatchedToEnd},
      {5.0f, true, 0.0f, "video 5", true, AdvertViewEnd::ClosedEarly},
      {5.0f, true, 5.0f, "video", true, AdvertViewEnd::WatchedToEnd},
      {-1.0f, false, 0.0f, "video", true, AdvertViewEnd::WatchedToEnd},  // a bad length ends at once
  };
  for (const Case& c : cases) {
    AdvertCountdown countdown({AdvertFormat::RewardedVideo, c.seconds, c.closableAtOnce});
    countdown.Advance(c.elapsed);
    SCOPED_TRACE(testing::Message() << c.seconds << " s, closable at once " << c.closableAtOnce << ", after "
                                    << c.elapsed << " s");
    EXPECT_EQ(countdown.LabelText("video"), c.label);
    EXPECT_EQ(countdown.closable(), c.closable);
    EXPECT_EQ(countdown.EndOnClose(), c.end);
  }
}

TEST_F(AdvertOverlayTest, AHeadlessEngineInstallsNoPresenter) {
  // SetUp has installed one, which would hide what StartEngine does.
  adverts().SetPresenter({});
  StartEngine();  // with this fixture's services installed, as a program installs its own
  EXPECT_FALSE(adverts().hasPresenter());
}

TEST_F(AdvertOverlayTest, TheOverlayCoversEverythingAndTakesEveryTouch) {
  Canvas& game = MakeCanvas("Game", {720, 1280}, 0.0f, 100);
  // Anchored from corner to corner with no offsets, the image fills its canvas, so a tap anywhere
  // on the canvas meets the button.
  Image& under = MakeImage(game, "Whole", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* button = under.object().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  adverts().ShowRewardedVideo();
  // No frame has been stepped yet: the overlay is created inside the show call.
  ASSERT_TRUE(Overlay());
  const auto roots = Canvas::RootCanvasesInDrawOrder(scene());
  EXPECT_EQ(roots.back(), Overlay()->GetComponent<Canvas>()) << "drawn last, over every canvas";
  EXPECT_TRUE(Overlay()->object().dontDestroyOnLoad());

  pointer().Tap({100, 100});
  Step(1);
  EXPECT_EQ(clicks, 0);
  // Only deactivated, which is enough to let touches through to the canvas below.
  Overlay()->object().SetActive(false);
  pointer().Tap({100, 100});
  Step(1);
  EXPECT_EQ(clicks, 1) << "the same tap reaches the game once the overlay is gone";
}

TEST_F(AdvertOverlayTest, ARewardedVideoCannotBeClosedBeforeItsCountdownEnds) {
  adverts().ShowRewardedVideo();
  Step(1);
  EXPECT_EQ(Overlay()->label()->text, "video 5");
  EXPECT_FALSE(Overlay()->closeButton()->interactable());
  TapClose();
  // With the first step and the frame of the tap this makes 48 frames, or 4.8 s. The 0.2 s left
  // still show as 1.
  Step(kVideoFrames - 4);
  ASSERT_TRUE(Overlay()) << "the early tap did nothing";
  EXPECT_EQ(Overlay()->label()->text, "video 1");
  EXPECT_THAT(receiver().Names(), ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted"));

  // Now 51 frames have passed, the same as kWatchFrames, and the countdown is over.
  Step(3);
  EXPECT_EQ(Overlay()->label()->text, "video");
  EXPECT_TRUE(Overlay()->closeButton()->interactable());
  EXPECT_THAT(receiver().Names(), ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted"))
      << "the video waits for the user however long it takes";
}

struct CloseCase {
  const char* label;
  bool interstitial;
  // When empty, nothing is scripted and the service's default outcome applies.
  std::optional<RewardedOutcome> scripted;
  int framesBeforeClose;
  std::vector<std::string> afterClose;
  // Lets GoogleTest print the label where it would otherwise dump the bytes of the struct.
  friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.label; }
};

class AdvertCloseTest : public AdvertOverlayTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AdvertCloseTest, TheCallbacksFollowTheClose) {
  const CloseCase& c = GetParam();
  if (c.interstitial) {
    LoadInterstitial();
    adverts().ShowInterstitial();
  } else {
    if (c.scripted) adverts().ScriptRewardedVideo(*c.scripted);
    adverts().ShowRewardedVideo();
  }
  Step(c.framesBeforeClose);
  // Callbacks up to here belong to the opening; those from this index on follow from the close.
  const size_t heardBefore = receiver().heard.size();
  TapClose();
  // TapClose has stepped one frame, so this is the number of the frame that handled the tap.
  const int64_t closedOnFrame = adverts().frame();
  EXPECT_FALSE(Overlay()) << "gone with the frame of the tap";
  // The callbacks are held back until after the frame of the tap; these steps give them time to
  // arrive.
  Step(2);

  std::vector<std::string> after;
  for (size_t i = heardBefore; i < receiver().heard.size(); ++i) {
    after.push_back(receiver().heard[i].name);
    EXPECT_GT(receiver().heard[i].frame, closedOnFrame) << "never in the frame of the tap";
  }
  EXPECT_THAT(after, ElementsAreArray(c.afterClose));
}

// The watched videos differ only in the scripted outcome, which decides whether the reward comes
// before the close, after it or not at all. An interstitial gives the same single callback whether
// closed after one frame or after the whole length.
INSTANTIATE_TEST_SUITE_P(
    Closes, AdvertCloseTest,
    ::testing::Values(
        CloseCase{"VideoWatched",
                  false,
                  {},
                  kWatchFrames,
                  {"onRewardedVideoAdEnded", "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"}},
        CloseCase{"VideoWatchedCloseFirst",
                  false,
                  RewardedOutcome::CloseThenReward,
                  kWatchFrames,
                  {"onRewardedVideoAdEnded", "onRewardedVideoAdClosed", "onRewardedVideoAdRewarded"}},
        CloseCase{"VideoWatchedNoReward",
                  false,
                  RewardedOutcome::CloseOnly,
                  kWatchFrames,
                  {"onRewardedVideoAdEnded", "onRewardedVideoAdClosed"}},
        CloseCase{"InterstitialAtOnce", true, {}, 1, {"onInterstitialAdClosed"}},
        CloseCase{"InterstitialWatched", true, {}, kVideoFrames, {"onInterstitialAdClosed"}}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.label); });

TEST_F(AdvertOverlayTest, AnInterstitialOpensThenShowsAnAvailableClose) {
  LoadInterstitial();
  adverts().ShowInterstitial();
  Step(1);
  EXPECT_THAT(receiver().Names(), ElementsAre("onInterstitialAdOpened"));
  EXPECT_EQ(Overlay()->label()->text, "video 5");
  // The countdown is still running at "video 5", yet an interstitial may be closed at any time.
  EXPECT_TRUE(Overlay()->closeButton()->interactable());
}

TEST_F(AdvertOverlayTest, TheLabelTakesTheWordTheGameGivesWhenTheAdvertShows) {
  AdvertOverlay::SetLabelWord([] { return std::string("视频"); });
  adverts().ShowRewardedVideo();
  // Cleared before the first frame, yet the label keeps the word, so it was fetched during the
  // show call. The setting is static, and clearing it also keeps it out of other tests.
  AdvertOverlay::SetLabelWord(nullptr);
  Step(1);
  EXPECT_EQ(Overlay()->label()->text, "视频 5");
  Step(kVideoFrames);
  EXPECT_EQ(Overlay()->label()->text, "视频");
}

// Scripts and the test driver press an object where it stands: the close stands on its middle.
TEST_F(AdvertOverlayTest, TheCloseStandsOnItsMiddle) {
  adverts().ShowRewardedVideo();
  Step(1);
  Object& close = Overlay()->closeButton()->object();
  const auto corners = RectTransform::Of(close).GetWorldCorners();
  const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
  EXPECT_NEAR(close.transform().position().x, middle.x, 0.5f);
  EXPECT_NEAR(close.transform().position().y, middle.y, 0.5f);
}

TEST_F(AdvertOverlayTest, AVideoTornDownUnwatchedOnlyCloses) {
  adverts().ShowRewardedVideo();
  Step(3);
  // Destroyed without a tap after 0.3 s. The game still hears that the advert closed, but neither
  // an end nor a reward.
  scene().Destroy(&Overlay()->object());
  Step(2);
  EXPECT_THAT(receiver().Names(),
              ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdClosed"));
}

TEST_F(AdvertOverlayTest, AFailedShowPutsNothingOnScreen) {
  adverts().ScriptRewardedVideo(RewardedOutcome::ShowFailed);
  adverts().ShowRewardedVideo();
  adverts().ShowInterstitial();  // none loaded
  // Checked before any frame runs, because an overlay would already exist by now. The callbacks
  // themselves arrive with the next step, in the order of the calls.
  EXPECT_FALSE(Overlay());
  Step(1);
  EXPECT_THAT(receiver().Names(), ElementsAre("onRewardedVideoAdShowFailed", "onInterstitialAdShowFailed"));
}

TEST_F(AdvertOverlayTest, WithoutAPresenterTheVideoEndsByItself) {
  adverts().SetPresenter({});
  // With nothing to present the video, the service counts frames instead and delivers the whole
  // sequence within these three.
  adverts().SetCompletionFrames(3);
  adverts().ShowRewardedVideo();
  Step(3);
  EXPECT_FALSE(Overlay());
  EXPECT_THAT(receiver().Names(),
              ElementsAre("onRewardedVideoAdOpened", "onRewardedVideoAdStarted", "onRewardedVideoAdEnded",
                          "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"));
}

TEST_F(AdvertOverlayTest, ClosingAfterTheServiceIsGoneIsHarmless) {
  // A service of its own, apart from the installed one, so that it can be destroyed while its
  // overlay is still up.
  auto service = std::make_unique<AdvertService>();
  auto presenter = std::make_shared<AdvertOverlayPresenter>();
  service->Init(SecretKey("0123abcd"), {"rewardedvideo"});
  service->SetPresenter(presenter);
  service->ShowRewardedVideo();
  service.reset();
  // The countdown has to run out first, or the button would ignore the tap.
  Step(kWatchFrames);
  TapClose();
  EXPECT_FALSE(Overlay());
  // The receiver listens to the fixture's service, so this also shows that the close is not
  // reported there instead.
  EXPECT_THAT(receiver().heard, IsEmpty());
}

}  // namespace
}  // namespace qx::test

/*
 * Starts the first-scene loader on the advert fixture and checks what a start creates, what a
 * second start leaves alone, and how pauses, rewarded videos and failed interstitial loads pass
 * through the frame loop. Most tests build the loader in code, advance it with StepFrames, then
 * read object counts from the scene roots and call counters from the advert service. The mode
 * switches are static GameConfig fields, so they are set before the load. The last test builds its
 * loaders from JSON templates in a temporary asset folder instead.
 */
#include "game/core/GameLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/core/AdvertFixture.h"
#include "game/core/GameConfig.h"
#include "game/core/GameUtils.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<Template> TemplateNamed(const std::string& name,
                                        nlohmann::json components = nlohmann::json::array()) {
  auto made = std::make_shared<Template>();
  // Each inner pair begins with a string, so nlohmann::json reads these braces as an object with
  // two keys, not as an array of arrays.
  made->tree = {{"name", name}, {"components", std::move(components)}};
  made->file = name + ".json";
  return made;
}

class GameLoaderTest : public test::AdvertEngineFixture {
 protected:
  // A load of the first scene: a start-up component that creates the relay once per run and a banner
  // object every time.
  GameLoader& LoadFirstScene() {
    Object& holder = scene().CreateObject("GameLoader");
    // The holder stays inactive while the component is added and is switched on only after both
    // lists are filled, so the loader wakes with its templates in place.
    holder.SetActive(false);
    auto* loader = holder.AddComponent<GameLoader>();
    loader->InitObjects =
        std::vector{TemplateNamed("Relay", nlohmann::json::array({{{"type", "AdEventRelay"}}}))};
    loader->delayObjects = {TemplateNamed("Banner")};
    holder.SetActive(true);
    return *loader;
  }
  // Looks at root objects only and compares the whole name, so a child object or a differently
  // suffixed clone is not counted.
  int Count(const std::string& name) {
    const auto& roots = scene().rootObjects();
    return static_cast<int>(
        std::count_if(roots.begin(), roots.end(), [&](Object* root) { return root->name() == name; }));
  }
};

struct StartupCase {
  const char* label;
  bool noAds;
  bool interstitials;
  int relays;
  bool advertsStarted;
  int interstitialLoads;
  int validations;
  friend void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.label; }
};

class StartupModeTest : public GameLoaderTest, public ::testing::WithParamInterface<StartupCase> {};

// Social and attribution must start in all three modes; only the relay, the adverts, the
// interstitial load and the validation depend on the switches.
TEST_P(StartupModeTest, StartsWhatTheModeAllows) {
  GameConfig::NoAdsMode = GetParam().noAds;
  GameConfig::InterstitialEnabled = GetParam().interstitials;
  LoadFirstScene();
  StepFrames(2);
  // The relay's template is named "Relay", yet the object is found as "AdEventRelay", while the
  // banner carries the "(Clone)" suffix.
  EXPECT_EQ(Count("AdEventRelay"), GetParam().relays);
  EXPECT_EQ(Count("Banner(Clone)"), 1);
  EXPECT_EQ(adverts().initialised(), GetParam().advertsStarted);
  EXPECT_EQ(adverts().calls().interstitialLoads, GetParam().interstitialLoads);
  EXPECT_EQ(adverts().calls().validations, GetParam().validations);
  EXPECT_TRUE(services().social().IsInitialized());
  EXPECT_TRUE(services().attribution().started());
}

// NoAds expects zeros although its interstitial switch is on, so that mode outranks the switch.
// InterstitialsOff drops only the interstitial load and keeps the relay and the validation.
INSTANTIATE_TEST_SUITE_P(Modes, StartupModeTest,
                         ::testing::Values(StartupCase{"Normal", false, true, 1, true, 1, 1},
                                           StartupCase{"NoAds", true, true, 0, false, 0, 0},
                                           StartupCase{"InterstitialsOff", false, false, 1, true, 0, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(GameLoaderTest, ASecondLoadOfTheFirstSceneStartsNothingAgain) {
  GameLoader& first = LoadFirstScene();
  StepFrames(1);
  scene().Destroy(&first.object());
  // Instance must be null once this frame has passed, before the second loader takes its place.
  StepFrames(1);
  EXPECT_EQ(GameLoader::Instance, nullptr);
  GameLoader& second = LoadFirstScene();
  StepFrames(1);
  EXPECT_EQ(GameLoader::Instance, &second);
  EXPECT_EQ(Count("AdEventRelay"), 1);
  // Each load adds one banner, so two loads give 2, while the relay and the interstitial load stay
  // at 1.
  EXPECT_EQ(Count("Banner(Clone)"), 2);
  EXPECT_EQ(adverts().calls().interstitialLoads, 1);
}

TEST_F(GameLoaderTest, PauseAndResumeReachTheNetworkTwiceEach) {
  LoadFirstScene();
  StepFrames(1);
  engine().SendApplicationPause(true);
  engine().SendApplicationPause(false);
  // Both calls for the pause come before both calls for the resume, so the order is checked as
  // well as the count.
  EXPECT_THAT(adverts().calls().pauses, ElementsAre(true, true, false, false));
}

TEST_F(GameLoaderTest, TheRelayKeepsItsNameAndSurvivesASceneClear) {
  LoadFirstScene();
  StepFrames(1);
  scene().Clear();
  EXPECT_EQ(Count("AdEventRelay"), 1);
  EXPECT_EQ(Count("Banner(Clone)"), 0);
}

// Nothing may run inside the request itself: the list is still empty straight after the call and
// fills only as frames pass.
TEST_F(GameLoaderTest, ARewardedVideoPlaysThroughTheFrameLoop) {
  LoadFirstScene();
  StepFrames(1);
  std::vector<std::string> calls;
  GameUtils::ShowRewardedVideo(RewardedCallback([&](std::optional<AdPlacement> placement) {
                                 // Reads the placement without testing it, which relies on the
                                 // network path delivering one.
                                 calls.push_back("rewarded:" + placement->placementName);
                               }),
                               ClosedCallback([&] { calls.push_back("closed"); }), nullptr, "VideoStartSpin",
                               "1", "Level_1");
  EXPECT_TRUE(calls.empty());
  StepFrames(3);
  EXPECT_THAT(calls, ElementsAre("closed", "closed", "rewarded:DefaultRewardedVideo"));
  EXPECT_THAT(logLines, ::testing::Contains("onRewardedVideoAdRewarded:True closed:False reward:False"));
}

TEST_F(GameLoaderTest, AFailedInterstitialLoadIsRetriedFromTheFrameLoop) {
  // Scripted before the load because starting the loader already asks for the first interstitial.
  adverts().ScriptInterstitialLoad(InterstitialLoadOutcome::LoadFailed);
  LoadFirstScene();
  StepFrames(2);
  ASSERT_EQ(adverts().calls().interstitialLoads, 1);
  // 50 frames to a second makes a frame 0.02 s, so the retry has to fall between frame 3 and frame
  // 52 of the run.
  StepFrames(50);  // one second of real time
  EXPECT_EQ(adverts().calls().interstitialLoads, 2);
}

TEST_F(GameLoaderTest, ItsTemplateListsComeFromTheSceneFile) {
  TempFolder assets;
  const auto write = [&assets](const std::string& file, const std::string& text) {
    std::filesystem::create_directories((assets / file).parent_path());
    std::ofstream(assets / file) << text;
  };
  write("Base/AdEventRelay.json", R"({"name": "Relay", "components": [{"type": "AdEventRelay"}]})");
  write("Base/Banner.json", R"({"name": "Banner"})");
  // The banner is listed twice on purpose: duplicates are not merged, so two clones are expected.
  write("Base/Loader.json", R"({"name": "Loader", "components": [{"type": "GameLoader",
      "InitObjects": ["Base/AdEventRelay"], "delayObjects": ["Base/Banner", "Base/Banner"]}]})");
  write("Base/BareLoader.json", R"({"name": "Loader", "components": [{"type": "GameLoader"}]})");
  Resources::SetRoot(assets.path());
  // Templates cached under the previous root must not answer for these paths.
  Resources::ClearCache();
  auto loader = Resources::Load<Template>("Base/Loader");
  auto bare = Resources::Load<Template>("Base/BareLoader");
  ASSERT_TRUE(loader.ok() && bare.ok());
  auto built = Instantiate(scene(), *loader.value());
  // Resets the SDK state between the two builds, so the bare loader does not start on what the
  // first one left behind.
  SdkManager::ResetForTests();
  auto builtBare = Instantiate(scene(), *bare.value());
  // The root is put back before the ASSERT lines below, which leave the test on failure and would
  // otherwise skip it.
  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
  Resources::ClearCache();
  ASSERT_TRUE(built.ok()) << built.error();
  ASSERT_TRUE(builtBare.ok()) << builtBare.error();
  EXPECT_EQ(Count("AdEventRelay"), 1);
  EXPECT_EQ(Count("Banner(Clone)"), 2);
  // A missing key leaves the optional unset, which differs from an empty list.
  EXPECT_FALSE(builtBare.value()->GetComponent<GameLoader>()->InitObjects.has_value());
}

}  // namespace
}  // namespace qx

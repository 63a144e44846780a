/*
 * Tests how player data is saved to and loaded from a SettingsStore. Part of the state travels in
 * a PlayerData, the rest (registration time, new-user flag and level pools) lives in GameConfig
 * globals that Save reads and Load overwrites, so tests check both. Most cases save known data,
 * change a stored value, load, and compare the result and the logged warnings. A damaged value
 * must fall back to its default, alone and with a warning. The last part kills a saving process to
 * check that a save is all or nothing, and checks the date format.
 */
#include "game/core/PlayerDataStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/Base64.h"
#include "engine/core/BinaryMaps.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConst.h"
#include "support/LogCapture.h"
#include "support/ScopedGameConfig.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr local_seconds kNow = local_days{year{2026} / 12 / 31} + hours{22} + minutes{30};
// Only one second before kTodayEarly, and both lie less than 24 hours before kNow. A rule that
// counted elapsed hours would treat them alike, while a rule by calendar day separates them.
constexpr local_seconds kYesterdayLate =
    local_days{year{2026} / 12 / 30} + hours{23} + minutes{59} + seconds{59};
constexpr local_seconds kTodayEarly = local_days{year{2026} / 12 / 31};

// Every field away from its new-player value.
PlayerData FullPlayerData() {
  PlayerData data;
  data.currentLevel = 57;
  data.Diamond = 12345;
  data.BestScore = 880;
  data.UnlockedAvatarIds = {"Cannon_01", "Cannon_05", "Cannon_06"};
  // The chosen cannon, scene and super fire each appear in their owned list. Otherwise a load
  // would reset the choice and the round trip would fail.
  data.CurrentAvatarId = "Cannon_05";
  data.IsRandomScene = false;
  data.UnlockedSceneIds = {"Scenes_20", "Scenes_21", "Scenes_10"};
  data.CurrentSceneName = "Scenes_21";
  data.UnlockedSuperFireIds = {"SF_01", "SF_03"};
  data.CurrentSuperFireId = "SF_03";
  data.EnableVoice = false;
  data.EnableShake = false;
  data.TrialCannonShown = true;
  // The last key is not ASCII, so the map's encoding must keep its bytes intact.
  data.PrefabBreakTimesDic = {{"Level_003(Clone)", 4}, {"Boss_01(Clone)", 1}, {"方块", 2}};
  // The second entry has an empty list and must come back as an entry, not vanish.
  data.CollectionRewardedIndexsDic = {{"Collection_1", {0, 2}}, {"Collection_2", {}}};
  data.IsNewRateShown = true;
  data.NewRatePanelShowTimes = 3;
  data.IsGDPRAgreed = true;
  data.RedDotAvatarIds = {"Cannon_01", "Cannon_05"};
  data.RedDotSceneIds = {"Scenes_20", "Scenes_21"};
  data.RedDotSuperFireIds = {"SF_01", "SF_02"};
  data.NewUnlockIds = {"Cannon_01", "Scenes_20", "SF_01", "Cannon_05", "Scenes_21"};
  data.NewUnlockAvatarIds = {"Cannon_01", "Cannon_05"};
  // Finished is the state to use here: a guide stored as running or waiting loads as Active, so it
  // would not compare equal after a round trip.
  data.GuideInfoDic = {{101, GuideInfo{101, GuideStateType::Finished, GameConfig::GuideSteps[0]}}};
  return data;
}

// The guides a load yields when storage holds no usable ones: the catalogue's step 101, active
// because it has no prerequisite.
GuideInfoMap FreshGuides() {
  return {{101, GuideInfo{101, GuideStateType::Active, GameConfig::GuideSteps[0]}}};
}

// A few picks from each pool, so the used lists are not empty.
void PickSomeLevels() {
  int next = 0;
  // Counts on across the pools instead of using a random engine, so each run picks the same
  // levels. With next at 3 and bounds 0 and 10 it returns 21 % 10 = 1. The upper bound must lie
  // above the lower one, or the remainder has a zero divisor.
  auto random = [&](int low, int high) { return low + (next++ * 7) % (high - low); };
  for (LevelLibraryPool& pool : GameConfig::SubLevelLibraries) {
    for (int i = 0; i < 5; ++i) pool.Pick(random);
  }
  for (int i = 0; i < 3; ++i) GameConfig::BossLevelLibrary.Pick(random);
}

// Stands for a restart of the game. The pools are globals, so without this a test would find the
// used lists still in memory and pass even if Load restored nothing.
void ForgetPools() {
  GameConfig::SubLevelLibraries = MakeLevelLibraryPools(GameConfig::SubLevelLibraryRanges);
  GameConfig::BossLevelLibrary = LevelLibraryPool(GameConfig::BossLevelRange);
}

class PlayerDataStoreTest : public ::testing::Test {
 protected:
  // Each call builds a new PlayerDataStore, so only the settings and the GameConfig globals carry
  // anything from a save to a load. The clock reads the member now when it is called, which keeps
  // the tests independent of the real date.
  PlayerDataStore Data(SettingsStore& on) {
    return PlayerDataStore(on, [this] { return now; });
  }
  PlayerData Load(SettingsStore& from) {
    PlayerData data;
    Data(from).Load(data);
    return data;
  }
  PlayerData Load() { return Load(*store); }
  // Stores the full data, then the case's value over it, and loads with the lines logged meanwhile.
  template <class Case>
  PlayerData LoadWithOneValueChanged(const Case& c, std::vector<std::string>& problems) {
    // Clearing first removes what the former case stored, so cases in one loop do not affect each
    // other.
    store->DeleteAll();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one.
    EXPECT_TRUE(Data(*store).Save(FullPlayerData()));
    c.store(*store);
    // The capture starts after the save and the change, so problems holds only what the load
    // logged.
    test::LogCapture log;
    PlayerData loaded = Load();
    problems = log.Problems();
    return loaded;
  }

  ScopedGameConfig config;
  local_seconds now = kNow;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory("test");
};

TEST_F(PlayerDataStoreTest, EveryKeyRoundTripsThroughTheFile) {
  TempFolder folder;
  const PlayerData saved = FullPlayerData();
  GameConfig::IsNewUser = false;
  GameConfig::RegisterTime = local_days{year{2026} / 3 / 4} + hours{8} + minutes{5} + seconds{9};
  PickSomeLevels();
  const std::vector<std::vector<int>> subLevelsUsed = GameConfig::SubLevelUsedLibrary();
  const std::vector<int> bossUsed = GameConfig::BossLevelLibrary.Used();
  {
    // The block ends the first store's life before the file is opened again, so the second load
    // depends on what reached the file.
    auto file = SettingsStore::Open(folder / "settings.db");
    ASSERT_TRUE(file);
    ASSERT_TRUE(Data(**file).Save(saved));
    // The stored forms other programs of this game read and write.
    const SettingsStore& stored = **file;
    EXPECT_EQ(stored.GetString("UnlockedAvatarIds"), "Cannon_01\nCannon_05\nCannon_06");
    // The fallback of -1 differs from both 0 and 1, so a missing key cannot pass for a stored
    // switch.
    EXPECT_EQ(stored.GetInt("IsRandomScene", -1), 0);
    EXPECT_EQ(stored.GetInt("IsEnableShake", -1), 0);
    EXPECT_EQ(stored.GetInt("TrialCannonShown", -1), 1);
    EXPECT_EQ(stored.GetString("PPKey_RegisterTime"), "2026-03-04 08:05:09");
    EXPECT_EQ(stored.GetString("BossLevelUserdLibrary"), nlohmann::json(bossUsed).dump());
    EXPECT_EQ(stored.GetString("SubLevelUsedLibrary"), nlohmann::json(subLevelsUsed).dump());
    // State 3 is Finished; the number is part of the stored form, so the enum value must not move.
    EXPECT_EQ(nlohmann::json::parse(stored.GetString("PPKey_GuideInfoDic"))["101"]["GuideState"], 3);
    for (const char* key :
         {"CurrentLevel",       "DiamondCount",          "BestScore",           "CurrentAvatarId",
          "IsRandomScene",      "CurrentSceneName",      "CurrentSuperFireId",  "IsEnableVoice",
          "IsEnableShake",      "TrialCannonShown",      "PrefabBreakTimes",    "CollectionRewardedTimes",
          "IsNewRateShown",     "NewRatePanelShowTimes", "IsGDPRAgreed",        "PPKey_IsNewUser",
          "PPKey_RegisterTime", "UnlockedAvatarIds",     "UnlockedSceneIds",    "UnlockedSuperFireIds",
          "RedDotAvatarIds",    "RedDotSceneIds",        "RedDotSuperFireIds",  "NewUnlockIds",
          "NewUnlockAvatarIds", "PPKey_GuideInfoDic",    "SubLevelUsedLibrary", "BossLevelUserdLibrary"}) {
      // A key that Save left out would load as its default without a warning, so its presence is
      // checked here by name.
      EXPECT_TRUE(stored.HasKey(key)) << key;
    }
  }
  // Wipes the globals that Save read, so the comparisons below can only succeed through Load.
  ForgetPools();
  GameConfig::RegisterTime = GameConfig::kZeroDateTime;

  test::LogCapture log;
  auto reopened = SettingsStore::Open(folder / "settings.db");
  ASSERT_TRUE(reopened);
  // Comparing the whole struct means that a field which Save or Load forgets shows up here, as
  // long as FullPlayerData gives it a value of its own.
  EXPECT_EQ(Load(**reopened), saved);
  EXPECT_FALSE(GameConfig::IsNewUser);
  EXPECT_EQ(GameConfig::RegisterTime, local_days{year{2026} / 3 / 4} + hours{8} + minutes{5} + seconds{9});
  EXPECT_EQ(GameConfig::SubLevelUsedLibrary(), subLevelsUsed)
      << "recent levels do not repeat after a restart";
  EXPECT_EQ(GameConfig::BossLevelLibrary.Used(), bossUsed);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PlayerDataStoreTest, AFirstStartGetsTheNewPlayerValues) {
  test::LogCapture log;
  const PlayerData data = Load();
  EXPECT_EQ(data.currentLevel, 1);
  EXPECT_EQ(data.Diamond, 0);
  EXPECT_EQ(data.BestScore, 0);
  EXPECT_EQ(data.CurrentAvatarId, "Cannon_01");
  EXPECT_EQ(data.CurrentSceneName, "Scenes_20");
  EXPECT_TRUE(data.IsRandomScene);
  EXPECT_EQ(data.CurrentSuperFireId, "SF_01");
  EXPECT_TRUE(data.EnableVoice);
  EXPECT_TRUE(data.EnableShake);
  EXPECT_FALSE(data.TrialCannonShown);
  EXPECT_THAT(data.UnlockedAvatarIds, ElementsAre("Cannon_01"));
  EXPECT_THAT(data.NewUnlockIds, ElementsAre("Cannon_01", "Scenes_20", "SF_01"));
  EXPECT_THAT(data.RedDotCollectionIds, IsEmpty());
  EXPECT_THAT(data.PrefabBreakTimesDic, IsEmpty());
  EXPECT_EQ(data.GuideInfoDic, FreshGuides()) << "every step without a prerequisite is active";
  EXPECT_TRUE(GameConfig::IsNewUser);
  EXPECT_EQ(GameConfig::RegisterTime, kNow);
  // With nothing stored the used lists are empty, so the free lists have the full size of their
  // ranges.
  EXPECT_EQ(GameConfig::BossLevelLibrary.Free().size(), 42u);
  EXPECT_EQ(GameConfig::SubLevelLibraries[1].Free().size(), 73u);
  // An absent key is normal on a first start and must load its default silently; only a value that
  // is present but unusable is logged.
  EXPECT_THAT(log.Problems(), IsEmpty());
}

// What storage holds before the load. An empty optional leaves its key out, which is not the same
// as storing 0.
struct NewUserCase {
  const char* name;
  bool hasLevel;
  std::optional<int> storedFlag;
  std::optional<local_seconds> registered;
  bool expected;
};

// Two conditions must hold: the flag is set and the registration falls on the current calendar
// day. A missing flag counts as set while no level is stored, and as cleared once one is, so "same
// day, no flag" gives false. A missing date is taken as now.
TEST_F(PlayerDataStoreTest, IsNewUserHoldsForTheCalendarDayOfTheFirstStart) {
  const NewUserCase cases[] = {
      {"first start", false, std::nullopt, std::nullopt, true},
      {"no level but registered yesterday", false, std::nullopt, kYesterdayLate, false},
      {"same day, flag set", true, 1, kTodayEarly, true},
      {"any non-zero flag is set", true, 7, kTodayEarly, true},
      {"next day, flag set", true, 1, kYesterdayLate, false},
      {"same day, flag cleared", true, 0, kTodayEarly, false},
      {"same day, no flag", true, std::nullopt, kTodayEarly, false},
  };
  for (const NewUserCase& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    if (c.hasLevel) store->SetInt("CurrentLevel", 3);
    if (c.storedFlag) store->SetInt("PPKey_IsNewUser", *c.storedFlag);
    if (c.registered) store->SetString("PPKey_RegisterTime", PlayerDataStore::FormatDateTime(*c.registered));
    Load();
    EXPECT_EQ(GameConfig::IsNewUser, c.expected);
    // A stored date must survive the load, since replacing it with the current time would make the
    // player new again each day.
    EXPECT_EQ(GameConfig::RegisterTime, c.registered.value_or(kNow));
  }
}

// Saves the full data, changes one stored value, and loads: only that value falls back.
struct StoredValueCase {
  const char* name;
  std::string_view key;
  std::function<void(SettingsStore&)> store;
  std::function<void(PlayerData&)> expect;  // the change from the full data; none: unchanged
  const char* logged;                       // the text the one warning line holds beside the key
};

void ExpectOnlyThisValueChanged(const StoredValueCase& c, const PlayerData& loaded,
                                const std::vector<std::string>& problems) {
  // The expected data is the full data plus the case's own change, so the comparison also proves
  // that the damage did not spread to other fields.
  PlayerData expected = FullPlayerData();
  if (c.expect) c.expect(expected);
  EXPECT_EQ(loaded, expected);
  // ASSERT stops here on a wrong count, before problems[0] is read.
  ASSERT_EQ(problems.size(), 1u);
  // The quotes make the whole key match, not a longer key that happens to contain it.
  EXPECT_THAT(problems[0], HasSubstr("\"" + std::string(c.key) + "\""));
  EXPECT_THAT(problems[0], HasSubstr(c.logged));
}

// The value is copied into the function but the key is only viewed, so callers must pass a key
// that outlives it, such as a literal.
std::function<void(SettingsStore&)> Text(std::string_view key, std::string value) {
  return [key, value](SettingsStore& store) { store.SetString(key, value); };
}

std::string Base64OfMap(const StringIntMap& map) { return Base64Encode(EncodeBinaryMap(map).value()); }

TEST_F(PlayerDataStoreTest, ADamagedValueLoadsItsDefaultAndKeepsEveryOtherValue) {
  // "QXM" 1, kind 1, then a count of 2^32 - 1 entries in a few bytes.
  const std::vector<uint8_t> overrun{'Q', 'X', 'M', 1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a'};
  // The stored type counts as well as the content: the text "57" equals the saved level, yet it
  // loads as 1 because it is not an integer. Likewise the rewards case holds a valid map, only of
  // the other kind.
  const StoredValueCase cases[] = {
      {"breaks not Base64", "PrefabBreakTimes", Text("PrefabBreakTimes", "not base64!"),
       [](PlayerData& d) { d.PrefabBreakTimesDic.clear(); }, "cannot be read"},
      {"breaks whose count overruns", "PrefabBreakTimes", Text("PrefabBreakTimes", Base64Encode(overrun)),
       [](PlayerData& d) { d.PrefabBreakTimesDic.clear(); }, "cannot be read"},
      {"rewards of the other map kind", "CollectionRewardedTimes",
       Text("CollectionRewardedTimes", Base64OfMap({{"a", 1}})),
       [](PlayerData& d) { d.CollectionRewardedIndexsDic.clear(); }, "cannot be read"},
      {"guides not JSON", "PPKey_GuideInfoDic", Text("PPKey_GuideInfoDic", "{\"101\": "),
       [](PlayerData& d) { d.GuideInfoDic = FreshGuides(); }, "not JSON"},
      {"guides not an object", "PPKey_GuideInfoDic", Text("PPKey_GuideInfoDic", "[3]"),
       [](PlayerData& d) { d.GuideInfoDic = FreshGuides(); }, "not a JSON object"},
      {"level as text", "CurrentLevel", Text("CurrentLevel", "57"), [](PlayerData& d) { d.currentLevel = 1; },
       "not an integer"},
      {"level below 1", "CurrentLevel", [](SettingsStore& s) { s.SetInt("CurrentLevel", -3); },
       [](PlayerData& d) { d.currentLevel = 1; }, "below 1"},
      {"diamonds as a float", "DiamondCount", [](SettingsStore& s) { s.SetFloat("DiamondCount", 1.5f); },
       [](PlayerData& d) { d.Diamond = 0; }, "not an integer"},
      {"sound switch as text", "IsEnableVoice", Text("IsEnableVoice", "off"),
       [](PlayerData& d) { d.EnableVoice = true; }, "not an integer"},
      {"cannon as a number", "CurrentAvatarId", [](SettingsStore& s) { s.SetInt("CurrentAvatarId", 5); },
       [](PlayerData& d) { d.CurrentAvatarId = "Cannon_01"; }, "not a text"},
      {"seen cannons as a number", "RedDotAvatarIds",
       [](SettingsStore& s) { s.SetInt("RedDotAvatarIds", 5); },
       [](PlayerData& d) { d.RedDotAvatarIds = {"Cannon_01"}; }, "not a text"},
  };
  for (const StoredValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    const PlayerData loaded = LoadWithOneValueChanged(c, problems);
    ExpectOnlyThisValueChanged(c, loaded, problems);
  }
}

// These values live in GameConfig and not in PlayerData, so the loaded PlayerData must equal the
// full data in each case, and the damage is looked for in the globals.
TEST_F(PlayerDataStoreTest, DamagedRunValuesLoadTheirDefaults) {
  const struct {
    const char* name;
    std::string_view key;
    std::string text;
  } cases[] = {
      {"date in another form", "PPKey_RegisterTime", "31/12/2026 10:00"},
      {"no such date", "PPKey_RegisterTime", "2026-02-30 10:00:00"},
      {"sub-level lists with a text", "SubLevelUsedLibrary", "[[1,\"x\"]]"},
      {"sub-level lists out of int range", "SubLevelUsedLibrary", "[[1e40]]"},
      {"sub-level lists not JSON", "SubLevelUsedLibrary", "[[1,2]"},
      {"boss list not a list", "BossLevelUserdLibrary", "{\"a\":1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    // Differs from now, so a fallback to the current time can be told from the saved date.
    GameConfig::RegisterTime = kYesterdayLate;
    PickSomeLevels();
    ASSERT_TRUE(Data(*store).Save(FullPlayerData()));
    // Comes after the save, which needs the picks, and before the load, so that a used list that
    // is not empty must have come from storage.
    ForgetPools();
    store->SetString(c.key, c.text);
    test::LogCapture log;
    EXPECT_EQ(Load(), FullPlayerData());
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_THAT(log.Problems()[0], HasSubstr("\"" + std::string(c.key) + "\""));
    if (c.key == "PPKey_RegisterTime") {
      EXPECT_EQ(GameConfig::RegisterTime, kNow);
    } else if (c.key == "SubLevelUsedLibrary") {
      // One bad element discards the whole value: in [[1,"x"]] the valid 1 is not kept either, and
      // both pools start unused.
      EXPECT_THAT(GameConfig::SubLevelUsedLibrary(), ElementsAre(IsEmpty(), IsEmpty()));
      EXPECT_FALSE(GameConfig::BossLevelLibrary.Used().empty()) << "the other list still loads";
    } else {
      EXPECT_THAT(GameConfig::BossLevelLibrary.Used(), IsEmpty());
      EXPECT_FALSE(GameConfig::SubLevelLibraries[0].Used().empty()) << "the other lists still load";
    }
  }
}

// A chosen id must match a catalogue entry exactly and also be owned. "/tmp/Scenes_21" merely ends
// in an owned id and is refused, while "Cannon_07" passes the catalogue but is missing from the
// owned list. Both fall back to the default item.
TEST_F(PlayerDataStoreTest, StoredIdsArePickedOnlyFromTheCatalogues) {
  const StoredValueCase cases[] = {
      {"cannon that is a path", "CurrentAvatarId", Text("CurrentAvatarId", "../../../etc/passwd"),
       [](PlayerData& d) { d.CurrentAvatarId = "Cannon_01"; }, "names no catalogue item"},
      {"cannon not owned", "CurrentAvatarId", Text("CurrentAvatarId", "Cannon_07"),
       [](PlayerData& d) { d.CurrentAvatarId = "Cannon_01"; }, "not owned"},
      {"scene that is an absolute path", "CurrentSceneName", Text("CurrentSceneName", "/tmp/Scenes_21"),
       [](PlayerData& d) { d.CurrentSceneName = "Scenes_20"; }, "names no catalogue item"},
      {"scene not owned", "CurrentSceneName", Text("CurrentSceneName", "Scenes_22"),
       [](PlayerData& d) { d.CurrentSceneName = "Scenes_20"; }, "not owned"},
      {"super fire unknown", "CurrentSuperFireId", Text("CurrentSuperFireId", "SF_09"),
       [](PlayerData& d) { d.CurrentSuperFireId = "SF_01"; }, "names no catalogue item"},
      {"owned scenes with strangers and repeats", "UnlockedSceneIds",
       Text("UnlockedSceneIds", "Scenes_21\n../x\nScenes_20\nScenes_21\n\nScenes_99"),
       [](PlayerData& d) {
         // Of the six lines stored, "../x", the empty one and "Scenes_99" are the 3 unknown ids.
         // The second "Scenes_21" is dropped without being counted. The chosen scene is still
         // owned, so it stays.
         d.UnlockedSceneIds = {"Scenes_21", "Scenes_20"};
       },
       "3 unknown ids"},
      {"announced items with a level name", "NewUnlockIds",
       Text("NewUnlockIds", "Cannon_01\nLevel_003\nSF_02"),
       [](PlayerData& d) {
         d.NewUnlockIds = {"Cannon_01", "SF_02"};
       },
       "1 unknown ids"},
      {"seen collection items that are no collection item", "RedDotCollectionIds",
       Text("RedDotCollectionIds", "Cannon_01\nLevel_001"), nullptr, "2 unknown ids"},
      {"owned super fires all unknown", "UnlockedSuperFireIds", Text("UnlockedSuperFireIds", "SF_77"),
       [](PlayerData& d) {
         // No known id is left, so the list gets its default, SF_01. The full data's choice,
         // SF_03, is then no longer owned and falls back too.
         d.UnlockedSuperFireIds = {"SF_01"};
         d.CurrentSuperFireId = "SF_01";
       },
       "1 unknown ids"},
  };
  for (const StoredValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    const PlayerData loaded = LoadWithOneValueChanged(c, problems);
    // An owned list that loses the chosen item also resets the choice, on a line of its own.
    if (c.key == "UnlockedSuperFireIds") {
      ASSERT_EQ(problems.size(), 2u);
      EXPECT_THAT(problems[1], HasSubstr("\"CurrentSuperFireId\""));
      // Removes the extra line once it is checked, because the shared check below accepts exactly
      // one.
      problems.pop_back();
    }
    ExpectOnlyThisValueChanged(c, loaded, problems);
  }
}

// The order is neither sorted nor led by the default item, so it must come from storage. Repeats
// are tidied without a warning. The first appearance decides here, unlike in the used lists of the
// level pools, where the latest does.
TEST_F(PlayerDataStoreTest, ListsKeepEachIdOnceInTheOrderOfFirstAppearance) {
  store->SetString("UnlockedAvatarIds", "Cannon_05\nCannon_01\nCannon_05\nCannon_01");
  store->SetString("CurrentAvatarId", "Cannon_05");
  test::LogCapture log;
  const PlayerData data = Load();
  EXPECT_THAT(data.UnlockedAvatarIds, ElementsAre("Cannon_05", "Cannon_01"));
  EXPECT_EQ(data.CurrentAvatarId, "Cannon_05");
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PlayerDataStoreTest, TestModeOwnsEverythingAndStoresNoneOfTheOwnedLists) {
  GameConfig::TestMode = true;
  PlayerData data = Load();
  EXPECT_EQ(data.UnlockedAvatarIds, GameConfig::CannonIds);
  EXPECT_EQ(data.RedDotAvatarIds, GameConfig::CannonIds);
  EXPECT_EQ(data.NewUnlockAvatarIds, GameConfig::CannonIds);
  EXPECT_EQ(data.UnlockedSceneIds, GameConfig::SceneIds);
  EXPECT_EQ(data.RedDotSceneIds, GameConfig::SceneIds);
  EXPECT_EQ(data.UnlockedSuperFireIds, GameConfig::SuperFireIds);
  EXPECT_EQ(data.NewUnlockIds.size(),
            GameConfig::CannonIds.size() + GameConfig::SceneIds.size() + GameConfig::SuperFireIds.size());
  // The announced list joins the three catalogues, with the super fires at the end.
  EXPECT_EQ(data.NewUnlockIds.back(), GameConfig::SuperFireIds.back());

  // A cannon the player has only through test mode. The choice is stored although the ownership is
  // not.
  data.CurrentAvatarId = "Cannon_22";
  ASSERT_TRUE(Data(*store).Save(data));
  EXPECT_EQ(store->GetString("CurrentAvatarId"), "Cannon_22");
  // Storing these lists would turn the lent items into real ownership as soon as test mode ends.
  for (const char* key : {"UnlockedAvatarIds", "UnlockedSceneIds", "UnlockedSuperFireIds", "RedDotAvatarIds",
                          "RedDotSceneIds", "RedDotSuperFireIds", "NewUnlockIds", "NewUnlockAvatarIds"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
  }
  // Out of test mode the real ownership is back, and the lent choice with it.
  GameConfig::TestMode = false;
  test::LogCapture log;
  // No owned list is stored, so the default one applies. Cannon_22 is not in it, and the choice
  // goes back to Cannon_01.
  data = Load();
  EXPECT_THAT(data.UnlockedAvatarIds, ElementsAre("Cannon_01"));
  EXPECT_EQ(data.CurrentAvatarId, "Cannon_01");
}

// Only Finished survives a load. States 2 and 4 go back to Active without a warning, since a guide
// cannot resume halfway, while an unknown id, a state out of range or a malformed key is dropped
// with one. The catalogue step is then added afresh.
TEST_F(PlayerDataStoreTest, GuidesTakeOnlyTheirStateFromStorage) {
  const GuideStaticData& step = GameConfig::GuideSteps[0];
  const struct {
    const char* name;
    const char* stored;
    GuideStateType expected;
    size_t problems;
  } cases[] = {
      {"running guide starts over", R"({"101":{"Id":101,"GuideState":2}})", GuideStateType::Active, 0},
      {"waiting guide starts over", R"({"101":{"GuideState":4}})", GuideStateType::Active, 0},
      {"finished guide stays finished with a stored template path ignored",
       R"({"101":{"Id":101,"GuideState":3,"StaticData":{"TemplatePath":"../../../etc/passwd","Order":5}}})",
       GuideStateType::Finished, 0},
      {"empty map", "{}", GuideStateType::Active, 0},
      {"unknown guide dropped, the catalogue step added", R"({"999":{"GuideState":3}})",
       GuideStateType::Active, 1},
      {"state out of range dropped", R"({"101":{"GuideState":9}})", GuideStateType::Active, 1},
      {"key that is no id dropped", R"({"x101":{"GuideState":3}})", GuideStateType::Active, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    store->SetString("PPKey_GuideInfoDic", c.stored);
    test::LogCapture log;
    const PlayerData data = Load();
    // The expected step data is the catalogue's own, so a template path or order taken from
    // storage would fail the comparison.
    EXPECT_EQ(data.GuideInfoDic, (GuideInfoMap{{101, GuideInfo{101, c.expected, step}}}));
    ASSERT_EQ(log.Problems().size(), c.problems);
    if (c.problems > 0) {
      EXPECT_THAT(log.Problems()[0], HasSubstr("\"PPKey_GuideInfoDic\""));
    }
  }
}

TEST_F(PlayerDataStoreTest, EveryLoadRebuildsTheFreePoolsFromTheUsedLists) {
  // The pool covers 0 to 41, so 99 and -1 drop out. Of the two 3s the later one counts, which
  // leaves 12, 3.
  store->SetString("BossLevelUserdLibrary", "[3,12,3,99,-1]");
  // There are two sub-level pools, so the third list has no pool to go to and is ignored.
  store->SetString("SubLevelUsedLibrary", "[[4,17],[190],[5]]");
  // The second load runs on pools that the first one filled. Adding to them instead of rebuilding
  // would show as doubled indexes.
  for (int load = 0; load < 2; ++load) {
    Load();
    const LevelLibraryPool& boss = GameConfig::BossLevelLibrary;
    EXPECT_THAT(boss.Used(), ElementsAre(12, 3)) << "repeats and outsiders dropped";
    std::vector<int> all = boss.Free();
    all.insert(all.end(), boss.Used().begin(), boss.Used().end());
    std::sort(all.begin(), all.end());
    std::vector<int> range(42);
    std::iota(range.begin(), range.end(), 0);
    EXPECT_EQ(all, range) << "each index once, after load " << load;
    EXPECT_THAT(GameConfig::SubLevelUsedLibrary(), ElementsAre(ElementsAre(4, 17), ElementsAre(190)));
  }
}

// Generation g of the player data: every value that moves with g, so a mix of two saves shows.
PlayerData Generation(int g) {
  PlayerData data;
  data.Diamond = data.currentLevel = data.BestScore = g;
  data.PrefabBreakTimesDic["Level_001(Clone)"] = g;
  // Runs from 1 to the size of the catalogue and wraps around, so the owned list is never empty
  // and changes length from one generation to the next.
  const size_t owned = static_cast<size_t>(g) % GameConfig::CannonIds.size() + 1;
  data.UnlockedAvatarIds.assign(GameConfig::CannonIds.begin(), GameConfig::CannonIds.begin() + owned);
  return data;
}

// A child process saves one generation after another and reports each number through a pipe once
// Save has returned. The parent kills it at an arbitrary moment and loads the file. The result
// must be exactly one generation, either the last reported or the one after it.
TEST(PlayerDataStoreKillTest, AKilledSaveLeavesTheWholeOldOrTheWholeNewData) {
  ScopedGameConfig config;
  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  int acknowledged = 0;
  for (int round = 0; round < 8; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      auto store = SettingsStore::Open(file);
      // _exit ends the child without running destructors or exit handlers inherited from the
      // parent, so it does not remove the shared folder or finish the parent's test run.
      if (!store) _exit(3);
      // Has no end condition: the child stops when it is killed or when a step fails.
      for (int g = acknowledged + 1;; ++g) {
        if (!PlayerDataStore(**store).Save(Generation(g))) _exit(4);
        // Reported only after a successful save, so a number in the pipe proves that its
        // generation was saved.
        if (write(report[1], &g, sizeof g) != sizeof g) _exit(5);
      }
    }
    // The parent must give up its own write end, or the draining loop below would never see the
    // end of the pipe and would wait forever.
    close(report[1]);
    // Waits for one, two or three reports depending on the round, so the kill comes at different
    // points. If the child exits early, read returns 0 and the assertion fails instead of hanging.
    for (int save = 0; save <= round % 3; ++save) {
      ASSERT_EQ(read(report[0], &acknowledged, sizeof acknowledged),
                static_cast<ssize_t>(sizeof acknowledged));
    }
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure that the child is gone before the file is
    // opened again.
    waitpid(child, nullptr, 0);
    // Collects reports written between the last read and the kill, so acknowledged holds the
    // newest one.
    int g = 0;
    while (read(report[0], &g, sizeof g) == sizeof g) acknowledged = g;
    close(report[0]);

    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store);
    PlayerData loaded;
    PlayerDataStore(**store).Load(loaded);
    ASSERT_GE(loaded.Diamond, acknowledged) << "round " << round;
    // The child may die after a save but before its report. With 4 as the last report, the file
    // may therefore hold 4 or 5, but nothing older or newer.
    ASSERT_LE(loaded.Diamond, acknowledged + 1) << "round " << round;
    PlayerData expected = Generation(loaded.Diamond);
    // Generation leaves the guides empty while a load adds the catalogue step, so they are taken
    // over and not compared.
    expected.GuideInfoDic = loaded.GuideInfoDic;
    ASSERT_EQ(loaded, expected) << "round " << round;
    // Goes on from what the file really holds: if it held 5 with only 4 reported, the next child
    // starts at 6.
    acknowledged = loaded.Diamond;
  }
}

TEST(PlayerDataStoreDateTest, DateTimesRoundTripAndStrangeTextIsRefused) {
  const local_seconds time = local_days{year{2026} / 2 / 28} + hours{23} + minutes{59} + seconds{58};
  EXPECT_EQ(PlayerDataStore::FormatDateTime(time), "2026-02-28 23:59:58");
  EXPECT_EQ(PlayerDataStore::ParseDateTime("2026-02-28 23:59:58"), time);
  EXPECT_EQ(PlayerDataStore::ParseDateTime(PlayerDataStore::FormatDateTime(GameConfig::kZeroDateTime)),
            GameConfig::kZeroDateTime);
  // Each text breaks one rule of the fixed form: a day, month, hour or minute out of range (2026
  // is no leap year), another separator, outer spaces, year 0000, or a sign in place of a digit.
  for (const char* text : {"", "2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-01-01 24:00:00",
                           "2026-01-01 10:60:00", "2026-01-01T10:00:00", " 2026-01-01 10:00:00",
                           "2026-01-01 10:00:00 ", "0000-01-01 00:00:00", "+026-01-01 10:00:00"}) {
    EXPECT_EQ(PlayerDataStore::ParseDateTime(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace qx

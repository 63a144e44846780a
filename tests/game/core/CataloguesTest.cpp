// Integrity of the built-in catalogues: what the shops, the cannon and the tutorial rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameConfig.h"
#include "support/ScopedGameConfig.h"

namespace qx {
namespace {

// Takes a copy because it sorts: equal ids must become neighbours for adjacent_find to see them.
// An empty list counts as unique.
bool Unique(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// What every catalogue shares: ids, unlock rules and prices.
struct Item {
  // A common shape for the three row types, so that one loop can check them all.
  std::string id;
  UnlockType unlockType;
  int unlockLevel;
  int price;
};

// Works for any row type with these four members and keeps the row order, which the order checks
// below depend on.
template <class Row>
std::vector<Item> Items(const std::vector<Row>& rows) {
  std::vector<Item> items;
  for (const Row& row : rows) items.push_back({row.Id, row.UnlockType, row.UnlockLevel, row.Price});
  return items;
}

// With prefix "SF_", "SF_01" passes, having 3 + 2 characters, while "SF_1" and "SF_001" fail. The
// length is tested first, which keeps both digit lookups inside the string.
bool IsPrefixAndTwoDigits(const std::string& id, const std::string& prefix) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return id.size() == prefix.size() + 2 && id.starts_with(prefix) && digit(id[prefix.size()]) &&
         digit(id[prefix.size() + 1]);
}

struct Catalogue {
  std::string name;
  // The ids in the order the shop lists them.
  std::vector<std::string> shopIds;
  std::vector<Item> rows;
  std::string idPrefix;  // ids are this prefix and two digits
  std::string defaultId;
  bool free;  // costs nothing at all
};

// Copies the lists out of GameConfig on each call, so a test sees the values current at that
// moment.
std::vector<Catalogue> AllCatalogues() {
  return {
      {"Cannons", GameConfig::CannonIds, Items(GameConfig::Cannons), "Cannon_", GameConfig::DefaultCannonId,
       false},
      {"Scenes", GameConfig::SceneIds, Items(GameConfig::Scenes), "Scenes_", GameConfig::DefaultSceneId,
       true},
      {"SuperFires", GameConfig::SuperFireIds, Items(GameConfig::SuperFires), "SF_",
       GameConfig::DefaultSuperFireId, false},
  };
}

// The shop list must be the beginning of the row list, in the same order; rows may follow that the
// shop does not list. Code that finds an id in the list and uses its position in the rows, as
// FindCannon does, depends on this.
TEST(Catalogues, IdListsAndRowsAgree) {
  for (const Catalogue& catalogue : AllCatalogues()) {
    SCOPED_TRACE(catalogue.name);
    std::vector<std::string> rowIds;
    for (const Item& item : catalogue.rows) rowIds.push_back(item.id);
    EXPECT_TRUE(Unique(catalogue.shopIds));
    EXPECT_TRUE(Unique(rowIds));
    // Asserted so that the loop below cannot index past the end of rowIds.
    ASSERT_LE(catalogue.shopIds.size(), rowIds.size());
    for (std::size_t i = 0; i < catalogue.shopIds.size(); ++i) EXPECT_EQ(rowIds[i], catalogue.shopIds[i]);
    for (const std::string& id : rowIds) EXPECT_TRUE(IsPrefixAndTwoDigits(id, catalogue.idPrefix)) << id;
  }
  EXPECT_EQ(GameConfig::Cannons.size(), GameConfig::CannonIds.size());
  EXPECT_EQ(GameConfig::SuperFires.size(), GameConfig::SuperFireIds.size());
  // One scene has a row for the unlock markers but is never listed by the shop.
  EXPECT_EQ(GameConfig::Scenes.size(), GameConfig::SceneIds.size() + 1);
}

// Levels must rise strictly while prices may repeat: levels 3 and 5 at the same price pass, but
// two items at level 3 fail. The previous level starts at 0, so an item that is not owned from the
// start needs level 1 or more.
TEST(Catalogues, OnlyTheDefaultItemIsOwnedFromTheStartAndLevelsRiseInShopOrder) {
  for (const Catalogue& catalogue : AllCatalogues()) {
    SCOPED_TRACE(catalogue.name);
    std::vector<std::string> unlocked;
    int previousLevel = 0;
    int previousPrice = 0;
    for (const Item& item : catalogue.rows) {
      SCOPED_TRACE(item.id);
      if (item.unlockType == UnlockType::Unlocked) {
        unlocked.push_back(item.id);
        EXPECT_EQ(item.unlockLevel, 0);
        EXPECT_EQ(item.price, 0);
        // Owned items skip the ordering checks and leave the previous level and price untouched.
        continue;
      }
      EXPECT_GT(item.unlockLevel, previousLevel);
      EXPECT_GE(item.price, previousPrice);
      if (catalogue.free) {
        EXPECT_EQ(item.price, 0);
      } else {
        EXPECT_GT(item.price, 0);
      }
      previousLevel = item.unlockLevel;
      previousPrice = item.price;
    }
    // Comparing the whole list proves two things at once: the default item is unlocked, and
    // nothing else is.
    EXPECT_EQ(unlocked, std::vector<std::string>{catalogue.defaultId});
  }
}

// Returns a pointer into GameConfig's own rows, or null for an unknown id. The position comes from
// the id list, so the result is right only while ids and rows run in parallel, which
// IdListsAndRowsAgree checks.
const CannonData* FindCannon(const std::string& id) {
  const auto it = std::find(GameConfig::CannonIds.begin(), GameConfig::CannonIds.end(), id);
  if (it == GameConfig::CannonIds.end()) return nullptr;
  return &GameConfig::Cannons[static_cast<std::size_t>(it - GameConfig::CannonIds.begin())];
}

TEST(Catalogues, TrialCannonsAreCatalogued) {
  // The lent cannon is the only one never sold; the super trials lend cannons the shop does sell.
  for (const CannonData& cannon : GameConfig::Cannons) {
    // Comparing the two conditions checks both directions: the trial cannon has this unlock type,
    // and no other cannon does.
    EXPECT_EQ(cannon.UnlockType == UnlockType::SpinWheel, cannon.Id == GameConfig::TrialCannonId)
        << cannon.Id;
  }
  ASSERT_NE(FindCannon(GameConfig::TrialCannonId), nullptr);
  for (const std::string& id : GameConfig::SuperTrialCannonIds) {
    const CannonData* cannon = FindCannon(id);
    // Asserted before the dereference below, so an id missing from the catalogue ends the test
    // with its name.
    ASSERT_NE(cannon, nullptr) << id;
    EXPECT_EQ(cannon->UnlockType, UnlockType::LevelAndDiamond) << id;
  }
}

// The behaviour members a shell kind reads; every other behaviour member must stay 0 or absent.
std::map<std::string, float> BehaviourValues(const CannonData& cannon) {
  // SplitCount is converted so that all the values fit one map. A behaviour member added to
  // CannonData is checked only once it is listed here too.
  return {{"BombForce", cannon.BombForce},
          {"BombRadius", cannon.BombRadius},
          {"SplitBombForce", cannon.SplitBombForce},
          {"SplitBombRadius", cannon.SplitBombRadius},
          {"SplitCount", static_cast<float>(cannon.SplitCount)},
          {"ArcForce", cannon.ArcForce},
          {"AdsorptionForce", cannon.AdsorptionForce},
          {"FreezeRadius", cannon.FreezeRadius},
          {"FreezeImpactRadius", cannon.FreezeImpactRadius}};
}

// A shell kind used by a cannon needs an entry, even an empty one, because the lookup below uses
// at(), which throws for an absent key. The names must be spelled as in BehaviourValues, or the
// value they mean is expected to be 0.
const std::map<BallType, std::set<std::string>> kValuesNeeded = {
    {BallType::Noraml, {}},
    {BallType::ElectrostaticArc, {"ArcForce"}},
    {BallType::ElectrostaticAdsorption, {"AdsorptionForce"}},
    {BallType::ElectrostaticDouble, {}},
    {BallType::FireBallBomb, {"BombForce", "BombRadius"}},
    {BallType::FireBallSplit, {"SplitCount", "BombForce", "BombRadius", "SplitBombForce", "SplitBombRadius"}},
    {BallType::IceBallFrozen, {"FreezeRadius", "FreezeImpactRadius"}},
};

TEST(Catalogues, EveryCannonCarriesTheValuesItsShellKindNeeds) {
  for (const CannonData& cannon : GameConfig::Cannons) {
    SCOPED_TRACE(cannon.Id);
    const std::set<std::string>& needed = kValuesNeeded.at(cannon.BallType);
    // Checks both ways: a needed value must be above 0 and an unneeded one exactly 0, so a value
    // left behind after changing a cannon's shell kind is caught.
    for (const auto& [member, value] : BehaviourValues(cannon)) {
      if (needed.contains(member)) {
        EXPECT_GT(value, 0) << member;
      } else {
        EXPECT_EQ(value, 0) << member;
      }
    }
    const bool splits = cannon.BallType == BallType::FireBallSplit;
    // The two split effects go with the split kind alone, so their presence must equal the flag
    // for each cannon.
    EXPECT_EQ(cannon.SplitBallEffect.has_value(), splits);
    EXPECT_EQ(cannon.SplitSonEffect.has_value(), splits);
    if (cannon.BallType == BallType::IceBallFrozen) {
      // The impact radius may equal the freeze radius but not exceed it.
      EXPECT_LE(cannon.FreezeImpactRadius, cannon.FreezeRadius);
    }
  }
}

// An absent path passes; whether it is required is decided by the caller. Searching backwards from
// position 0 can match only at the start, so a result of 0 means that the path begins with the
// folder.
void ExpectUnder(const std::optional<std::string>& path, const std::string& folder, const char* member) {
  if (path) {
    EXPECT_EQ(path->rfind(folder, 0), 0u) << member << " " << *path;
  }
}

TEST(Catalogues, EveryCannonHasWhatAShotNeeds) {
  const std::string effects = "Effects/RawArts/pp/";
  for (const CannonData& cannon : GameConfig::Cannons) {
    SCOPED_TRACE(cannon.Id);
    // These members must be present. AttachEffect, HitEffect and the split effects are not in this
    // list and are checked below only for their folder.
    EXPECT_TRUE(cannon.BallEffect && cannon.MuzzleEffect && cannon.ShootSound && cannon.SuperFireEffect &&
                cannon.BornEffect && cannon.BornAnimation);
    // Asserted because the next lines dereference the optional list.
    ASSERT_TRUE(cannon.HitSounds);
    EXPECT_FALSE(cannon.HitSounds->empty());
    for (const std::string& sound : *cannon.HitSounds) ExpectUnder(sound, "Sounds/", "HitSounds");
    EXPECT_GE(cannon.MuzzleCount, 1);
    // There must be at least one ball per muzzle: two muzzles with one ball would fail.
    EXPECT_GE(cannon.BallCount, cannon.MuzzleCount);
    EXPECT_GT(cannon.ShootSpeed, 0);
    EXPECT_GT(cannon.BallMass, 0);
    ExpectUnder(cannon.BallEffect, effects, "BallEffect");
    ExpectUnder(cannon.AttachEffect, effects, "AttachEffect");
    ExpectUnder(cannon.MuzzleEffect, effects, "MuzzleEffect");
    ExpectUnder(cannon.HitEffect, effects, "HitEffect");
    ExpectUnder(cannon.SuperFireEffect, effects, "SuperFireEffect");
    ExpectUnder(cannon.BornEffect, effects, "BornEffect");
    ExpectUnder(cannon.SplitBallEffect, effects, "SplitBallEffect");
    ExpectUnder(cannon.SplitSonEffect, effects, "SplitSonEffect");
    ExpectUnder(cannon.ShootSound, "Sounds/", "ShootSound");
  }
  // For super fires only the folders are checked, so an absent path passes here.
  for (const SuperFireData& superFire : GameConfig::SuperFires) {
    SCOPED_TRACE(superFire.Id);
    ExpectUnder(superFire.BallEffect, effects, "BallEffect");
    ExpectUnder(superFire.MuzzleEffect, effects, "MuzzleEffect");
    ExpectUnder(superFire.HitEffect, effects, "HitEffect");
    ExpectUnder(superFire.ShootSound, "Sounds/", "ShootSound");
  }
}

TEST(CatalogueTexts, GettersFollowTheLanguage) {
  // Language is global and other tests read it, so the guard is created before the first change.
  ScopedGameConfig restore;
  // Built by hand with distinct texts, so the result depends on the getters and not on the
  // catalogue's contents.
  CannonData cannon;
  cannon.FeaturesEn = "features";
  cannon.FeaturesCn = "特性";
  cannon.DescriptionEn = "description";
  cannon.DescriptionCn = "描述";
  SuperFireData superFire;
  superFire.NameEn = "name";
  superFire.NameCn = "名字";

  GameConfig::Language = Language::EN;
  EXPECT_EQ(cannon.GetFeatures(), "features");
  EXPECT_EQ(cannon.GetDescription(), "description");
  EXPECT_EQ(superFire.GetName(), "name");
  GameConfig::Language = Language::CN;
  EXPECT_EQ(cannon.GetFeatures(), "特性");
  EXPECT_EQ(cannon.GetDescription(), "描述");
  EXPECT_EQ(superFire.GetName(), "名字");
}

// The cannons have no Chinese texts and fall back to the defaults; every super fire is named in both
// languages (the HUD and the shop show the name).
TEST(CatalogueTexts, CannonsFallBackToTheDefaultsInChineseAndSuperFiresHaveBothNames) {
  ScopedGameConfig restore;
  GameConfig::Language = Language::CN;
  for (const CannonData& cannon : GameConfig::Cannons) {
    // The match is exact, down to the two spaces after the colon.
    EXPECT_EQ(cannon.GetFeatures(), "特性:  无") << cannon.Id;
    EXPECT_EQ(cannon.GetDescription(), "") << cannon.Id;
  }
  for (const SuperFireData& superFire : GameConfig::SuperFires) {
    ASSERT_TRUE(superFire.GetName()) << superFire.Id;
    // A name equal to the English one would mean that the Chinese name is missing or was never
    // translated.
    EXPECT_NE(superFire.GetName(), superFire.NameEn) << superFire.Id;
  }

  GameConfig::Language = Language::EN;
  for (const SuperFireData& superFire : GameConfig::SuperFires)
    EXPECT_TRUE(superFire.GetName()) << superFire.Id;
}

TEST(Catalogues, GuideStepsReferToEachOther) {
  // The ids are collected in a pass of their own because a step may refer to one that comes later
  // in the list. insert reports false for an id already seen, which exposes duplicates.
  std::set<int> ids;
  for (const GuideStaticData& step : GameConfig::GuideSteps)
    EXPECT_TRUE(ids.insert(step.Id).second) << step.Id;
  bool anyActiveFromStart = false;
  for (const GuideStaticData& step : GameConfig::GuideSteps) {
    SCOPED_TRACE(step.Id);
    // An Order of 0 or less names no earlier step, so such a step can begin the guide; a positive
    // Order is the id of another step and must exist.
    if (step.Order <= 0) {
      anyActiveFromStart = true;
    } else {
      EXPECT_TRUE(ids.contains(step.Order));
    }
    for (int next : step.NextIds) EXPECT_TRUE(ids.contains(next)) << next;
    ASSERT_TRUE(step.TemplatePath);
    EXPECT_EQ(step.TemplatePath->rfind("UIPrefab/", 0), 0u);
  }
  // If each step named another in Order, none could come first, so at least one must have no
  // predecessor.
  EXPECT_TRUE(anyActiveFromStart);
}

}  // namespace
}  // namespace qx

// GameUtils' small shared operations: slices, lookups, the layer constants, the ragdoll directions and
// the JSON save files confined to the save folder.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Base64.h"
#include "engine/core/Tags.h"
#include "game/core/GameUtils.h"
#include "game/core/GameUtilsJson.h"
#include "tests/support/TempFolder.h"

namespace qx {
namespace {

// The default Item, an empty id and price 0, is also what the failed loads below are compared
// with.
struct Item {
  std::string id;
  int price = 0;
  friend bool operator==(const Item&, const Item&) = default;
};
// The macro has to stand in Item's own namespace for the JSON library to find its functions.
// Reading requires both keys and throws if one is missing or has the wrong type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, id, price)

TEST(GameUtilsHelpers, SlicesAndLookups) {
  const std::vector<int> numbers{1, 2, 3, 4, 5};
  // The arguments are a start index and a count. From index 3 only two of the ten items asked for
  // exist, so two come back; a start past the end gives an empty list.
  EXPECT_EQ(GameUtils::SliceToList<int>(numbers, 1, 3), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(GameUtils::SliceToList<int>(numbers, 3, 10), (std::vector<int>{4, 5})) << "cut at the end";
  EXPECT_TRUE(GameUtils::SliceToList<int>(numbers, 9, 1).empty());
  EXPECT_TRUE(GameUtils::ArrayContains<int>(numbers, 4));
  EXPECT_FALSE(GameUtils::ArrayContains<int>(numbers, 9));

  EXPECT_EQ(GameUtils::First(numbers), 1);
  EXPECT_EQ(GameUtils::Last(numbers), 5);
  EXPECT_EQ(GameUtils::First(std::vector<std::string>{}), "") << "an empty list gives the default";
  EXPECT_EQ(GameUtils::Last(std::array<int, 2>{7, 8}), 8);

  std::map<std::string, Item> byId{{"old", {"old", 1}}};
  // Indexing adds to the map without clearing it: "old" stays and "a" and "b" join it, which makes
  // 3 entries.
  GameUtils::IndexById(std::vector<Item>{{"a", 1}, {"b", 2}, {"a", 3}}, byId);
  EXPECT_EQ(byId.size(), 3u);
  EXPECT_EQ(byId["a"].price, 3) << "a later item replaces an earlier one";

  std::vector<Item> cheap;
  // "a" now costs 3 and fails the test for less than 3, leaving "b" and "old" in key order.
  GameUtils::CollectValues<std::string, Item>(byId, cheap, [](const Item& item) { return item.price < 3; });
  EXPECT_EQ(cheap, (std::vector<Item>{{"b", 2}, {"old", 1}})) << "in the map's order, filtered";
  std::vector<Item> all;
  GameUtils::CollectValues(byId, all);
  EXPECT_EQ(all.size(), 3u);
}

TEST(GameUtilsHelpers, LayerConstantsFollowTheLayerTable) {
  // The layer table is process-wide: the next test in this process finds it as it was.
  std::vector<std::string> before;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    before.push_back(LayerMask::LayerToName(layer));
  // A destructor does the restoring, so it also happens when an ASSERT leaves the test early. It
  // refers to the list above, which is declared first and therefore outlives it.
  struct Restore {
    const std::vector<std::string>& names;
    ~Restore() { (void)LayerMask::SetNames(names); }
  } restore{before};
  // A layer's number is its position in this list: "Tile" is at 9 and "Ghost" at 10. The tile mask
  // is then 512, and with the default layer's bit 513.
  ASSERT_TRUE(LayerMask::SetNames({"Default", "", "", "", "", "UI", "", "", "Objects", "Tile", "Ghost"}));
  EXPECT_EQ(GameUtils::TileLayer(), 9);
  EXPECT_EQ(GameUtils::TileMask(), 1u << 9);
  EXPECT_EQ(GameUtils::TileAndDefaultMask(), (1u << 9) | 1u);
  EXPECT_EQ(GameUtils::GhostLayer(), 10);
  EXPECT_EQ(GameUtils::GhostMask(), 1u << 10);
  // A shorter list drops the later names, and the lookups must notice at once, so a layer number
  // may not be kept from the earlier calls.
  ASSERT_TRUE(LayerMask::SetNames({"Default"}));
  EXPECT_EQ(GameUtils::GhostLayer(), -1);
  EXPECT_EQ(GameUtils::GhostMask(), 0u) << "no layer, no bit";
}

TEST(GameUtilsHelpers, RagdollBoneDirectionsAreUnitVectors) {
  EXPECT_EQ(GameUtils::RagdollBoneDirections.size(), 8u);
  EXPECT_EQ(GameUtils::RagdollBoneDirections.at("Chest_Head"), glm::vec3(0, 1, 0));
  EXPECT_EQ(GameUtils::RagdollBoneDirections.at("Chest_Left_Upper_Arm"), glm::vec3(-1, 0, 0));
  EXPECT_EQ(GameUtils::RagdollBoneDirections.at("Hips_Chest"), glm::vec3(0, -1, 0));
}

class GameUtilsSaveFiles : public testing::Test {
 protected:
  void SetUp() override { GameUtils::SetDataFolder(folder_.path()); }
  // The data folder is static state of GameUtils, so it is cleared before the temporary folder is
  // deleted with the fixture.
  void TearDown() override { GameUtils::SetDataFolder({}); }
  TempFolder folder_;
};

TEST_F(GameUtilsSaveFiles, RoundTripAsBase64InTheSaveFolder) {
  // Joining an empty text gives the path a trailing separator, and path comparison takes that into
  // account.
  EXPECT_EQ(GameUtils::GetSaveDirectory(), folder_.path() / "Data" / "");
  // The "Shop" folder does not exist yet, so saving has to create it. The non-ASCII id checks that
  // its bytes survive the encoding.
  ASSERT_TRUE(GameUtils::SaveJsonFile("Shop/items.json", std::vector<Item>{{"炮", 5}}));
  std::ifstream in(folder_.path() / "Data" / "Shop" / "items.json");
  // The extra brackets around the first iterator keep this from being parsed as a function
  // declaration.
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = Base64Decode(stored);
  ASSERT_TRUE(decoded) << stored;
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), GameUtils::ToJson(std::vector<Item>{{"炮", 5}}));
  EXPECT_EQ(GameUtils::LoadJsonFile<std::vector<Item>>("Shop/items.json"), (std::vector<Item>{{"炮", 5}}));
}

TEST_F(GameUtilsSaveFiles, MissingPlainAndDamagedFiles) {
  EXPECT_EQ(GameUtils::LoadJsonFile<Item>("none.json"), Item{}) << "missing: the default";
  folder_.Write("Data/plain.json", R"({"id": "x", "price": 2})");
  EXPECT_EQ(GameUtils::LoadJsonFile<Item>("plain.json"), (Item{"x", 2})) << "plain JSON is read as it stands";
  folder_.Write("Data/broken.json", "{\"id\": ");
  EXPECT_EQ(GameUtils::LoadJsonFile<Item>("broken.json"), Item{});
  // The id is a number where text is expected; the load gives the plain default, not a partly
  // filled item.
  folder_.Write("Data/wrong.json", R"({"id": 3})");
  EXPECT_EQ(GameUtils::LoadJsonFile<Item>("wrong.json"), Item{});
}

TEST_F(GameUtilsSaveFiles, PathsStayInsideTheSaveFolder) {
  // "a//b.json" and "./x.json" would still land inside the folder but are refused as well, so only
  // plain relative paths pass. Loading applies the same rule and gives the default.
  for (const char* path : {"../escape.json", "/tmp/abs.json", "a\\b.json", "", "a//b.json", "./x.json"}) {
    auto saved = GameUtils::SaveJsonFile(path, Item{"x", 1});
    EXPECT_FALSE(saved) << path;
    EXPECT_EQ(GameUtils::LoadJsonFile<Item>(path), Item{}) << path;
  }
  // From the "Data" folder, "../escape.json" would end up exactly here.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "escape.json"));
  GameUtils::SetDataFolder({});
  EXPECT_FALSE(GameUtils::SaveJsonFile("x.json", Item{})) << "no save folder, nothing written";
}

TEST(GameUtilsHelpers, JsonResourcesReadIntoTheirType) {
  TempFolder assets;
  assets.Write("Datas/Items.json", R"([{"id": "a", "price": 1}, {"id": "b", "price": 2}])");
  assets.Write("Datas/One.json", R"({"id": "a", "price": 1})");
  assets.Write("Datas/Bad.json", R"({"id": 1})");
  Resources::SetRoot(assets.path());
  Resources::ClearCache();
  auto items = GameUtils::LoadJsonResourceArray<Item>("Datas/Items");
  ASSERT_TRUE(items) << items.error();
  EXPECT_EQ(items->size(), 2u);
  auto one = GameUtils::LoadJsonResource<Item>("Datas/One");
  ASSERT_TRUE(one) << one.error();
  EXPECT_EQ(one->price, 1);
  auto bad = GameUtils::LoadJsonResource<Item>("Datas/Bad");
  ASSERT_FALSE(bad);
  // Unlike the save files, a resource that cannot be read gives an error, and its text has to name
  // the resource.
  EXPECT_NE(bad.error().find("Datas/Bad"), std::string::npos) << bad.error();
  EXPECT_FALSE(GameUtils::LoadJsonResource<Item>("../etc/passwd"));
  // Root and cache are shared by the whole process, so later tests need them put back.
  Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
  Resources::ClearCache();
}

}  // namespace
}  // namespace qx

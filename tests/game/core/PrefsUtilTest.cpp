/*
 * Runs PrefsUtil against a real settings store opened in a temporary folder and made the current
 * one, which is where PrefsUtil finds it. Most tests write through a setter, compare the raw
 * stored text, and read the value back through the matching getter; the failure tests plant text
 * straight into the store instead. Reads tell three outcomes apart: a value, a missing key, which
 * gives an empty result or the caller's default, and stored text that does not parse, which gives
 * an error. A refused write returns false and leaves the old text in place.
 */
#include "game/core/PrefsUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <locale>

#include "engine/core/Base64.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Strings = std::vector<std::string>;
using ListsById = std::map<int, std::vector<int>>;

class PrefsUtilTest : public ::testing::Test {
 protected:
  // The open result is checked before its value is moved out, and the store becomes current only
  // once the fixture owns it.
  void SetUp() override {
    Result<std::unique_ptr<SettingsStore>> opened = SettingsStore::Open(temp / "settings.db");
    ASSERT_TRUE(opened) << opened.error();
    store = std::move(opened).value();
    SettingsStore::SetCurrent(store.get());
  }
  // Runs before the members are destroyed, so the current pointer is cleared while the store still
  // exists and never dangles between tests.
  void TearDown() override { SettingsStore::SetCurrent(nullptr); }

  // The fallback text separates a key that is absent from one that holds an empty string, which
  // matters because a list of one empty string is stored as exactly that.
  std::string Stored(std::string_view key) { return store->GetString(key, "<missing>"); }

  // Declared before the store so that it is destroyed after it: the store goes first, and the
  // folder holding its file goes last.
  TempFolder temp;
  std::unique_ptr<SettingsStore> store;
};

TEST_F(PrefsUtilTest, StringArraysJoinWithNewlinesAndSplitAtEveryOne) {
  struct Case {
    Strings written;
    std::string text;
    Strings read;
  };
  // Reading splits at every newline, so an element that contains one does not survive: one element
  // "two\nlines" comes back as two. Empty pieces are kept, in the middle of a list and as its sole
  // element.
  const Case cases[] = {
      {{"Cannon_01", "Cannon_05"}, "Cannon_01\nCannon_05", {"Cannon_01", "Cannon_05"}},
      {{""}, "", {""}},
      {{"a", "", "b"}, "a\n\nb", {"a", "", "b"}},
      {{"two\nlines"}, "two\nlines", {"two", "lines"}},
      {{"方块", "it's \"odd\"; --"}, "方块\nit's \"odd\"; --", {"方块", "it's \"odd\"; --"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PrefsUtil::SetStringArray("list", c.written));
    EXPECT_EQ(Stored("list"), c.text);
    EXPECT_EQ(PrefsUtil::GetStringArray("list"), c.read);
  }
  // This overload takes the separator as an argument; the one without it uses a newline.
  ASSERT_TRUE(PrefsUtil::SetStringArray("commas", ',', {"x", "y"}));
  EXPECT_EQ(Stored("commas"), "x,y");
}

// Writing an empty list is refused instead of erasing the key, so a caller cannot clear a stored
// list this way.
TEST_F(PrefsUtilTest, AnEmptyArrayWritesNothingAndAMissingKeyReadsEmpty) {
  EXPECT_TRUE(PrefsUtil::GetStringArray("never").empty());
  EXPECT_FALSE(PrefsUtil::SetStringArray("never", Strings{}));
  EXPECT_FALSE(store->HasKey("never"));

  ASSERT_TRUE(PrefsUtil::SetStringArray("owned", {"Cannon_01", "Cannon_05"}));
  // All four setters must refuse before touching the store, whatever type the key held, so the two
  // names are still there at the end.
  EXPECT_FALSE(PrefsUtil::SetStringArray("owned", Strings{}));
  EXPECT_FALSE(PrefsUtil::SetIntArray("owned", {}));
  EXPECT_FALSE(PrefsUtil::SetFloatArray("owned", {}));
  EXPECT_FALSE(PrefsUtil::SetBoolArray("owned", {}));
  EXPECT_THAT(PrefsUtil::GetStringArray("owned"), ElementsAre("Cannon_01", "Cannon_05"));

  for (const char* key : {"i", "f", "b"}) {
    // The number getters return a Result, and a missing key counts as success with an empty
    // vector, not as an error.
    EXPECT_TRUE(PrefsUtil::GetIntArray(key)->empty());
    EXPECT_TRUE(PrefsUtil::GetFloatArray(key)->empty());
    EXPECT_TRUE(PrefsUtil::GetBoolArray(key)->empty());
  }
}

TEST_F(PrefsUtilTest, NumberAndBoolArraysUseTheirTexts) {
  ASSERT_TRUE(PrefsUtil::SetIntArray("ints", {2, 4}));
  EXPECT_EQ(Stored("ints"), "2|4");
  // The extremes show that the sign and the full int range survive the trip through text.
  ASSERT_TRUE(PrefsUtil::SetIntArray("ints", {INT_MIN, 0, INT_MAX}));
  EXPECT_THAT(*PrefsUtil::GetIntArray("ints"), ElementsAre(INT_MIN, 0, INT_MAX));

  ASSERT_TRUE(PrefsUtil::SetBoolArray("bools", {true, false}));
  EXPECT_EQ(Stored("bools"), "True|False");
  // Writing uses a capital first letter only, while reading accepts any mix of upper and lower
  // case.
  store->SetString("bools", "true|FALSE|tRuE");
  EXPECT_THAT(*PrefsUtil::GetBoolArray("bools"), ElementsAre(true, false, true));

  // Compared with plain equality below, so the text must carry enough digits to restore each float
  // exactly, yet stay short: -0.1f is stored as "-0.1", not as a long decimal expansion.
  const std::vector<float> floats = {1.5f, -0.1f, 1e-7f, 3.4e38f, 0.0f};
  ASSERT_TRUE(PrefsUtil::SetFloatArray("floats", floats));
  EXPECT_EQ(Stored("floats"), "1.5|-0.1|1e-07|3.4e+38|0");
  EXPECT_EQ(*PrefsUtil::GetFloatArray("floats"), floats);
}

// A device whose conventions write a decimal comma must still read and write the same text.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups digits in threes, so a stream using this locale would print 2500.25 as "2.500,25".
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(PrefsUtilTest, FloatTextIgnoresTheDevicesNumberConventions) {
  // The locale takes ownership of the facet, so nothing here deletes it. The global locale is
  // replaced because newly made streams pick it up.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  bool written = PrefsUtil::SetFloatArray("floats", {1.5f, 2500.25f});
  std::string text = Stored("floats");
  Result<std::vector<float>> read = PrefsUtil::GetFloatArray("floats");
  // Put back before the first assertion: a failing ASSERT returns from the test at once and would
  // leave the comma locale active for the tests that follow. That is why the results are held in
  // locals until here.
  std::locale::global(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(text, "1.5|2500.25");
  ASSERT_TRUE(read) << read.error();
  EXPECT_THAT(*read, ElementsAre(1.5f, 2500.25f));
}

TEST_F(PrefsUtilTest, StoredPiecesThatAreNotValuesFailNamingTheKey) {
  // A piece must be a whole int with nothing around it: no space, no plus sign, no fraction. The
  // last text is above INT_MAX, 2147483647. The empty text is one empty piece and fails, unlike a
  // missing key.
  for (const char* text : {"2||4", "", "2|x", "2|4.5", " 3", "+3", "99999999999"}) {
    store->SetString("ints", text);
    Result<std::vector<int>> ints = PrefsUtil::GetIntArray("ints");
    ASSERT_FALSE(ints) << '"' << text << '"';
    EXPECT_THAT(ints.error(), HasSubstr("\"ints\""));
  }
  // Pieces are counted from zero: "2" is piece 0, and the gap between the two bars is piece 1.
  store->SetString("ints", "2||4");
  EXPECT_THAT(PrefsUtil::GetIntArray("ints").error(), HasSubstr("piece 1"));
  // "1,5" must fail as a whole and not be read as 1 up to the comma; the trailing bar in "1.5|"
  // adds an empty last piece.
  for (const char* text : {"1,5", "1.5|", "abc"}) {
    store->SetString("floats", text);
    EXPECT_FALSE(PrefsUtil::GetFloatArray("floats")) << text;
  }
  for (const char* text : {"yes", "True|", "1", "Truex"}) {
    store->SetString("bools", text);
    EXPECT_FALSE(PrefsUtil::GetBoolArray("bools")) << text;
  }
}

TEST_F(PrefsUtilTest, JsonIsCompactAndWritesIntegerKeyedMapsAsObjects) {
  using Lists = std::vector<std::vector<int>>;
  ASSERT_TRUE(PrefsUtil::SetJson("lists", Lists{{4, 17}, {190}}));
  EXPECT_EQ(Stored("lists"), "[[4,17],[190]]");
  // The first star opens the Result and the second the optional inside it, which is empty when the
  // key is missing.
  EXPECT_EQ(**PrefsUtil::GetJson<Lists>("lists"), (Lists{{4, 17}, {190}}));

  ASSERT_TRUE(PrefsUtil::SetJson("boss", std::vector<int>{3, 12}));
  EXPECT_EQ(Stored("boss"), "[3,12]");

  // The map orders its keys as numbers, -1, 2, 10, but the JSON object orders them as text, so
  // "10" comes before "2" in the stored form.
  const ListsById byId = {{2, {1}}, {10, {}}, {-1, {7, 8}}};
  ASSERT_TRUE(PrefsUtil::SetJson("byId", byId));
  EXPECT_EQ(Stored("byId"), R"({"-1":[7,8],"10":[],"2":[1]})");
  EXPECT_EQ(**PrefsUtil::GetJson<ListsById>("byId"), byId);

  // Callers with their own conversion hand over the JSON value itself.
  const nlohmann::json guides = {{"1", {{"GuideState", 3}}}};
  ASSERT_TRUE(PrefsUtil::SetJson("guides", guides));
  EXPECT_EQ(Stored("guides"), R"({"1":{"GuideState":3}})");
  EXPECT_EQ(**PrefsUtil::GetJson<nlohmann::json>("guides"), guides);

  Result<std::optional<std::vector<int>>> missing = PrefsUtil::GetJson<std::vector<int>>("never");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->has_value());
}

TEST_F(PrefsUtilTest, JsonThatDoesNotFitIsAnErrorAndUnwritableJsonWritesNothing) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // "1" and "01" are different JSON keys but the same integer, so reading reports a repeat where
  // one list would otherwise hide the other. The last case has a valid key with a value of the
  // wrong type, and its error still names the settings key.
  const Case cases[] = {
      {"[1,2", "is not JSON"},
      {"{\"x\":[1]}", "not an integer key"},
      {"{\"1\":[1],\"01\":[2]}", "repeats"},
      {"{\"99999999999\":[1]}", "not an integer key"},
      {"[[1]]", "expected a JSON object"},
      {"{\"1\":\"text\"}", "\"byId\""},
  };
  for (const Case& c : cases) {
    store->SetString("byId", c.text);
    Result<std::optional<ListsById>> read = PrefsUtil::GetJson<ListsById>("byId");
    ASSERT_FALSE(read) << c.text;
    EXPECT_THAT(read.error(), HasSubstr(c.expected)) << c.text;
  }

  store->SetString("names", "[\"kept\"]");
  // The byte 0xFF cannot occur in UTF-8, so the value cannot be written as JSON; the failure must
  // come before the store is changed.
  EXPECT_FALSE(PrefsUtil::SetJson("names", Strings{"\xFF not UTF-8"}));
  EXPECT_EQ(Stored("names"), "[\"kept\"]");
}

TEST_F(PrefsUtilTest, BinaryMapsRoundTripAsStandardBase64WithHostileKeys) {
  // The explicit length 7 keeps the zero byte and the three letters after it; without it the
  // string would end at "nul".
  const StringIntMap counts = {{"Level_07", 3},
                               {"quote'\"", -5},
                               {"semi;--|\n", INT_MAX},
                               {"方块", 0},
                               {std::string("nul\0key", 7), 1},
                               {"", INT_MIN}};
  ASSERT_TRUE(PrefsUtil::SetBinary("PrefabBreakTimes", counts));
  const std::string text = Stored("PrefabBreakTimes");
  EXPECT_EQ(text.size() % 4, 0u);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(*PrefsUtil::GetBinary("PrefabBreakTimes", StringIntMap{}), counts);

  const StringIntListMap rewarded = {{"Collection_01", {0, 2}}, {"空", {}}};
  ASSERT_TRUE(PrefsUtil::SetBinary("CollectionRewardedTimes", rewarded));
  EXPECT_EQ(*PrefsUtil::GetBinary("CollectionRewardedTimes", StringIntListMap{}), rewarded);

  // These two calls are the byte layer without Base64 or the store. The bytes record which kind of
  // map they hold, so decoding them as the other kind fails.
  Result<std::vector<uint8_t>> bytes = PrefsUtil::ObjectToBytes(rewarded);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*PrefsUtil::BytesToObject<StringIntListMap>(*bytes), rewarded);
  EXPECT_FALSE(PrefsUtil::BytesToObject<StringIntMap>(*bytes));
}

TEST_F(PrefsUtilTest, AMissingBinaryKeyGivesTheDefaultAndDamagedTextAnError) {
  const StringIntMap fallback = {{"given", 1}};
  EXPECT_EQ(*PrefsUtil::GetBinary("never", fallback), fallback);

  ASSERT_TRUE(PrefsUtil::SetBinary("lists", StringIntListMap{{"a", {1, 2, 3}}}));
  const std::string valid = Stored("lists");
  struct Case {
    std::string text;
    std::string expected;
  };
  // Each text gets one stage further or fails in another way: one character less breaks the groups
  // of four, four less still decodes but leaves the map short, and the nine bytes decode and are
  // long enough but start with the wrong header.
  const Case cases[] = {
      {valid.substr(0, valid.size() - 1), "truncated"},
      {valid.substr(0, valid.size() - 4), "damaged"},  // whole groups lost: good Base64, short map
      {"!!!!", "not Base64"},
      {"", "too short"},
      {Base64Encode(std::vector<uint8_t>{'P', 'K', 3, 4, 0, 0, 0, 0, 0}), "unknown header"},
  };
  for (const Case& c : cases) {
    store->SetString("lists", c.text);
    Result<StringIntListMap> read = PrefsUtil::GetBinary("lists", StringIntListMap{});
    ASSERT_FALSE(read) << c.text;
    EXPECT_THAT(read.error(), HasSubstr("\"lists\"")) << c.text;
    EXPECT_THAT(read.error(), HasSubstr(c.expected)) << c.text;
  }
  // The loop left its last damaged text under the key, so the good one is restored before it is
  // read as the wrong kind of map.
  store->SetString("lists", valid);
  Result<StringIntMap> otherKind = PrefsUtil::GetBinary("lists", StringIntMap{});
  ASSERT_FALSE(otherKind);
  EXPECT_THAT(otherKind.error(), HasSubstr("another kind"));

  // These two bytes are an overlong form that UTF-8 forbids, so the key is refused and the earlier
  // text stays.
  EXPECT_FALSE(PrefsUtil::SetBinary("lists", StringIntMap{{"\xC0\xAF", 1}}));
  EXPECT_EQ(Stored("lists"), valid);
}

TEST_F(PrefsUtilTest, WithoutAStoreNothingIsWrittenAndEverythingReadsAsMissing) {
  // Only the current pointer is cleared; the fixture's store stays open, so the last line can
  // check that nothing reached it.
  SettingsStore::SetCurrent(nullptr);
  EXPECT_FALSE(PrefsUtil::SetStringArray("k", {"a"}));
  EXPECT_FALSE(PrefsUtil::SetJson("k", std::vector<int>{1}));
  EXPECT_FALSE(PrefsUtil::SetBinary("k", StringIntMap{{"a", 1}}));
  EXPECT_TRUE(PrefsUtil::GetStringArray("k").empty());
  EXPECT_FALSE(PrefsUtil::GetJson<std::vector<int>>("k")->has_value());
  EXPECT_EQ(*PrefsUtil::GetBinary("k", StringIntMap{{"d", 2}}), (StringIntMap{{"d", 2}}));
  EXPECT_FALSE(store->HasKey("k"));
}

TEST_F(PrefsUtilTest, TheHelperLeavesSavingToTheCaller) {
  ASSERT_TRUE(PrefsUtil::SetStringArray("owned", {"Cannon_01"}));
  ASSERT_TRUE(PrefsUtil::SetBinary("counts", StringIntMap{{"a", 1}}));
  // A second store opened on the same file sees only what was saved there. The setters succeeded
  // in the first store, but both keys are absent here because nobody asked it to save.
  Result<std::unique_ptr<SettingsStore>> other = SettingsStore::Open(temp / "settings.db");
  ASSERT_TRUE(other) << other.error();
  EXPECT_FALSE((*other)->HasKey("owned"));
  EXPECT_FALSE((*other)->HasKey("counts"));
}

}  // namespace
}  // namespace qx

/*
 * Moves the player's progress, and the GameConfig state stored with it, between memory and a
 * SettingsStore. Load starts from the defaults and reads the keys through Reader, which logs and
 * replaces what it can't use; it then checks the current choices against the owned lists and hands
 * the used level indexes to their pools. Save writes the keys back and ends at the store's save
 * point. The new-user flag, the registration time and the level pools live in GameConfig, not in
 * PlayerData, so Load must run before Save, or Save stores whatever GameConfig holds at that
 * moment.
 */
#include "game/core/PlayerDataStore.h"

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConst.h"
#include "game/core/GuideInfoJson.h"
#include "game/core/PrefsUtil.h"

namespace qx {
namespace {

using nlohmann::json;
using IdSet = std::set<std::string, std::less<>>;
using IntLists = std::vector<std::vector<int>>;

// PrefsUtil works on the installed store; load and save install theirs for their own duration.
class InstallStore {
 public:
  // The initialiser runs before the body, so previous_ holds the store that was current before
  // this one replaced it.
  explicit InstallStore(SettingsStore& store) : previous_(SettingsStore::Current()) {
    SettingsStore::SetCurrent(&store);
  }
  // Runs on every way out of the scope, an exception included. previous_ may be null, as in
  // LoadCurrent's fallback, and then no store is current again.
  ~InstallStore() { SettingsStore::SetCurrent(previous_); }
  // A copy would put the previous store back as soon as the first of the two was destroyed, while
  // the other still counted on its own.
  InstallStore(const InstallStore&) = delete;
  InstallStore& operator=(const InstallStore&) = delete;

 private:
  SettingsStore* previous_;
};

void WarnStored(std::string_view key, std::string_view problem) {
  Log::Warning("player data: stored \"" + std::string(key) + "\" " + std::string(problem));
}

// The ids a stored list or choice may hold, from the catalogues.
struct Catalogue {
  IdSet cannons{GameConfig::CannonIds.begin(), GameConfig::CannonIds.end()};
  IdSet scenes;  // every row of Scenes, also the one the shop does not list
  IdSet superFires{GameConfig::SuperFireIds.begin(), GameConfig::SuperFireIds.end()};
  IdSet collectionItems;
  IdSet anyItem;  // what the new-unlock tip may have announced

  Catalogue() {
    for (const SceneData& scene : GameConfig::Scenes) scenes.insert(scene.Id);
    for (const CollectionData& collection : GameConfig::Collections) {
      collectionItems.insert(collection.ItemIds.begin(), collection.ItemIds.end());
    }
    // Needs the four sets complete: cannons and superFires are filled by their member
    // initialisers, which run before this body, the other two by the loops above. An id found in
    // two sets is kept once.
    for (const IdSet* set : {&cannons, &scenes, &superFires, &collectionItems}) {
      anyItem.insert(set->begin(), set->end());
    }
  }
};

// Must pass before get<int>(), which converts without a range check: 4294967297 would come out as
// 1 on the usual 32-bit int. Unsigned values are tested first so that a huge one is not read as a
// negative long long.
bool FitsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const long long number = value.get<long long>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// One bad element refuses the whole list: [3, 7, "x"] gives nothing, not [3, 7]. An empty array is
// a valid empty list, distinct from nullopt.
std::optional<std::vector<int>> IntListFromJson(const json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<int> numbers;
  numbers.reserve(value.size());
  for (const json& item : value) {
    if (!FitsInt(item)) return std::nullopt;
    numbers.push_back(item.get<int>());
  }
  return numbers;
}

// The inner lists keep their positions, and an empty one keeps its place: [[1], [], [2]] gives
// three lists. One bad inner list refuses them all.
std::optional<IntLists> IntListsFromJson(const json& value) {
  if (!value.is_array()) return std::nullopt;
  IntLists lists;
  for (const json& item : value) {
    std::optional<std::vector<int>> list = IntListFromJson(item);
    if (!list) return std::nullopt;
    lists.push_back(std::move(*list));
  }
  return lists;
}

// Reads the stored values of one load, each with its default, and names the key of each one it cannot use.
class Reader {
 public:
  // Keeps a reference, so the store must outlive the reader.
  explicit Reader(const SettingsStore& store) : store_(store) {}

  int Int(std::string_view key, int fallback) const {
    // The type is asked before the value, so that a missing key, normal on a first start, stays
    // silent while a value of another type is logged.
    switch (store_.TypeOf(key)) {
      case SettingsStore::ValueType::None:
        return fallback;
      case SettingsStore::ValueType::Int:
        return store_.GetInt(key, fallback);
      default:
        WarnStored(key, "is not an integer; using the default");
        return fallback;
    }
  }

  // Save writes flags as 1 or 0; a stored integer other than 0 reads as true. A value that is not
  // an integer gives the default, with Int's warning.
  bool Bool(std::string_view key, bool fallback) const { return Int(key, fallback ? 1 : 0) != 0; }

  // None for a missing key or one that holds no text.
  std::optional<std::string> Text(std::string_view key) const {
    // List, BinaryMap and Json also call this as a check: a value that is not text is logged here
    // and goes no further, and only then does PrefsUtil read the key.
    switch (store_.TypeOf(key)) {
      case SettingsStore::ValueType::None:
        return std::nullopt;
      case SettingsStore::ValueType::String:
        return store_.GetString(key);
      default:
        WarnStored(key, "is not a text; using the default");
        return std::nullopt;
    }
  }

  // A catalogue id that must also be owned; the default otherwise.
  std::string OwnedId(std::string_view key, const std::string& stored, const IdSet& known,
                      const std::vector<std::string>& owned, const std::string& fallback) const {
    // `owned` must already be the final list, so Load calls this after the lists are read and
    // after test mode has replaced them.
    const bool isOwned = std::find(owned.begin(), owned.end(), stored) != owned.end();
    if (known.contains(stored) && isOwned) return stored;
    WarnStored(key, known.contains(stored) ? "names an item that is not owned; using the default"
                                           : "names no catalogue item; using the default");
    return fallback;
  }

  // The stored list without unknown ids and repeats, in the order of first appearance; the default when
  // nothing is left of it.
  std::vector<std::string> List(std::string_view key, const IdSet& known,
                                const std::vector<std::string>& fallback) const {
    std::vector<std::string> stored;
    // PrefsUtil reads the installed store, not store_. The two are the same only while Load's
    // InstallStore is alive.
    if (Text(key)) stored = PrefsUtil::GetStringArray(key);
    std::vector<std::string> list;
    IdSet seen;
    int unknown = 0;
    // Unknown ids are counted for one warning, while repeats go silently. With x unknown, the
    // stored a, x, a, b becomes a, b and the log tells of 1 unknown id.
    for (std::string& id : stored) {
      if (!known.contains(id)) {
        ++unknown;
      } else if (seen.insert(id).second) {
        // `seen` holds its own copy of the id, so the original can be moved out here.
        list.push_back(std::move(id));
      }
    }
    if (unknown > 0) WarnStored(key, "held " + std::to_string(unknown) + " unknown ids; dropped them");
    // Keeps the owned and seen lists from ever being empty, since their defaults hold an item.
    // RedDotCollectionIds has an empty default and may stay empty.
    return list.empty() ? fallback : list;
  }

  template <class Map>
  Map BinaryMap(std::string_view key) const {
    // A missing key gives an empty map without a warning; only a text that fails to decode is
    // logged below.
    if (!Text(key)) return Map{};
    Result<Map> map = PrefsUtil::GetBinary<Map>(key, Map{});
    if (map) return std::move(map).value();
    WarnStored(key, "cannot be read (" + map.error() + "); using an empty map");
    return Map{};
  }

  // None for a missing key; a damaged one is logged and also none.
  std::optional<json> Json(std::string_view key) const {
    if (!Text(key)) return std::nullopt;
    // Asks for raw JSON instead of the final type, so that the caller can check the kind and range
    // of the numbers before converting them.
    Result<std::optional<json>> value = PrefsUtil::GetJson<json>(key);
    if (!value) {
      WarnStored(key, "is not JSON text; using the default");
      return std::nullopt;
    }
    return *value;
  }

  // T can't be deduced from `parse`, so callers name it. `parse` returns an optional T, with
  // nullopt for JSON of the wrong shape; that case and a missing key both give T{}, but only the
  // first is logged here.
  template <class T, class Parse>
  T JsonValue(std::string_view key, Parse parse) const {
    std::optional<json> stored = Json(key);
    if (!stored) return T{};
    std::optional<T> value = parse(*stored);
    if (value) return std::move(*value);
    WarnStored(key, "does not hold the expected JSON lists; using the default");
    return T{};
  }

 private:
  const SettingsStore& store_;
};

// Each step of the catalogue, with the stored state of its id when there is one; stored ids the catalogue
// does not know are dropped. Everything but the id and the state comes from the catalogue, so a stored
// template path can never pick what is loaded.
GuideInfoMap LoadGuideInfo(const Reader& reader) {
  // Works in three passes: collect the usable stored states by id, build one guide per catalogue
  // step, then decide which unfinished guides are active.
  const std::string_view key = GameConst::KeyGuideInfoDic;
  std::map<int, GuideStateType> storedStates;
  if (std::optional<json> stored = reader.Json(key)) {
    if (!stored->is_object()) {
      WarnStored(key, "is not a JSON object of guide states; starting the guides over");
    } else {
      int unusable = 0;
      for (const auto& [name, value] : stored->items()) {
        int id = 0;
        const char* end = name.data() + name.size();
        const auto [stop, problem] = std::from_chars(name.data(), end, id);
        // A value that is not an object gets its own end(), so the one comparison with end() below
        // covers both a wrong kind and a missing member.
        const auto state = value.is_object() ? value.find("GuideState") : value.end();
        // The order matters: the iterator is compared with end() before *state is read, and
        // FitsInt comes before get<int>(). The range test keeps the later cast to a real
        // enumerator: 4 passes, 5 and -1 do not.
        const bool valid = problem == std::errc{} && stop == end && !name.empty() && state != value.end() &&
                           FitsInt(*state) && state->get<int>() >= 0 &&
                           state->get<int>() <= static_cast<int>(GuideStateType::WaitFinished);
        // May match on a badly written key, because from_chars leaves 12 in `id` for "12x". That
        // is why a state is stored only when `valid` holds too.
        const bool known = std::any_of(GameConfig::GuideSteps.begin(), GameConfig::GuideSteps.end(),
                                       [&](const GuideStaticData& step) { return step.Id == id; });
        if (valid && known) {
          storedStates[id] = static_cast<GuideStateType>(state->get<int>());
        } else {
          ++unusable;
        }
      }
      if (unusable > 0) {
        WarnStored(key, "held " + std::to_string(unusable) + " unknown or unreadable guides; dropped them");
      }
    }
  }

  GuideInfoMap guides;
  // Walking the catalogue, not the stored data, gives every step an entry: one added to the
  // catalogue since the last save starts as Deactive and goes through the next loop like the
  // others.
  for (const GuideStaticData& step : GameConfig::GuideSteps) {
    const auto found = storedStates.find(step.Id);
    guides[step.Id] =
        GuideInfo{step.Id, found != storedStates.end() ? found->second : GuideStateType::Deactive, step};
  }
  // A step not finished waits for the step its Order names; a run stopped mid-guide starts that guide over.
  for (auto& [id, guide] : guides) {
    // Guiding and WaitFinished are not kept: such a guide is set to Active or Deactive below, from
    // its prerequisite alone.
    if (guide.GuideState == GuideStateType::Finished) continue;
    const int order = guide.StaticData.Order;
    const auto prerequisite = guides.find(order);
    // A finished guide never changes in this walk, so the prerequisite's state is the stored one.
    const bool active = prerequisite != guides.end()
                            ? prerequisite->second.GuideState == GuideStateType::Finished
                            : order <= 0;
    // Say step 1 has Order 0 and step 2 has Order 1. With 1 stored as Finished and 2 as Guiding, 2
    // becomes Active; with 1 unfinished, 1 becomes Active and 2 Deactive. A positive Order that
    // names no catalogue step leaves its step Deactive.
    guide.GuideState = active ? GuideStateType::Active : GuideStateType::Deactive;
  }
  return guides;
}

// Compares dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameCalendarDay(std::chrono::local_seconds a, std::chrono::local_seconds b) {
  return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

}  // namespace

std::chrono::local_seconds PlayerDataStore::LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, while chrono takes the plain year and months from
  // 1.
  const std::chrono::local_days day{std::chrono::year{local.tm_year + 1900} /
                                    std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                                    std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  // tm_sec may be 60 in a leap second. Cut to 59, 23:59:60 stays on its own day instead of rolling
  // over to the next, which would change the result of SameCalendarDay.
  return day + std::chrono::hours{local.tm_hour} + std::chrono::minutes{local.tm_min} +
         std::chrono::seconds{std::min(local.tm_sec, 59)};
}

PlayerDataStore::PlayerDataStore(SettingsStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {}

// Writes the form that ParseDateTime reads, in local time and without a zone. The two must change
// together, or stored registration times stop parsing.
std::string PlayerDataStore::FormatDateTime(std::chrono::local_seconds time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  // A four-digit year needs 19 characters and the terminating zero; snprintf cuts off whatever
  // would go past the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<std::chrono::local_seconds> PlayerDataStore::ParseDateTime(std::string_view text) {
  // Exactly "YYYY-MM-DD HH:MM:SS".
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in kShape stands for any digit, and the other characters must match themselves: a
    // slash at index 4 fails, as the shape has a dash there.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  // Ignores from_chars' status because the loop above has proved these characters to be digits,
  // and at most four of them fit an int.
  auto number = [&](size_t at, size_t length) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
  };
  const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                         std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                         std::chrono::day{static_cast<unsigned>(number(8, 2))}};
  const int hours = number(11, 2);
  const int minutes = number(14, 2);
  const int seconds = number(17, 2);
  // date.ok() refuses month 13 and February 30. chrono accepts year 0, so that has its own test.
  // No test for negative numbers is needed, as a sign can't pass the shape check.
  if (!date.ok() || static_cast<int>(date.year()) < 1 || hours > 23 || minutes > 59 || seconds > 59) {
    return std::nullopt;
  }
  return std::chrono::local_days{date} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
         std::chrono::seconds{seconds};
}

void PlayerDataStore::Load(PlayerData& data) {
  // Must be in place before the first list, map or JSON value is read, since Reader gets those
  // through PrefsUtil.
  InstallStore installed(store_);
  const Reader read(store_);
  const Catalogue catalogue;
  const PlayerData fresh;
  // Resets every member first, so nothing from an earlier load survives in `data`.
  data = fresh;

  // The first start is the one without a level; the player stays new for the rest of that calendar day.
  const std::chrono::local_seconds now = clock_();
  // Without a stored level the player is new, whatever the stored flag says. With a level but no
  // flag, the player is not new.
  GameConfig::IsNewUser =
      store_.HasKey(GameConst::KeyCurrentLevel) ? read.Bool(GameConst::KeyIsNewUser, false) : true;
  // On a first start this stays as it is: the player registers now, passes the same-day test
  // below, and Save stores the time for later runs.
  GameConfig::RegisterTime = now;
  if (std::optional<std::string> text = read.Text(GameConst::KeyRegisterTime)) {
    if (std::optional<std::chrono::local_seconds> parsed = ParseDateTime(*text)) {
      GameConfig::RegisterTime = *parsed;
    } else {
      WarnStored(GameConst::KeyRegisterTime, "is not a date and time; using now");
    }
  }
  // The flag only goes from true to false here. A player who registered at 23:50 is no longer new
  // at 00:10, and the next Save stores that.
  if (GameConfig::IsNewUser && !SameCalendarDay(GameConfig::RegisterTime, now)) GameConfig::IsNewUser = false;

  data.currentLevel = read.Int(GameConst::KeyCurrentLevel, fresh.currentLevel);
  // Levels count from 1, so 0 and negative numbers are replaced.
  if (data.currentLevel < 1) {
    WarnStored(GameConst::KeyCurrentLevel, "is below 1; using the default");
    data.currentLevel = fresh.currentLevel;
  }
  data.Diamond = read.Int(GameConst::KeyDiamondCount, fresh.Diamond);
  data.BestScore = read.Int(GameConst::KeyBestScore, fresh.BestScore);
  // The three choices are only read at this point. They can't be checked until the unlocked lists
  // are final, so OwnedId does that further down.
  const std::string storedAvatar = read.Text(GameConst::KeyCurrentAvatarId).value_or(fresh.CurrentAvatarId);
  data.IsRandomScene = read.Bool(GameConst::KeyIsRandomScene, fresh.IsRandomScene);
  const std::string storedScene = read.Text(GameConst::KeyCurrentSceneName).value_or(fresh.CurrentSceneName);
  const std::string storedSuperFire =
      read.Text(GameConst::KeyCurrentSuperFireId).value_or(fresh.CurrentSuperFireId);
  data.EnableVoice = read.Bool(GameConst::KeyIsEnableVoice, fresh.EnableVoice);
  data.EnableShake = read.Bool(GameConst::KeyIsEnableShake, fresh.EnableShake);
  data.TrialCannonShown = read.Bool(GameConst::KeyTrialCannonShown, fresh.TrialCannonShown);
  data.IsNewRateShown = read.Bool(GameConst::KeyIsNewRateShown, fresh.IsNewRateShown);
  data.NewRatePanelShowTimes = read.Int(GameConst::KeyNewRatePanelShowTimes, fresh.NewRatePanelShowTimes);
  data.IsGDPRAgreed = read.Bool(GameConst::KeyIsGDPRAgreed, fresh.IsGDPRAgreed);

  data.UnlockedAvatarIds =
      read.List(GameConst::KeyUnlockedAvatarIds, catalogue.cannons, fresh.UnlockedAvatarIds);
  data.UnlockedSceneIds = read.List(GameConst::KeyUnlockedSceneIds, catalogue.scenes, fresh.UnlockedSceneIds);
  data.UnlockedSuperFireIds =
      read.List(GameConst::KeyUnlockedSuperFireIds, catalogue.superFires, fresh.UnlockedSuperFireIds);
  data.RedDotAvatarIds = read.List(GameConst::KeyRedDotAvatarIds, catalogue.cannons, fresh.RedDotAvatarIds);
  data.RedDotSceneIds = read.List(GameConst::KeyRedDotSceneIds, catalogue.scenes, fresh.RedDotSceneIds);
  data.RedDotSuperFireIds =
      read.List(GameConst::KeyRedDotSuperFireIds, catalogue.superFires, fresh.RedDotSuperFireIds);
  data.RedDotCollectionIds =
      read.List(GameConst::KeyRedDotCollectionIds, catalogue.collectionItems, fresh.RedDotCollectionIds);
  // Checked against the ids of all kinds, because this one list mixes cannons, scenes and super
  // fires, as its default shows.
  data.NewUnlockIds = read.List(GameConst::KeyNewUnlockIds, catalogue.anyItem, fresh.NewUnlockIds);
  data.NewUnlockAvatarIds =
      read.List(GameConst::KeyNewUnlockAvatarIds, catalogue.cannons, fresh.NewUnlockAvatarIds);

  data.PrefabBreakTimesDic = read.BinaryMap<StringIntMap>(GameConst::KeyPrefabBreakTimes);
  data.CollectionRewardedIndexsDic = read.BinaryMap<StringIntListMap>(GameConst::KeyCollectionRewardedTimes);

  // Placed after the reads, so that it replaces the stored lists, and before the OwnedId calls, so
  // that a stored choice counts as owned when the replaced list has it.
  if (GameConfig::TestMode) {
    const std::vector<std::string>& cannons = GameConfig::CannonIds;
    const std::vector<std::string>& scenes = GameConfig::SceneIds;
    const std::vector<std::string>& superFires = GameConfig::SuperFireIds;
    data.UnlockedAvatarIds = data.RedDotAvatarIds = data.NewUnlockAvatarIds = cannons;
    data.UnlockedSceneIds = data.RedDotSceneIds = scenes;
    data.UnlockedSuperFireIds = data.RedDotSuperFireIds = superFires;
    data.NewUnlockIds = cannons;
    data.NewUnlockIds.insert(data.NewUnlockIds.end(), scenes.begin(), scenes.end());
    data.NewUnlockIds.insert(data.NewUnlockIds.end(), superFires.begin(), superFires.end());
  }

  // The choices pick models, scenes and super-fire rows by id, so each must be a catalogue item the
  // player owns.
  data.CurrentAvatarId = read.OwnedId(GameConst::KeyCurrentAvatarId, storedAvatar, catalogue.cannons,
                                      data.UnlockedAvatarIds, fresh.CurrentAvatarId);
  data.CurrentSceneName = read.OwnedId(GameConst::KeyCurrentSceneName, storedScene, catalogue.scenes,
                                       data.UnlockedSceneIds, fresh.CurrentSceneName);
  data.CurrentSuperFireId =
      read.OwnedId(GameConst::KeyCurrentSuperFireId, storedSuperFire, catalogue.superFires,
                   data.UnlockedSuperFireIds, fresh.CurrentSuperFireId);

  // Doesn't use GuideInfoMapFromJson, where one bad guide fails the whole map; here a bad guide is
  // dropped and the others keep their state.
  data.GuideInfoDic = LoadGuideInfo(read);

  // The pools drop used indexes outside their ranges and repeats themselves.
  GameConfig::LoadSubLevelUsedLibrary(
      read.JsonValue<IntLists>(GameConst::KeySubLevelUsedLibrary, IntListsFromJson));
  // A missing or unusable value arrives as an empty list, which resets the pool to nothing used.
  GameConfig::BossLevelLibrary.Load(
      read.JsonValue<std::vector<int>>(GameConst::KeyBossLevelUsedLibrary, IntListFromJson));
}

// The status is that of the final save point. A map that can't be encoded is only logged, and the
// remaining keys are still written.
Status PlayerDataStore::Save(const PlayerData& data) {
  // The PrefsUtil calls below write to the installed store; the calls on store_ don't depend on
  // it.
  InstallStore installed(store_);
  store_.SetInt(GameConst::KeyCurrentLevel, data.currentLevel);
  store_.SetInt(GameConst::KeyDiamondCount, data.Diamond);
  store_.SetInt(GameConst::KeyBestScore, data.BestScore);
  // The three choices are stored in test mode too. If one names an item the player doesn't own, a
  // later load outside test mode falls back to the default.
  store_.SetString(GameConst::KeyCurrentAvatarId, data.CurrentAvatarId);
  store_.SetInt(GameConst::KeyIsRandomScene, data.IsRandomScene ? 1 : 0);
  store_.SetString(GameConst::KeyCurrentSceneName, data.CurrentSceneName);
  store_.SetString(GameConst::KeyCurrentSuperFireId, data.CurrentSuperFireId);
  store_.SetInt(GameConst::KeyIsEnableVoice, data.EnableVoice ? 1 : 0);
  store_.SetInt(GameConst::KeyIsEnableShake, data.EnableShake ? 1 : 0);
  store_.SetInt(GameConst::KeyTrialCannonShown, data.TrialCannonShown ? 1 : 0);
  // A map key that is not UTF-8 cannot be encoded; the old stored map stays then.
  if (!PrefsUtil::SetBinary(GameConst::KeyPrefabBreakTimes, data.PrefabBreakTimesDic)) {
    WarnStored(GameConst::KeyPrefabBreakTimes, "cannot be written; kept the stored one");
  }
  if (!PrefsUtil::SetBinary(GameConst::KeyCollectionRewardedTimes, data.CollectionRewardedIndexsDic)) {
    WarnStored(GameConst::KeyCollectionRewardedTimes, "cannot be written; kept the stored one");
  }
  PrefsUtil::SetStringArray(GameConst::KeyRedDotCollectionIds, data.RedDotCollectionIds);
  store_.SetInt(GameConst::KeyIsNewRateShown, data.IsNewRateShown ? 1 : 0);
  store_.SetInt(GameConst::KeyNewRatePanelShowTimes, data.NewRatePanelShowTimes);
  store_.SetInt(GameConst::KeyIsGDPRAgreed, data.IsGDPRAgreed ? 1 : 0);
  store_.SetInt(GameConst::KeyIsNewUser, GameConfig::IsNewUser ? 1 : 0);
  // Stores the time Load settled on, not the current one, so the registration day stays the same
  // from run to run.
  store_.SetString(GameConst::KeyRegisterTime, FormatDateTime(GameConfig::RegisterTime));
  // In test mode the lists hold every catalogue item; storing them would give the player everything.
  if (!GameConfig::TestMode) {
    PrefsUtil::SetStringArray(GameConst::KeyUnlockedAvatarIds, data.UnlockedAvatarIds);
    PrefsUtil::SetStringArray(GameConst::KeyUnlockedSceneIds, data.UnlockedSceneIds);
    PrefsUtil::SetStringArray(GameConst::KeyUnlockedSuperFireIds, data.UnlockedSuperFireIds);
    PrefsUtil::SetStringArray(GameConst::KeyRedDotAvatarIds, data.RedDotAvatarIds);
    PrefsUtil::SetStringArray(GameConst::KeyRedDotSceneIds, data.RedDotSceneIds);
    PrefsUtil::SetStringArray(GameConst::KeyRedDotSuperFireIds, data.RedDotSuperFireIds);
    PrefsUtil::SetStringArray(GameConst::KeyNewUnlockIds, data.NewUnlockIds);
    PrefsUtil::SetStringArray(GameConst::KeyNewUnlockAvatarIds, data.NewUnlockAvatarIds);
  }
  // Writes the catalogue row with each guide, but Load takes only the key and GuideState from it.
  PrefsUtil::SetJson(GameConst::KeyGuideInfoDic, GuideInfoMapToJson(data.GuideInfoDic));
  PrefsUtil::SetJson(GameConst::KeySubLevelUsedLibrary, GameConfig::SubLevelUsedLibrary());
  // Used() lists the picks oldest first, the order the pool's Load expects when it keeps the
  // newest ones.
  PrefsUtil::SetJson(GameConst::KeyBossLevelUsedLibrary, GameConfig::BossLevelLibrary.Used());
  return store_.SaveAtSavePoint();
}

void PlayerDataStore::LoadCurrent(PlayerData& data) {
  if (SettingsStore* store = SettingsStore::Current()) {
    PlayerDataStore(*store).Load(data);
    return;
  }
  // No store: the defaults, through the same path as a first start.
  std::unique_ptr<SettingsStore> empty = SettingsStore::OpenInMemory("no settings store is installed");
  // Load's InstallStore sets the current store back to null before `empty` is destroyed, so no
  // pointer to it stays behind. GameConfig's flags and pools are set here as well.
  PlayerDataStore(*empty).Load(data);
}

void PlayerDataStore::SaveCurrent(const PlayerData& data) {
  // Without a store nothing is written and nothing is reported. The status is dropped, so a caller
  // that must know the outcome has to call Save itself.
  if (SettingsStore* store = SettingsStore::Current()) (void)PlayerDataStore(*store).Save(data);
}

}  // namespace qx

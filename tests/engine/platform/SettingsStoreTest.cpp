/*
 * Runs SettingsStore against real files in a temporary folder: typed values, deletions, saves, a
 * process killed in mid-save, half-created files and damaged ones. Most tests write through one
 * store, let it go out of scope and read back through another opened on the same path, so what
 * they compare has been through the file. The fixture's path is shared state: tests that need many
 * files point it elsewhere before they call the opening helper. The kill test forks a child that
 * saves in a loop and reports through a pipe, and the parent holds those reports against what the
 * file contains.
 */
#include "engine/platform/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// directory_iterator visits entries in no specified order, so the sort makes the first element
// predictable. A name sorts ahead of a longer one that begins with it, so a file comes before its
// own "-wal" companion.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SettingsStore> OpenStore() {
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. A
    // failed open is recorded and gives null, so callers that go on to use the store should assert
    // on it first.
    Result<std::unique_ptr<SettingsStore>> store = SettingsStore::Open(file);
    EXPECT_TRUE(store) << store.error();
    return store ? std::move(store).value() : nullptr;
  }

  TempFolder temp;
  // Must stay declared after temp: members are initialised in declaration order and this one reads
  // temp.
  fs::path file = temp / "settings.db";
};

// Keys and values that would break a store built by pasting text into SQL.
const std::vector<std::string>& AwkwardTexts() {
  // The text with a NUL in it is built with an explicit length of 10 (3 + 1 + 6 characters), since
  // the constructor that takes only a pointer would stop after "nul".
  static const std::vector<std::string> texts = {
      "",
      "plain",
      "it's",
      "say \"hi\"",
      "a;b",
      "-- not a comment",
      "'); DROP TABLE settings; --",
      "two\nlines\r\n",
      "方块大炮 设置",
      std::string("nul\0inside", 10),
      std::string(100000, 'x'),
  };
  return texts;
}

TEST_F(SettingsStoreTest, TypedValuesRoundTripThroughTheFile) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    int n = 0;
    for (const std::string& text : AwkwardTexts()) {
      // A key holds one value of one type, so the prefixes stop the three calls from replacing
      // each other's entry. They also keep the key non-empty when the text is empty.
      store->SetString("s:" + text, text);
      store->SetInt("i:" + text, n * 1000003 - 7);
      // Multiples of 0.1f are mostly not round numbers in binary, and the check below compares
      // exactly, so a float has to come back bit for bit and not just close.
      store->SetFloat("f:" + text, 0.1f * static_cast<float>(n));
      ++n;
    }
    store->SetInt("min", std::numeric_limits<int>::min());
    // The smallest positive float turns into 0 if it is flushed or written with too few digits.
    store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    ASSERT_TRUE(store->Save());
  }
  auto store = OpenStore();
  ASSERT_TRUE(store);
  // The counter restarts and walks the texts in the same order, so the expected numbers are worked
  // out again by the formulas used for writing: -7 for the first text, 999996 for the second.
  int n = 0;
  for (const std::string& text : AwkwardTexts()) {
    EXPECT_EQ(store->GetString("s:" + text), text);
    EXPECT_EQ(store->GetInt("i:" + text), n * 1000003 - 7);
    EXPECT_EQ(store->GetFloat("f:" + text), 0.1f * static_cast<float>(n));
    ++n;
  }
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(SettingsStore::CheckIntegrity(file).ok(), true);
}

TEST_F(SettingsStoreTest, AKeyOfAnotherTypeOrNoneReadsAsTheDefault) {
  auto store = OpenStore();
  ASSERT_TRUE(store);
  store->SetString("text", "5");
  store->SetInt("number", 5);
  // The text "5" is not parsed into a number: a key of another type counts as absent and gives the
  // caller's default, here -1.
  EXPECT_EQ(store->GetInt("text", -1), -1);
  EXPECT_EQ(store->GetFloat("number", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("number", "none"), "none");
  EXPECT_EQ(store->GetInt("missing", 9), 9);
  EXPECT_TRUE(store->HasKey("text"));
  EXPECT_FALSE(store->HasKey("missing"));
  // A value replaced by one of another type takes the new type.
  store->SetFloat("text", 1.5f);
  EXPECT_EQ(store->GetFloat("text"), 1.5f);
  EXPECT_EQ(store->GetString("text", "gone"), "gone");
}

TEST_F(SettingsStoreTest, DeletionsReachTheFileAndNothingReachesItBeforeASave) {
  {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Save());
    // The key is already in the file from the first save, so the second save has to remove it
    // there; merely leaving it out of what is written would bring it back on the next open.
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    // Order matters: the clearing comes first, so "d" survives it. "c" is not touched by name in
    // this session and must still be gone after the reopen.
    store->DeleteAll();
    store->SetInt("d", 4);
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
  }
}

TEST_F(SettingsStoreTest, CloseSavesWhatIsLeftAndUninstallsTheCurrentStore) {
  {
    auto store = OpenStore();
    SettingsStore::SetCurrent(store.get());
    // There is no Save call here. The value can reach the file only through the destruction of the
    // store at the end of this block.
    store->SetString("unsaved", "kept");
  }
  // SetCurrent was given a raw pointer, which would dangle if the destroyed store had not taken
  // itself out.
  EXPECT_EQ(SettingsStore::Current(), nullptr);
  EXPECT_EQ(OpenStore()->GetString("unsaved"), "kept");
}

// One saving process: it reports kReady once the store is open; then every save moves all keys to the
// next generation in one transaction (ints, floats, texts, and a key that exists only in odd
// generations), and is reported with its generation once Save has returned.
constexpr int kReady = 0;

// Runs in the forked child, so it leaves through _exit, which skips the exit handlers and buffered
// output copied from the parent. The status tells the parent what stopped it: 3 for a failed open,
// 4 for a failed save, 5 for a failed report, 0 for running out of generations.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int reportFd) {
  Result<std::unique_ptr<SettingsStore>> opened = SettingsStore::Open(file);
  if (!opened) _exit(3);
  SettingsStore& store = **opened;
  if (write(reportFd, &kReady, sizeof kReady) != sizeof kReady) _exit(5);
  // Goes on from the generation in the file, so the first report is one above what the last round
  // left. The upper bound also keeps generation * 100 + k within an int: at most 99,999,919.
  for (int generation = store.GetInt("generation") + 1; generation < 1000000; ++generation) {
    for (int k = 0; k < 20; ++k) {
      store.SetInt("int" + std::to_string(k), generation * 100 + k);
      // Below a million, generation + 0.5 is exact in a float, so neighbouring generations cannot
      // round to the same value.
      store.SetFloat("float" + std::to_string(k), static_cast<float>(generation) + 0.5f);
      store.SetString("text" + std::to_string(k), "gen '" + std::to_string(generation) + "';--");
    }
    // The key comes and goes with the parity, so a transaction contains a deletion as well as
    // updates: it exists at generation 7 and is gone at 8.
    if (generation % 2 == 1) {
      store.SetInt("odd", generation);
    } else {
      store.DeleteKey("odd");
    }
    store.SetInt("generation", generation);
    if (!store.Save()) _exit(4);
    if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(5);
  }
  _exit(0);
}

// Fails if the file mixes two generations. For generation 3, "int5" must be 305, "float5" 3.5, and
// "odd" must exist. A fatal failure returns from this function only; the calling loop goes on.
void ExpectOneGeneration(const SettingsStore& store, int generation) {
  for (int k = 0; k < 20; ++k) {
    ASSERT_EQ(store.GetInt("int" + std::to_string(k)), generation * 100 + k) << "key " << k;
    ASSERT_EQ(store.GetFloat("float" + std::to_string(k)), static_cast<float>(generation) + 0.5f)
        << "key " << k;
    ASSERT_EQ(store.GetString("text" + std::to_string(k)), "gen '" + std::to_string(generation) + "';--");
  }
  ASSERT_EQ(store.HasKey("odd"), generation % 2 == 1);
}

TEST_F(SettingsStoreTest, SurvivesBeingKilledAtAnyPointOfASave) {
  // The parent waits for a known number of committed saves, then kills the child at once: the child is
  // then somewhere in its next save, at a point that varies with the timing of the two processes.
  std::mt19937 random(6021);
  // The generator has a fixed seed, so the number of saves waited for repeats from run to run;
  // only the exact moment of the kill varies.
  std::uniform_int_distribution<int> savesBeforeKill(1, 6);
  OpenStore();  // the file exists from the start, so every round has one to check
  // Carried from round to round: the next child works on the same file and must continue from this
  // generation.
  int stored = 0;
  for (int round = 0; round < 30; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      SaveUntilKilled(file, report[1]);
    }
    // The parent has to drop its copy of the write end. While it stayed open, the draining loop
    // below would block after the child's death and never see the end of the pipe.
    close(report[1]);
    int ready = -1;
    ASSERT_EQ(read(report[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready)) << "round " << round;
    ASSERT_EQ(ready, kReady);
    const int wanted = savesBeforeKill(random);
    int acknowledged = stored;
    for (int save = 0; save < wanted; ++save) {
      int generation = 0;
      ASSERT_EQ(read(report[0], &generation, sizeof generation), static_cast<ssize_t>(sizeof generation))
          << "round " << round << ": the saving process stopped before save " << save + 1;
      ASSERT_EQ(generation, acknowledged + 1) << "round " << round;
      acknowledged = generation;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Reaping the child before the file is opened again means that its descriptors and locks are
    // gone, and that the pipe already holds the last report it will get.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself with status "
                                     << WEXITSTATUS(status);
    // Reports written between the last read and the kill are saves that committed too.
    int generation = 0;
    while (read(report[0], &generation, sizeof generation) == sizeof generation) acknowledged = generation;
    close(report[0]);

    ASSERT_TRUE(SettingsStore::CheckIntegrity(file)) << "round " << round;
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // Without this check, a store that could not use the file would show up only as a puzzling
    // generation mismatch below.
    ASSERT_TRUE(store->memoryOnlyReason().empty()) << store->memoryOnlyReason();
    stored = store->GetInt("generation");
    // A reported save is on disk; at most one more may have committed before its report.
    ASSERT_GE(stored, acknowledged) << "round " << round;
    ASSERT_LE(stored, acknowledged + 1) << "round " << round;
    ExpectOneGeneration(*store, stored);
  }
  // A kill in mid-save must not be taken for damage: in none of the rounds may the file have been
  // set aside.
  EXPECT_TRUE(FilesStartingWith(temp.path(), "settings.db.corrupt").empty());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// open sees the bytes.
void WriteFileBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SettingsStoreTest, AFreshStoreIsMadeWholeAndItsFirstSaveKeepsIt) {
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->memoryOnlyReason().empty());
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("second", 2);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_TRUE(SettingsStore::CheckIntegrity(file));
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("first"), 1);
  EXPECT_EQ(store->GetInt("second"), 2);
}

// A new store writes its file without syncs until the first save, so a power cut before then may leave
// any part of what it wrote: the file and its log cut anywhere. Every such leftover opens as a store
// with the defaults that saves and keeps what it saves.
TEST_F(SettingsStoreTest, WhatACrashWhileCreatingTheStoreLeavesOpensWithTheDefaults) {
  std::string database;
  std::string log;
  {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // Taken while the store is open: the files as the creation left them, before a save or close.
    database = ReadFileBytes(file);
    log = ReadFileBytes(fs::path(file.string() + "-wal"));
  }
  // Empty contents would make the cuts below identical and the test would prove nothing.
  ASSERT_FALSE(database.empty());
  ASSERT_FALSE(log.empty());
  const size_t databaseCuts[] = {0, 50, 100, 4096, database.size()};
  // npos stands for no log file, which differs from 0, an empty one. Cuts beyond the end are
  // harmless, as substr stops at the size. Five file cuts times six log cuts give 30 leftovers.
  const size_t logCuts[] = {std::string::npos, 0, 32, 32 + 24 + 100, log.size() / 2, log.size()};
  for (size_t databaseCut : databaseCuts) {
    for (size_t logCut : logCuts) {
      SCOPED_TRACE("file cut at " + std::to_string(databaseCut) + ", log at " + std::to_string(logCut));
      TempFolder folder;
      // OpenStore reads this member, so pointing it into a new folder gives the combination files
      // of its own.
      file = folder / "settings.db";
      WriteFileBytes(file, std::string_view(database).substr(0, databaseCut));
      if (logCut != std::string::npos) {
        WriteFileBytes(fs::path(file.string() + "-wal"), std::string_view(log).substr(0, logCut));
      }
      {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->memoryOnlyReason().empty()) << store->memoryOnlyReason();
        EXPECT_FALSE(store->HasKey("saved"));
        store->SetInt("saved", 7);
        ASSERT_TRUE(store->Save());
      }
      EXPECT_TRUE(SettingsStore::CheckIntegrity(file));
      EXPECT_EQ(OpenStore()->GetInt("saved"), 7);
    }
  }
}

// A plain function pointer, so that a case can be recognised by comparing apply with WriteGarbage.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

void WriteGarbage(const fs::path& file) {
  std::ofstream(file, std::ios::binary) << "this is not a database, just some text that is long enough";
  std::ofstream(fs::path(file.string() + "-wal"), std::ios::binary) << "stale log";
}

// Opened for reading and writing, since opening for writing alone would empty the file. Bytes 0 to
// 4095 stay intact, so the beginning of the file still looks right and the damage lies behind it.
void OverwriteAPage(const fs::path& file) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(4096);  // the settings table's root page
  std::string noise(4096, '\xA5');
  out.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideKeptAndReplacedByAFreshStore) {
  const Damage cases[] = {
      {"not a database", WriteGarbage},
      {"a page overwritten", OverwriteAPage},
      {"cut in half", Truncate},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    file = folder / "settings.db";
    // WriteGarbage makes its own file; the other two need a real one to damage. 300 values of 200
    // bytes make it at least 60,000 bytes, and the store is closed at the end of this block,
    // before the damage is done.
    if (damage.apply != WriteGarbage) {
      auto store = OpenStore();
      for (int k = 0; k < 300; ++k) store->SetString("key" + std::to_string(k), std::string(200, 'v'));
      ASSERT_TRUE(store->Save());
    }
    damage.apply(file);
    const std::string damagedBytes = ReadFileBytes(file);

    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) lines.emplace_back(line);
    });
    auto store = OpenStore();
    // Removed straight after the open: the sink refers to the local vector, and later log lines
    // would spoil the count of exactly one.
    Log::RemoveSink(sink);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("key1"));

    std::vector<fs::path> aside = FilesStartingWith(folder.path(), "settings.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    // The first match is the database and not its log, thanks to the sorted order.
    EXPECT_EQ(ReadFileBytes(aside[0]), damagedBytes) << "the damaged file is kept as it was";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("damaged"));
    EXPECT_THAT(lines[0], HasSubstr(aside[0].string()));
    if (damage.apply == WriteGarbage) {
      EXPECT_EQ(ReadFileBytes(aside[0].string() + "-wal"), "stale log") << "its write-ahead log goes with it";
    }

    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    // Closes the store before the file is checked and opened again.
    store.reset();
    EXPECT_TRUE(SettingsStore::CheckIntegrity(file));
    EXPECT_EQ(OpenStore()->GetInt("fresh"), 1);
  }
}

}  // namespace
}  // namespace qx

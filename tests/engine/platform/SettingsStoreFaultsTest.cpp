// Stores the game meets after a crash or in a hostile folder: a hot journal, a settings table of another
// shape, a file or folder it cannot write, a save that fails. Files of other shapes are made with SQLite
// directly, as another program would make them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Sorted because directory_iterator promises no order, and the lists taken before and after a step
// are compared as a whole.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A failed ASSERT returns from this function only; the test that called it is marked as failed but
// carries on.
void Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
}

// Writes a database the way another program would, with its own table.
void MakeDatabase(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  Exec(db, sql);
  sqlite3_close(db);
}

// Root writes to read-only files, so the checks run in a child that has dropped to "nobody". The child
// reports a failed check by its exit status: 0 is all well.
int InChildWithoutRoot(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    // The group is changed first, since the process loses the right to do so once setuid has given
    // up root. Status 100 keeps a failed drop apart from the codes that the body returns.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // _exit skips the exit handlers and stream flushing that the child inherited from the parent's
    // test run, so the child does not repeat the parent's output.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit status; 200 marks that case and, like 100, lies outside
  // the codes of the body.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST(SettingsStoreFaultsTest, AHotJournalIsRolledBackAndTheStoreIsKept) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  {
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store);
    // 200 values of 300 bytes make 60,000 bytes, many pages more than the one-page cache that the
    // writer below gets. It therefore has to spill changed pages into the file before it commits.
    for (int k = 0; k < 200; ++k) (*store)->SetString("key" + std::to_string(k), std::string(300, 'o'));
    ASSERT_TRUE((*store)->Save());
  }
  // A writer in rollback-journal mode that dies in the middle of its transaction, with pages of it
  // already in the file: the journal it leaves is hot.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(1);
    // Journal mode is set before BEGIN because it cannot be changed inside a transaction. In
    // write-ahead mode the writer would leave no rollback journal at all.
    if (sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
    if (sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE settings SET value = 'new'", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
      _exit(3);
    }
    // The connection is deliberately left open: sqlite3_close would roll the transaction back and
    // remove the journal that the test needs.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(fs::file_size(file.string() + "-journal"), 0u) << "the test needs a hot journal";

  test::LogCapture log;
  auto store = SettingsStore::Open(file);
  ASSERT_TRUE(store) << store.error();
  EXPECT_TRUE((*store)->memoryOnlyReason().empty()) << (*store)->memoryOnlyReason();
  EXPECT_EQ((*store)->GetString("key7"), std::string(300, 'o')) << "the interrupted save is rolled back";
  EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
  // With the empty memoryOnlyReason above, this shows that the store was recovered in place,
  // neither played from memory nor replaced by a fresh one.
  for (const std::string& name : FileNames(folder.path())) EXPECT_THAT(name, Not(HasSubstr("corrupt")));
}

TEST(SettingsStoreFaultsTest, ASettingsTableOfAnotherShapeIsSetAside) {
  // Every shape has columns named key and value, so comparing names would not tell them from the
  // store's own table; they differ in type, constraint, an added column or a trigger. The type
  // matters even without STRICT: a column declared INTEGER turns the text "05" into the number 5.
  const struct {
    const char* name;
    const char* sql;
  } cases[] = {
      {"an integer key", "CREATE TABLE settings (key INTEGER PRIMARY KEY, value)"},
      {"an extra NOT NULL column",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, owner TEXT NOT NULL)"},
      {"a STRICT integer value",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT"},
      {"a typed value column",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"},
      {"a trigger",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
       "CREATE TRIGGER no_writes BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    TempFolder folder;
    const fs::path file = folder / "settings.db";
    MakeDatabase(file, shape.sql);
    // Taken before the store opens the file, to compare with the copy set aside.
    const std::string original = ReadFileBytes(file);

    test::LogCapture log;
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store) << store.error();
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_THAT(log.Problems()[0], HasSubstr("damaged"));
    (*store)->SetString("CurrentAvatarId", "Cannon_05");
    ASSERT_TRUE((*store)->Save()) << "saves work on the fresh store";
    // Destroys the first store, so that the value read next has to come from the file.
    store->reset();
    auto reopened = SettingsStore::Open(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ((*reopened)->GetString("CurrentAvatarId"), "Cannon_05");

    std::vector<std::string> names = FileNames(folder.path());
    auto aside = std::find_if(names.begin(), names.end(), [](const std::string& name) {
      return name.find(".corrupt-") != std::string::npos;
    });
    ASSERT_NE(aside, names.end());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
    EXPECT_TRUE(ReadFileBytes(folder / *aside) == original) << "the other program's file is kept as it was";
  }
}

struct Unwritable {
  const char* name;
  mode_t folderMode;
  // The file's mode, or 0 for no file.
  mode_t fileMode;
};

TEST(SettingsStoreFaultsTest, AStoreThatCannotBeWrittenPlaysInMemoryAndLeavesTheFileAlone) {
  // When the test runs as root, root owns the folder and the child counts as one of the others:
  // 0755 lets it look but not create files, while 0777 lets it create them and leaves the file's
  // 0444 as the only obstacle.
  const Unwritable cases[] = {
      {"a read-only file", 0777, 0444},
      {"a read-only file in a read-only folder", 0755, 0444},
      {"a writable file in a read-only folder", 0755, 0666},
      {"no file in a read-only folder", 0755, 0},
  };
  for (const Unwritable& setup : cases) {
    SCOPED_TRACE(setup.name);
    TempFolder temp;
    const fs::path folder = temp / "data";
    fs::create_directory(folder);
    const fs::path file = folder / "settings.db";
    // The store is filled while everything is still writable. It closes at the end of this block,
    // before the names and bytes are recorded and the modes are tightened.
    if (setup.fileMode != 0) {
      auto store = SettingsStore::Open(file);
      ASSERT_TRUE(store);
      (*store)->SetInt("DiamondCount", 4500);
      ASSERT_TRUE((*store)->Save());
    }
    const std::vector<std::string> namesBefore = FileNames(folder);
    const std::string bytesBefore = setup.fileMode != 0 ? ReadFileBytes(file) : std::string();
    if (setup.fileMode != 0) {
      ASSERT_EQ(chmod(file.c_str(), setup.fileMode), 0);
    }
    // The child must be able to pass through the temp folder as another user; otherwise the lookup
    // would fail there and the modes under test would never matter.
    ASSERT_EQ(chmod(temp.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), setup.folderMode), 0);

    // A failed EXPECT in the child would be noted only in the child's memory, so each check
    // returns its own number instead. A verdict of 4, for example, means that the stored
    // DiamondCount was visible in the memory-only run.
    const int verdict = InChildWithoutRoot([&] {
      test::LogCapture log;
      auto store = SettingsStore::Open(file);
      if (!store) return 1;
      if ((*store)->memoryOnlyReason().find(file.string()) == std::string::npos) return 2;
      if (log.Problems().size() != 1 ||
          log.Problems()[0].find("progress will not be kept") == std::string::npos ||
          log.Problems()[0].find(file.string()) == std::string::npos) {
        return 3;
      }
      if ((*store)->HasKey("DiamondCount")) return 4;  // the run starts from the defaults
      (*store)->SetInt("DiamondCount", 0);
      // Both ways of saving report success in memory-only mode, so callers need no special case
      // for it.
      if (!(*store)->Save() || !(*store)->SaveAtSavePoint()) return 5;
      // The fallback of -1 tells a stored 0 from a key that is missing.
      if ((*store)->GetInt("DiamondCount", -1) != 0) return 6;
      // Destroying the store comes before the last count, so a second message on closing would be
      // caught too.
      store->reset();
      return log.Problems().size() == 1 ? 0 : 7;  // said once, and saving does not say it again
    });
    EXPECT_EQ(verdict, 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    // SQLite may make the empty companions it needs to read a write-ahead-log file; nothing else is made.
    std::vector<std::string> namesAfter = FileNames(folder);
    std::erase_if(namesAfter,
                  [](const std::string& name) { return name.ends_with("-shm") || name.ends_with("-wal"); });
    EXPECT_EQ(namesAfter, namesBefore) << "nothing is made or set aside";
    if (setup.fileMode != 0) {
      EXPECT_TRUE(ReadFileBytes(file) == bytesBefore) << "the good file is not overwritten";
    }
  }
}

TEST(SettingsStoreFaultsTest, AStorePathThatIsAFolderPlaysInMemory) {
  TempFolder temp;
  const fs::path file = temp / "settings.db";
  fs::create_directory(file);
  test::LogCapture log;
  auto store = SettingsStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_THAT((*store)->memoryOnlyReason(), HasSubstr("folder"));
  ASSERT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(log.Problems()[0], HasSubstr(file.string()));
  EXPECT_TRUE(fs::is_directory(file)) << "a folder is not damage and is not moved";
  // Still empty, so no database or companion file was put inside the folder either.
  EXPECT_TRUE(fs::is_empty(file));
}

TEST(SettingsStoreFaultsTest, AFailedSaveIsLoggedOnceAndRetriedAtTheNextSavePoint) {
  TempFolder temp;
  const fs::path file = temp / "settings.db";
  auto store = SettingsStore::Open(file);
  ASSERT_TRUE(store);
  // Another connection holds the write lock, so every save runs out of time.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first write,
  // and the saves below would go through.
  Exec(other, "BEGIN IMMEDIATE");

  test::LogCapture log;
  (*store)->SetInt("CurrentLevel", 7);
  EXPECT_FALSE((*store)->SaveAtSavePoint());
  (*store)->SetInt("DiamondCount", 300);
  // A second key is set between the failures, so the save that finally works has to carry both: 7
  // from the first attempt and 300 from the second.
  EXPECT_FALSE((*store)->SaveAtSavePoint());
  ASSERT_EQ(log.Problems().size(), 1u) << "a run of failures is one line";
  EXPECT_THAT(log.Problems()[0], HasSubstr(file.string()));

  Exec(other, "ROLLBACK");
  sqlite3_close(other);
  EXPECT_TRUE((*store)->SaveAtSavePoint());
  // Closing and reopening makes the checks below read what reached the file, not what the first
  // store held in memory.
  store->reset();
  auto reopened = SettingsStore::Open(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ((*reopened)->GetInt("CurrentLevel"), 7) << "the failed saves' values went with the next one";
  EXPECT_EQ((*reopened)->GetInt("DiamondCount"), 300);
  // The count is still one after the save that worked and the reopening, so recovery is not
  // reported as a problem.
  EXPECT_EQ(log.Problems().size(), 1u);
}

}  // namespace
}  // namespace qx

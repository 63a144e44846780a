#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Log.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

constexpr int kBusyTimeoutMs = 2000;
// Files that SQLite keeps beside the database; a damaged store is set aside together with them, or a stale
// write-ahead log would be replayed into the fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Why an open attempt failed. A damaged file is set aside; anything else (a locked file, a folder without
// rights) is reported, and the file is left alone.
struct OpenFailure {
  bool damaged = false;
  std::string reason;
};

bool IsDamageCode(int code) {
  int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    std::swap(statement_, other.statement_);
    return *this;
  }
  ~Statement() { sqlite3_finalize(statement_); }

  int Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(std::exchange(statement_, nullptr));
    return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  }

  int BindText(int index, std::string_view text) {
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }

  int BindValue(int index, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int64(statement_, index, *number);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement_, index, *real);
    return BindText(index, std::get<std::string>(value));
  }

  // Steps once and leaves the statement ready for its next use, bindings cleared.
  int Run() {
    int code = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return code;
  }

  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // Bytes, not the C string: a key or value may hold a NUL.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// Values written by this store have one of the three types; a row of any other shape (a file edited by
// hand) is skipped rather than guessed at.
std::optional<Value> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 number = sqlite3_column_int64(statement, column);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return Value(static_cast<int>(number));
    }
    case SQLITE_FLOAT: {
      double real = sqlite3_column_double(statement, column);
      if (std::isfinite(real) && std::fabs(real) > FLT_MAX) return std::nullopt;
      return Value(static_cast<float>(real));
    }
    case SQLITE_TEXT:
      return Value(ColumnText(statement, column));
    default:
      return std::nullopt;
  }
}

// SQLite's integrity report has a line per problem; the log gets one line, shortened.
std::string OneLine(std::string text) {
  constexpr size_t kMaxLength = 240;
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
  return text;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// Renames the file and its companions to <file>.corrupt-<UTC time>[-n]; nothing is deleted.
Result<fs::path> SetAside(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
  fs::path aside = base;
  std::error_code error;
  for (int n = 2; fs::exists(aside, error); ++n) aside = WithSuffix(base, "-" + std::to_string(n));
  fs::rename(file, aside, error);
  if (error) {
    return MakeError("cannot set the damaged settings store " + file.string() + " aside: " + error.message());
  }
  for (const char* suffix : kCompanionSuffixes) {
    fs::path companion = WithSuffix(file, suffix);
    if (fs::exists(companion, error)) fs::rename(companion, WithSuffix(aside, suffix), error);
    if (error) {
      return MakeError("cannot set " + companion.string() +
                       " aside with its damaged store: " + error.message());
    }
  }
  return aside;
}

}  // namespace

struct SettingsStore::Impl {
  fs::path file;
  sqlite3* db = nullptr;
  Statement upsert;
  Statement remove;
  Statement removeAll;
  Statement begin;
  Statement commit;
  Statement rollback;
  std::map<std::string, Value, std::less<>> values;
  std::string memoryOnlyReason;  // set for a store without a file
  bool saveFailureReported = false;
  // Changes since the last Save: a value to write, or none to delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool removeAllPending = false;
  // A file this store has just made, its schema written without syncs: the first save syncs it first.
  bool creationUnsynced = false;

  ~Impl() {
    // Statements go before the connection, or the close would fail and leak it.
    upsert = {};
    remove = {};
    removeAll = {};
    begin = {};
    commit = {};
    rollback = {};
    sqlite3_close(db);
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  OpenFailure Failure(int code) const { return OpenFailure{IsDamageCode(code), LastError()}; }

  // Runs one statement that needs no parameters and returns the first column of its first row.
  std::optional<OpenFailure> RunScalar(std::string_view sql, std::string* firstValue = nullptr) {
    Statement statement;
    int code = statement.Prepare(db, sql);
    if (code != SQLITE_OK) return Failure(code);
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
      if (firstValue) *firstValue = ColumnText(statement.get(), 0);
      return std::nullopt;
    }
    if (code != SQLITE_DONE) return Failure(code);
    return std::nullopt;
  }

  std::optional<OpenFailure> CheckIntegrity() {
    std::string verdict;
    if (auto failure = RunScalar("PRAGMA integrity_check", &verdict)) return failure;
    if (verdict != "ok") return OpenFailure{true, "integrity check: " + verdict};
    return std::nullopt;
  }

  // Checked through a read-only connection: a writing one would replay, checkpoint or delete a
  // write-ahead log found beside a damaged file before it could be set aside untouched.
  static std::optional<OpenFailure> CheckExistingFile(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    Impl probe;
    probe.file = file;
    if (auto failure = probe.OpenConnection(SQLITE_OPEN_READONLY)) return failure;
    return probe.CheckIntegrity();
  }

  std::optional<OpenFailure> OpenConnection(int flags) {
    int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) return Failure(code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return std::nullopt;
  }

  // A connection that can write rolls back a hot journal (or recovers a write-ahead log) left by a
  // process killed in a save; a read-only one cannot, and would report a sound store as unreadable. Only
  // run when there is something to recover, so a damaged file with its log is set aside as it was found.
  static void RecoverInterruptedSave(const fs::path& file) {
    Impl writer;
    writer.file = file;
    if (writer.OpenConnection(SQLITE_OPEN_READWRITE)) return;
    (void)writer.RunScalar("PRAGMA schema_version");
  }

  static bool HasHotJournalCandidate(const fs::path& file) {
    std::error_code error;
    const fs::path journal = WithSuffix(file, "-journal");
    return fs::exists(journal, error) && fs::file_size(journal, error) > 0 && !error;
  }

  // The only table shape this store writes. Another one (an integer key, an extra NOT NULL column, a
  // STRICT or typed value column, a trigger) would make saves fail or change what they write.
  std::optional<OpenFailure> CheckTableShape() {
    Statement columns;
    if (int code = columns.Prepare(db, "PRAGMA table_info(settings)"); code != SQLITE_OK)
      return Failure(code);
    struct Column {
      const char* name;
      const char* type;
      int notNull;
      int primaryKey;
    };
    constexpr Column kExpected[] = {{"key", "TEXT", 1, 1}, {"value", "", 1, 0}};
    size_t count = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
      const bool matches = count < std::size(kExpected) &&
                           ColumnText(columns.get(), 1) == kExpected[count].name &&
                           ColumnText(columns.get(), 2) == kExpected[count].type &&
                           sqlite3_column_int(columns.get(), 3) == kExpected[count].notNull &&
                           sqlite3_column_int(columns.get(), 5) == kExpected[count].primaryKey;
      if (!matches) return OpenFailure{true, "the settings table has another shape than key TEXT, value"};
      ++count;
    }
    if (code != SQLITE_DONE) return Failure(code);
    if (count == 0) return std::nullopt;  // no table yet: this store makes its own
    if (count != std::size(kExpected)) {
      return OpenFailure{true, "the settings table has another shape than key TEXT, value"};
    }
    std::string strict;
    if (auto failure = RunScalar(
            "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'settings'", &strict)) {
      return failure;
    }
    if (strict == "1") return OpenFailure{true, "the settings table is STRICT"};
    std::string triggers;
    if (auto failure =
            RunScalar("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'settings'",
                      &triggers)) {
      return failure;
    }
    if (triggers != "0") return OpenFailure{true, "the settings table has triggers"};
    return std::nullopt;
  }

  // A write that is rolled back at once: every path a save takes (the lock, the log or journal beside the
  // file) must work now, or the store would take the player's progress and keep none of it.
  std::optional<OpenFailure> CheckWritable() {
    if (sqlite3_db_readonly(db, "main") == 1) return OpenFailure{false, "the file is read-only"};
    if (int code = begin.Run(); code != SQLITE_DONE) return Failure(code);
    const int code =
        sqlite3_exec(db, "INSERT OR REPLACE INTO settings (key, value) VALUES ('write probe', 0)", nullptr,
                     nullptr, nullptr);
    std::optional<OpenFailure> failure;
    if (code != SQLITE_OK) failure = Failure(code);
    rollback.Run();
    return failure;
  }

  std::optional<OpenFailure> Open() {
    if (HasHotJournalCandidate(file)) RecoverInterruptedSave(file);
    if (auto failure = CheckExistingFile(file)) {
      if (failure->damaged) return failure;
      // The read-only probe may fail for a log it cannot replay; recover, then look again.
      RecoverInterruptedSave(file);
      if (auto again = CheckExistingFile(file)) return again;
    }
    if (auto failure = OpenConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return failure;
    if (sqlite3_db_readonly(db, "main") == 1) return OpenFailure{false, "the file is read-only"};
    // Before anything is written, so a file of another program is set aside as it was.
    if (auto failure = CheckTableShape()) return failure;
    // A new file holds nothing of the player's yet, so making it (the log mode, the table) need not be
    // durable on its own: those writes skip their syncs, and the first save syncs the file before its
    // commit (see Save). A crash before that leaves an empty or half-made file, which SQLite reads as
    // empty or this store sets aside; either way the next start begins with the defaults, as this one.
    std::error_code error;
    creationUnsynced = fs::file_size(file, error) == 0 && !error;
    if (creationUnsynced) {
      if (auto failure = RunScalar("PRAGMA synchronous=OFF")) return failure;
    }
    // A sync at every commit: a commit is on disk when Save returns, and a crash in the middle of one
    // leaves the previous state. Where the file system cannot share memory for a write-ahead log, SQLite
    // keeps its rollback journal, which is as safe with the same sync.
    if (auto failure = RunScalar("PRAGMA journal_mode=WAL")) return failure;
    if (auto failure = RunScalar(
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")) {
      return failure;
    }
    if (auto failure = RunScalar("PRAGMA synchronous=FULL")) return failure;
    Statement select;
    for (auto [statement, sql] : {
             std::pair{&upsert,
                       "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
             std::pair{&remove, "DELETE FROM settings WHERE key = ?1"},
             std::pair{&removeAll, "DELETE FROM settings"},
             std::pair{&begin, "BEGIN IMMEDIATE"},
             std::pair{&commit, "COMMIT"},
             std::pair{&rollback, "ROLLBACK"},
             std::pair{&select, "SELECT key, value FROM settings"},
         }) {
      if (int code = statement->Prepare(db, sql); code != SQLITE_OK) return Failure(code);
    }
    if (auto failure = CheckWritable()) return failure;
    return LoadValues(select);
  }

  std::optional<OpenFailure> LoadValues(Statement& select) {
    int skipped = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
      std::optional<Value> value = ColumnValue(select.get(), 1);
      if (value && sqlite3_column_type(select.get(), 0) == SQLITE_TEXT) {
        values.insert_or_assign(ColumnText(select.get(), 0), std::move(*value));
      } else {
        ++skipped;
      }
    }
    if (code != SQLITE_DONE) return Failure(code);
    if (skipped > 0) {
      Log::Warning("settings store " + file.string() + ": skipped " + std::to_string(skipped) +
                   " entries that are not an int, float or text under a text key");
    }
    return std::nullopt;
  }

  int SyncMainFile() {
    sqlite3_file* handle = nullptr;
    if (int code = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &handle); code != SQLITE_OK) {
      return code;
    }
    if (!handle || !handle->pMethods) return SQLITE_MISUSE;
    return handle->pMethods->xSync(handle, SQLITE_SYNC_FULL);
  }

  Status Fail(std::string_view what) {
    std::string message =
        "cannot save the settings to " + file.string() + " (" + std::string(what) + "): " + LastError();
    if (!sqlite3_get_autocommit(db)) rollback.Run();
    return MakeError(std::move(message));
  }

  Status Save() {
    if (!db) {
      pending.clear();
      removeAllPending = false;
      return Ok();
    }
    if (pending.empty() && !removeAllPending) return Ok();
    if (creationUnsynced) {
      // The file's first page (made while the store was created, unsynced) must be on disk before a
      // commit: SQLite drops a write-ahead log beside an empty file, and the commit with it. The commit's
      // own sync then takes the log with the table in it, and the folder entry.
      if (int code = SyncMainFile(); code != SQLITE_OK) return Fail("sync the new file");
      creationUnsynced = false;
    }
    if (begin.Run() != SQLITE_DONE) return Fail("begin");
    if (removeAllPending && removeAll.Run() != SQLITE_DONE) return Fail("delete all");
    for (const auto& [key, value] : pending) {
      Statement& statement = value ? upsert : remove;
      if (statement.BindText(1, key) != SQLITE_OK || (value && statement.BindValue(2, *value) != SQLITE_OK) ||
          statement.Run() != SQLITE_DONE) {
        return Fail("write");
      }
    }
    if (commit.Run() != SQLITE_DONE) return Fail("commit");
    pending.clear();
    removeAllPending = false;
    return Ok();
  }

  void Set(std::string_view key, Value value) {
    pending.insert_or_assign(std::string(key), value);
    values.insert_or_assign(std::string(key), std::move(value));
  }

  template <class T>
  const T* Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
};

namespace {
SettingsStore*& CurrentStore() {
  static SettingsStore* current = nullptr;
  return current;
}
}  // namespace

Result<std::unique_ptr<SettingsStore>> SettingsStore::Open(const fs::path& file) {
  auto attempt = [&]() -> std::pair<std::unique_ptr<Impl>, std::optional<OpenFailure>> {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    std::error_code error;
    if (fs::is_directory(file, error)) return {std::move(impl), OpenFailure{false, "the path is a folder"}};
    std::optional<OpenFailure> failure = impl->Open();
    return {std::move(impl), failure};
  };
  auto [impl, failure] = attempt();
  if (failure && failure->damaged) {
    impl.reset();  // closes the file before it is renamed
    Result<fs::path> aside = SetAside(file);
    if (!aside) return Error{aside.error()};
    Log::Warning("settings store " + file.string() + " was damaged (" + OneLine(failure->reason) +
                 "); kept it as " + aside->string() + " and started with fresh settings");
    std::tie(impl, failure) = attempt();
  }
  if (failure) {
    // Nothing is written to a file that could not be opened for writing, so a good one is never
    // replaced by the defaults of this run.
    std::string reason =
        "cannot write the settings store " + file.string() + " (" + OneLine(failure->reason) + ")";
    Log::Warning(reason + "; playing with fresh settings, and progress will not be kept after this run");
    std::unique_ptr<SettingsStore> memory = OpenInMemory(std::move(reason));
    memory->impl_->file = file;
    return memory;
  }
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory(std::string reason) {
  auto impl = std::make_unique<Impl>();
  impl->memoryOnlyReason = reason.empty() ? std::string("kept in memory") : std::move(reason);
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore::~SettingsStore() {
  if (CurrentStore() == this) CurrentStore() = nullptr;
  if (Status saved = impl_->Save(); !saved) Log::Error(saved.error());
}

void SettingsStore::SetInt(std::string_view key, int value) { impl_->Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, std::string(value));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = impl_->Find<int>(key);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = impl_->Find<float>(key);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = impl_->Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

SettingsStore::ValueType SettingsStore::TypeOf(std::string_view key) const {
  auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return ValueType::None;
  if (std::holds_alternative<int>(found->second)) return ValueType::Int;
  if (std::holds_alternative<float>(found->second)) return ValueType::Float;
  return ValueType::String;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return impl_->values.find(key) != impl_->values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return;
  impl_->values.erase(found);
  impl_->pending.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
  impl_->values.clear();
  impl_->pending.clear();
  impl_->removeAllPending = true;
}

Status SettingsStore::Save() { return impl_->Save(); }

Status SettingsStore::SaveAtSavePoint() {
  Status saved = impl_->Save();
  if (saved) {
    impl_->saveFailureReported = false;
  } else if (!impl_->saveFailureReported) {
    impl_->saveFailureReported = true;
    Log::Error(saved.error() + "; will try again at the next save");
  }
  return saved;
}

const fs::path& SettingsStore::File() const { return impl_->file; }

const std::string& SettingsStore::memoryOnlyReason() const { return impl_->memoryOnlyReason; }

Status SettingsStore::CheckIntegrity(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return MakeError("no settings store at " + file.string());
  std::optional<OpenFailure> failure = Impl::CheckExistingFile(file);
  if (failure) {
    return MakeError("settings store " + file.string() + " fails the integrity check: " + failure->reason);
  }
  return Ok();
}

SettingsStore* SettingsStore::Current() { return CurrentStore(); }
void SettingsStore::SetCurrent(SettingsStore* store) { CurrentStore() = store; }

}  // namespace qx

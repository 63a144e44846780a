// A soak by playing: the autoplay driver plays the shipped game headless, through losses, retries and
// level ups, until 1,000 sub-levels are cleared (QX_SOAK_SUB_LEVELS sets another number). Prints the
// resident size at the start and at the end with their ratio (memory should stay within 10 %), the
// median and p99 of the frame time, and the sub-levels and levels played. A driver that clears no
// sub-level for kStuckFrames frames ends the run with an error and a failing exit status.
//
// Resident size is the current one, read from /proc/self/statm (resident pages times the page size);
// the peak from getrusage is printed beside it. "Start" is taken once the first sub-level has been
// cleared, so the battle's first loads (the scene, the first level's templates and sounds) are behind it;
// the size before any play is printed too.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ui/AutoPlayer.h"

namespace qx {
namespace {

constexpr int kDefaultSubLevels = 1000;
constexpr int kStuckFrames = 60 * 60 * 10;  // ten minutes of play with no sub-level cleared
constexpr double kAllowedGrowth = 1.10;
constexpr uint64_t kSeed = 5;
constexpr int kReportEverySubLevels = 100;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long sizePages = 0;
  long residentPages = 0;
  statm >> sizePages >> residentPages;
  return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// What the allocator hands out and has not been given back, apart from what it keeps for reuse: grows
// with what the game holds, where the resident size also moves with the allocator's own caching.
double HeapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

int SubLevelsWanted() {
  const char* text = std::getenv("QX_SOAK_SUB_LEVELS");
  const int wanted = text ? std::atoi(text) : kDefaultSubLevels;
  return wanted > 0 ? wanted : kDefaultSubLevels;
}

// Frame times in whole microseconds, counted into a table that is filled before the start is measured,
// so recording a million frames adds nothing to the resident size.
class FrameTimes {
 public:
  FrameTimes() : counts_(kBins, 0) {}
  void Add(double microseconds) {
    const auto bin = static_cast<size_t>(microseconds);
    ++counts_[bin < kBins ? bin : kBins - 1];
    ++total_;
  }
  // The time below which the given share of the frames fall, in milliseconds.
  double QuantileMs(double share) const {
    const auto wanted = static_cast<uint64_t>(share * static_cast<double>(total_));
    uint64_t seen = 0;
    for (size_t bin = 0; bin < kBins; ++bin) {
      seen += counts_[bin];
      if (seen > wanted) return static_cast<double>(bin) / 1000.0;
    }
    return static_cast<double>(kBins) / 1000.0;
  }
  uint64_t total() const { return total_; }

 private:
  static constexpr size_t kBins = 1'000'000;  // up to one second a frame
  std::vector<uint32_t> counts_;
  uint64_t total_ = 0;
};

void BM_ThousandSubLevelsByAutoplay(benchmark::State& state) {
  const int wanted = SubLevelsWanted();
  EngineOptions options;
  options.seed = kSeed;
  options.dataDir =
      std::filesystem::temp_directory_path() / ("qx-play-through-soak-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(options.dataDir);
  FrameTimes frameTimes;
  // The advert stand-in's info lines would bury the figures.
  Log::SetStderrLevel(LogLevel::Warning);
  for (auto _ : state) {
    Engine engine(options);
    if (!engine.LoadProjectSettings() || !engine.LoadScene(engine.firstScene())) {
      state.SkipWithError(("the battle scene does not load: " + engine.lastLoadError()).c_str());
      return;
    }
    Object& driver = engine.scene().CreateObject("AutoPlayer");
    engine.scene().DontDestroyOnLoad(&driver);
    AutoPlayer* player = driver.AddComponent<AutoPlayer>();
    player->seed = kSeed;
    const double beforePlayMiB = ResidentMiB();

    using Clock = std::chrono::steady_clock;
    double startMiB = 0.0;
    int framesSinceProgress = 0;
    int lastCleared = 0;
    while (player->subLevelsCleared < wanted) {
      const auto begin = Clock::now();
      engine.Step(1.0f / 60.0f);
      const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
      if (!engine.lastLoadError().empty() || !engine.dataError().empty()) {
        state.SkipWithError(
            ("the game stopped on a data error: " + engine.lastLoadError() + engine.dataError()).c_str());
        return;
      }
      if (startMiB > 0.0) frameTimes.Add(microseconds);
      if (player->subLevelsCleared == lastCleared) {
        if (++framesSinceProgress >= kStuckFrames) {
          std::fprintf(stderr,
                       "STUCK: the autoplay driver cleared no sub-level in %d frames (at %d sub-levels "
                       "cleared, %d levels completed)\n",
                       kStuckFrames, player->subLevelsCleared, player->levelsCompleted);
          state.SkipWithError("the autoplay driver is stuck");
          std::exit(EXIT_FAILURE);
        }
        continue;
      }
      lastCleared = player->subLevelsCleared;
      framesSinceProgress = 0;
      if (lastCleared == 1) {
        startMiB = ResidentMiB();
        std::printf("  start: resident %.1f MiB, heap in use %.1f MiB\n", startMiB, HeapInUseMiB());
      }
      if (lastCleared % kReportEverySubLevels == 0) {
        std::printf("  %5d sub-levels cleared: resident %.1f MiB, heap in use %.1f MiB\n", lastCleared,
                    ResidentMiB(), HeapInUseMiB());
        std::fflush(stdout);
      }
    }
    const double endMiB = ResidentMiB();
    const double ratio = endMiB / startMiB;
    const bool flat = ratio <= kAllowedGrowth;
    std::printf("sub-levels cleared %d, levels completed %d, frames timed %llu\n", player->subLevelsCleared,
                player->levelsCompleted, static_cast<unsigned long long>(frameTimes.total()));
    std::printf(
        "resident (/proc/self/statm): before play %.1f MiB, start %.1f MiB, end %.1f MiB, "
        "end/start %.3f (at most %.2f: %s); peak (getrusage) %.1f MiB\n",
        beforePlayMiB, startMiB, endMiB, ratio, kAllowedGrowth, flat ? "flat" : "GROWS", PeakResidentMiB());
    std::printf("frame time: median %.3f ms, p99 %.3f ms\n", frameTimes.QuantileMs(0.5),
                frameTimes.QuantileMs(0.99));
    state.counters["startMiB"] = startMiB;
    state.counters["endMiB"] = endMiB;
    state.counters["rssRatio"] = ratio;
    state.counters["medianMs"] = frameTimes.QuantileMs(0.5);
    state.counters["p99Ms"] = frameTimes.QuantileMs(0.99);
    state.counters["subLevels"] = player->subLevelsCleared;
    if (!flat) state.SkipWithError("memory grew by more than 10 % over the soak");
  }
  std::filesystem::remove_all(options.dataDir);
}

BENCHMARK(BM_ThousandSubLevelsByAutoplay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qx

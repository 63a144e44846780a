// Without --seed every launch plays another random run and says which; --seed plays one again.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/RunQx.h"

namespace qx::test {
namespace {

// Returns the seed a run announced, or an empty string if it printed no such line. The line holds
// the number twice, and both must agree, or the advice on how to repeat the run would name another
// one.
std::string SeedLine(const QxRun& run) {
  std::smatch found;
  static const std::regex kLine("random seed ([0-9]+) \\(--seed ([0-9]+) plays this run again\\)");
  if (!std::regex_search(run.output, found, kLine)) return "";
  EXPECT_EQ(found[1], found[2]);
  return found[1];
}

TEST(SeedFlag, EachLaunchTakesAndNamesItsOwnSeed) {
  TempFolder folder;
  const std::string arguments = "--headless --frames 2 --data-dir " + (folder / "data").string();
  const QxRun first = RunQxOffscreen(folder, arguments);
  // Same arguments and same folder, so neither can account for a different seed.
  const QxRun second = RunQxOffscreen(folder, arguments);
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(second.status, 0) << second.output;
  ASSERT_FALSE(SeedLine(first).empty()) << first.output;
  EXPECT_NE(SeedLine(first), SeedLine(second));

  const QxRun seeded = RunQxOffscreen(folder, arguments + " --seed 5");
  ASSERT_EQ(seeded.status, 0) << seeded.output;
  // A seed the caller chose is not announced.
  EXPECT_EQ(seeded.output.find("random seed"), std::string::npos) << seeded.output;
}

}  // namespace
}  // namespace qx::test

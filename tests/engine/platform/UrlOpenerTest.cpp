/*
 * Tests how an address is vetted and handed to a browser, layer by layer: a table for the check of
 * its form, an opener that adds an allow list, and a launcher that starts a real program. The
 * opener tests read what a recording launcher collected, so they start nothing. The launcher tests
 * write a shell script that plays the browser and leaves its arguments in a file, which they poll
 * for because the launch returns while the script is still running.
 */
#include "engine/platform/UrlOpener.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct AddressCase {
  const char* url;
  bool checked;
  // gtest finds this by argument-dependent lookup and prints the address for the parameter;
  // without it the struct would appear as raw bytes.
  friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }
};

class CheckedAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CheckedAddressTest, AcceptsOnlyPlainWebAddresses) {
  EXPECT_EQ(IsCheckedWebAddress(GetParam().url), GetParam().checked) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CheckedAddressTest,
    ::testing::Values(AddressCase{"https://www.melvar.com/qx/privacy.html", true},
                      AddressCase{"https://play.google.com/store/apps/details?id=com.melvar.qx", true},
                      AddressCase{"http://www.melvar.com/", true}, AddressCase{"http://", false},
                      AddressCase{"HTTPS://www.melvar.com/", false},
                      AddressCase{"ftp://www.melvar.com/", false}, AddressCase{"file:///etc/passwd", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{"https://user@evil.example/", false},
                      AddressCase{"https://-rf/", false}, AddressCase{"https://a.example/x y", false},
                      AddressCase{"https://a.example/\n--flag", false},
                      AddressCase{"https://a.example/$(id)`", false},
                      AddressCase{"https://a.example/\"", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"market://details?id=com.melvar.qx", false}, AddressCase{"", false}));

TEST(UrlOpenerTest, OpensExactlyTheAllowedAddresses) {
  auto launcher = std::make_unique<RecordingUrlLauncher>();
  // Taken before the move, which leaves launcher null. The opener owns the object from then on, so
  // this pointer is good only as long as the opener lives.
  RecordingUrlLauncher* recorded = launcher.get();
  UrlOpener opener({"https://www.melvar.com/qx/privacy.html"}, std::move(launcher));

  EXPECT_TRUE(opener.Open("https://www.melvar.com/qx/privacy.html").ok());
  // The match is on the whole string: neither an added query nor a parent folder of an allowed
  // page gets through. The list checked at the end shows that the refused calls did not reach the
  // launcher either.
  EXPECT_FALSE(opener.Open("https://www.melvar.com/qx/privacy.html?x=1").ok());
  EXPECT_FALSE(opener.Open("https://www.melvar.com/qx/").ok());
  EXPECT_FALSE(opener.Open("").ok());
  EXPECT_THAT(recorded->launched(), ElementsAre("https://www.melvar.com/qx/privacy.html"));
}

TEST(UrlOpenerTest, UncheckedEntriesAreLeftOutOfTheAllowList) {
  // Entries that fail the form check are dropped on construction, the last one for its space,
  // while the others keep their order. A dropped entry is refused later even though the caller
  // listed it.
  UrlOpener opener({"http://plain.example/", "https://ok.example/", "file:///etc/passwd", "", "https://a b/"});
  EXPECT_THAT(opener.allowed(), ElementsAre("http://plain.example/", "https://ok.example/"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd").ok());
  EXPECT_FALSE(opener.Open("").ok());
}

TEST(UrlOpenerTest, WithNoAllowedAddressesNothingOpens) {
  UrlOpener opener({});
  EXPECT_FALSE(opener.Open("https://ok.example/").ok());
  // The cast is unchecked. It relies on the constructor without a launcher argument having made a
  // RecordingUrlLauncher; another type there would be undefined behaviour.
  EXPECT_THAT(static_cast<RecordingUrlLauncher&>(opener.launcher()).launched(), IsEmpty());
}

// A stand-in browser: writes its arguments, one a line, then stays a while, as a browser would.
class ProcessUrlLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that go on at the same time out of each other's
    // folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("qx-url-launcher-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    program_ = dir_ / "browser";
    // The script writes to a ".tmp" name and then renames it, so once "args" exists it is complete
    // and a polling reader cannot see half of it.
    std::ofstream(program_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                   (dir_ / "args").string() + ".tmp\"\nmv \"" + (dir_ / "args").string() +
                                   ".tmp\" \"" + (dir_ / "args").string() + "\"\nsleep 2\n";
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The arguments the stand-in received, once it has written them.
  std::vector<std::string> ReceivedArguments() {
    const auto file = dir_ / "args";
    // Waits at most 500 times 10 ms, about 5 s. If the file never appears, the stream below fails
    // to open and the result is empty, so the caller's comparison fails instead of hanging.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path dir_;
  std::filesystem::path program_;
};

TEST_F(ProcessUrlLauncherTest, StartsTheProgramWithTheAddressAsItsOnlyArgumentAndDoesNotWait) {
  ProcessUrlLauncher launcher(program_.string());
  // A shell would split this address at "&" and ";". Arriving as one unchanged argument shows that
  // it was not read as a command line.
  const std::string url = "https://www.melvar.com/qx/privacy.html?a=1&b=2;x";
  const auto before = std::chrono::steady_clock::now();
  ASSERT_TRUE(launcher.Launch(url).ok());
  // The stand-in sleeps for 2 s; a launcher that waited would take that long.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_THAT(ReceivedArguments(), ElementsAre(url));
}

TEST_F(ProcessUrlLauncherTest, RefusesWhatIsNotAPlainWebAddressAndReportsAMissingProgram) {
  ProcessUrlLauncher launcher(program_.string());
  for (const char* url : {"", "file:///etc/passwd", "https://a.example/$(touch x)", "javascript:alert(1)",
                          "--help", "https://a.example/ -v"}) {
    EXPECT_FALSE(launcher.Launch(url).ok()) << url;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "args"));
  // The address is a good one, so the failure can only come from the program. The launcher must
  // report that even though it does not wait for a program it has started.
  ProcessUrlLauncher missing((dir_ / "no-such-browser").string());
  EXPECT_FALSE(missing.Launch("https://ok.example/").ok());
}

}  // namespace
}  // namespace qx

#include "engine/platform/UrlOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct AddressCase {
  const char* url;
  bool checked;
  friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }
};

class CheckedAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CheckedAddressTest, AcceptsOnlyPlainHttpsAddresses) {
  EXPECT_EQ(IsCheckedHttpsAddress(GetParam().url), GetParam().checked) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CheckedAddressTest,
    ::testing::Values(AddressCase{"https://www.melvar.com/qx/privacy.html", true},
                      AddressCase{"https://play.google.com/store/apps/details?id=com.melvar.qx", true},
                      AddressCase{"http://www.melvar.com/", false},
                      AddressCase{"HTTPS://www.melvar.com/", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{"https://user@evil.example/", false},
                      AddressCase{"https://-rf/", false}, AddressCase{"https://a.example/x y", false},
                      AddressCase{"https://a.example/\n--flag", false},
                      AddressCase{"https://a.example/$(id)`", false},
                      AddressCase{"https://a.example/\"", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"market://details?id=com.melvar.qx", false}, AddressCase{"", false}));

TEST(UrlOpenerTest, OpensExactlyTheAllowedAddresses) {
  auto launcher = std::make_unique<RecordingUrlLauncher>();
  RecordingUrlLauncher* recorded = launcher.get();
  UrlOpener opener({"https://www.melvar.com/qx/privacy.html"}, std::move(launcher));

  EXPECT_TRUE(opener.Open("https://www.melvar.com/qx/privacy.html").ok());
  EXPECT_FALSE(opener.Open("https://www.melvar.com/qx/privacy.html?x=1").ok());
  EXPECT_FALSE(opener.Open("https://www.melvar.com/qx/").ok());
  EXPECT_FALSE(opener.Open("").ok());
  EXPECT_THAT(recorded->launched(), ElementsAre("https://www.melvar.com/qx/privacy.html"));
}

TEST(UrlOpenerTest, UncheckedEntriesAreLeftOutOfTheAllowList) {
  UrlOpener opener({"http://plain.example/", "https://ok.example/", "file:///etc/passwd", ""});
  EXPECT_THAT(opener.allowed(), ElementsAre("https://ok.example/"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd").ok());
  EXPECT_FALSE(opener.Open("").ok());
}

TEST(UrlOpenerTest, WithNoAllowedAddressesNothingOpens) {
  UrlOpener opener({});
  EXPECT_FALSE(opener.Open("https://ok.example/").ok());
  EXPECT_THAT(static_cast<RecordingUrlLauncher&>(opener.launcher()).launched(), IsEmpty());
}

}  // namespace
}  // namespace qx

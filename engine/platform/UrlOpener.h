#pragma once
// Opens web addresses in the system browser. Only addresses fixed when the opener is made can be opened,
// and only well-formed https ones: nothing the game reads from outside can choose what is launched.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace qx {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  virtual Status Launch(const std::string& url) = 0;
};

// Headless runs and tests: keeps the addresses instead of opening them.
class RecordingUrlLauncher : public UrlLauncher {
 public:
  Status Launch(const std::string& url) override {
    launched_.push_back(url);
    return Ok();
  }
  const std::vector<std::string>& launched() const { return launched_; }

 private:
  std::vector<std::string> launched_;
};

// An https address with a host and only printable, unreserved-for-shells characters.
bool IsCheckedHttpsAddress(std::string_view url);

class UrlOpener {
 public:
  // Entries that are not checked https addresses are left out, with a warning.
  explicit UrlOpener(std::vector<std::string> allowed,
                     std::unique_ptr<UrlLauncher> launcher = std::make_unique<RecordingUrlLauncher>());

  // Opens the address when it is exactly one of the allowed ones.
  Status Open(std::string_view url);

  void SetLauncher(std::unique_ptr<UrlLauncher> launcher);
  UrlLauncher& launcher() { return *launcher_; }
  const std::vector<std::string>& allowed() const { return allowed_; }

 private:
  std::vector<std::string> allowed_;
  std::unique_ptr<UrlLauncher> launcher_;
};

}  // namespace qx

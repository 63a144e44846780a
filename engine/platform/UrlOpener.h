#pragma once
// Opens web addresses in the system browser. Only addresses fixed when the opener is made can be opened,
// and only well-formed http and https ones: nothing the game reads from outside can choose what is
// launched. The desktop launcher starts one fixed program with the address as its own argument, never
// through a shell, and does not wait for it.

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

// The system browser through xdg-open: started and left running, never waited for. Children that have
// ended are collected at the next launch and when the launcher goes, so none is left a zombie.
class ProcessUrlLauncher : public UrlLauncher {
 public:
  static constexpr const char* kXdgOpen = "/usr/bin/xdg-open";

  // `program` is an absolute path; tests give a stand-in.
  explicit ProcessUrlLauncher(std::string program = kXdgOpen) : program_(std::move(program)) {}
  ~ProcessUrlLauncher() override;
  Status Launch(const std::string& url) override;

 private:
  void CollectEnded();

  std::string program_;
  std::vector<int> children_;  // process ids still running
};

// An http or https address with a host and only printable characters that no launcher or shell reads
// as anything but part of one address.
bool IsCheckedWebAddress(std::string_view url);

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

/*
 * Holds a list of addresses that passed the check at construction and hands a requested one to the
 * launcher only when it equals an entry. The process launcher checks the address again, starts its
 * program and remembers the process id, which a later launch or the destructor collects.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; passing it on gives the child our environment.
extern char** environ;

namespace qx {
namespace {


// Characters a browser launcher or a shell could read as something other than part of one address.
bool IsUnsafeCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Spaces, control characters and all non-ASCII bytes are refused, so such characters must arrive
  // percent-encoded.
  if (byte <= 0x20 || byte >= 0x7f) return true;
  return std::string_view("\"'<>\\^`{|}").find(c) != std::string_view::npos;
}

}  // namespace

bool IsCheckedWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // The host part ends at the first slash, question mark or hash, and may include a port. An @ in
  // it is refused because the text before it is user information, which can pass for the host.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.front() == '.' || host.front() == '-' ||
      host.find('@') != std::string_view::npos) {
    return false;
  }
  return std::none_of(url.begin(), url.end(), IsUnsafeCharacter);
}

UrlOpener::UrlOpener(std::vector<std::string> allowed, std::unique_ptr<UrlLauncher> launcher)
    : launcher_(launcher ? std::move(launcher) : std::make_unique<RecordingUrlLauncher>()) {
  for (size_t i = 0; i < allowed.size(); ++i) {
    if (IsCheckedWebAddress(allowed[i])) {
      allowed_.push_back(std::move(allowed[i]));
    } else {
      // The entry itself is not echoed: it may hold control characters.
      Log::Warning("url opener: allowed address " + std::to_string(i + 1) +
                   " is not a plain http or https address and will never be opened");
    }
  }
}

Status UrlOpener::Open(std::string_view url) {
  // The comparison is exact: a different letter case or an extra trailing slash is refused.
  if (std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
    return MakeError("url opener: the address is not one of the " + std::to_string(allowed_.size()) +
                     " allowed addresses");
  }
  return launcher_->Launch(std::string(url));
}

ProcessUrlLauncher::~ProcessUrlLauncher() { CollectEnded(); }

void ProcessUrlLauncher::CollectEnded() {
  // With WNOHANG, waitpid gives 0 while the child runs. Its pid (now collected) or -1 (nothing to
  // wait for) both drop the entry.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

Status ProcessUrlLauncher::Launch(const std::string& url) {
  CollectEnded();
  if (!IsCheckedWebAddress(url)) return MakeError("url opener: not a plain http or https address");
  std::string program = program_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so errno is not read.
  const int failed = posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) return MakeError("url opener: cannot start " + program_ + ": " + std::strerror(failed));
  children_.push_back(pid);
  return Ok();
}

void UrlOpener::SetLauncher(std::unique_ptr<UrlLauncher> launcher) {
  // A null launcher is ignored, which keeps launcher_ non-null for Open and launcher().
  if (launcher) launcher_ = std::move(launcher);
}

}  // namespace qx

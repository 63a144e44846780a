#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace qx {
namespace {

constexpr std::string_view kScheme = "https://";

// Characters a browser launcher or a shell could read as something other than part of one address.
bool IsUnsafeCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte >= 0x7f) return true;
  return std::string_view("\"'<>\\^`{|}").find(c) != std::string_view::npos;
}

}  // namespace

bool IsCheckedHttpsAddress(std::string_view url) {
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  std::string_view rest = url.substr(kScheme.size());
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
    if (IsCheckedHttpsAddress(allowed[i])) {
      allowed_.push_back(std::move(allowed[i]));
    } else {
      // The entry itself is not echoed: it may hold control characters.
      Log::Warning("url opener: allowed address " + std::to_string(i + 1) +
                   " is not a plain https address and will never be opened");
    }
  }
}

Status UrlOpener::Open(std::string_view url) {
  if (std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
    return MakeError("url opener: the address is not one of the " + std::to_string(allowed_.size()) +
                     " allowed addresses");
  }
  return launcher_->Launch(std::string(url));
}

void UrlOpener::SetLauncher(std::unique_ptr<UrlLauncher> launcher) {
  if (launcher) launcher_ = std::move(launcher);
}

}  // namespace qx

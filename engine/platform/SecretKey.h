#pragma once
// A key for an outside service. It cannot be turned into text by accident: streaming it writes a mask, it
// converts to nothing, and the one way to the characters is the deliberately named Reveal, meant for the
// call that hands the key to its service.

#include <ostream>
#include <string>
#include <utility>

namespace qx {

class SecretKey {
 public:
  static constexpr const char* kMask = "<redacted>";

  SecretKey() = default;
  explicit SecretKey(std::string value) : value_(std::move(value)) {}

  const std::string& Reveal() const { return value_; }
  bool empty() const { return value_.empty(); }

  friend bool operator==(const SecretKey&, const SecretKey&) = default;
  friend std::ostream& operator<<(std::ostream& out, const SecretKey&) { return out << kMask; }

 private:
  std::string value_;
};

}  // namespace qx

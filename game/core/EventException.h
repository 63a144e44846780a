#pragma once
// Thrown by the event messenger when an event is used with another handler signature than the one
// its listeners were registered with: a programming error, reported loudly to the caller.

#include <stdexcept>
#include <string>

namespace qx {

class EventException : public std::runtime_error {
 public:
  explicit EventException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qx

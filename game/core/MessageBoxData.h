#pragma once

#include <string>

namespace qx {

// The payload of "EventShowMessageBox": the text the message box shows.
struct MessageBoxData {
  std::string Message{};
};

}  // namespace qx

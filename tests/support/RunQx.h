#pragma once
// Runs the real qx program, under SDL's offscreen video driver for the tests that look at its pictures.

#include <string>

#include "tests/support/TempFolder.h"

namespace qx::test {

struct QxRun {
  int status = -1;
  std::string output;  // stdout and stderr together

  // The driver could not give a GL 3.3 context at all, so there is nothing to look at.
  bool NoGl() const { return status != 0 && output.find("OpenGL 3.3") != std::string::npos; }
};

// `arguments` go to qx as they stand; its output is kept in `folder`.
QxRun RunQxOffscreen(const TempFolder& folder, const std::string& arguments);
// The same with no window at all (add --headless to the arguments).
QxRun RunQx(const TempFolder& folder, const std::string& arguments);

}  // namespace qx::test

/*
 * Both entry points build one shell command, wait for it to end and read back the log it wrote.
 */
#include "tests/support/RunQx.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qx::test {

namespace {

QxRun RunWith(const std::string& environment, const TempFolder& folder, const std::string& arguments) {
  const auto log = folder / "qx-output.txt";
  // The environment text is joined straight to the binary path, so a non-empty one must end in a
  // space.
  const std::string command =
      environment + std::string(QX_QX_BINARY) + " " + arguments + " > " + log.string() + " 2>&1";
  QxRun run;
  const int raw = std::system(command.c_str());
  // The raw value is a wait status: exit code 3 arrives as 768 and becomes 3 again here.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

}  // namespace

QxRun RunQxOffscreen(const TempFolder& folder, const std::string& arguments) {
  // Leak reports from the GL driver's own allocations are not ours to judge.
  return RunWith("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ", folder, arguments);
}

QxRun RunQx(const TempFolder& folder, const std::string& arguments) { return RunWith("", folder, arguments); }

}  // namespace qx::test

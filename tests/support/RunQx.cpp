#include "tests/support/RunQx.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qx::test {

QxRun RunQxOffscreen(const TempFolder& folder, const std::string& arguments) {
  const auto log = folder / "qx-output.txt";
  // Leak reports from the GL driver's own allocations are not ours to judge.
  const std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                              std::string(QX_QX_BINARY) + " " + arguments + " > " + log.string() + " 2>&1";
  QxRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

}  // namespace qx::test

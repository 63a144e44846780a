/*
 * Logs a failed check with its file and line, then aborts, so control never returns to the caller.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace qx {

void CheckFailed(std::string_view message, const char* file, int line) {
  Log::Error(std::string(message) + " (" + file + ":" + std::to_string(line) + ")");
  std::fflush(stderr);
  std::abort();
}

}  // namespace qx

// Pointer scripts given with --pointer-script: any text is a list of events in frame order or an
// error naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/PointerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto script = qx::ParsePointerScript(text, "fuzz.json");
  if (!script && script.error().find("fuzz.json") == std::string::npos) std::abort();
  return 0;
}

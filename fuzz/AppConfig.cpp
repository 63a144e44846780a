// config.json in the data folder, written by hand or by anything: any text gives the settings or an
// error naming the file, never a crash, and no error ever quotes a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/AppConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto config = qx::AppConfig::Parse(text, "config.json");
  if (!config && config.error().find("config.json") == std::string::npos) std::abort();
  return 0;
}

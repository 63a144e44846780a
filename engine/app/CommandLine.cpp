/*
 * Turns the program's arguments into a RunOptions, reading them from left to right. Each flag
 * either sets a switch or takes the next argument as its value, which is checked before it is
 * stored. The first problem ends the parse with an error naming the flag, so a caller gets either
 * complete options or none. When a flag is repeated, the last value stands.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "engine/assets/Resources.h"

namespace qx {
namespace {

// The whole text must be one number within the limits, both included. Text such as "12px" fails
// because parsing stops before the end, and empty text, a leading space or plus sign, and a number
// too large for the type fail as well.
template <class T>
Result<T> ParseNumber(const std::string& flag, const std::string& text, T minimum, T maximum) {
  T value{};
  const char* end = text.data() + text.size();
  auto [at, failure] = std::from_chars(text.data(), end, value);
  if (failure != std::errc() || at != end || value < minimum || value > maximum) {
    return MakeError(flag + ": \"" + text + "\" is not a number from " + std::to_string(minimum) + " to " +
                     std::to_string(maximum));
  }
  return value;
}

}  // namespace

const char* UsageText() {
  return "usage: qx [--headless] [--frames N] [--fixed-fps N] [--seed S] [--lang en|cn] [--data-dir DIR]\n"
         "          [--window WxH] [--fullscreen] [--screenshot FILE] [--draw-every-frame] [--scene NAME] "
         "[--pointer-script "
         "FILE]\n"
         "          [--autoplay] [--autoplay-levels N] [--record-pointer FILE]";
}

// The list must not contain the program's own name, since the first entry is already read as a
// flag.
Result<RunOptions> ParseCommandLine(const std::vector<std::string>& arguments) {
  RunOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Moves the loop's index onto the value, so the loop's own increment then goes past it: for
    // "--frames 10" at index 0, the index becomes 1 and the next flag is read at 2. The value is
    // taken whatever it looks like, even when it begins with dashes.
    auto next = [&]() -> Result<std::string> {
      if (i + 1 >= arguments.size()) return MakeError(flag + " needs a value");
      return arguments[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--fullscreen") {
      options.fullscreen = true;
    } else if (flag == "--draw-every-frame") {
      options.drawEveryFrame = true;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad flag later in the list still gives an error instead
      // of the help.
      options.help = true;
    } else if (flag == "--autoplay-levels") {
      auto value = next();
      if (!value) return MakeError(value.error());
      auto number = ParseNumber<int>(flag, value.value(), 0, 1000000);
      if (!number) return MakeError(number.error());
      options.autoplayLevels = number.value();
    } else if (flag == "--frames" || flag == "--fixed-fps" || flag == "--seed") {
      auto value = next();
      if (!value) return MakeError(value.error());
      if (flag == "--seed") {
        // Parsed as unsigned 64-bit, so the full range is accepted and a minus sign is refused.
        auto seed = ParseNumber<uint64_t>(flag, value.value(), 0, UINT64_MAX);
        if (!seed) return MakeError(seed.error());
        options.seed = seed.value();
      } else {
        auto number = ParseNumber<int>(flag, value.value(), 1, flag == "--frames" ? 100000000 : 1000);
        if (!number) return MakeError(number.error());
        if (flag == "--frames")
          options.frames = number.value();
        else
          options.fixedFps = number.value();
      }
    } else if (flag == "--lang") {
      auto value = next();
      if (!value) return MakeError(value.error());
      if (value.value() != "en" && value.value() != "cn")
        return MakeError("--lang: \"" + value.value() + "\" is not en or cn");
      options.language = value.value();
    } else if (flag == "--data-dir" || flag == "--screenshot" || flag == "--pointer-script" ||
               flag == "--record-pointer") {
      auto value = next();
      if (!value) return MakeError(value.error());
      if (value.value().empty()) return MakeError(flag + " needs a path");
      // The last choice catches whatever is not named before it, so a path flag added to the
      // condition above needs its own case here too.
      std::string& path = flag == "--data-dir"         ? options.dataDir
                          : flag == "--screenshot"     ? options.screenshot
                          : flag == "--record-pointer" ? options.recordPointer
                                                       : options.pointerScript;
      path = value.value();
    } else if (flag == "--scene") {
      auto value = next();
      if (!value) return MakeError(value.error());
      std::string name = value.value();
      // The file name of a scene is accepted too: "RenderTest.scene.json" opens "RenderTest".
      constexpr std::string_view kSceneExtension = ".scene.json";
      // The ending is cut off before the check, so the check sees the same name that is stored.
      if (name.ends_with(kSceneExtension)) name.resize(name.size() - kSceneExtension.size());
      if (auto valid = Resources::ValidatePath(name); !valid) return MakeError("--scene: " + valid.error());
      options.scene = name;
    } else if (flag == "--window") {
      auto value = next();
      if (!value) return MakeError(value.error());
      const std::string& size = value.value();
      // Splits at the first lowercase x: "1280x720" gives 1280 and 720, while in "1280x720x2" the
      // height text is "720x2", which is refused. Both sides must pass before either is stored.
      const size_t x = size.find('x');
      if (x == std::string::npos) return MakeError("--window: \"" + size + "\" is not WIDTHxHEIGHT");
      auto width = ParseNumber<int>("--window", size.substr(0, x), 64, 16384);
      auto height = ParseNumber<int>("--window", size.substr(x + 1), 64, 16384);
      if (!width) return MakeError(width.error());
      if (!height) return MakeError(height.error());
      options.windowWidth = width.value();
      options.windowHeight = height.value();
    } else {
      return MakeError("unknown flag \"" + flag + "\"");
    }
  }
  return options;
}

}  // namespace qx

// The kit's leveled logger. Every line starts with the kit's prefix and is
// dropped when it is below the threshold of the settings asset. Main thread
// only, like the engine log it writes to.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Json;
}

namespace UPM::ZentropeStarterKit {

enum class LogLevel : int { VERBOSE = 0, DEBUG = 1, WARNING = 2, ERROR = 3, NONE = 4 };

const char* LogLevelName(LogLevel level);

// The kit's settings asset, found by name among the application's resources.
// The lookup and the loaded asset are the live world's kit's (KitState).
class ZentropeSettings {
 public:
  static constexpr std::string_view AssetName = "ZentropeSettings";
  // Finds a named settings asset; returns null when there is none.
  using ResourceLookup = std::function<std::shared_ptr<ZentropeSettings>(std::string_view name)>;

  // The lowest level that is written.
  LogLevel logLevel = LogLevel::DEBUG;

  // The loaded asset. Loads it on first use; while it cannot be found every
  // read logs an error, returns null and tries again the next time.
  static std::shared_ptr<ZentropeSettings> Instance();

  // Wired by the kit's setup to its world's named resources. Until then no
  // asset is found; without a live kit the call is reported and ignored.
  static void SetResourceLookup(ResourceLookup lookup);
  // Forgets the loaded asset (and keeps the lookup), so the next read loads again.
  static void Unload();

  // Reads an asset from its resource text: {"logLevel": "WARNING"} or {"logLevel": 2}.
  // Unknown or missing values keep the default.
  static std::shared_ptr<ZentropeSettings> FromJson(const eng::Json& json);
};

class Log {
 public:
  static constexpr std::string_view PREFIX = "ZentropeSDK > ";

  static void Verbose(std::string_view message) { LogMessage(message, LogLevel::VERBOSE); }
  static void Debug(std::string_view message) { LogMessage(message, LogLevel::DEBUG); }
  static void Warning(std::string_view message) { LogMessage(message, LogLevel::WARNING); }
  static void Error(std::string_view message) { LogMessage(message, LogLevel::ERROR); }
  // An information line that only the NONE threshold silences (the kit's version line).
  static void Info(std::string_view message);

  // Writes PREFIX + message unless the settings' threshold is above level:
  // an information line for VERBOSE and DEBUG, a warning, or an error.
  // NONE is a threshold, not a level of its own: such a message is never written.
  static void LogMessage(std::string_view message, LogLevel logLevel);
};

}  // namespace UPM::ZentropeStarterKit

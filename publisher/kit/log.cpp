/*
 * Holds the kit's settings asset and filters kit messages by its log level. Info and LogMessage
 * both ask Instance, which returns the live kit's cached asset or runs the lookup installed by
 * SetResourceLookup. Asset and lookup sit in that kit's slots, so another kit loads its own.
 */
#include "publisher/kit/log.h"

#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "publisher/kit/kit_state.h"

namespace UPM::ZentropeStarterKit {

namespace {

struct SettingsState {
  std::shared_ptr<ZentropeSettings> loaded;
  ZentropeSettings::ResourceLookup lookup;
};

// The key of the settings among the kit's state.
constexpr char kSettings = 0;

// The live kit's settings, or null.
SettingsState* settingsState() {
  KitState* kit = KitState::live();
  // Only the address of kSettings serves as the key. The slot is made empty on first use, so a
  // non-null result may hold neither asset nor lookup.
  return kit ? &kit->slot<SettingsState>(&kSettings) : nullptr;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::VERBOSE:
      return "VERBOSE";
    case LogLevel::DEBUG:
      return "DEBUG";
    case LogLevel::WARNING:
      return "WARNING";
    case LogLevel::ERROR:
      return "ERROR";
    case LogLevel::NONE:
      return "NONE";
  }
  return "NONE";
}

std::shared_ptr<ZentropeSettings> ZentropeSettings::Instance() {
  SettingsState* state = settingsState();
  if (state && state->loaded) return state->loaded;
  // A failed lookup is not remembered: the next call searches again and repeats the error.
  if (state && state->lookup) state->loaded = state->lookup(AssetName);
  if (!state || !state->loaded) {
    // Written straight to the engine log: the kit logger is what needs the asset.
    eng::Log::error(std::string(Log::PREFIX) + "The settings asset \"" + std::string(AssetName) +
                    "\" could not be found among the resources; every kit message is written.");
  }
  return state ? state->loaded : nullptr;
}

void ZentropeSettings::SetResourceLookup(ResourceLookup lookup) {
  SettingsState* state = settingsState();
  if (!state) {
    eng::Log::error(std::string(Log::PREFIX) + "SetResourceLookup has no live kit to wire: it is ignored.");
    return;
  }
  state->lookup = std::move(lookup);
  // Dropping the cached asset sends the next Instance call through the new lookup.
  state->loaded.reset();
}

void ZentropeSettings::Unload() {
  // The lookup stays, so the next Instance call loads the asset again.
  if (SettingsState* state = settingsState()) state->loaded.reset();
}

std::shared_ptr<ZentropeSettings> ZentropeSettings::FromJson(const eng::Json& json) {
  auto settings = std::make_shared<ZentropeSettings>();
  const eng::Json& level = json.get("logLevel");
  if (level.isNumber()) {
    const double v = level.asNumber();
    // Accepts whole numbers from 0 to 4: 3 passes, 2.5 is cut to 2 and fails the comparison, 7 is
    // out of range. A refused number keeps the default level. The range is tested first because
    // casting a double too large for int is undefined.
    if (v >= 0 && v <= 4 && v == static_cast<double>(static_cast<int>(v)))
      settings->logLevel = static_cast<LogLevel>(static_cast<int>(v));
  } else if (level.isString()) {
    // The name must match exactly, so "debug" in lower case changes nothing.
    for (int i = 0; i <= 4; ++i)
      if (level.asString() == LogLevelName(static_cast<LogLevel>(i)))
        settings->logLevel = static_cast<LogLevel>(i);
  }
  return settings;
}

void Log::Info(std::string_view message) {
  std::shared_ptr<ZentropeSettings> settings = ZentropeSettings::Instance();
  // Only NONE silences Info; the other levels let it through.
  if (settings && settings->logLevel == LogLevel::NONE) return;
  eng::Log::info(std::string(PREFIX).append(message));
}

void Log::LogMessage(std::string_view message, LogLevel logLevel) {
  if (logLevel == LogLevel::NONE) return;
  std::shared_ptr<ZentropeSettings> settings = ZentropeSettings::Instance();
  // Drops messages below the asset's level; without an asset, none are dropped here.
  if (settings && settings->logLevel > logLevel) return;
  std::string line;
  line.reserve(PREFIX.size() + message.size());
  line.append(PREFIX).append(message);
  switch (logLevel) {
    case LogLevel::WARNING:
      eng::Log::warning(line);
      break;
    case LogLevel::ERROR:
      eng::Log::error(line);
      break;
    default:
      eng::Log::info(line);
      break;
  }
}

}  // namespace UPM::ZentropeStarterKit

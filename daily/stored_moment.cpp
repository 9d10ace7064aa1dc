/*
 * Turns a stored text into an age in seconds and writes the present moment back in the same
 * format. An empty result covers three cases alike: a valid "never", an unreadable text and a
 * missing clock, of which the last two are also logged.
 */
#include "daily/stored_moment.h"

#include "daily/time_stamp.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/services.h"

namespace daily {

const platform::Clock* wallClock(eng::World& world) {
  auto* services = world.findModule<platform::Services>();
  return services ? services->clock.get() : nullptr;
}

std::optional<std::int64_t> secondsSinceStored(const core::StringKey& key, eng::World& world) {
  const std::string text = key.read(world.prefs());
  const std::optional<Stamp> stamp = parseStamp(text);
  if (!stamp) {
    // Only the first 40 characters are quoted, so a damaged, very long value cannot flood the log.
    eng::Log::error(std::string(key.name) + " holds \"" + text.substr(0, 40) +
                    "\", which is not a stored moment; read as never");
    return std::nullopt;
  }
  if (stamp->never) return std::nullopt;
  const platform::Clock* clock = wallClock(world);
  if (!clock) {
    eng::Log::error(std::string("no wall clock to measure ") + key.name + " against; read as never");
    return std::nullopt;
  }
  // Measured on UTC, so a change of the local offset (summer time, travel) neither stretches nor shrinks a
  // day.
  return wholeSecondsBetween(stamp->utcTicks, clock->utcTicks());
}

void storeNow(const core::StringKey& key, eng::World& world) {
  const platform::Clock* clock = wallClock(world);
  if (!clock) {
    eng::Log::error(std::string("no wall clock to date ") + key.name + "; stored as never");
    key.write(world.prefs(), formatStamp(Stamp::Never()));
    return;
  }
  // Stamp::Local only marks the text as local; the ticks stay UTC, as secondsSinceStored needs for
  // its subtraction.
  key.write(world.prefs(), formatStamp(Stamp::Local(clock->utcTicks())));
}

}  // namespace daily

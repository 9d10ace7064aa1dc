/*
 * Turns the argument list into an Options in one pass from left to right, then checks the
 * combinations that cannot work together. The first problem ends the parse with a message in error
 * and no options. Because combinations are checked after the loop, the order of the options does
 * not matter, and a repeated option keeps its last value.
 */
#include "frontends/headless/lib/options.h"

#include "daily/calendar.h"
#include "frontends/headless/lib/numbers.h"

namespace headless {

std::string usage() {
  return "usage: talverin-headless [--data-dir DIR] [--seed N] [--frames N] [--screen WxH]\n"
         "                         [--now ISO-8601]\n"
         "                         [--script FILE] [--dump FILE] [--list-controls] [--quiet]\n"
         "                         [--record JOURNAL] [--replay JOURNAL] [--boards-url URL]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop does not read it as an
    // option: with "--seed 7" at index 0, i becomes 1 here and the loop goes on at 2. The value is
    // taken whatever it looks like, even if it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      auto n = parseUnsigned(v);
      // The comma operator sets the message first and then yields nullopt as the returned value,
      // which lets one statement do both.
      if (!n) return *error = "--seed takes a whole number, not \"" + v + "\"", std::nullopt;
      o.seed = *n;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      auto n = parseInt(v);
      if (!n || *n < 0) return *error = "--frames takes a whole number >= 0, not \"" + v + "\"", std::nullopt;
      o.frames = *n;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      // Without an x both sides are empty, so "1080" fails the same check as a side that is not a
      // number or is out of range.
      auto w = x == std::string::npos ? std::nullopt : parseInt(v.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : parseInt(v.substr(x + 1));
      if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384)
        return *error = "--screen takes WIDTHxHEIGHT (16..16384), not \"" + v + "\"", std::nullopt;
      o.screenWidth = *w;
      o.screenHeight = *h;
    } else if (a == "--script") {
      if (!value(o.scriptPath)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dumpPath)) return std::nullopt;
    } else if (a == "--now") {
      if (!value(v)) return std::nullopt;
      auto ticks = daily::parseIso8601(v);
      if (!ticks)
        return *error = "--now takes an ISO-8601 moment (2026-01-01T08:00:00Z), not \"" + v + "\"",
               std::nullopt;
      o.nowUtcTicks = *ticks;
    } else if (a == "--record") {
      if (!value(o.recordPath)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(o.replayPath)) return std::nullopt;
    } else if (a == "--boards-url") {
      if (!value(o.boardsUrl)) return std::nullopt;
    } else if (a == "--list-controls") {
      o.listControls = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      *error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (!o.replayPath.empty() && !o.scriptPath.empty()) {
    *error = "--replay and --script cannot be used together: the journal holds the inputs";
    return std::nullopt;
  }
  // Any one of the three conditions is enough to refuse, since a boards session picks its own
  // recording path when it gets a ticket.
  if (!o.boardsUrl.empty() && (o.dataDir.empty() || !o.replayPath.empty() || !o.recordPath.empty())) {
    *error =
        "--boards-url needs --data-dir (the player and the runs waiting to go live there) and records the "
        "session itself: not with --replay or --record";
    return std::nullopt;
  }
  return o;
}

}  // namespace headless

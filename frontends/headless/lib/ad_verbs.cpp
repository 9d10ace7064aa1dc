// The "ads" script verbs: they steer the local ad service as a tester would.
//   ads rewarded on|off      rewarded videos available or not
//   ads interstitial on|off  interstitial fill or no fill
//   ads watch                the shown rewarded video runs to its end
//   ads close                the shown ad is closed early, as its close control does
//   ads fail                 the next show fails after it has started
#include <string>
#include <vector>

#include "frontends/headless/lib/runner.h"
#include "platform/services.h"
#include "services/local_ads.h"

namespace headless {

namespace {

std::string checkAdsArgs(const std::vector<std::string>& args) {
  const std::string& what = args[0];
  if (what == "rewarded" || what == "interstitial") {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
      return "\"ads " + what + "\" takes on or off";
    return "";
  }
  if (what == "watch" || what == "close" || what == "fail") {
    if (args.size() != 1) return "\"ads " + what + "\" takes no argument";
    return "";
  }
  return "unknown ads command \"" + what + "\" (rewarded, interstitial, watch, close, fail)";
}

void runAds(Runner& r, const ScriptAction& a) {
  auto* ads = dynamic_cast<services::LocalAds*>(platform::services(r.app().world()).ads.get());
  const std::string where = "script line " + std::to_string(a.line) + ": ";
  if (!ads) {
    eng::Log::error(where + "the local ad service is not installed");
    return;
  }
  const std::string& what = a.args[0];
  if (what == "rewarded") {
    ads->setRewardedAvailable(a.args[1] == "on");
  } else if (what == "interstitial") {
    ads->setInterstitialFill(a.args[1] == "on");
  } else if (what == "watch") {
    if (!ads->watchToEnd()) eng::Log::warning(where + "no rewarded video is showing to watch");
  } else if (what == "close") {
    if (!ads->closeShown()) eng::Log::warning(where + "no ad is showing to close");
  } else if (what == "fail") {
    ads->failNextShow();
  }
}

}  // namespace

void registerAdVerbs(VerbTable& table) {
  table.add(
      {"ads", 1, 2, "rewarded on|off, interstitial on|off, watch, close or fail", checkAdsArgs, runAds});
}

}  // namespace headless

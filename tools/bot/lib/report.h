// What the bot's sessions tell: a summary of one session, a balance table over
// skill levels, and the same as a chart.
#pragma once
#include <string>
#include <vector>

#include "engine/capture/rgb_image.h"
#include "tools/bot/lib/bot.h"

namespace bot {

struct SkillResult {
  double skill = 0;
  Session session;
};

// Mean, median and extremes of one measure over a session's runs.
struct Spread {
  double mean = 0;
  double median = 0;
  double min = 0;
  double max = 0;
};
Spread stepsOf(const Session& s);
Spread moneyOf(const Session& s);

std::string sessionSummary(const Options& options, const Session& s);
// Growth of the world's sizes and memory over a long session.
std::string soakSummary(const Session& s);
std::string balanceTable(const std::vector<SkillResult>& results);
// Steps reached and money per run against skill: a dot per run, the mean as a bar.
eng::RgbImage balancePlot(const std::vector<SkillResult>& results);

}  // namespace bot

/*
 * Turns finished sessions into text and a chart. Every per-run figure takes the same path: measure
 * pulls one number out of each run, spread reduces the list to mean, median and extremes, and the
 * summary, table or plot prints the result. The functions keep no state between calls and leave
 * the sessions untouched. The text functions build their lines in fixed-size buffers, so a longer
 * line or a new column has to fit the buffer it is printed into.
 */
#include "tools/bot/lib/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/bot/lib/plot.h"

namespace bot {

namespace {

// Takes its list by value because it sorts it, which leaves the caller's run order alone;
// balancePlot relies on that when it draws the dots afterwards. An even count averages the two
// middle values: 1, 2, 4, 10 gives a median of 3 and a mean of 4.25. An empty list gives all
// zeros.
Spread spread(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  s.mean = sum / static_cast<double>(v.size());
  const std::size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  s.min = v.front();
  s.max = v.back();
  return s;
}

std::vector<double> measure(const Session& s, const std::function<double(const RunResult&)>& f) {
  std::vector<double> v;
  for (auto& r : s.runs) v.push_back(f(r));
  return v;
}

// The format must consume exactly one double. Output beyond 63 characters is cut off.
std::string format(const char* fmt, double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a);
  return buf;
}

// "12.5K", "3.2M" for the chart's axis.
std::string shortNumber(double v) {
  if (std::fabs(v) >= 1e6) return format("%.1fM", v / 1e6);
  if (std::fabs(v) >= 1e3) return format("%.1fK", v / 1e3);
  return format("%.0f", v);
}

// One memory measure sampled after each run: after the first run, at the start proper once the
// caches are warm (after the first tenth of the runs), halfway, at the end and at its largest, and
// the growth from that start to the end, which a flat session keeps near zero.
std::string memoryLine(const char* what, const std::vector<long>& kb) {
  // Growth needs two samples. With fewer the result is empty, so soakSummary can append it without
  // a check.
  if (kb.size() < 2) return "";
  // An index, not a run number: 100 samples give index 10, printed as run 11, and 5 samples give
  // index 1, printed as run 2. The outer min keeps it inside the list.
  const std::size_t warm = std::min(kb.size() - 1, std::max<std::size_t>(1, kb.size() / 10));
  const std::size_t half = std::max(warm, kb.size() / 2);
  const long start = kb[warm], end = kb.back();
  const long peak = *std::max_element(kb.begin(), kb.end());
  auto mib = [](long k) { return static_cast<double>(k) / 1024.0; };
  // A growth that rounds to nothing shows as +0.0, not -0.0.
  auto tenth = [](double v) { return std::round(v * 10) / 10 + 0.0; };
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "  %s: after run 1 %.1f MiB, start (after run %zu) %.1f MiB, halfway %.1f MiB, end %.1f MiB, "
                "max %.1f MiB; growth from start to end %+.1f MiB (%+.1f%%)\n",
                what, mib(kb.front()), warm + 1, mib(start), mib(kb[half]), mib(end), mib(peak),
                tenth(mib(end - start)),
                tenth(start > 0 ? 100.0 * static_cast<double>(end - start) / static_cast<double>(start) : 0));
  return buf;
}

}  // namespace

Spread stepsOf(const Session& s) {
  return spread(measure(s, [](const RunResult& r) { return r.steps; }));
}
Spread moneyOf(const Session& s) {
  return spread(measure(s, [](const RunResult& r) { return static_cast<double>(r.moneyEarned); }));
}

std::string sessionSummary(const Options& o, const Session& s) {
  int revived = 0, doubled = 0, taps = 0, careless = 0, holds = 0, unfinished = 0;
  for (auto& r : s.runs) {
    revived += r.revived;
    doubled += r.doubled;
    taps += r.taps;
    careless += r.careless;
    holds += r.holds;
    unfinished += !r.finished;
  }
  const Spread st = stepsOf(s), mo = moneyOf(s);
  std::string out;
  char buf[512];
  // Minutes of play assume 60 frames a second, 3600 to the minute, so 7200 frames print as 2.0 min
  // whatever the wall clock said.
  std::snprintf(
      buf, sizeof buf,
      "talverin-bot: %zu runs at skill %.2f, seed %llu, %lld frames (%.1f min of play)\n"
      "  steps reached  mean %.2f  median %.1f  min %.0f  max %.0f\n"
      "  money per run  mean %.0f  median %.0f  min %.0f  max %.0f\n"
      "  taps %d (careless %d), holds %d, revives %d (declined %d), doubled payouts %d\n"
      "  shop visits %d, purchases %d, trophy room %d (wheel spins %d), missions %d, daily %d (claims %d), "
      "settings %d, days passed %d\n"
      "  stuck %d, unfinished runs %d, error lines %zu\n",
      s.runs.size(), o.skill, static_cast<unsigned long long>(o.seed), s.frames,
      static_cast<double>(s.frames) / 3600.0, st.mean, st.median, st.min, st.max, mo.mean, mo.median, mo.min,
      mo.max, taps, careless, holds, revived, s.revivesDeclined, doubled, s.shopVisits, s.purchases,
      s.trophyVisits, s.wheelSpins, s.missionVisits, s.dailyVisits, s.dailyClaims, s.settingsVisits,
      s.daysPassed, s.stuck, unfinished, s.errors.size());
  out += buf;
  std::snprintf(buf, sizeof buf, "  largest: objects %zu, routines %zu, delayed calls %zu, listeners %zu\n",
                s.maxCounts.objects, s.maxCounts.routines, s.maxCounts.delayedCalls, s.maxCounts.listeners);
  out += buf;
  // Shows at most five error lines so a noisy session stays readable; the full count is already in
  // the summary above.
  for (std::size_t i = 0; i < std::min<std::size_t>(s.errors.size(), 5); ++i)
    out += "  error: " + s.errors[i] + "\n";
  return out;
}

std::string soakSummary(const Session& s) {
  std::string out;
  char buf[512];
  // These counts are sampled only at the menu after a run, so they show what a run leaves behind.
  // The largest values in sessionSummary cover every frame and can be higher.
  if (!s.countsAtMenu.empty()) {
    const Counts& first = s.countsAtMenu.front();
    const Counts& last = s.countsAtMenu.back();
    Counts most;
    for (auto& c : s.countsAtMenu) most.takeMax(c);
    std::snprintf(buf, sizeof buf,
                  "  at the menu after a run (first / last / largest):\n"
                  "    objects %zu / %zu / %zu, routines %zu / %zu / %zu, delayed calls %zu / %zu / %zu, "
                  "listeners %zu / %zu / %zu\n",
                  first.objects, last.objects, most.objects, first.routines, last.routines, most.routines,
                  first.delayedCalls, last.delayedCalls, most.delayedCalls, first.listeners, last.listeners,
                  most.listeners);
    out += buf;
  }
  // A session without timed frames leaves this line out instead of printing zeros.
  if (s.logicFrames.count() > 0) {
    std::snprintf(
        buf, sizeof buf,
        "  logic frames: %llu, longest %.2f ms, 99th percentile %.2f ms, median %.2f ms, over 4 ms %llu\n",
        static_cast<unsigned long long>(s.logicFrames.count()), s.logicFrames.longestMs(),
        s.logicFrames.percentileMs(0.99), s.logicFrames.percentileMs(0.5),
        static_cast<unsigned long long>(s.logicFrames.countOver(4.0)));
    out += buf;
  }
  out += memoryLine("resident memory", s.rssKb);
  if (!s.heapKb.empty() && s.heapKb.back() > 0)  // 0 where the allocator cannot tell (sanitizers)
    out += memoryLine("heap in use", s.heapKb);
  return out;
}

std::string balanceTable(const std::vector<SkillResult>& results) {
  std::string out =
      "skill  runs  steps mean  median  max   money mean   median      max  revives  doubled  purchases\n";
  for (auto& r : results) {
    const Spread st = stepsOf(r.session), mo = moneyOf(r.session);
    int revived = 0, doubled = 0;
    for (auto& run : r.session.runs) {
      revived += run.revived;
      doubled += run.doubled;
    }
    char buf[256];
    // The field widths line up with the header text above; change one and the other must follow.
    std::snprintf(buf, sizeof buf, "%5.2f  %4zu  %10.2f  %6.1f  %3.0f  %11.0f  %7.0f  %7.0f  %7d  %7d  %9d\n",
                  r.skill, r.session.runs.size(), st.mean, st.median, st.max, mo.mean, mo.median, mo.max,
                  revived, doubled, r.session.purchases);
    out += buf;
  }
  return out;
}

eng::RgbImage balancePlot(const std::vector<SkillResult>& results) {
  constexpr Rgb kBack{250, 250, 247}, kInk{40, 40, 48}, kGrid{220, 220, 215}, kBar{120, 170, 230},
      kDot{200, 70, 60}, kMoneyBar{120, 200, 140};
  constexpr int kW = 960, kH = 720, kLeft = 110, kRight = 30, kPanelH = 270, kTop1 = 60, kTop2 = 400;
  Canvas c(kW, kH, kBack);
  c.text(kLeft, 18, "BALANCE BY SKILL", kInk, 3);

  // What differs between the two charts. The loop below draws both with the same code, so another
  // measure needs only an entry here and room on the canvas.
  struct Panel {
    const char* title;
    int top;
    Rgb bar;
    std::function<double(const RunResult&)> value;
  };
  const Panel panels[] = {
      {"STEPS REACHED PER RUN", kTop1, kBar, [](const RunResult& r) { return r.steps; }},
      {"MONEY PER RUN", kTop2, kMoneyBar,
       [](const RunResult& r) { return static_cast<double>(r.moneyEarned); }},
  };
  const int n = static_cast<int>(results.size());
  const int plotW = kW - kLeft - kRight;
  for (const Panel& p : panels) {
    // Starting at 1 keeps the logarithm below defined and the axis top above zero, even when every
    // run scored nothing.
    double top = 1;
    for (auto& r : results)
      for (auto& run : r.session.runs) top = std::max(top, p.value(run));
    // A round axis top: 1, 2 or 5 times a power of ten.
    const double mag = std::pow(10.0, std::floor(std::log10(top)));
    double axisTop = mag;
    // The first multiple that reaches the largest value wins: for 3400 the power is 1000, 1000 and
    // 2000 fall short, and the axis ends at 5000. For 7200 it takes the last choice, 10000.
    for (double m : {1.0, 2.0, 5.0, 10.0})
      if (m * mag >= top) {
        axisTop = m * mag;
        break;
      }
    c.text(kLeft, p.top, p.title, kInk, 2);
    const int y0 = p.top + 30, y1 = p.top + kPanelH - 40;  // axis top and bottom in pixels
    // Pixel rows grow downward, so larger values get smaller y. The axis is 200 pixels tall: with
    // a top of 5000, a value of 1700 lies 68 pixels above the baseline. Negative values are drawn
    // on the baseline.
    auto yOf = [&](double v) {
      return y1 - static_cast<int>(std::lround((y1 - y0) * std::max(v, 0.0) / axisTop));
    };
    for (int t = 0; t <= 4; ++t) {
      const double v = axisTop * t / 4;
      const int y = yOf(v);
      c.line(kLeft, y, kLeft + plotW, y, kGrid);
      const std::string label = shortNumber(v);
      c.text(kLeft - 10 - Canvas::textWidth(label, 2), y - 7, label, kInk, 2);
    }
    c.line(kLeft, y0, kLeft, y1, kInk);
    c.line(kLeft, y1, kLeft + plotW, y1, kInk);
    for (int i = 0; i < n; ++i) {
      const auto& r = results[static_cast<std::size_t>(i)];
      // Each skill level gets an equal slot and is centred in it. With four levels over 820 pixels
      // the slots are 205 wide, so the first centre is 102 pixels right of the axis and the next
      // 307.
      const int cx = kLeft + plotW * (2 * i + 1) / (2 * std::max(n, 1));
      // A quarter of the slot to each side, so the bar fills about half of it, but never less than
      // 8 pixels to a side.
      const int half = std::max(8, plotW / std::max(n, 1) / 4);
      const auto values = measure(r.session, p.value);
      const Spread s = spread(values);
      c.fill(cx - half, yOf(s.mean), 2 * half, y1 - yOf(s.mean), p.bar);
      // The line from smallest to largest is drawn after the bar, and the dots after both, so
      // neither hides what follows it.
      c.line(cx, yOf(s.min), cx, yOf(s.max), kInk);
      // Runs as dots, spread sideways a little so equal values stay visible.
      for (std::size_t k = 0; k < values.size(); ++k) {
        // Cycles through seven offsets from -9 to 9 pixels by run index. No random numbers are
        // involved, so the same results give the same picture.
        const int jitter = static_cast<int>(k % 7) * 3 - 9;
        c.dot(cx + jitter, yOf(values[k]), 3, kDot);
      }
      const std::string label = format("%.2f", r.skill);
      c.text(cx - Canvas::textWidth(label, 2) / 2, y1 + 10, label, kInk, 2);
    }
    c.text(kLeft + plotW / 2 - Canvas::textWidth("SKILL", 2) / 2, y1 + 28, "SKILL", kInk, 2);
  }
  return c.image();
}

}  // namespace bot

/*
 * Reads CPU clocks for a thread or another process, finds a database connection's process, and
 * picks percentiles from a list of latencies.
 */
#include "server/bench/measuring.h"

#include <libpq-fe.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace bench {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double processCpuSeconds(int pid) {
  // The first field is the time on a CPU in nanoseconds.
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  in >> nanoseconds;
  return nanoseconds * 1e-9;
}

int postgresBackend(const std::string& conninfo, const std::string& application) {
  PGconn* c = PQconnectdb(conninfo.c_str());
  const char* values[] = {application.c_str()};
  PGresult* r = PQexecParams(c, "SELECT pid FROM pg_stat_activity WHERE application_name = $1", 1, nullptr,
                             values, nullptr, nullptr, 0);
  // Exactly one row must match: with two connections of that name the answer is 0, as with none or
  // a failed query.
  const int pid =
      PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? std::atoi(PQgetvalue(r, 0, 0)) : 0;
  PQclear(r);
  PQfinish(c);
  return pid;
}

// Sorts its own copy, so the caller's order stays. Ten values with p 0.5 give index 5, the sixth
// smallest; p 1 would give index 10 and is held to 9.
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

}  // namespace bench

// What the bench measures with: CPU time for its "per core" figures (the calling thread's, and a
// database backend's: a PostgreSQL writer's cost is its client's and its backend's together), and
// percentiles of latencies.
#pragma once
#include <string>
#include <vector>

namespace bench {

double threadCpuSeconds();
// The time the process has run on a CPU (from /proc), 0 when it cannot be read.
double processCpuSeconds(int pid);
// The PID of the PostgreSQL backend serving the connection named `application` (its
// application_name), or 0 when there is none.
int postgresBackend(const std::string& conninfo, const std::string& application);
// The p-th (0..1) of the values, by rank.
double percentile(std::vector<double> values, double p);

}  // namespace bench

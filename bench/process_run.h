#pragma once
// Runs a program as a child process and measures it from outside: the wall
// time from just before its start to just after it is reaped, and its peak
// resident memory as the kernel accounts it.
#include <string>
#include <vector>

namespace bench {

struct ProcessResult {
  double wallSeconds = 0;
  double peakMiB = 0;
  double cpuSeconds = 0;  // user and system time of the process
  int exitCode = -1;      // -1: it could not start or was killed
  std::string output;     // what it wrote on standard output
};

// `argv[0]` is the program's path; standard error is thrown away.
ProcessResult runProcess(const std::vector<std::string>& argv);

}  // namespace bench

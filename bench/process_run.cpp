/*
 * Runs one command to its end and measures its wall time, CPU time and peak memory, keeping its
 * exit code and standard output. The output goes to a temporary file, not a pipe, so a talkative
 * child cannot block on a full pipe while the parent just waits.
 */
#include "process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace bench {

ProcessResult runProcess(const std::vector<std::string>& argv) {
  ProcessResult r;
  char outName[] = "/tmp/zubly-bench-out-XXXXXX";
  int outFd = mkstemp(outName);
  if (outFd < 0) return r;
  unlink(outName);  // the open descriptor keeps it until we are done
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  // Returns an error number rather than setting errno, and does not search PATH.
  int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) {
    close(outFd);
    return r;
  }
  int status = 0;
  struct rusage usage {};
  // A signal can interrupt the wait, hence the loop; usage covers this child, not earlier ones.
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  r.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
  auto secondsOf = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  r.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  // A child killed by a signal gives -1, so callers testing for nonzero catch it.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

  // The child's duplicated descriptor shares this file offset, which its writes moved to the end.
  lseek(outFd, 0, SEEK_SET);
  char buf[4096];
  for (ssize_t n; (n = read(outFd, buf, sizeof buf)) > 0;) r.output.append(buf, static_cast<size_t>(n));
  close(outFd);
  return r;
}

}  // namespace bench

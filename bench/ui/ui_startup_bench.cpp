// Time from process start to the window on show: the calculator against a
// bare Qt window with the same widgets. Each iteration starts one probe
// process and waits for it to end (it ends itself once its window is shown).
// The offscreen platform stands in for a display unless one is set.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

bool RunProbe(const char* path) {
  char* const argv[] = {const_cast<char*>(path), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUp(benchmark::State& state, const char* probe) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunProbe(probe)) {
      state.SkipWithError("the probe did not start or did not end cleanly");
      break;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

}  // namespace

BENCHMARK_CAPTURE(StartUp, BareQtWindow, BARE_QT_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(StartUp, Quorix, QUORIX_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

BENCHMARK_MAIN();

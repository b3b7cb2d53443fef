// Speed of the Advanced Problems page's list operations on a library of many
// problems, with the in-memory page and a "Solve for one trial" that does
// nothing: showing the page (backups, load, first problem shown) and saving,
// with the lock beside the file and without it; and the save that meets a
// lock left behind (by a window that was killed, or one that is no lock),
// beside the same save that meets none.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "LibraryFolder.h"
#include "library/FileLock.h"
#include "library/MemoryProblemPage.h"
#include "library/ProblemFile.h"
#include "library/ProblemLibrary.h"
#include "platform/RecordingDialogs.h"

namespace {

using library_bench::LibraryFolder;

struct Page {
  explicit Page(const std::string& folder) : problems(page, dialogs, folder) {
    page.OnChange = [this](library::TEditor e) { problems.ProblemChanged(e); };
  }
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  library::TProblemLibrary problems;
};

void BM_ShowPage(benchmark::State& state) {
  LibraryFolder folder(static_cast<int>(state.range(0)));
  Page page(folder.Folder());
  for (auto _ : state) {
    page.problems.PageEntryAction();
    benchmark::DoNotOptimize(page.page.Problemlist.data());
  }
  if (page.page.Problemlist.size() != static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the list is not whole");
  }
}
BENCHMARK(BM_ShowPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// "Save this problem" on a problem in the middle of the library. With the
// lock each save takes the lock file beside the problem file, looks whether
// the file changed (and re-reads it if so) and writes it; without it, as
// before the lock existed, it only writes.
void Save(benchmark::State& state, library::TLocking locking) {
  LibraryFolder folder(static_cast<int>(state.range(0)));
  Page page(folder.Folder());
  page.problems.ProblemFile = std::make_unique<library::TIniFile>(
      folder.Folder() + library::kProblemFileName, nullptr, locking);
  page.problems.PageEntryAction();
  page.page.ItemIndex = static_cast<int>(state.range(0)) / 2;
  page.problems.ProblemlistClick();
  int round = 0;
  for (auto _ : state) {
    page.page.TypeDescEdt("edited " + std::to_string(++round));
    page.problems.SaveBtnClick();
  }
}

void BM_Save(benchmark::State& state) {
  Save(state, library::TLocking::LockFile);
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SaveWithoutLock(benchmark::State& state) {
  Save(state, library::TLocking::None);
}
BENCHMARK(BM_SaveWithoutLock)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The forms of lock a save may find left behind, and none at all.
enum class TLeftLock { None, Empty, Garbage, OtherHost, PidZero, RecycledPid, Folder };

std::string WithLine(const std::string& content, int n, const std::string& text) {
  std::string out;
  int line = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
    out += (line++ == n ? text : content.substr(start, end - start)) + "\n";
  }
  return out;
}

void WriteAged(const std::string& path, const std::string& content, bool aged) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  if (!aged) return;
  // Older than the second in which a lock file may still be being written.
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) - std::chrono::seconds(5));
}

void LeaveLock(const std::string& lock, TLeftLock form, pid_t live) {
  const std::string mine = library::LockContent();
  switch (form) {
    case TLeftLock::None:
      return;
    case TLeftLock::Empty:
      return WriteAged(lock, "", true);
    case TLeftLock::Garbage:
      return WriteAged(lock, "no lock at all\n", true);
    case TLeftLock::OtherHost:
      return WriteAged(lock, WithLine(mine, 2, "another-host"), false);
    case TLeftLock::PidZero:
      return WriteAged(lock, WithLine(mine, 0, "0"), false);
    case TLeftLock::RecycledPid:
      // A live process of this program under the id, started at another
      // time than the lock's writer.
      return WriteAged(lock, WithLine(WithLine(mine, 0, std::to_string(live)), 4, "1"), false);
    case TLeftLock::Folder:
      std::filesystem::create_directory(lock);
      return;
  }
}

// "Save this problem" on a library of 1000 problems, each save meeting the
// lock `form` left beside the file (made while the clock is stopped).
void BM_SaveAfterLeftLock(benchmark::State& state, TLeftLock form) {
  LibraryFolder folder(1000);
  Page page(folder.Folder());
  page.problems.PageEntryAction();
  page.page.ItemIndex = 500;
  page.problems.ProblemlistClick();
  const pid_t live = ::fork();
  if (live == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::string lock = folder.Folder() + ".Quorix.ini.lock";
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LeaveLock(lock, form, live);
    page.page.TypeDescEdt("edited " + std::to_string(++round));
    state.ResumeTiming();
    page.problems.SaveBtnClick();
  }
  ::kill(live, SIGKILL);
  ::waitpid(live, nullptr, 0);
  if (std::filesystem::exists(std::filesystem::symlink_status(lock))) {
    state.SkipWithError("the lock was left behind");
  }
}
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, none, TLeftLock::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, empty, TLeftLock::Empty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, garbage, TLeftLock::Garbage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, other_host, TLeftLock::OtherHost)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, pid_zero, TLeftLock::PidZero)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, recycled_pid, TLeftLock::RecycledPid)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAfterLeftLock, folder, TLeftLock::Folder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Speed of the Advanced Problems page's list operations on a library of many
// problems, with the in-memory page and a "Solve for one trial" that does
// nothing: showing the page (backups, load, first problem shown) and saving,
// with the lock beside the file and without it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "LibraryFolder.h"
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

}  // namespace

BENCHMARK_MAIN();

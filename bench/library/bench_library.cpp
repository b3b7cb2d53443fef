// Speed of the Advanced Problems page's list operations on a library of many
// problems, with the in-memory page and a "Solve for one trial" that does
// nothing: showing the page (backups, load, first problem shown) and saving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/MemoryProblemPage.h"
#include "library/ProblemLibrary.h"
#include "platform/RecordingDialogs.h"

namespace {

// A folder holding a problem file of `count` problems, removed at the end.
class LibraryFolder {
 public:
  explicit LibraryFolder(int count) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::ofstream out(path_ / "Quorix.ini", std::ios::binary);
    for (int i = 0; i < count; ++i) {
      out << "[Problem " << i << "]\r\n"
          << "Description=Deal 5 cards from a 52 card deck.  Success = a hand of kind " << i
          << "\r\nExpression=Combo(4,2)*Combo(48,3)/Combo(52,5)\r\n"
          << "Explanation1=All 52C5 hands of five cards are equally likely.\r\n"
          << "Explanation2=Two of the 4 aces (4C2) and three of the other 48 cards (48C3).\r\n"
          << "Explanation3=Probability = 4C2 * 48C3 / 52C5.\r\n"
          << "Explanation4=\r\n\r\n";
    }
  }
  ~LibraryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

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

void BM_Save(benchmark::State& state) {
  LibraryFolder folder(static_cast<int>(state.range(0)));
  Page page(folder.Folder());
  page.problems.PageEntryAction();
  page.page.ItemIndex = static_cast<int>(state.range(0)) / 2;
  page.problems.ProblemlistClick();
  int round = 0;
  for (auto _ : state) {
    page.page.TypeDescEdt("edited " + std::to_string(++round));
    page.problems.SaveBtnClick();
  }
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Speed of the Advanced Problems page on the real Qt widgets (offscreen):
// showing the page with a library of many problems, as a click on its tab
// does it (backups, load, first problem shown and evaluated, the page
// painted), and saving a problem with "Save this problem".
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "WindowBenchMain.h"
#include "library/LibraryFolder.h"
#include "library/ProblemLibrary.h"
#include "platform/Dialogs.h"
#include "platform/RecordingDialogs.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/AdvancedProblemView.h"
#include "ui/window/U_Quorix2.h"

namespace {

using library_bench::LibraryFolder;
using ui::TPage;

// The window with the advanced page on a library of `count` problems, on show.
struct Window {
  explicit Window(int count) : folder(count), form(dialogs) {
    page = &ui::InstallAdvancedPage(form, {folder.Folder(), {}});
    form.show();
    QCoreApplication::processEvents();
  }
  // What a click on a page's tab runs: the page change with its entry action.
  void ClickTab(TPage tab) {
    form.PageControl1->setCurrentIndex(static_cast<int>(tab));
    QCoreApplication::processEvents();
  }
  bool Fine(int count) const {
    return dialogs.All().empty() && page->ProblemView().ProblemlistCount() == count &&
           page->AdvancedTrialProb > 0;
  }

  LibraryFolder folder;
  platform::RecordingDialogs dialogs;
  TForm1 form;
  ui::TAdvancedPage* page = nullptr;
};

void BM_ShowAdvancedPage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Window window(count);
  for (auto _ : state) {
    state.PauseTiming();
    window.ClickTab(TPage::Intro);
    state.ResumeTiming();
    window.ClickTab(TPage::Advanced);
  }
  if (!window.Fine(count)) state.SkipWithError("the page is not shown whole");
}
BENCHMARK(BM_ShowAdvancedPage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SaveProblem(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Window window(count);
  window.ClickTab(TPage::Advanced);
  window.page->Problemlist->SetItemIndex(count / 2);
  window.page->Problems->ProblemlistClick();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.page->DescEdt->setText(QString("edited %1").arg(++round));
    state.ResumeTiming();
    window.page->SaveBBtn->click();
  }
  if (!window.Fine(count) || window.page->Problems->ProblemModified) {
    state.SkipWithError("the problem was not saved");
  }
}
BENCHMARK(BM_SaveProblem)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ui_bench::RunWindowBenchmarks(argc, argv);
}

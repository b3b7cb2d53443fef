// Opening the history of 1,000 lines, from the press of History… to the
// painted list, beside a bare QListWidget in a dialog taking the same 1,000
// texts as the reference (which lays out every line by itself, as a list
// without uniform line heights does).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>
#include <chrono>

#include "WindowBenchMain.h"
#include "engine/history/History.h"
#include "platform/RecordingDialogs.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/window/U_Quorix2.h"

namespace {

constexpr int kLines = 1000;

engine::THistoryEntry Line(int i) {
  engine::THistoryEntry e;
  e.Question = "50 trials, p = 1/6, exactly " + std::to_string(i % 51) + " successes";
  e.Answer = " 0.116";
  e.Detail = "P = 0.1155857847; mean 8.333, sd 2.635";
  e.Time = std::chrono::system_clock::now();
  return e;
}

void BM_OpenHistory(benchmark::State& state) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  for (int i = 0; i < kLines; ++i) form.History.Add(Line(i));
  for (auto _ : state) {
    form.HistoryBtnClick();
    QCoreApplication::processEvents();
    state.PauseTiming();
    form.HistoryDlg()->hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (form.HistoryDlg()->HistoryList->count() != kLines) state.SkipWithError("lines missing");
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

void BM_OpenBareList(benchmark::State& state) {
  QStringList lines;
  for (int i = 0; i < kLines; ++i) {
    lines << QString::fromStdString(engine::HistoryLine(Line(i)));
  }
  QDialog dialog;
  auto* list = new QListWidget(&dialog);
  (new QVBoxLayout(&dialog))->addWidget(list);
  dialog.resize(760, 420);
  for (auto _ : state) {
    list->clear();
    list->addItems(lines);
    dialog.show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    dialog.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBareList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ui_bench::RunWindowBenchmarks(argc, argv);
}

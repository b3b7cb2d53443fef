// The program's peak memory after large Solves beside its idle figure: the
// window on show (offscreen), VmHWM read from /proc/self/status, then a
// million fair flips and an urn of 10^9 items with a million drawn solved
// with the chart, the table opened on the result, and VmHWM read again.
// Prints both figures and their difference in KiB.
#include <QCoreApplication>
#include <QListWidget>
#include <QSpinBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "platform/RecordingDialogs.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/U_Quorix2.h"

namespace {

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  StartupBigInts();
  StartupBigFloats();
  ui::TApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  Settle();
  // A small Solve first, so that the idle figure holds what any Solve needs.
  form.PageControl1->SelectPage(static_cast<int>(ui::TPage::Bernoulli));
  form.ConditionBox->item(0)->setCheckState(Qt::Checked);
  form.SolveBtnClick();
  Settle();
  const long idle = PeakResidentKiB();

  form.TottrialsUD->setValue(1000000);
  form.SuccessCountUD->setValue(500000);
  form.SolveBtnClick();
  Settle();
  form.PageControl1->SelectPage(static_cast<int>(ui::TPage::Hypergeometric));
  Settle();
  form.UpDown1->setValue(1000000000);
  form.UpDown2->setValue(500000000);
  form.TottrialsUD->setValue(1000000);
  form.SuccessCountUD->setValue(500000);
  form.SolveBtnClick();
  Settle();
  form.TableBtnClick();
  Settle();
  const long after = PeakResidentKiB();
  std::printf("idle VmHWM %ld KiB, after the large Solves %ld KiB, growth %ld KiB\n", idle, after,
              after - idle);
  std::printf("messages: %zu, distribution: %s\n", dialogs.All().size(),
              form.Distribution() ? "shown" : "none");
  return dialogs.All().empty() && form.Distribution() ? 0 : 1;
}

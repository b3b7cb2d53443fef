// The list of the pages after the Advanced page: one line per page.
#include "ui/pages/StandalonePages.h"

#include <QCoreApplication>

#include "ui/pages/LawsPage.h"
#include "ui/pages/SamplingPlanPage.h"
#include "ui/pages/StatsPage.h"

namespace ui {

std::vector<TStandalonePage> StandalonePages() {
  std::vector<TStandalonePage> pages;
  pages.push_back({QCoreApplication::translate("StandalonePages", "Statistics"), MakeStatsPage});
  pages.push_back({QCoreApplication::translate("StandalonePages", "Laws"), MakeLawsPage});
  pages.push_back(
      {QCoreApplication::translate("StandalonePages", "Sampling"), MakeSamplingPlanPage});
  return pages;
}

}  // namespace ui

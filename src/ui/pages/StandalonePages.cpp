// The list of the pages after the Advanced page: one line per page.
#include "ui/pages/StandalonePages.h"

#include "ui/pages/LawsPage.h"

namespace ui {

std::vector<TStandalonePage> StandalonePages() {
  std::vector<TStandalonePage> pages;
  pages.push_back({"More Laws", MakeLawsPage});
  return pages;
}

}  // namespace ui

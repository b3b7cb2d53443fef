// The list of the pages after the Advanced page: one line per page.
#include "ui/pages/StandalonePages.h"

namespace ui {

std::vector<TStandalonePage> StandalonePages() {
  std::vector<TStandalonePage> pages;
  return pages;
}

}  // namespace ui

// The pages after the Advanced page that carry inputs, a Solve and an answer
// of their own (the panel under the pages hides while one is on show). Each
// page is one entry of the list in StandalonePages.cpp: its tab title and
// the function that builds it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/ProblemLibrary.h"

class QWidget;

namespace platform {
class IDialogs;
}

namespace ui {

// The Bernoulli page's single trial and the panel's n, as a page after the
// Advanced page may take them over: p exactly as a fraction where the table
// gives one, else to 19 significant digits.
struct TBernoulliTrial {
  std::string P;
  std::int32_t Trials = 0;
};

// What the window lends such a page.
struct TPageServices {
  platform::IDialogs& Dialogs;
  // Adds one line to the window's history: the question in words, the
  // answer, and the detail (shown in brackets). The line names the page.
  std::function<void(const std::string& question, const std::string& answer,
                     const std::string& detail)>
      Remember;
  // Saves a problem into the problem library as "Insert new" on the
  // Advanced page would (asking for its name), and shows it there; false
  // when nothing was added.
  std::function<bool(const std::string& description, const std::string& expression,
                     const std::string (&explanation)[4])>
      SaveProblem;
  // The problems of the library as its file holds them, in file order.
  std::function<std::vector<library::TProblemLibrary::TStoredProblem>()> StoredProblems;
  // The Bernoulli page's p and the panel's n; nothing, after the table's own
  // messages, when the table gives no p.
  std::function<std::optional<TBernoulliTrial>()> BernoulliTrial;
};

struct TStandalonePage {
  // In the language chosen when StandalonePages is called; after a change
  // of language, the titles of a new call, in the same order, replace the
  // tabs' titles.
  QString Title;
  // Builds the page's sheet; the window puts it into a tab of its own (in a
  // scroll area, as the other sheets) and owns it from then on.
  std::function<QWidget*(TPageServices& services)> Make;
};

// In the order their tabs stand after the Advanced page.
std::vector<TStandalonePage> StandalonePages();

}  // namespace ui

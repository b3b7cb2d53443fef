// IPanel: what the advanced page may do with the window it stands in. The
// page sets the repeated-trials panel's n and k, asks the panel to solve for
// the single-trial probability it has computed, tells it when that
// probability changes (so that an answer given for another one is no longer
// shown as current), and learns the program's
// folder and the dialogs the window speaks through; it touches nothing else
// of the window.
#pragma once

#include <string>

#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace ui {

class IPanel {
 public:
  virtual ~IPanel() = default;

  // The positions of the panel's up-downs: n, the number of trials, and k,
  // the number of successes.
  virtual void SetTrialCount(int n) = 0;
  virtual void SetSuccessCount(int k) = 0;
  // Computes the repeated trials of the panel's question for a single-trial
  // probability p and shows the answer.
  virtual void SolveForProbability(Extended p) = 0;
  // The page's single-trial probability is now p (computed, or 0 after an
  // edit of the expression).
  virtual void SingleTrialChanged(Extended p) = 0;
  // The running program's folder, ending in "/"; empty before the first activation.
  virtual std::string ProgramFolderPath() const = 0;
  virtual platform::IDialogs& Dialogs() = 0;
};

}  // namespace ui

// One engine call per question: engine::Solve decides the path (the exact
// first path inside the panel's small ranges, the second path of
// laws/LargeDistribution.h beyond) in one place, PathOf, and gives the
// classes, the report, the detail line, the exact fraction and, only when
// asked, the whole distribution. The searches ask SolveClasses, the same
// decision without the texts.
#pragma once

#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "engine/solve/Question.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace engine {

enum class TSolvePath {
  First,   // the terms of RepeatedTrialTerms / HypergeometricTerms, n <= 50 ...
  Second,  // the law's walk from its mode, for any n up to the limits
};

// The first path for n <= 50 and k <= 100 (the urn also N and K <= 100),
// the second beyond; the advanced page as the Bernoulli page.
TSolvePath PathOf(const TQuestion& question);

// What a Solve is asked for beyond the classes and their texts.
struct TSolveWhat {
  bool Distribution = false;  // the rows (chart, table) with their law
  bool Fraction = true;       // the exact answer, where the inputs are exact
  // The detail line (TSolution::Detail): a caller that does not show it
  // leaves it unformatted, and Detail then stays empty.
  bool Detail = true;
};

struct TSolution {
  bool Solved = false;  // false: an urn that cannot exist (its message shown)
  TSolvePath Path = TSolvePath::First;
  TClassValues Classes;
  Extended Answer = 0;                  // Answer(Classes, conditions); NaN for a p outside [0, 1]
  std::optional<Extended> AnswerLog10;  // where the answer lies below the range
  TMoments Moments;
  std::optional<TFraction> ExactAnswer;
  std::string Report;                         // Report(Answer): what SolutionLbl shows
  std::string Detail;                         // DetailLine: the line under it
  std::optional<TDistribution> Distribution;  // only when asked
  std::optional<TIntervalProbability> Range;  // when the question asks a..b
};

// The question's answer. The first path shows the messages of its terms
// through `dialogs` (once each); the second path shows none. An urn with
// K > N or n > N is refused with its one message.
TSolution Solve(const TQuestion& question, const TSolveWhat& what, platform::IDialogs& dialogs);

// The classes alone, by the same path as Solve, with the classes that are
// 0 or 1 by the support set exactly: for the searches that ask at many n.
// A refused urn gives all three 0.
TClassValues SolveClasses(const TQuestion& question, platform::IDialogs& dialogs);

// The classes from the second path's law at any n, with the same exact
// classes at the edges; silent. p in [0, 1] and an urn that exists.
TClassValues LawClasses(const TQuestion& question);

}  // namespace engine

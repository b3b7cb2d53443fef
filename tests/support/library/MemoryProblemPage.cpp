// The in-memory page: control state and the editors' change event.
#include "library/MemoryProblemPage.h"

#include "platform/Errors.h"

namespace library {

// Accepts 0 to count - 1, so an empty list refuses every index, and -1 is refused too.
// RaiseAssertion throws, which lets callers index the vector right after this call.
void TMemoryProblemPage::CheckIndex(int index) const {
  if (index < 0 || index >= ProblemlistCount()) {
    platform::RaiseAssertion("Problemlist index " + std::to_string(index) + " out of range",
                             "MemoryProblemPage");
  }
}

std::string TMemoryProblemPage::ProblemlistItem(int index) const {
  CheckIndex(index);
  return Problemlist[static_cast<std::size_t>(index)];
}

// Keeps the selection on the same entry. With entry 3 selected, deleting entry 1 moves the
// selection to 2, deleting entry 5 leaves it at 3, and deleting entry 3 itself clears it.
void TMemoryProblemPage::ProblemlistDelete(int index) {
  CheckIndex(index);
  Problemlist.erase(Problemlist.begin() + index);
  // A list box keeps no selection on a deleted entry.
  if (ItemIndex == index)
    ItemIndex = -1;
  else if (ItemIndex > index)
    --ItemIndex;
}

void TMemoryProblemPage::ProblemlistReplace(int index, const std::string& text) {
  CheckIndex(index);
  Problemlist[static_cast<std::size_t>(index)] = text;
}

void TMemoryProblemPage::ProblemlistClear() {
  Problemlist.clear();
  ItemIndex = -1;
}

void TMemoryProblemPage::SetProblemlistItemIndex(int index) {
  // -1 means no selection and is the one value allowed past the range check.
  if (index != -1) CheckIndex(index);
  ItemIndex = index;
}

// The new text is stored before the event goes out, so a handler that reads the page sees it. The
// early return also ends the recursion if the handler sets the same text again.
void TMemoryProblemPage::SetDescEdtText(const std::string& text) {
  if (text == DescEdt) return;
  DescEdt = text;
  Changed(TEditor::DescEdt);
}

void TMemoryProblemPage::SetExpressionEdtText(const std::string& text) {
  if (text == ExpressionEdt) return;
  ExpressionEdt = text;
  Changed(TEditor::ExpressionEdt);
}

void TMemoryProblemPage::TypeRationaleMemo(const std::vector<std::string>& lines) {
  if (lines == RationaleMemo) return;
  RationaleMemo = lines;
  Changed(TEditor::RationaleMemo);
}

void TMemoryProblemPage::RationaleMemoClear() {
  if (RationaleMemo.empty()) return;
  RationaleMemo.clear();
  Changed(TEditor::RationaleMemo);
}

// An added line is a change even when it is blank, so there is no comparison and each call sends
// its own event.
void TMemoryProblemPage::RationaleMemoAddLine(const std::string& line) {
  RationaleMemo.push_back(line);
  Changed(TEditor::RationaleMemo);
}

void TMemoryProblemPage::ExpressionChanged() {
  ++ExpressionChangedCount;
  Label10 = "Probability for a single trial =";
}

void TMemoryProblemPage::Solve1BtnClick() {
  // Counted before the callback, so OnSolve sees its own click included and the count stands even
  // if it throws.
  ++SolveCount;
  if (OnSolve) OnSolve();
}

}  // namespace library

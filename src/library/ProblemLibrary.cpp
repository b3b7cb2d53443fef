// The list operations of the Advanced Problems page.
#include "library/ProblemLibrary.h"

#include "library/FileOps.h"
#include "library/ProblemFile.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

namespace library {

TProblemLibrary::TProblemLibrary(IProblemPage& page, platform::IDialogs& dialogs,
                                 std::string programFolder, TFileWriter* writer)
    : ProblemFile(std::make_unique<TIniFile>(programFolder + kProblemFileName, writer)),
      page_(page),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      writer_(writer) {
  // What a save or backup killed half-way left behind.
  RemoveStaleTemporaries(programFolder_, ProblemFileNames());
}

TIniFile& TProblemLibrary::File() {
  if (!ProblemFile) platform::RaiseAssertion("problem file used after the close action", "library");
  return *ProblemFile;
}

void TProblemLibrary::PageEntryAction() {
  LoadProblemList();
  page_.SetProblemlistItemIndex(ProblemNames.empty() ? -1 : 0);
  ProblemlistClick();
}

void TProblemLibrary::CloseAction() {
  if (!ProblemFile) return;
  std::unique_ptr<TIniFile> file = std::move(ProblemFile);
  file->UpdateFile();
}

void TProblemLibrary::ProblemChanged(TEditor sender) {
  ProblemModified = true;
  if (sender == TEditor::DescEdt) {
    const int selected = page_.ProblemlistItemIndex();
    if (IsEntry(selected)) {
      page_.ProblemlistReplace(selected, EntryText(ProblemNames[selected], page_.DescEdtText()));
    }
  }
  if (sender == TEditor::ExpressionEdt) page_.ExpressionChanged();
}

int TProblemLibrary::IndexOfName(const std::string& name) const {
  // No problem has an empty name, though a name of ignorable characters may
  // collate equal to one.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < ProblemNames.size(); ++i) {
    if (ProblemNames[i] == name) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < ProblemNames.size(); ++i) {
    if (collation_.Compare(ProblemNames[i], name) == 0) return static_cast<int>(i);
  }
  return -1;
}

void TProblemLibrary::LoadProblemList() {
  BackupProblemFile(programFolder_, writer_);
  page_.ProblemlistClear();
  File().ReadSections(ProblemNames);
  // A folder or other non-file where the problem file should be: said once
  // here, rather than leaving the user with an empty list and no reason.
  if (!File().ReadFailure().empty()) dialogs_.ShowMessage(File().ReadFailure());
  const std::vector<std::size_t> order = collation_.SortedOrder(ProblemNames);
  std::vector<std::string> sorted;
  sorted.reserve(order.size());
  for (const std::size_t i : order) sorted.push_back(std::move(ProblemNames[i]));
  ProblemNames = std::move(sorted);
  for (const std::string& name : ProblemNames) {
    File().ReadSectionValues(name, ProblemValues);
    page_.ProblemlistAdd(EntryText(name, ValueOf(ProblemValues, kDescriptionKey)));
  }
}

void TProblemLibrary::ProblemlistClick() {
  // Nothing chosen in a list that has entries: nothing to show.
  if (!IsEntry(page_.ProblemlistItemIndex()) && !ProblemNames.empty()) return;
  if (!QuerySaveProblem()) {
    page_.SetProblemlistItemIndex(IndexOfName(CurrentProblemName));
    return;
  }
  // Taken after the question: writing a vanished problem back adds it to the
  // list, which moves the chosen entry.
  const int selected = page_.ProblemlistItemIndex();
  if (!IsEntry(selected)) {
    ShowNoProblem();
    return;
  }
  page_.SetExpressionEdtText("");
  const std::string name = ProblemNames[selected];
  page_.SetGroupBox1Caption(name);
  File().ReadSectionValues(name, ProblemValues);
  page_.SetDescEdtText(ValueOf(ProblemValues, kDescriptionKey));
  page_.SetExpressionEdtText(ValueOf(ProblemValues, kExpressionKey));
  page_.RationaleMemoClear();
  for (int n = 1; n <= kExplanationLines; ++n) {
    page_.RationaleMemoAddLine(ValueOf(ProblemValues, ExplanationKey(n)));
  }
  page_.MemoToStart();
  page_.SetTottrialsUDPosition(1);
  page_.SetSuccessCountUDPosition(1);
  ProblemModified = false;
  CurrentProblemName = name;
  // An error in the expression ends the operation here; the problem stays
  // loaded.
  page_.Solve1BtnClick();
  page_.ProblemlistRepaint();
}

void TProblemLibrary::ShowNoProblem() {
  page_.SetGroupBox1Caption(platform::Translate("ProblemLibrary", kNoProblemCaption));
  page_.SetDescEdtText("");
  page_.SetExpressionEdtText("");
  page_.RationaleMemoClear();
  page_.MemoToStart();
  // Also when the expression editor was empty already and sent no change.
  page_.ExpressionChanged();
  ProblemModified = false;
  CurrentProblemName.clear();
  page_.ProblemlistRepaint();
}

std::vector<TProblemLibrary::TStoredProblem> TProblemLibrary::StoredProblems() {
  TIniFile& file = File();
  std::vector<std::string> names;
  file.ReadSections(names);
  std::vector<TStoredProblem> problems;
  problems.reserve(names.size());
  for (const std::string& name : names) {
    TStoredProblem problem;
    problem.Name = name;
    problem.Description = file.ReadString(name, kDescriptionKey, "");
    problem.Expression = file.ReadString(name, kExpressionKey, "");
    for (int n = 1; n <= kExplanationLines; ++n) {
      problem.Explanation[n - 1] = file.ReadString(name, ExplanationKey(n), "");
    }
    problems.push_back(std::move(problem));
  }
  return problems;
}

void TProblemLibrary::SaveBtnClick() {
  Save();
}

bool TProblemLibrary::Save() {
  const int selected = page_.ProblemlistItemIndex();
  if (!IsEntry(selected)) {
    dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kNothingToSaveMessage));
    return false;
  }
  const std::string name = ProblemNames[selected];
  if (!ConfirmEncoding(EditorTexts(name))) return false;
  CurrentProblemName = name;
  WriteProblem(name);
  File().UpdateFile();
  ProblemModified = false;
  return true;
}

std::vector<std::string> TProblemLibrary::EditorTexts(const std::string& name) const {
  std::vector<std::string> texts{name, page_.DescEdtText(), page_.ExpressionEdtText()};
  std::vector<std::string> lines = page_.RationaleMemoLines();
  if (lines.size() > static_cast<std::size_t>(kExplanationLines)) lines.resize(kExplanationLines);
  texts.insert(texts.end(), lines.begin(), lines.end());
  return texts;
}

bool TProblemLibrary::ConfirmEncoding(const std::vector<std::string>& texts) {
  if (File().CanEncode(texts)) return true;
  // Asked before the lock is taken: nobody waits on the file while the
  // user thinks.
  if (!dialogs_.ConfirmYesNo(platform::Translate("ProblemLibrary", kUtf8Question))) return false;
  File().ConvertToUtf8();
  return true;
}

bool TProblemLibrary::TakenInFile(const std::string& name) {
  File().BeginGroup();
  std::vector<std::string> names;
  File().ReadSections(names);
  for (const std::string& stored : names) {
    if (stored == name || collation_.Compare(stored, name) == 0) {
      File().DiscardChanges();
      return true;
    }
  }
  return false;
}

void TProblemLibrary::WriteProblem(const std::string& name) {
  TIniFile& file = File();
  file.WriteString(name, kDescriptionKey, page_.DescEdtText());
  file.WriteString(name, kExpressionKey, page_.ExpressionEdtText());
  const std::vector<std::string> lines = page_.RationaleMemoLines();
  for (int n = 1; n <= kExplanationLines; ++n) {
    const std::size_t line = static_cast<std::size_t>(n - 1);
    file.WriteString(name, ExplanationKey(n), line < lines.size() ? lines[line] : std::string());
  }
}

bool TProblemLibrary::SaveVanishedProblem() {
  const int selected = page_.ProblemlistItemIndex();
  const std::string remembered = IsEntry(selected) ? ProblemNames[selected] : std::string();
  if (!ConfirmEncoding(EditorTexts(CurrentProblemName))) return false;
  WriteProblem(CurrentProblemName);
  File().UpdateFile();
  ProblemNames.push_back(CurrentProblemName);
  page_.ProblemlistAdd(EntryText(CurrentProblemName, page_.DescEdtText()));
  page_.SetProblemlistItemIndex(static_cast<int>(ProblemNames.size()) - 1);
  SortProblemList();
  page_.SetProblemlistItemIndex(remembered.empty() ? -1 : IndexOfName(remembered));
  return true;
}

bool TProblemLibrary::QuerySaveProblem() {
  if (!ProblemModified) return true;
  if (CurrentProblemName.empty()) {
    // The edits belong to no problem (none was loaded): there is nothing to
    // save them into, and they must not go into another one.
    ProblemModified = false;
    return true;
  }
  switch (dialogs_.Confirm(platform::Arg(
      platform::Translate("ProblemLibrary", "Save problem %1 first?"), {CurrentProblemName}))) {
    case platform::TModalResult::Yes: {
      const int loaded = IndexOfName(CurrentProblemName);
      if (loaded < 0) {
        // The problem went from the file (another window, another program)
        // and so from the list when it was loaded again: it is written back
        // as a new section.
        return SaveVanishedProblem();
      }
      const int remembered = page_.ProblemlistItemIndex();
      page_.SetProblemlistItemIndex(loaded);
      // Not saved (the user would not have the file turned into UTF-8):
      // the loaded problem stays, with its edits.
      if (!Save()) return false;
      page_.SetProblemlistItemIndex(remembered);
      return true;
    }
    case platform::TModalResult::No:
      ProblemModified = false;
      return true;
    case platform::TModalResult::Cancel:
      break;
  }
  return false;
}

void TProblemLibrary::PopupDeleteClick() {
  const int selected = page_.ProblemlistItemIndex();
  if (!IsEntry(selected)) return;
  const std::string name = ProblemNames[selected];
  if (!dialogs_.ConfirmYesNo(DeleteQuestion(name))) return;
  const bool loaded = IndexOfName(CurrentProblemName) == selected;
  File().EraseSection(name);
  File().UpdateFile();
  ProblemNames.erase(ProblemNames.begin() + selected);
  page_.ProblemlistDelete(selected);
  // Unsaved edits of the deleted problem go with it: the user has just said
  // that the problem is to go.
  if (loaded) ProblemModified = false;
  const int count = static_cast<int>(ProblemNames.size());
  page_.SetProblemlistItemIndex(selected < count ? selected : count - 1);
  ProblemlistClick();
}

bool TProblemLibrary::AskName(const std::string& caption, const std::string& prompt,
                              const std::string& defaultName, std::string& name) {
  // Cancel changes nothing, without a word.
  const std::optional<std::string> typed = dialogs_.InputQuery(caption, prompt, defaultName);
  if (!typed) return false;
  // Blanks at either end would be lost when the file is read again; any
  // other control character, at an end or not, makes the name unusable.
  const std::string& answer = *typed;
  const std::size_t first = answer.find_first_not_of(' ');
  name = first == std::string::npos
             ? std::string()
             : answer.substr(first, answer.find_last_not_of(' ') - first + 1);
  if (IsValidProblemName(name)) return true;
  dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kInvalidNameMessage));
  return false;
}

void TProblemLibrary::PopupSaveClick() {
  const int selected = page_.ProblemlistItemIndex();
  if (!IsEntry(selected)) return;
  const std::string name = ProblemNames[selected];
  std::string copy;
  if (!AskName(
          platform::Translate("ProblemLibrary", "Save a copy"),
          platform::Arg(platform::Translate("ProblemLibrary", "Enter a new name for %1"), {name}),
          name + "_Copy", copy))
    return;
  if (IndexOfName(copy) >= 0) return;
  if (!ConfirmEncoding(EditorTexts(copy))) return;
  if (TakenInFile(copy)) {
    dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kNameTakenMessage));
    return;
  }
  page_.ProblemlistAdd(EntryText(copy, page_.DescEdtText()));
  ProblemNames.push_back(copy);
  page_.SetProblemlistItemIndex(static_cast<int>(ProblemNames.size()) - 1);
  SortProblemList();
  // The group begun under the lock goes on: the copy is written onto the
  // file in which its name was found free.
  const auto undo = [&] {
    // The file has no copy, so neither has the list; the editors' edits
    // are still those of the problem copied.
    RemoveEntry(copy, name);
    CurrentProblemName = name;
  };
  bool saved = false;
  try {
    saved = Save();
  } catch (const EIniFileError&) {
    undo();
    throw;
  }
  if (!saved) {
    // Not reached while the texts were found writable above; should it be,
    // the group begun for the copy must still end.
    File().DiscardChanges();
    undo();
    return;
  }
  page_.SetGroupBox1Caption(copy);
}

void TProblemLibrary::RemoveEntry(const std::string& name, const std::string& select) {
  const int index = IndexOfName(name);
  if (index >= 0) {
    ProblemNames.erase(ProblemNames.begin() + index);
    page_.ProblemlistDelete(index);
  }
  page_.SetProblemlistItemIndex(IndexOfName(select));
}

void TProblemLibrary::PopupRenameClick() {
  const int selected = page_.ProblemlistItemIndex();
  if (!IsEntry(selected)) return;
  std::string renamed;
  if (!AskName(platform::Translate("ProblemLibrary", "Rename problem"),
               platform::Translate("ProblemLibrary", "Enter a new name for this problem"),
               "Untitled", renamed))
    return;
  if (IndexOfName(renamed) >= 0) return;
  if (!ConfirmEncoding(EditorTexts(renamed))) return;
  if (TakenInFile(renamed)) {
    dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kNameTakenMessage));
    return;
  }
  const std::string old = ProblemNames[selected];
  // The section under its new name and the old one gone, in one write: a
  // failure (a full disk) leaves the file as it was, and the list with it.
  WriteProblem(renamed);
  File().EraseSection(old);
  File().UpdateFile();
  ProblemNames[selected] = renamed;
  page_.ProblemlistReplace(selected, EntryText(renamed, page_.DescEdtText()));
  CurrentProblemName = renamed;
  ProblemModified = false;
}

void TProblemLibrary::PopupInsertClick() {
  if (!QuerySaveProblem()) return;
  std::string name;
  if (!AskName(platform::Translate("ProblemLibrary", "New problem"),
               platform::Translate("ProblemLibrary", "Enter a name for this problem"), "Untitled",
               name))
    return;
  if (IndexOfName(name) >= 0) {
    dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kNameTakenMessage));
    return;
  }
  if (!ConfirmEncoding({name})) return;
  if (TakenInFile(name)) {
    dialogs_.ShowMessage(platform::Translate("ProblemLibrary", kNameTakenMessage));
    return;
  }
  static constexpr char kNewDescription[] = "Enter description for new problem";
  const int before = page_.ProblemlistItemIndex();
  const std::string shown = IsEntry(before) ? ProblemNames[before] : std::string();
  ProblemNames.push_back(name);
  page_.ProblemlistAdd(EntryText(name, kNewDescription));
  page_.SetProblemlistItemIndex(static_cast<int>(ProblemNames.size()) - 1);
  page_.SetDescEdtText(kNewDescription);
  page_.SetExpressionEdtText("Enter expression here");
  page_.RationaleMemoClear();
  const auto undo = [&] {
    // The file has no new problem, so neither has the list; the editors
    // show again the problem shown before, as the file holds it.
    RemoveEntry(name, shown);
    ProblemModified = false;
    ProblemlistClick();
  };
  bool saved = false;
  try {
    saved = Save();
  } catch (const EIniFileError&) {
    undo();
    throw;
  }
  if (!saved) {
    // As for a copy: the group begun for the new name ends unwritten.
    File().DiscardChanges();
    undo();
    return;
  }
  SortProblemList();
  page_.SetGroupBox1Caption(name);
}

int TProblemLibrary::CompareProblemEntries(int i, int j) const {
  return collation_.Compare(ProblemNames.at(static_cast<std::size_t>(i)),
                            ProblemNames.at(static_cast<std::size_t>(j)));
}

void TProblemLibrary::SortProblemList() {
  const int selected = page_.ProblemlistItemIndex();
  const std::string remembered = IsEntry(selected) ? ProblemNames[selected] : std::string();
  const std::vector<std::size_t> order = collation_.SortedOrder(ProblemNames);
  std::vector<std::string> names;
  std::vector<std::string> entries;
  names.reserve(order.size());
  entries.reserve(order.size());
  for (const std::size_t from : order) {
    names.push_back(ProblemNames[from]);
    entries.push_back(page_.ProblemlistItem(static_cast<int>(from)));
  }
  ProblemNames = std::move(names);
  // Names and entries move by the same order, so they stay parallel also for
  // names that hold ":".
  for (std::size_t to = 0; to < order.size(); ++to) {
    if (order[to] != to) page_.ProblemlistReplace(static_cast<int>(to), entries[to]);
  }
  page_.SetProblemlistItemIndex(IsEntry(selected) ? IndexOfName(remembered) : -1);
}

}  // namespace library

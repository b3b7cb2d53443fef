// TProblemLibrary: the state behind the Advanced Problems page's list and the
// operations on it: loading the list, showing a problem, saving it, the
// question about unsaved changes, and the menu's delete, copy, rename and
// insert. It works on the page through IProblemPage and asks through the
// dialogs handed in.
//
// ProblemNames and the page's Problemlist run in parallel: entry i belongs to
// name i, and every operation adds, removes, replaces and reorders both
// together. The selected entry is the problem on show; outside the operations
// it is the loaded problem, CurrentProblemName.
//
// Nothing is lost without a word: Cancel in an input box changes nothing,
// delete asks first, a problem whose section vanished from the file while it
// was edited is written back as a new section when the user says Yes to the
// save question, and an operation whose write fails leaves the list as the
// file is.
//
// A name is free only when the file agrees: insert, copy and rename look at
// the file as it stands under its lock, and a name another window took since
// the list was loaded is refused with kNameTakenMessage. A problem whose
// texts the file's encoding (Windows-1252) cannot hold is saved only when
// the user agrees to turn the file into UTF-8 (kUtf8Question); otherwise
// nothing is written and the edits stay.
//
// With no problem to show (no problem file, or the last problem deleted) the
// editors are empty, nothing is loaded, and the save button, delete, copy and
// rename do nothing but say so where the user may expect a save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/IniFile.h"
#include "library/NameCollation.h"
#include "library/ProblemPage.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"

namespace library {

class TProblemLibrary {
 public:
  // The start-up action: the problem file object for `programFolder` +
  // "Quorix.ini" (the folder, ends in "/", is the one ChooseProblemFolder
  // gave; the file is not read yet) and the two empty lists. Temporary files
  // that a killed save left in the folder are removed. `writer` is a seam
  // for tests.
  TProblemLibrary(IProblemPage& page, platform::IDialogs& dialogs, std::string programFolder,
                  TFileWriter* writer = nullptr);

  // The advanced page's entry action: LoadProblemList, select the first
  // entry, ProblemlistClick.
  void PageEntryAction();
  // A problem as the file holds it.
  struct TStoredProblem {
    std::string Name, Description, Expression;
    std::string Explanation[4];
  };
  // Every problem of the file, in file order, as read now: for pages that
  // list the problems of a kind of their own (a saved sampling plan).
  std::vector<TStoredProblem> StoredProblems();
  // The window's close question: QuerySaveProblem.
  bool CloseQuestion() { return QuerySaveProblem(); }
  // The window's close action: releases the problem file object, bringing any
  // pending write to disk (which may raise EIniFileError).
  void CloseAction();

  void LoadProblemList();
  // Shows the selected problem.
  void ProblemlistClick();
  // Saves the editors into the selected problem.
  void SaveBtnClick();
  // Before another problem is shown: true to go on, false to stop.
  bool QuerySaveProblem();
  void PopupDeleteClick();
  void PopupSaveClick();
  void PopupRenameClick();
  void PopupInsertClick();
  void SortProblemList();
  // Compares the names of entries i and j: case-insensitive, by the user's
  // locale collation.
  int CompareProblemEntries(int i, int j) const;

  // The library's share of the editors' change rule; `sender` is the editor
  // whose text changed.
  void ProblemChanged(TEditor sender);

  // The position of `name` in ProblemNames (the same text first, else one
  // that collates equal), or -1.
  int IndexOfName(const std::string& name) const;

  const std::string& ProgramFolder() const { return programFolder_; }

  std::vector<std::string> ProblemNames;
  std::vector<std::string> ProblemValues;
  bool ProblemModified = false;
  std::string CurrentProblemName;
  std::unique_ptr<TIniFile> ProblemFile;

 private:
  bool IsEntry(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < ProblemNames.size();
  }
  std::string EntryText(const std::string& name, const std::string& description) const {
    return name + ": " + description;
  }
  TIniFile& File();
  // SaveBtnClick; false when nothing was saved (no entry selected, or the
  // user would not have the file turned into UTF-8).
  bool Save();
  // Writes the editors into section `name`, without updating the file.
  void WriteProblem(const std::string& name);
  // The texts a save of the editors as problem `name` writes.
  std::vector<std::string> EditorTexts(const std::string& name) const;
  // True when the file's encoding holds `texts`, or the user agreed to have
  // the file turned into UTF-8, which then starts the group of writes.
  bool ConfirmEncoding(const std::vector<std::string>& texts);
  // Starts a group of writes and tells whether `name` (compared as
  // IndexOfName does) is a section of the file as it stands under the lock;
  // when it is, the group is ended without a write.
  bool TakenInFile(const std::string& name);
  // Yes to the save question for a problem no longer in the list: writes it
  // back as a new section and adds it to the list; the selected entry stays.
  // False when nothing was written (see ConfirmEncoding).
  bool SaveVanishedProblem();
  // Takes `name` out of the names and the list and selects `select`.
  void RemoveEntry(const std::string& name, const std::string& select);
  // Asks for a problem name; false when the user cancels, and, after saying
  // why, when the answer cannot be one.
  bool AskName(const std::string& caption, const std::string& prompt,
               const std::string& defaultName, std::string& name);
  // The editors when there is no problem to show.
  void ShowNoProblem();

  IProblemPage& page_;
  platform::IDialogs& dialogs_;
  std::string programFolder_;
  TFileWriter* writer_;
  TNameCollation collation_;
};

// Messages of the list operations, in English; the library shows them
// through platform::Translate("ProblemLibrary", ...).
inline std::string DeleteQuestion(const std::string& name) {
  return platform::Arg(platform::Translate("ProblemLibrary", "Delete problem %1?"), {name});
}
inline constexpr const char* kNameTakenMessage = platform::TranslateLater(
    "ProblemLibrary", "Problem name already exists, please chooose another name");
inline constexpr const char* kInvalidNameMessage = platform::TranslateLater(
    "ProblemLibrary",
    "A problem name must not be empty or contain \"[\", \"]\", a line break or another control "
    "character");
inline constexpr const char* kNothingToSaveMessage = platform::TranslateLater(
    "ProblemLibrary", "There is no problem to save. Use \"Insert new...\" to add one.");
inline constexpr const char* kUtf8Question = platform::TranslateLater(
    "ProblemLibrary",
    "The problem file is saved in the Windows-1252 code page, which cannot hold every character "
    "of this problem. Save the whole file in UTF-8 instead?");
// GroupBox1's caption while no problem is shown.
inline constexpr const char* kNoProblemCaption =
    platform::TranslateLater("ProblemLibrary", "Problem name here");

}  // namespace library

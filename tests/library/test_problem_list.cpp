// The list operations of the Advanced Problems page: load, show, save, the
// question about unsaved changes, delete, copy, rename and insert.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ProblemListFixture.h"

namespace {

using library::kInvalidNameMessage;
using library::kNameTakenMessage;
using library::kNothingToSaveMessage;
using library_test::ProblemListTest;
using library_test::ReadFile;
using library_test::Section;
using library_test::WriteFile;
using platform::TModalResult;
using Strings = std::vector<std::string>;

// The sections stand in an order that is neither sorted nor reversed: gamma, alpha, Beta. A
// byte-wise sort would give Beta, alpha, gamma, because 'B' comes before 'a'; the page's sort
// ignores case and gives alpha, Beta, gamma. A test can therefore tell file order, byte order and
// list order apart.
const std::string kGreek = Section("gamma", "third letter", "3/4", {"g1", "", "", ""}) +
                           Section("alpha", "first letter", "1/4", {"a1", "a2", "", ""}) +
                           Section("Beta", "second letter", "1/2", {"b1", "", "", ""});

TEST_F(ProblemListTest, ShowingThePageSortsTheListAndShowsTheFirst) {
  Show(kGreek);
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(page.Problemlist,
            (Strings{"alpha: first letter", "Beta: second letter", "gamma: third letter"}));
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.GroupBox1Caption, "alpha");
  EXPECT_EQ(page.DescEdt, "first letter");
  EXPECT_EQ(page.ExpressionEdt, "1/4");
  EXPECT_EQ(page.RationaleMemo, (Strings{"a1", "a2", "", ""}));
  EXPECT_EQ(page.TottrialsUDPosition, 1);
  EXPECT_EQ(page.SuccessCountUDPosition, 1);
  // Entering the page loads one entry, so the solve, the memo reset and the repaint each run once.
  // A second load on the way in would show up here as 2.
  EXPECT_EQ(page.SolveCount, 1);
  EXPECT_EQ(page.MemoToStartCount, 1);
  EXPECT_EQ(page.RepaintCount, 1);
  EXPECT_FALSE(problems->ProblemModified);
  EXPECT_EQ(problems->CurrentProblemName, "alpha");
  // The arguments are list positions, not names. Position 0 is alpha and 1 is Beta, so a negative
  // result also shows that case is ignored.
  EXPECT_LT(problems->CompareProblemEntries(0, 1), 0);
  EXPECT_GT(problems->CompareProblemEntries(2, 1), 0);
  EXPECT_TRUE(dialogs.All().empty());
  EXPECT_EQ(FileText(), kGreek);  // showing never writes the file
}

TEST_F(ProblemListTest, TypingRunsTheChangeRule) {
  Show(kGreek);
  Click(1);
  ASSERT_FALSE(problems->ProblemModified);
  // Loading entries may already have moved this counter, so the checks below measure only what the
  // typing adds to it.
  const int cleared = page.ExpressionChangedCount;
  page.TypeDescEdt("two dice");
  EXPECT_EQ(page.Problemlist[1], "Beta: two dice");
  EXPECT_EQ(page.Problemlist[0], "alpha: first letter");
  EXPECT_TRUE(problems->ProblemModified);
  EXPECT_EQ(page.ExpressionChangedCount, cleared);  // only the expression clears the result
  page.TypeExpressionEdt("1/3");
  EXPECT_EQ(page.ExpressionChangedCount, cleared + 1);
  EXPECT_EQ(page.Label10, "Probability for a single trial =");
  EXPECT_EQ(Stored("Beta", "Description"), "second letter");  // typing saves nothing
}

// Names are compared without regard to case, so BETA collides with the listed Beta. Insert reports
// the clash and leaves list, page and file alone.
TEST_F(ProblemListTest, NameDifferingOnlyInCaseIsRefused) {
  Show(kGreek);
  dialogs.AnswerInput("BETA");
  problems->PopupInsertClick();
  EXPECT_EQ(dialogs.Messages(), Strings{kNameTakenMessage});
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(page.Problemlist.size(), 3u);
  EXPECT_EQ(FileText(), kGreek);
}

TEST_F(ProblemListTest, InsertWritesTheNewProblemAndSortsItIn) {
  Show(kGreek);
  // Blanks around the typed name are cut off: the entry becomes "delta", which sorts between Beta
  // and gamma at position 2.
  dialogs.AnswerInput("  delta ");
  problems->PopupInsertClick();
  ExpectAsked("New problem", "Enter a name for this problem", "Untitled");
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "delta", "gamma"}));
  EXPECT_EQ(page.ItemIndex, 2);
  EXPECT_EQ(page.Problemlist[2], "delta: Enter description for new problem");
  EXPECT_EQ(page.DescEdt, "Enter description for new problem");
  EXPECT_EQ(page.ExpressionEdt, "Enter expression here");
  EXPECT_TRUE(page.RationaleMemo.empty());
  EXPECT_EQ(page.Label10, "Probability for a single trial =");
  EXPECT_EQ(page.GroupBox1Caption, "delta");  // the problem now being edited
  EXPECT_FALSE(problems->ProblemModified);
  EXPECT_EQ(problems->CurrentProblemName, "delta");
  // The list is sorted but the file is not: the new section goes behind the last one, with an
  // empty line between them because the file already has content. The existing sections keep their
  // bytes and their order.
  EXPECT_EQ(FileText(),
            kGreek + "\r\n" +
                Section("delta", "Enter description for new problem", "Enter expression here"));
  ExpectParallel();

  // The default name confirmed as it stands.
  dialogs.AnswerInput("Untitled");
  problems->PopupInsertClick();
  EXPECT_EQ(problems->ProblemNames.back(), "Untitled");
  EXPECT_EQ(Stored("Untitled", "Expression"), "Enter expression here");
}

TEST_F(ProblemListTest, DeleteShowsTheNextThenThePreviousThenNothing) {
  Show(kGreek);
  // One Yes for each of the three deletions below, used up in turn.
  for (int n = 0; n < 3; ++n) dialogs.AnswerConfirm(TModalResult::Yes);
  problems->PopupDeleteClick();  // the first
  EXPECT_EQ(problems->ProblemNames, (Strings{"Beta", "gamma"}));
  // Position 0 stays selected after the deletion, and what was the second entry has moved up into
  // it.
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_EQ(page.DescEdt, "second letter");
  // The sections that remain keep their file order, gamma before Beta, although the list shows
  // them the other way round.
  EXPECT_EQ(StoredSections(), (Strings{"gamma", "Beta"}));

  // Gamma is now at position 1, the end of the list. Deleting it leaves no next entry, so the
  // selection falls back to position 0.
  Click(1);
  problems->PopupDeleteClick();  // the last
  EXPECT_EQ(problems->ProblemNames, Strings{"Beta"});
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_EQ(problems->CurrentProblemName, "Beta");
  EXPECT_EQ(FileText(), Section("Beta", "second letter", "1/2", {"b1", "", "", ""}));

  problems->PopupDeleteClick();  // the only one: nothing left to show
  ExpectNoProblemShown();
  EXPECT_EQ(FileText(), "");
  ASSERT_EQ(dialogs.All().size(), 3u);
  EXPECT_EQ(dialogs.All()[0].text, "Delete problem alpha?");
  EXPECT_EQ(dialogs.All()[1].text, "Delete problem gamma?");
  EXPECT_EQ(dialogs.All()[2].kind, platform::RecordingDialogs::Kind::YesNo);
}

// Runs the same deletion twice on an edited problem, first refused and then confirmed. The refusal
// has to keep the unsaved edit and its modified flag as well as the file.
TEST_F(ProblemListTest, DeleteAnsweredNoChangesNothing) {
  Show(kGreek);
  page.TypeDescEdt("edited");
  // Taken after the page was shown, so that a file added or removed by the deletion itself makes a
  // difference.
  const auto backups = folder.Entries();
  dialogs.AnswerConfirm(TModalResult::No);
  problems->PopupDeleteClick();
  EXPECT_EQ(dialogs.All().at(0).text, "Delete problem alpha?");
  EXPECT_EQ(FileText(), kGreek);
  EXPECT_EQ(folder.Entries(), backups);
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.DescEdt, "edited");
  EXPECT_TRUE(problems->ProblemModified);

  // Yes: the backups stay as they are, only the problem file changes.
  const std::string newest = ReadFile(folder / "Quorixbackup01.ini");
  dialogs.AnswerConfirm(TModalResult::Yes);
  problems->PopupDeleteClick();
  EXPECT_EQ(folder.Entries(), backups);
  // Equal folder entries would not reveal a backup that was overwritten under its old name, so its
  // content is compared too.
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), newest);
  EXPECT_EQ(StoredSections(), (Strings{"gamma", "Beta"}));
}

TEST_F(ProblemListTest, DeletingTheEditedProblemWritesTheEditsNowhere) {
  Show(kGreek);
  page.TypeExpressionEdt("1/5");
  page.TypeDescEdt("edited");
  dialogs.AnswerConfirm(TModalResult::Yes);
  problems->PopupDeleteClick();  // a save question would be unscripted and fail the test
  // Questions() counts the questions about saving, not the confirmation of the deletion, which is
  // why it is 0 although one Yes was used.
  EXPECT_EQ(Questions(), 0);
  // Neither edit may land in the file: not in alpha, which is gone, and not in Beta, which takes
  // over position 0 and the editors.
  EXPECT_EQ(FileText(), Section("gamma", "third letter", "3/4", {"g1", "", "", ""}) +
                            Section("Beta", "second letter", "1/2", {"b1", "", "", ""}));
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_EQ(page.ExpressionEdt, "1/2");
  EXPECT_FALSE(problems->ProblemModified);
}

// The file holds Urn, Dice, Coins and the list shows Coins, Dice, Urn, so position 1 is Dice.
const std::string kGames = Section("Urn", "balls", "3/6") + Section("Dice", "two dice", "1/36") +
                           Section("Coins", "two heads", "1/4");

// A copy is made from what the editors hold, not from the stored section. The unsaved description
// goes to Dice_Copy, while Dice keeps "two dice" in the file.
TEST_F(ProblemListTest, CopyTakesTheEditorsUnderTheDefaultName) {
  Show(kGames);
  Click(1);
  ASSERT_EQ(page.GroupBox1Caption, "Dice");
  page.TypeDescEdt("two dice, edited");
  dialogs.AnswerInput("Dice_Copy");
  problems->PopupSaveClick();
  ExpectAsked("Save a copy", "Enter a new name for Dice", "Dice_Copy");
  EXPECT_EQ(problems->ProblemNames, (Strings{"Coins", "Dice", "Dice_Copy", "Urn"}));
  EXPECT_EQ(page.ItemIndex, 2);
  EXPECT_EQ(page.Problemlist[2], "Dice_Copy: two dice, edited");
  EXPECT_EQ(Stored("Dice_Copy", "Description"), "two dice, edited");
  EXPECT_EQ(Stored("Dice_Copy", "Expression"), "1/36");
  EXPECT_EQ(Stored("Dice", "Description"), "two dice");
  EXPECT_EQ(problems->CurrentProblemName, "Dice_Copy");
  // The edits now live in the copy, which has become the current problem, so nothing is left
  // unsaved and no question about Dice follows.
  EXPECT_FALSE(problems->ProblemModified);
  EXPECT_EQ(page.GroupBox1Caption, "Dice_Copy");
  ExpectParallel();

  // A name that is taken: nothing happens, and nothing is said.
  const std::string before = FileText();
  // This matches Coins when case is ignored. Insert answers such a clash with a message, whereas
  // copying gives up silently.
  dialogs.AnswerInput("coins");
  problems->PopupSaveClick();
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(problems->ProblemNames.size(), 4u);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Renaming keeps the entry at its position even if the new name sorts elsewhere: zeta stays first,
// ahead of Beta. In the file the section moves to the end, so the two orders differ until the page
// is entered again.
TEST_F(ProblemListTest, RenameKeepsTheOrderAndDropsTheOldSection) {
  Show(kGreek);
  dialogs.AnswerInput("zeta");
  problems->PopupRenameClick();
  ExpectAsked("Rename problem", "Enter a new name for this problem", "Untitled");
  EXPECT_EQ(problems->ProblemNames, (Strings{"zeta", "Beta", "gamma"}));
  EXPECT_EQ(page.Problemlist[0], "zeta: first letter");
  EXPECT_EQ(page.ItemIndex, 0);
  // The caption still shows the old name after a rename, while CurrentProblemName already holds
  // the new one. The two are not interchangeable at this point.
  EXPECT_EQ(page.GroupBox1Caption, "alpha");
  EXPECT_EQ(problems->CurrentProblemName, "zeta");
  EXPECT_EQ(StoredSections(), (Strings{"gamma", "Beta", "zeta"}));
  // The rationale moves along with the name; alpha's second line is found again under zeta.
  EXPECT_EQ(Stored("zeta", "Explanation2"), "a2");

  const std::string before = FileText();
  // Collides with gamma once case is ignored. Like the copy, the rename is dropped without a
  // message.
  dialogs.AnswerInput("GAMMA");
  problems->PopupRenameClick();
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(problems->ProblemNames, (Strings{"zeta", "Beta", "gamma"}));
  EXPECT_TRUE(dialogs.Messages().empty());

  // Showing the page again sorts it.
  problems->PageEntryAction();
  EXPECT_EQ(problems->ProblemNames, (Strings{"Beta", "gamma", "zeta"}));
}

TEST_F(ProblemListTest, SaveQuestionCancelThenYesAfterTheListWasResorted) {
  Show(kGreek);
  page.TypeDescEdt("edited alpha");
  // Cancel has to undo the click: the selection goes back from position 2 to 0, and the edit stays
  // in the editors with its modified flag set.
  dialogs.AnswerConfirm(TModalResult::Cancel);
  Click(2);
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(dialogs.All().at(0).text, "Save problem alpha first?");
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.DescEdt, "edited alpha");
  EXPECT_EQ(page.GroupBox1Caption, "alpha");
  EXPECT_TRUE(problems->ProblemModified);
  EXPECT_EQ(FileText(), kGreek);

  // Another problem arrives in the file and sorts before alpha: the edits
  // must still go to alpha, now at position 1.
  library_test::WriteFile(Path(), kGreek + Section("Aardvark", "animal", "1/9"));
  dialogs.AnswerConfirm(TModalResult::Yes);
  // The reloaded list is Aardvark, alpha, Beta, gamma. Saving by the old position 0 would put
  // alpha's edits into Aardvark, so the save must go by the name of the problem being edited.
  problems->PageEntryAction();
  // The count runs on through the test: one question from the cancelled click and one from
  // entering the page.
  EXPECT_EQ(Questions(), 2);
  EXPECT_EQ(Stored("alpha", "Description"), "edited alpha");
  EXPECT_EQ(Stored("Aardvark", "Description"), "animal");
  EXPECT_EQ(Stored("Beta", "Description"), "second letter");
  EXPECT_EQ(page.ItemIndex, 0);
  EXPECT_EQ(page.GroupBox1Caption, "Aardvark");
  EXPECT_FALSE(problems->ProblemModified);
}

// Answering No lets the move to the next entry go ahead. The typed 1/8 is discarded, and the file
// keeps alpha's 1/4.
TEST_F(ProblemListTest, SaveQuestionNoDropsTheEdits) {
  Show(kGreek);
  page.TypeExpressionEdt("1/8");
  dialogs.AnswerConfirm(TModalResult::No);
  Click(1);
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_EQ(FileText(), kGreek);
  EXPECT_FALSE(problems->ProblemModified);
}

TEST_F(ProblemListTest, CloseQuestionAsksOnlyWithUnsavedChanges) {
  Show(kGreek);
  // No answer is scripted here, so a question asked without unsaved changes would fail the test.
  EXPECT_TRUE(problems->CloseQuestion());
  page.TypeRationaleMemo({"why"});
  dialogs.AnswerConfirm(TModalResult::Cancel);
  // False means the window must stay open. The edit is kept, so the next call asks again; Yes then
  // saves it and returns true.
  EXPECT_FALSE(problems->CloseQuestion());
  dialogs.AnswerConfirm(TModalResult::Yes);
  EXPECT_TRUE(problems->CloseQuestion());
  EXPECT_EQ(Stored("alpha", "Explanation1"), "why");
  // Alpha had "a2" as its second line. The memo now holds a single line, so the remaining keys are
  // written empty instead of keeping their old text.
  EXPECT_EQ(Stored("alpha", "Explanation2"), "");
  problems->CloseAction();
  // Closing gives up the file object. Operations that use ProblemFile need a new one after this.
  EXPECT_EQ(problems->ProblemFile, nullptr);
}

TEST_F(ProblemListTest, RationaleAlwaysFourLines) {
  Show(Section("Bare", "only two keys", "1/2", {}) + Section("Six", "six lines", "1/6"));
  EXPECT_EQ(page.RationaleMemo, (Strings{"", "", "", ""}));
  // Nothing was edited, yet this save changes the file: Bare had only a description and an
  // expression, and the missing Explanation keys are added with empty values. The section Six
  // stays as it is.
  problems->SaveBtnClick();
  EXPECT_EQ(FileText(),
            Section("Bare", "only two keys", "1/2") + Section("Six", "six lines", "1/6"));

  Click(1);
  page.TypeRationaleMemo({"1", "2", "3", "4", "5", "6"});
  page.TypeDescEdt("  padded  ");
  problems->SaveBtnClick();
  problems->PageEntryAction();
  // Entering the page selects the first entry, Bare, so Six has to be chosen again before its
  // reloaded text can be checked.
  Click(1);
  // Of the six lines typed, the first four survive the save and the reload; 5 and 6 are dropped.
  EXPECT_EQ(page.RationaleMemo, (Strings{"1", "2", "3", "4"}));
  // Quoted in the file, so the blanks come back.
  EXPECT_EQ(page.DescEdt, "  padded  ");
  EXPECT_EQ(Stored("Six", "Description"), "  padded  ");
}

// With no problem loaded, each operation must do nothing to the file, and most of them must do so
// without a word. The library has to be usable afterwards, which the insertion at the end shows.
TEST_F(ProblemListTest, EmptyLibraryIsHarmless) {
  Show("");
  ExpectNoProblemShown();
  EXPECT_EQ(page.SolveCount, 0);

  // Text typed while nothing is loaded does not count as an unsaved change, so the close question
  // further down returns true without a dialog.
  page.TypeDescEdt("typed with nothing loaded");
  problems->SaveBtnClick();
  problems->PopupDeleteClick();
  problems->PopupSaveClick();
  problems->PopupRenameClick();
  problems->ProblemlistClick();
  EXPECT_TRUE(problems->CloseQuestion());
  EXPECT_EQ(dialogs.Messages(), Strings{kNothingToSaveMessage});
  // The operations and the close question above raise one dialog between them, the message that
  // there is nothing to save.
  EXPECT_EQ(dialogs.All().size(), 1u);
  EXPECT_FALSE(library::FileExists(Path()));

  dialogs.AnswerInput("First");
  problems->PopupInsertClick();
  EXPECT_EQ(page.Problemlist, Strings{"First: Enter description for new problem"});
  EXPECT_EQ(page.ItemIndex, 0);
  // The first section of a new file has no empty line before it, unlike a section added behind
  // others.
  EXPECT_EQ(FileText(),
            Section("First", "Enter description for new problem", "Enter expression here"));
}

TEST_F(ProblemListTest, NamesWithColonsStayWithTheirEntries) {
  // By the text before the first colon "a:z" would sort before "a b"; by
  // the whole name it sorts after.
  Show(Section("a:z", "colon", "1/2") + Section("c", "last", "1/3") +
       Section("a b", "blank", "1/4"));
  ExpectParallel();
  dialogs.AnswerInput("b");
  problems->PopupInsertClick();
  ExpectParallel();
  // Each entry is clicked and compared with the stored section of the name at the same position.
  // If names and visible entries were sorted by different keys, some click would load the wrong
  // problem.
  for (int i = 0; i < static_cast<int>(page.Problemlist.size()); ++i) {
    Click(i);
    const std::string name = problems->ProblemNames[static_cast<std::size_t>(i)];
    EXPECT_EQ(page.GroupBox1Caption, name);
    EXPECT_EQ(page.DescEdt, Stored(name, "Description"));
  }
}

// A name that must be refused, with the label that becomes part of the test's name.
struct BadName {
  const char* name;
  std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a
// parameter. Without it a struct like this is printed as raw bytes.
void PrintTo(const BadName& c, std::ostream* os) {
  *os << c.name;
}

class RefusedName : public ProblemListTest, public ::testing::WithParamInterface<BadName> {};

// Insert, copy and rename share one rule for names, so each of them is run with the same bad
// input. File and list are checked after all three, since none may have written anything.
TEST_P(RefusedName, IsNeverWritten) {
  Show(kGreek);
  for (const auto operation :
       {&library::TProblemLibrary::PopupInsertClick, &library::TProblemLibrary::PopupSaveClick,
        &library::TProblemLibrary::PopupRenameClick}) {
    // Drops the message of the previous round, so that exactly one message is expected from each
    // operation.
    dialogs.Clear();
    dialogs.AnswerInput(GetParam().text);
    (problems.get()->*operation)();
    EXPECT_EQ(dialogs.Messages(), Strings{kInvalidNameMessage});
  }
  EXPECT_EQ(FileText(), kGreek);
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
}

// A name is written between square brackets on a line of its own. A bracket inside it would blur
// where the header ends, and a line break would split it. "Blanks" is nothing but spaces, which
// leaves an empty name once they are cut off.
INSTANTIATE_TEST_SUITE_P(
    Names, RefusedName,
    ::testing::Values(BadName{"Empty", ""}, BadName{"Blanks", "   "}, BadName{"OpenBracket", "a[b"},
                      BadName{"CloseBracket", "x]"}, BadName{"LineBreak", "two\nlines"},
                      BadName{"CarriageReturn", "two\rlines"}, BadName{"Tab", "a\tb"},
                      BadName{"ControlCharacter", "bell\x07"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Fails every write at once, as a full disk does.
class NoSpaceWriter : public library::TFileWriter {
 protected:
  // Reports failure the way write(2) does, with -1 and errno set. The text for ENOSPC is what ends
  // up at the end of the exception's message.
  ssize_t WriteSome(int, const char*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(ProblemListTest, FailedSaveKeepsEditsAndFile) {
  NoSpaceWriter writer;
  Start(kGreek, &writer);
  // Entering the page succeeds although this writer refuses every write, because loading only
  // reads the problem file.
  problems->PageEntryAction();
  page.TypeDescEdt("not saved");
  try {
    problems->SaveBtnClick();
    FAIL() << "the save should have failed";
  } catch (const library::EIniFileError& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + Path() + ": No space left on device");
  }
  EXPECT_EQ(FileText(), kGreek);
  // The flag may be cleared only after a successful write; otherwise the user could leave the page
  // without being asked and lose the text.
  EXPECT_TRUE(problems->ProblemModified);
  EXPECT_EQ(page.DescEdt, "not saved");
  dialogs.AnswerConfirm(TModalResult::Yes);
  // The deletion is confirmed but its write fails as well. The entry must still be listed, so the
  // list may change only once the file has.
  EXPECT_THROW(problems->PopupDeleteClick(), library::EIniFileError);
  EXPECT_EQ(problems->ProblemNames.size(), 3u);
  EXPECT_EQ(FileText(), kGreek);
}

// Fails every write from the `from`-th on (counting from 1), as a disk that
// fills up part-way through an operation does.
class FillingDiskWriter : public library::TFileWriter {
 public:
  // With 1 each write fails; with 2 the first goes through and the second fails.
  int from = 1;
  int writes = 0;

 protected:
  ssize_t WriteSome(int fd, const char* data, std::size_t size) override {
    // The call is counted before the comparison, so the number includes the current one. For from
    // = 2, the first call compares 1 >= 2 and writes, the second compares 2 >= 2 and fails, and so
    // do all later ones.
    if (++writes >= from) {
      errno = ENOSPC;
      return -1;
    }
    return TFileWriter::WriteSome(fd, data, size);
  }
};

// An operation together with the number of the write that fails in it.
struct FailedOperation {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing. It receives the dialogs so that each case can script its own answers before it runs.
  void (*run)(library::TProblemLibrary&, platform::RecordingDialogs&);
  int failingWrite;
};

void PrintTo(const FailedOperation& c, std::ostream* os) {
  *os << c.name;
}

class FailedWriteTest : public ProblemListTest,
                        public ::testing::WithParamInterface<FailedOperation> {};

// Whatever write fails, the list shows what the file holds: the same names,
// each with its stored description, and the editors belong to a listed
// problem.
TEST_P(FailedWriteTest, ListAndFileAgree) {
  FillingDiskWriter writer;
  Start(kGreek, &writer);
  problems->PageEntryAction();
  Click(1);
  page.TypeDescEdt("edited Beta");
  // Counting starts again here, so that the failing write is numbered from the start of the
  // operation and not from the setup.
  writer.writes = 0;
  writer.from = GetParam().failingWrite;
  // An exception is allowed but not required. Renaming needs only one write, so in the case where
  // the second should fail the rename goes through, and the agreement below must hold for that
  // outcome too.
  try {
    GetParam().run(*problems, dialogs);
  } catch (const library::EIniFileError& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + Path() + ": No space left on device");
  }
  // One sequence is in file order and the other in list order. Sorting copies of both compares
  // which names exist without demanding the same order.
  Strings stored = StoredSections();
  Strings listed = problems->ProblemNames;
  std::sort(stored.begin(), stored.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, stored);
  ExpectParallel();
  for (std::size_t i = 0; i < problems->ProblemNames.size(); ++i) {
    const std::string& name = problems->ProblemNames[i];
    if (static_cast<int>(i) == page.ItemIndex) continue;  // may show unsaved edits
    EXPECT_EQ(page.Problemlist[i], name + ": " + Stored(name, "Description"));
  }
  // Saving goes by this name. If it were no longer listed, the next save would bring back a
  // problem the list does not show.
  EXPECT_GE(problems->IndexOfName(problems->CurrentProblemName), 0)
      << "the editors belong to '" << problems->CurrentProblemName << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FailedWriteTest,
    ::testing::Values(
        FailedOperation{"RenameFirstWrite",
                        [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                          d.AnswerInput("zeta");
                          p.PopupRenameClick();
                        },
                        1},
        FailedOperation{"RenameSecondWrite",
                        [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                          d.AnswerInput("zeta");
                          p.PopupRenameClick();
                        },
                        2},
        FailedOperation{"Copy",
                        [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                          d.AnswerInput("Beta_Copy");
                          p.PopupSaveClick();
                        },
                        1},
        FailedOperation{"Insert",
                        [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                          // Beta has unsaved edits, and inserting asks about them before it asks
                          // for a name. Answering No makes the insertion itself the first write,
                          // the one meant to fail.
                          d.AnswerConfirm(TModalResult::No);
                          d.AnswerInput("delta");
                          p.PopupInsertClick();
                        },
                        1},
        FailedOperation{"Delete",
                        [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                          // This answers the confirmation of the deletion; there is no save
                          // question for a problem that is about to go.
                          d.AnswerConfirm(TModalResult::Yes);
                          p.PopupDeleteClick();
                        },
                        1}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Adding the new name and dropping the old one must reach the file together. If the write fails,
// Beta is still there under its old name, in the file, in the list and as the current problem.
TEST_F(ProblemListTest, RenameIsOneWrite) {
  Show(kGreek);
  Click(1);
  const std::string before = FileText();
  NoSpaceWriter full;
  dialogs.AnswerInput("zeta");
  // The file object is exchanged only after the page has loaded, so the rename is the first
  // operation to use the failing writer.
  problems->ProblemFile = std::make_unique<library::TIniFile>(Path(), &full);
  EXPECT_THROW(problems->PopupRenameClick(), library::EIniFileError);
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(page.Problemlist[1], "Beta: second letter");
  EXPECT_EQ(problems->CurrentProblemName, "Beta");
}

struct CancelCase {
  const char* name;
  void (library::TProblemLibrary::*operation)();
};

void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class CancelTest : public ProblemListTest, public ::testing::WithParamInterface<CancelCase> {};

// Closing the name box must leave the page exactly as it was, including an edit that is not saved
// yet.
TEST_P(CancelTest, ChangesNothing) {
  Show(kGreek);
  Click(1);
  page.TypeDescEdt("edited Beta");
  // A copy of the whole page from before the operation, for comparing the fields afterwards.
  const library::TMemoryProblemPage shown = page;
  if (GetParam().operation == &library::TProblemLibrary::PopupInsertClick) {
    dialogs.AnswerConfirm(TModalResult::No);  // the save question comes first
  }
  // No value stands for a cancelled box. That differs from an empty text, which counts as a
  // confirmed name and is refused with a message.
  dialogs.AnswerInput(std::nullopt);
  (problems.get()->*GetParam().operation)();
  // Shows that the boxes really appeared. An operation that returned before asking would otherwise
  // pass all the checks below.
  EXPECT_TRUE(dialogs.ScriptUsedUp());
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(FileText(), kGreek);
  EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
  EXPECT_EQ(page.Problemlist, shown.Problemlist);
  EXPECT_EQ(page.ItemIndex, 1);
  // The edit survives even for insertion, where the save question was answered No: the edits are
  // not dropped before a new problem takes their place.
  EXPECT_EQ(page.DescEdt, "edited Beta");
  EXPECT_EQ(page.ExpressionEdt, shown.ExpressionEdt);
  EXPECT_EQ(page.RationaleMemo, shown.RationaleMemo);
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_EQ(problems->CurrentProblemName, "Beta");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CancelTest,
    ::testing::Values(CancelCase{"Rename", &library::TProblemLibrary::PopupRenameClick},
                      CancelCase{"SaveCopyAs", &library::TProblemLibrary::PopupSaveClick},
                      CancelCase{"InsertNew", &library::TProblemLibrary::PopupInsertClick}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// The problem being edited is erased from the file by another window, and
// the page is shown again (or the user moves on, or closes the window).
class VanishedTest : public ProblemListTest, public ::testing::WithParamInterface<TModalResult> {};

TEST_P(VanishedTest, LeavingAsksAndYesWritesItBack) {
  Show(kGreek);
  Click(1);
  page.TypeDescEdt("edited Beta");
  page.TypeRationaleMemo({"why", "", "", ""});
  // The file as the other window leaves it: the same bytes without Beta. Nothing here tells the
  // page about it until the page is entered again.
  const std::string others = Section("gamma", "third letter", "3/4", {"g1", "", "", ""}) +
                             Section("alpha", "first letter", "1/4", {"a1", "a2", "", ""});
  WriteFile(Path(), others);
  dialogs.AnswerConfirm(GetParam());
  problems->PageEntryAction();
  ASSERT_EQ(Questions(), 1);
  EXPECT_EQ(dialogs.All().front().text, "Save problem Beta first?");
  switch (GetParam()) {
    case TModalResult::Yes:
      // The erased section comes back at the end of the file, not at its former place after alpha.
      EXPECT_EQ(StoredSections(), (Strings{"gamma", "alpha", "Beta"}));
      EXPECT_EQ(Stored("Beta", "Description"), "edited Beta");
      // The expression was never touched, but its section is gone. Writing back only the changed
      // fields would lose it, so everything the editors hold is written.
      EXPECT_EQ(Stored("Beta", "Expression"), "1/2");
      EXPECT_EQ(Stored("Beta", "Explanation1"), "why");
      EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "Beta", "gamma"}));
      // The entry that was chosen (the first) is the one shown.
      EXPECT_EQ(page.ItemIndex, 0);
      EXPECT_EQ(problems->CurrentProblemName, "alpha");
      EXPECT_EQ(page.Problemlist[1], "Beta: edited Beta");
      break;
    case TModalResult::No:
      EXPECT_EQ(FileText(), others);
      EXPECT_EQ(problems->CurrentProblemName, "alpha");
      EXPECT_EQ(problems->ProblemNames, (Strings{"alpha", "gamma"}));
      break;
    case TModalResult::Cancel:
      // The edits stay in the editors, still asked about at the next step.
      EXPECT_EQ(FileText(), others);
      EXPECT_EQ(page.DescEdt, "edited Beta");
      EXPECT_TRUE(problems->ProblemModified);
      // The reloaded list has no Beta, so no entry can be marked as the one in the editors.
      // Position -1 says so, while the modified flag keeps the text from being forgotten.
      EXPECT_EQ(page.ItemIndex, -1);
      dialogs.AnswerConfirm(TModalResult::Yes);
      EXPECT_TRUE(problems->CloseQuestion());
      EXPECT_EQ(Stored("Beta", "Description"), "edited Beta");
      break;
  }
  ExpectParallel();
}

INSTANTIATE_TEST_SUITE_P(Answers, VanishedTest,
                         ::testing::Values(TModalResult::Yes, TModalResult::No,
                                           TModalResult::Cancel),
                         [](const auto& rowInfo) {
                           return std::string(rowInfo.param == TModalResult::Yes  ? "Yes"
                                              : rowInfo.param == TModalResult::No ? "No"
                                                                                  : "Cancel");
                         });

TEST_F(ProblemListTest, SaveOfVanishedProblemStillListedWritesItBack) {
  // The list was not reloaded: the entry is still there, the section not.
  Show(kGreek);
  page.TypeDescEdt("edited alpha");
  WriteFile(Path(), Section("Beta", "second letter", "1/2"));
  problems->SaveBtnClick();
  // Saving writes only the current problem. Alpha is added behind Beta, while gamma, which is
  // still listed but was not edited, is not put back into the file.
  EXPECT_EQ(StoredSections(), (Strings{"Beta", "alpha"}));
  EXPECT_EQ(Stored("alpha", "Description"), "edited alpha");
  EXPECT_EQ(Stored("Beta", "Description"), "second letter");
}

struct UntouchedCase {
  const char* name;
  std::string file;
};

void PrintTo(const UntouchedCase& c, std::ostream* os) {
  *os << c.name;
}

class UntouchedSave : public ProblemListTest,
                      public ::testing::WithParamInterface<UntouchedCase> {};

// A save without edits must not tidy the file. Each problem is loaded and saved in turn, so a
// value that the page shows differently from how it is stored would be noticed.
TEST_P(UntouchedSave, LeavesTheFileByteForByte) {
  Show(GetParam().file);
  for (int i = 0; i < static_cast<int>(problems->ProblemNames.size()); ++i) {
    Click(i);
    problems->SaveBtnClick();
    // A plain truth check prints only the problem's name on failure, where an equality check would
    // print both long texts.
    EXPECT_TRUE(FileText() == GetParam().file) << "after saving " << problems->ProblemNames[i];
  }
}

const std::string kLong300(300, 'w');
// A library saved in the Windows-1252 code page: e9 is e acute, e8 e grave,
// 80 the euro sign, ef i diaeresis; the file is not valid UTF-8.
const std::string kWindows1252 =
    Section("Caf\xE9", "caf\xE9 cr\xE8me \x80 5", "1/2", {"na\xEFve", "", "", ""}) +
    Section("Plain", "plain", "1/3");

// Each file has something a rewrite could normalise away: the byte order mark, bare line feeds, a
// missing last line ending, a lower-case key with blanks around "=", single quotes, or bytes of
// another code page. In "ValuePastTheCut" the page shows a shortened text, and saving that would
// destroy the rest of the 3000 characters.
INSTANTIATE_TEST_SUITE_P(
    Files, UntouchedSave,
    ::testing::Values(
        UntouchedCase{"AsSaved", kGreek},
        UntouchedCase{"LongFirstLine",
                      Section("Long", "d", "1/2", {kLong300, "second", "third", "fourth"})},
        UntouchedCase{"ByteOrderMark", "\xEF\xBB\xBF" + kGreek},
        UntouchedCase{"LineFeedsOnly",
                      "[P]\nDescription=d\nExpression=1/2\nExplanation1=e\nExplanation2=\n"
                      "Explanation3=\nExplanation4=\n"},
        UntouchedCase{"NoLastLineEnding",
                      "[P]\r\nDescription=d\r\nExpression=1/2\r\nExplanation1=\r\n"
                      "Explanation2=\r\nExplanation3=\r\nExplanation4="},
        UntouchedCase{"QuotedAndPadded",
                      "[P]\r\ndescription = \"d\" \r\nExpression='1/2'\r\nExplanation1=  e\r\n"
                      "Explanation2=\r\nExplanation3=\r\nExplanation4=\r\n"},
        UntouchedCase{"ValuePastTheCut", Section("Cut", std::string(3000, 'c'), "1/2")},
        UntouchedCase{"QuotedWithBlankEnds",
                      Section("P", "\"  spaced and quoted  \"", "'  1/2'", {" ", "\"\"", "", ""})},
        UntouchedCase{"QuotesInsideQuotes", Section("P", "\"'quoted by user'  \"", "1/2")},
        UntouchedCase{"Windows1252", kWindows1252}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// What is typed comes back as typed after a save and a reload, blanks at
// the ends and quotation marks around it included; a second save of the
// untouched problem leaves the file as the first wrote it.
TEST_F(ProblemListTest, TypedValueReadsBackAsTyped) {
  // The rows give the quoting rule. A value is put in double quotes if it has a blank or tab at
  // either end, or is itself enclosed in a pair of quotes; reading removes just one outer pair. So
  // "in quotes" with its quotes is stored with two on each side. A single opening quote has no
  // partner to be removed with and is stored bare.
  const struct {
    const char* name;
    std::string typed;
    std::string line;  // the Description line written
  } cases[] = {
      {"Plain", "plain text", "Description=plain text"},
      {"BlankEnds", "  spaced and quoted  ", "Description=\"  spaced and quoted  \""},
      {"SingleQuotesAndTrailingBlanks", "'quoted by user'  ", "Description=\"'quoted by user'  \""},
      {"InDoubleQuotes", R"("in quotes")", R"(Description=""in quotes"")"},
      {"InSingleQuotes", "'x'", "Description=\"'x'\""},
      {"LeadingTab", "\tindented", "Description=\"\tindented\""},
      {"OneQuoteOnly", "\"open", "Description=\"open"},
  };
  for (const auto& c : cases) {
    Show(Section("P", "before", "1/2"));
    page.TypeDescEdt(c.typed);
    problems->SaveBtnClick();
    // The line endings on both sides make this a match of the whole line, so extra characters
    // after the value would not go unnoticed.
    EXPECT_NE(FileText().find("\r\n" + c.line + "\r\n"), std::string::npos) << c.name;
    const std::string saved = FileText();
    // Loads the value from the file again; the editor would otherwise still hold the typed text
    // and prove nothing.
    problems->PageEntryAction();
    EXPECT_EQ(page.DescEdt, c.typed) << c.name;
    problems->SaveBtnClick();
    EXPECT_TRUE(FileText() == saved) << c.name << ": the untouched save changed the file";
  }
}

// A Windows-1252 library shows its texts, and what is edited is written in
// Windows-1252 too, every other byte left as it was.
TEST_F(ProblemListTest, Windows1252FileIsShownAndWrittenInItsCodePage) {
  Show(kWindows1252);
  // Inside the program the texts are UTF-8: byte e9 becomes c3 a9. Byte 80 becomes e2 82 ac, the
  // euro sign; read as Latin-1 it would be a control character instead.
  EXPECT_EQ(page.Problemlist,
            (Strings{"Caf\xC3\xA9: caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC 5", "Plain: plain"}));
  EXPECT_EQ(page.RationaleMemo, (Strings{"na\xC3\xAFve", "", "", ""}));
  page.TypeDescEdt("th\xC3\xA9 \xE2\x82\xAC");  // tea with e acute, euro sign
  problems->SaveBtnClick();
  EXPECT_EQ(FileText(), Section("Caf\xE9", "th\xE9 \x80", "1/2", {"na\xEFve", "", "", ""}) +
                            Section("Plain", "plain", "1/3"));
  // Both new characters exist in the code page, so there is no reason to ask about changing the
  // encoding.
  EXPECT_TRUE(dialogs.All().empty());
}

// A character the code page cannot hold (pi) is written only when the user
// lets the whole file become UTF-8; otherwise nothing is written and the
// edit stays.
TEST_F(ProblemListTest, Windows1252FileBecomesUtf8OnlyWhenTheUserSaysSo) {
  const std::string pi = "\xCF\x80";
  // Each round starts from the same Windows-1252 file; the refusal is tried first, then the
  // consent.
  for (const bool yes : {false, true}) {
    Show(kWindows1252);
    dialogs.Clear();
    page.TypeDescEdt("about " + pi);
    dialogs.AnswerConfirm(yes ? TModalResult::Yes : TModalResult::No);
    problems->SaveBtnClick();
    ASSERT_EQ(dialogs.All().size(), 1u) << yes;
    EXPECT_EQ(dialogs.All().front().kind, platform::RecordingDialogs::Kind::YesNo) << yes;
    EXPECT_EQ(dialogs.All().front().text, library::kUtf8Question) << yes;
    if (!yes) {
      EXPECT_EQ(FileText(), kWindows1252);
      EXPECT_TRUE(problems->ProblemModified);
      continue;
    }
    // The conversion covers the whole file, not just the edited line: the section name and the
    // rationale change from one byte per accented letter to two. Mixing both encodings would leave
    // a file that is valid in neither sense.
    EXPECT_EQ(FileText(),
              Section("Caf\xC3\xA9", "about " + pi, "1/2", {"na\xC3\xAFve", "", "", ""}) +
                  Section("Plain", "plain", "1/3"));
    EXPECT_FALSE(problems->ProblemModified);
  }
}

// Bytes of a Windows-1252 file that happen to form UTF-8 (c3 a9 reads as
// A tilde and the copyright sign) keep that meaning when the one byte that
// made the file not UTF-8 is edited away.
TEST_F(ProblemListTest, Windows1252TextKeepsItsMeaningWhenTheFileTurnsValid) {
  Show(Section("Odd", "\xE9", "1/2") + Section("Other", "\xC3\xA9", "1/3"));
  // The two stored bytes are two characters here, and each takes two bytes in UTF-8: c3 becomes c3
  // 83 and a9 becomes c2 a9.
  ASSERT_EQ(page.Problemlist[1], "Other: \xC3\x83\xC2\xA9");
  page.TypeDescEdt("e");
  problems->SaveBtnClick();
  // Without the e9 byte, the old bytes of Other would pass as valid UTF-8 and read back as a
  // single e acute. The untouched problem must still read as the two characters it had before.
  EXPECT_EQ(Stored("Other", "Description"), "\xC3\x83\xC2\xA9");
  EXPECT_EQ(Stored("Odd", "Description"), "e");
}

// A symbolic link in the file's place whose target does not exist yet: the
// first save makes the target and the link stays.
TEST_F(ProblemListTest, DanglingLinkStaysALink) {
  std::filesystem::create_directory(folder / "elsewhere");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory, so it points into the folder made above.
  std::filesystem::create_symlink("elsewhere/Quorix.ini", Path());
  // An empty text creates no problem file, so the link still dangles when the insertion makes the
  // first write.
  Show("");
  dialogs.AnswerInput("New");
  problems->PopupInsertClick();
  // Renaming a finished file onto this path would replace the link itself. The write has to go to
  // the path the link leads to.
  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
  EXPECT_EQ(ReadFile(folder / "elsewhere/Quorix.ini"),
            Section("New", "Enter description for new problem", "Enter expression here"));
}

// If the three mark bytes were taken as part of the first line, it would not begin with a bracket
// and the problem First would be missing. The mark must also still be there after an edit is
// saved.
TEST_F(ProblemListTest, ByteOrderMarkDoesNotHideTheFirstSection) {
  Show("\xEF\xBB\xBF" + Section("First", "one", "1/2") + Section("Second", "two", "1/3"));
  EXPECT_EQ(problems->ProblemNames, (Strings{"First", "Second"}));
  EXPECT_EQ(page.DescEdt, "one");
  page.TypeDescEdt("one, edited");
  problems->SaveBtnClick();
  EXPECT_EQ(FileText(), "\xEF\xBB\xBF" + Section("First", "one, edited", "1/2") +
                            Section("Second", "two", "1/3"));
}

struct NotAFile {
  const char* name;
  // Puts something other than a regular file at the given path.
  void (*make)(const std::string& path);
  const char* cause;
};

void PrintTo(const NotAFile& c, std::ostream* os) {
  *os << c.name;
}

class NotAFileTest : public ProblemListTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, SaysSoOnceAndKeepsIt) {
  // Runs before the library starts, so the first reading already meets the obstacle.
  GetParam().make(Path());
  Start("");
  problems->PageEntryAction();
  // Reading reports the cause in a message and leaves an empty list, while the insertion below
  // throws, since a write that was asked for has not happened.
  EXPECT_EQ(dialogs.Messages(), Strings{"Unable to read " + Path() + ": " + GetParam().cause});
  EXPECT_TRUE(page.Problemlist.empty());
  dialogs.Clear();
  dialogs.AnswerInput("New");
  EXPECT_THROW(problems->PopupInsertClick(), library::EIniFileError);
  struct stat info;
  // lstat looks at the entry itself and does not follow a link, so a link put in its place would
  // be seen as such.
  ASSERT_EQ(::lstat(Path().c_str(), &info), 0);
  EXPECT_FALSE(S_ISREG(info.st_mode)) << "what stood there was replaced";
}

// The fifo also guards against hanging: an ordinary blocking open for reading waits until some
// process opens the other end for writing.
INSTANTIATE_TEST_SUITE_P(
    Entries, NotAFileTest,
    ::testing::Values(
        NotAFile{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                 "a folder stands in its place"},
        NotAFile{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                 "it is not a regular file"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(ProblemListTest, ExpressionErrorLeavesTheProblemLoaded) {
  Show(kGreek);
  // Stands in for the solver that runs when an entry is loaded, failing as it would on a malformed
  // expression.
  page.OnSolve = [] { throw platform::Exception("Error parsing expression:\rA+"); };
  const int repaints = page.RepaintCount;
  EXPECT_THROW(Click(1), platform::Exception);
  // The name, the caption and the cleared flag are in place before the solver runs, so its
  // exception cannot leave one problem's editors under another's name. The repaint comes after it
  // and is skipped.
  EXPECT_EQ(problems->CurrentProblemName, "Beta");
  EXPECT_EQ(page.GroupBox1Caption, "Beta");
  EXPECT_FALSE(problems->ProblemModified);
  EXPECT_EQ(page.RepaintCount, repaints);
}

struct JunkCase {
  const char* name;
  // A function rather than a finished string, so that the large inputs are built only when their
  // test runs.
  std::string (*make)();
};

void PrintTo(const JunkCase& c, std::ostream* os) {
  *os << c.name;
}

// The same seed gives the same bytes on each run and platform, because the standard fixes the
// sequence of this generator. A failure can therefore be repeated. Each byte is the low eight bits
// of one number.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

// The leading line feed ends whatever junk comes before it, so the header stands at the start of a
// line and can be recognised.
const std::string kKept = "\n[Kept]\nDescription=still here\n";

const JunkCase kJunk[] = {
    {"BinaryJunk", [] { return RandomBytes(200000, 1) + kKept + RandomBytes(1000, 2); }},
    {"InvalidUtf8", [] { return "[\xFF\xFE name \xC3]\r\nDescription=\xE2\x82\r\n" + kKept; }},
    {"MillionCharacterLines",
     [] {
       // The header and the description each exceed a million characters. The long Expression line
       // follows the kept section and so belongs to it.
       return "[" + std::string(1000000, 'n') + "]\nDescription=" + std::string(1000000, 'd') +
              kKept + "Expression=" + std::string(1000000, '=');
     }},
    {"FiftyMegabytes", [] { return RandomBytes(50u << 20, 3) + kKept; }},
};

class JunkFile : public ProblemListTest, public ::testing::WithParamInterface<JunkCase> {};

TEST_P(JunkFile, LoadsWithoutChangingTheFile) {
  const std::string junk = GetParam().make();
  Show(junk);
  // Looked up by name, because random bytes may form sections of their own and shift its position.
  const int kept = problems->IndexOfName("Kept");
  ASSERT_GE(kept, 0);
  ExpectParallel();
  Click(kept);
  EXPECT_EQ(page.DescEdt, "still here");
  for (int i = 0; i < static_cast<int>(page.Problemlist.size()); ++i) {
    Click(i);
    // Cutting the shown text once more must change nothing, which means the page already holds the
    // shortened form, whatever bytes the value came from.
    EXPECT_EQ(library::CutValue(page.DescEdt), page.DescEdt) << "entry " << i;
  }
  // Loading and clicking through the entries may not repair or re-encode the file. The truth check
  // also keeps up to fifty megabytes of content out of a failure report.
  EXPECT_TRUE(ReadFile(Path()) == junk) << "the file was rewritten";
}

INSTANTIATE_TEST_SUITE_P(Files, JunkFile, ::testing::ValuesIn(kJunk),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace

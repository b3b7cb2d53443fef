// The Advanced Problems page driven as a user drives it: its controls, the
// page entry on the starter library, "Solve for one trial" and the panel's
// Solve, faulty expressions, the menu's place and drawing, and the list
// operations with their dialogs through the real widgets.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>
#include <map>

#include "WindowTesting.h"
#include "library/FileOps.h"
#include "library/IniFile.h"
#include "library/ProblemFolder.h"
#include "library/ProblemLibrary.h"
#include "parser/UParser10.h"
#include "platform/Format.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/AdvancedProblemView.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/ZebUtils.h"

using platform::TModalResult;
using ui::TPage;

// Receives the folder that "Open library folder" asks the desktop to show.
class FolderRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls this slot by its name, given as the string "Open" where the handler is
  // set, so renaming it here alone would break the call. Q_OBJECT in a .cpp file is also why the
  // .moc file is included at the end.
  void Open(const QUrl& url) { opened.push_back(url); }
};

namespace {

// The '\r' is part of the text compared; the recording dialogs store a message unchanged, so the
// expectation must hold the same break character.
constexpr char Warning[] =
    "Probability of a single trial is zero,\rbe sure to click the appropriate \"Solve Single "
    "Trial\" button above first.";
// What Label10 reads while no result is on show. It has "a single trial" where the label with a
// result has "single trial", so it is not simply the front part of that text.
constexpr char ExpressionChanged[] = "Probability for a single trial =";
constexpr char FirstProblem[] = "Birthdays - a shared month";
constexpr char FirstEntry[] =
    "Birthdays - a shared month: Five people.  Success = two or more were born in the same month";

// The starter library's problems and their probabilities, worked out apart
// from the program.
const std::map<std::string, long double> StarterValues = {
    {"Bridge hand without an ace", 3.038175270108e-01L},
    {"Cards - two aces in two cards", 4.524886877828e-03L},
    {"Poker - a flush", 1.980792316927e-03L},
    {"Poker - exactly one pair", 4.225690276110e-01L},
    {"Poker - four aces", 1.846892603195e-05L},
    {"Dice - three different faces", 5.555555555556e-01L},
    {"Dice - two sixes in four throws", 1.157407407407e-01L},
    {"Dice - five of a kind", 7.716049382716e-04L},
    {"Birthdays - ten people", 1.169481777111e-01L},
    {"Birthdays - a shared month", 6.180555555556e-01L},
    {"Urn - two red of three", 3.181818181818e-01L},
    {"Urn - one colour only", 7.619047619048e-02L},
    {"Lottery - six of 49", 7.151123842019e-08L},
    {"Lottery - three right", 1.765040386687e-02L},
    {"Quality control - clean sample", 6.469604863222e-01L},
    {"Quality control - lot accepted", 8.909904547820e-01L},
    {"Coins - five heads in ten", 2.460937500000e-01L},
    {"Hats - nobody gets their own", 3.750000000000e-01L},
    {"Seating - alphabetical order", 8.333333333333e-03L},
};

}  // namespace

// Looks at the page from three sides: the widgets, the problem library behind them, and the file
// on disk read afresh. A test can so tell a change that is merely shown from one that has been
// stored.
class AdvancedPageTest : public WindowTest {
 protected:
  ui::TAdvancedPage& Page() const { return *advanced; }
  library::TProblemLibrary& Problems() const { return *advanced->Problems; }

  // Replaces the problem file before the page is first shown ("" removes it).
  void UseProblemFile(const std::string& content) {
    // SetUp has already written the starter library, so this must run before ShowPage, whose tab
    // click loads the list. The old file is removed first, which leaves no file at all when
    // `content` is empty.
    const std::string path = *problemFolder / "Quorix.ini";
    std::remove(path.c_str());
    if (!content.empty()) library_test::WriteFile(path, content);
  }
  void ShowPage() { ClickTab(TPage::Advanced); }
  void ClickEntry(int row) {
    // The entry is scrolled into view first, since a click goes to a point of the viewport and a
    // row outside it could not be hit. The selection changes through the list's own mouse
    // handling, just as for a user.
    ui::TListBox* list = Page().Problemlist;
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "row " << row;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // Types over the whole text of the rationale.
  void TypeRationale(const QString& text) {
    // The click gives the memo the focus, which Type needs. After Ctrl+A the first character typed
    // replaces the whole selection.
    QTest::mouseClick(Page().RationaleMemo->viewport(), Qt::LeftButton);
    QTest::keyClick(Page().RationaleMemo, Qt::Key_A, Qt::ControlModifier);
    Type(text);
  }
  // Opens the menu with "More options..." and clicks the item.
  void Choose(QAction* item) {
    // Relies on the menu opening without blocking: Click has to return while the menu is still on
    // show, so that the item can be clicked next. If the item asks something, its answer must have
    // been scripted before this call.
    Click(Page().OptionBtn);
    QMenu* menu = Page().PopupMenu1;
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_FALSE(menu->isVisible());
  }
  std::string Label10() const { return ui::FromQt(Page().Label10->text()); }
  std::string Caption() const { return ui::FromQt(Page().GroupBox1->title()); }
  std::string Entry(int row) const { return Page().ProblemView().ProblemlistItem(row); }
  std::string Selected() const {
    // With nothing selected the index is negative and there is no entry to read.
    const int row = Page().ProblemView().ProblemlistItemIndex();
    return row < 0 ? "<none>" : Entry(row);
  }
  std::string FileText() const { return library_test::ReadFile(*problemFolder / "Quorix.ini"); }
  std::string Stored(const std::string& section, const std::string& key) const {
    // A new TIniFile for each call reads what the file holds now. The default "<absent>" keeps a
    // key that is not there apart from a key stored with an empty value, so expecting "" means
    // that the key was written.
    library::TIniFile ini(*problemFolder / "Quorix.ini");
    return ini.ReadString(section, key, "<absent>");
  }
  std::vector<std::string> StoredSections() const {
    library::TIniFile ini(*problemFolder / "Quorix.ini");
    std::vector<std::string> names;
    ini.ReadSections(names);
    return names;
  }
};

// ---- Controls ---------------------------------------------------------------------

TEST_F(AdvancedPageTest, ControlsStandWhereThePageWasDesigned) {
  ShowPage();
  struct Place {
    const char* name;
    QRect geometry;  // in GroupBox1, GroupBox1 itself in the sheet
  };
  const Place places[] = {
      {"GroupBox1", {18, 264, 927, 265}},    {"DescEdt", {104, 24, 745, 28}},
      {"ExpressionEdt", {106, 66, 671, 28}}, {"RationaleMemo", {8, 120, 889, 89}},
      {"Solve1Btn", {8, 221, 153, 30}},      {"SaveBBtn", {512, 221, 161, 30}},
      {"OptionBtn", {688, 221, 145, 30}},
  };
  for (const Place& p : places) {
    // The widgets are looked up by object name, so these names have to match the ones the page
    // sets.
    auto* widget = form->AdvancedSheet->findChild<QWidget*>(p.name);
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
  }
  struct Text {
    const char* name;
    QPoint at;
    const char* text;
    int pixelSize;
    bool bold;
  };
  const Text labels[] = {
      {"Label8", {11, 30}, "Description", 17, false},
      {"Label6", {11, 70}, "Probability=", 17, false},
      {"Label7", {8, 100}, "Rationale for the Probability expression", 17, false},
      {"Label10", {202, 226}, "Probability for single trial = 0.6181", 17, true},
  };
  for (const Text& t : labels) {
    auto* label = Page().GroupBox1->findChild<QLabel*>(t.name);
    ASSERT_NE(label, nullptr) << t.name;
    EXPECT_EQ(label->pos(), t.at) << t.name;
    EXPECT_EQ(label->text(), t.text) << t.name;
    EXPECT_EQ(label->font().pixelSize(), t.pixelSize) << t.name;
    EXPECT_EQ(label->font().bold(), t.bold) << t.name;
    // A label narrower than its size hint would cut its text even if the text itself is right.
    EXPECT_GE(label->width(), label->sizeHint().width()) << t.name << " shows its whole text";
  }
  const std::pair<QPushButton*, const char*> buttons[] = {{Page().Solve1Btn, "Solve for one trial"},
                                                          {Page().SaveBBtn, "Save this problem"},
                                                          {Page().OptionBtn, "More options..."}};
  for (const auto& [button, text] : buttons) {
    EXPECT_EQ(button->text(), text);
    EXPECT_TRUE(button->font().bold()) << text;
  }
  EXPECT_TRUE(Page().GroupBox1->font().bold());
  EXPECT_EQ(Page().GroupBox1->font().pixelSize(), 17);

  // Memo1 and Problemlist are docked at the top, one under the other.
  const int width = form->AdvancedSheet->width();
  EXPECT_EQ(Page().Memo1->geometry(), QRect(0, 0, width, 145));
  EXPECT_EQ(Page().Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_TRUE(Page().Memo1->toPlainText().contains("\"Combo\""));
  EXPECT_EQ(Page().Memo1->font().pixelSize(), 17);
  ui::TListBox* list = Page().Problemlist;
  // Memo1 is 145 pixels high, so the list starts right under it.
  EXPECT_EQ(list->geometry().top(), 145);
  // The list may use up to 99 pixels but is cut to whole rows of 19, which costs it less than one
  // row. Its height must thus lie above 99 - 19 = 80, from 81 to 99.
  EXPECT_LE(list->height(), 99);
  EXPECT_GT(list->height(), 99 - 19);
  EXPECT_EQ(list->viewport()->height() % 19, 0) << "whole rows only";
  EXPECT_EQ(list->font().pixelSize(), 17);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

  EXPECT_EQ(Page().RationaleMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(Page().RationaleMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // One past the 2,047 characters a value keeps, so that a longer paste is
  // seen and cut with a word (LongPasteIsCutWithAWord).
  EXPECT_EQ(Page().DescEdt->maxLength(), 2048);
  EXPECT_EQ(Page().ExpressionEdt->maxLength(), 2048);

  std::vector<std::pair<std::string, std::string>> items;
  for (QAction* item : Page().PopupMenu1->actions()) {
    items.emplace_back(item->objectName().toStdString(), item->text().toStdString());
  }
  // Order, object names and captions all count here. The letter after '&' is the accelerator, and
  // RenameByItsAcceleratorKeepsTheOrder presses R; the two blanks in "copy  as" belong to the
  // compared text.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{
                       {"PopupDelete", "&Delete current"},
                       {"PopupSave", "&Save copy  as..."},
                       {"PopupRename", "&Rename..."},
                       {"PopupInsert", "&Insert new..."},
                       {"PopupOpenFolder", "&Open library folder"}}));
}

// The form is on show but the Advanced tab has not been clicked. At this stage the parser and the
// library object exist, while the list, the editors and the backups wait for the first visit to
// the page.
TEST_F(AdvancedPageTest, BeforeTheFirstVisitTheEditorsHoldTheirPlaceholders) {
  ASSERT_NE(Page().Parser, nullptr) << "the start-up action creates the parser";
  ASSERT_NE(Page().Problems, nullptr);
  EXPECT_EQ(Problems().ProgramFolder(), problemFolder->Folder());
  EXPECT_EQ(Page().DescEdt->text(), "DescEdt");
  EXPECT_EQ(Page().ExpressionEdt->text(), "ExpressionEdt");
  EXPECT_EQ(Page().RationaleMemo->toPlainText(), "RationaleMemo");
  EXPECT_EQ(Caption(), "Problem name here");
  EXPECT_EQ(Page().Problemlist->count(), 0);
  EXPECT_EQ(Page().AdvancedTrialProb, 0);
  // Creating the problem file object reads and writes nothing.
  EXPECT_EQ(problemFolder->Entries(), std::vector<std::string>{"Quorix.ini"});
}

TEST(AdvancedPageInstall, ProblemFileLivesInTheUsersFolderWithoutOneBesideTheProgram) {
  // The user's data folder in a folder of the test's own.
  library_test::TempFolder home;
  // The folder's path loses its last character before it goes into the variable, while the prefix
  // check further down uses the full path from Folder().
  std::string xdg = home.Folder();
  xdg.pop_back();
  const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(xdg));
  // A destructor puts the variable back even when an ASSERT leaves the test early. `restore` is
  // declared before the form, so it is destroyed after it, and the form sees the test's folder for
  // its whole life. A variable that was unset or empty before ends up unset.
  struct TRestore {
    QByteArray saved;
    ~TRestore() {
      if (saved.isEmpty())
        qunsetenv("XDG_DATA_HOME");
      else
        qputenv("XDG_DATA_HOME", saved);
    }
  } restore{savedXdg};
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  ui::TAdvancedPage& page = ui::InstallAdvancedPage(form);
  EXPECT_EQ(ui::AdvancedPageOf(form), &page);
  EXPECT_EQ(page.Problems, nullptr) << "created at the first activation";
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();
  ASSERT_NE(page.Problems, nullptr);
  ASSERT_FALSE(form.ProgramFolder.empty());
  ASSERT_FALSE(library::FileExists(form.ProgramFolder + "Quorix.ini"))
      << "the test program has no library beside it";
  const std::string users = library::UserDataFolder();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that `users` begins with the test's folder.
  EXPECT_EQ(users.rfind(home.Folder(), 0), 0u) << users;
  EXPECT_EQ(page.ProblemFolder(), users);
  EXPECT_EQ(page.Problems->ProgramFolder(), users);
  EXPECT_EQ(page.Problems->ProblemFile->FileName(), users + "Quorix.ini");
  EXPECT_TRUE(std::filesystem::is_directory(users)) << "made at the start";

  // The menu's last item shows that folder in the file manager.
  FolderRecorder recorder;
  // The handler sends "file" addresses to the recorder instead of the desktop, so no file manager
  // opens. It holds for the whole program and has to be unset again before other tests run.
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  page.PopupOpenFolder->trigger();
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(users))});
  EXPECT_TRUE(dialogs.All().empty());
}

TEST_F(AdvancedPageTest, MemoToStartPutsTheCaretAtTheTopWithNothingSelected) {
  ShowPage();
  QPlainTextEdit* memo = Page().RationaleMemo;
  // Thirty lines are more than the memo can show, and selecting all puts the caret at the end, so
  // the memo scrolls down. The ASSERT on the scroll bar makes sure that there is something for
  // MemoToStart to undo.
  memo->setPlainText(QString("line\n").repeated(30));
  memo->selectAll();
  memo->ensureCursorVisible();
  ASSERT_GT(memo->verticalScrollBar()->value(), 0);
  ui::MemoToStart(memo);
  EXPECT_EQ(memo->textCursor().position(), 0);
  EXPECT_EQ(memo->textCursor().anchor(), 0);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}

// ---- Page entry ------------------------------------------------------------------------

TEST_F(AdvancedPageTest, EntryLoadsTheLibraryAndShowsAndEvaluatesItsFirstProblem) {
  // Values other than 1, so that the two 1s found after ShowPage prove that entering the page set
  // them.
  form->SuccessCountUD->setValue(3);
  form->TottrialsUD->setValue(7);
  ShowPage();
  ui::TListBox* list = Page().Problemlist;
  ASSERT_EQ(list->count(), static_cast<int>(StarterValues.size()));
  EXPECT_EQ(Selected(), FirstEntry);
  EXPECT_EQ(Entry(1),
            "Birthdays - ten people: Ten people meet.  Success = at least two share a birthday "
            "(365 days)");
  EXPECT_EQ(Caption(), FirstProblem);
  EXPECT_EQ(Page().ExpressionEdt->text(), "1-Combo(12,5)*Fact(5)/12^5");
  EXPECT_EQ(Page().ProblemView().RationaleMemoLines(),
            (std::vector<std::string>{
                "Taking the 12 months as equally likely: 12^5 lists of birth months.",
                "All months different: 12C5 sets of months, each in 5! orders.",
                "Probability = 1 - 12C5 * 5! / 12^5.", ""}));
  EXPECT_EQ(Page().RationaleMemo->textCursor().position(), 0);
  EXPECT_FALSE(Page().RationaleMemo->textCursor().hasSelection());
  EXPECT_EQ(Label10(), "Probability for single trial = 0.6181");
  // 12C5 = 792 and 5! = 120 give 95040; divided by 12^5 = 248832 that is 0.381944..., and 1 less
  // that is 0.618055..., shown as 0.6181.
  EXPECT_NEAR(static_cast<double>(Page().AdvancedTrialProb), 0.6180555555555556, 1e-15);
  EXPECT_EQ(form->TottrialsUD->value(), 1);
  EXPECT_EQ(form->SuccessCountUD->value(), 1);
  EXPECT_FALSE(Problems().ProblemModified);
  EXPECT_EQ(problemFolder->Entries(),
            (std::vector<std::string>{"Quorix.ini", "Quorixbackup01.ini"}));
  EXPECT_TRUE(dialogs.All().empty());

  // Every visit reloads the list and rotates the backups.
  ClickEntry(3);
  // Row 3 is selected when the page is left, so finding the first entry selected afterwards shows
  // that the visit started over and did not keep the old choice.
  ClickTab(TPage::Bernoulli);
  ShowPage();
  EXPECT_EQ(Selected(), FirstEntry);
  EXPECT_EQ(problemFolder->Entries(),
            (std::vector<std::string>{"Quorix.ini", "Quorixbackup01.ini", "Quorixbackup02.ini"}));
}

TEST_F(AdvancedPageTest, EveryStarterProblemEvaluatesToItsProbability) {
  ShowPage();
  const int count = Page().ProblemView().ProblemlistCount();
  ASSERT_EQ(count, static_cast<int>(StarterValues.size()));
  // From the last entry up, so that every click selects another entry.
  for (int row = count - 1; row >= 0; --row) {
    ClickEntry(row);
    const std::string name = Caption();
    // The entry reads "name: description". Comparing its front with the caption makes sure that
    // the list and the editors show the same problem before the value is looked up by that name.
    ASSERT_EQ(Selected().rfind(name + ": ", 0), 0u) << "row " << row;
    const auto expected = StarterValues.find(name);
    ASSERT_NE(expected, StarterValues.end()) << name;
    const Extended p = Page().AdvancedTrialProb;
    // The tolerance is a share of the expected value, because the probabilities range from about
    // 7e-8 to 0.89. For "Lottery - six of 49" it is about 7e-18; a fixed 1e-10 would let that
    // value be wrong by more than a thousandth of itself.
    EXPECT_NEAR(static_cast<double>(p), static_cast<double>(expected->second),
                static_cast<double>(expected->second * 1e-10L))
        << name;
    EXPECT_GE(p, 0) << name;
    EXPECT_LE(p, 1) << name;
    EXPECT_EQ(Label10(), platform::FormatFloat("Probability for single trial = %6.4f", p)) << name;
  }
  EXPECT_TRUE(dialogs.All().empty());
}

TEST_F(AdvancedPageTest, EntryWithoutAProblemFileLeavesTheEditorsEmptyAndHarmless) {
  UseProblemFile("");
  ShowPage();
  EXPECT_EQ(Page().Problemlist->count(), 0);
  EXPECT_EQ(Caption(), library::kNoProblemCaption);
  EXPECT_EQ(Page().DescEdt->text(), "");
  EXPECT_EQ(Page().ExpressionEdt->text(), "");
  EXPECT_EQ(Page().RationaleMemo->toPlainText(), "");
  EXPECT_EQ(Label10(), ExpressionChanged);
  // Of the four operations only Save reports something. The others must return without a question:
  // no answers are scripted, so the recording dialogs would throw std::logic_error.
  Click(Page().SaveBBtn);
  Choose(Page().PopupDelete);
  Choose(Page().PopupSave);
  Choose(Page().PopupRename);
  EXPECT_EQ(Messages(), std::vector<std::string>{library::kNothingToSaveMessage});
  EXPECT_EQ(problemFolder->Entries(), std::vector<std::string>{});
}

// ---- Solve for one trial and the panel's Solve ---------------------------------------------

struct OneTrialCase {
  const char* name;
  const char* typed;  // over the whole expression; "\b" empties it
  char decimal;
  const char* label;
  long double probability;
  std::vector<std::string> messages;
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in Test as a base a second time.
class OneTrialTest : public AdvancedPageTest, public ::testing::WithParamInterface<OneTrialCase> {};

TEST_P(OneTrialTest, ShowsTheValueInTheResultFormat) {
  const OneTrialCase& c = GetParam();
  // Lies over the settings made in SetUp for the length of the test body, and ends before TearDown
  // releases those. The thousands separator is the other of the two characters, so they cannot be
  // the same.
  platform::ScopedFormatSettings separators(c.decimal, c.decimal == '.' ? ',' : '.');
  ShowPage();
  // The typed text replaces the selected expression. For "\b" Type presses Backspace, which
  // deletes the selection and leaves the editor empty.
  TypeNumber(Page().ExpressionEdt, QString::fromUtf8(c.typed));
  EXPECT_EQ(Label10(), ExpressionChanged);
  Click(Page().Solve1Btn);
  EXPECT_EQ(Label10(), c.label);
  EXPECT_NEAR(static_cast<double>(Page().AdvancedTrialProb), static_cast<double>(c.probability),
              1e-15);
  EXPECT_EQ(Messages(), c.messages);
}

// "3/2" shows that a value above 1 is still displayed and kept, with a message besides, while an
// empty expression counts as 0 without one. "1 / 4" runs under both separators: the label's number
// follows them, the probability stays 0.25.
INSTANTIATE_TEST_SUITE_P(
    Expressions, OneTrialTest,
    ::testing::Values(
        OneTrialCase{
            "BlanksRemoved", "1 / 4", '.', "Probability for single trial = 0.2500", 0.25L, {}},
        OneTrialCase{
            "DecimalComma", "1 / 4", ',', "Probability for single trial = 0,2500", 0.25L, {}},
        OneTrialCase{"AboveOneShownAndNamed",
                     "3/2",
                     '.',
                     "Probability for single trial = 1.5000",
                     1.5L,
                     {"The probability for one trial must lie between 0 and 1; this expression "
                      "gives 1.5"}},
        OneTrialCase{"LowerCaseFunctions",
                     "combo(4, 2) / fact(4)",
                     '.',
                     "Probability for single trial = 0.2500",
                     0.25L,
                     {}},
        OneTrialCase{
            "EmptyGivesZero", "\b", '.', "Probability for single trial = 0.0000", 0.0L, {}}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(AdvancedPageTest, TypingInTheExpressionClearsTheProbabilityUntilSolvedAgain) {
  ShowPage();
  // No success in one trial has the probability 1 - p, so the solution shows directly which p the
  // panel used: 1.000 for p = 0, and 0.382 for p = 0.6181.
  SetPanel(0, 1);
  QTest::mouseClick(Page().ExpressionEdt, Qt::LeftButton);
  QTest::keyClick(Page().ExpressionEdt, Qt::Key_End);
  // A blank leaves the expression's value as it was, yet it counts as a change: the result is
  // cleared until it is solved again.
  Type(" ");
  EXPECT_EQ(Label10(), ExpressionChanged);
  EXPECT_EQ(Page().AdvancedTrialProb, 0);
  EXPECT_TRUE(Problems().ProblemModified);

  // Solve warns, then answers for p = 0: no success in one trial is certain.
  ClickSolve();
  EXPECT_EQ(Messages(), std::vector<std::string>{Warning});
  EXPECT_EQ(Solution(), " 1.000");

  // Drops the warning already checked, so that the next check on the dialogs covers the second
  // Solve alone.
  dialogs.Clear();
  Click(Page().Solve1Btn);
  ClickSolve();
  EXPECT_TRUE(dialogs.All().empty());
  EXPECT_EQ(Solution(), " 0.382");  // 1 - 0.6181
}

TEST_F(AdvancedPageTest, ClickOnTheProbabilityLabelZeroesTheProbabilityButKeepsItsCaption) {
  ShowPage();
  ASSERT_EQ(Label10(), "Probability for single trial = 0.6181");
  // After this click the label still shows 0.6181 while the probability behind it is 0, so the
  // caption does not tell which value Solve will use.
  Click(Page().Label6);
  EXPECT_EQ(Page().AdvancedTrialProb, 0);
  EXPECT_EQ(Label10(), "Probability for single trial = 0.6181");
  // One success in one trial has the probability p itself, so Solve gives 0.000 here and not
  // 0.618.
  SetPanel(1, 1);
  ClickSolve();
  EXPECT_EQ(Messages(), std::vector<std::string>{Warning});
  EXPECT_EQ(Solution(), " 0.000");
}

// ---- Faulty expressions ---------------------------------------------------------------------

struct FaultCase {
  const char* name;
  const char* expression;
};

class FaultyExpressionTest : public AdvancedPageTest,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyExpressionTest, ShowsTheParsersMessageAndChangesNothing) {
  const FaultCase& c = GetParam();
  // What the parser itself raises for the text.
  std::string expected;
  // The expected message comes from a parser of the test's own, which keeps the wording out of the
  // table. An error may come from setting the expression or from evaluating it, so both calls
  // stand inside the try block.
  try {
    TExParser parser;
    parser.SetExpression(c.expression);
    static_cast<void>(parser.Value());
  } catch (const std::exception& error) {
    expected = error.what();
  }
  ASSERT_FALSE(expected.empty()) << c.expression << " raises no error";

  ShowPage();
  Click(Page().Label6);  // a probability of 0 with a result on show
  TypeNumber(Page().ExpressionEdt, "1/8");
  Click(Page().Solve1Btn);
  TypeNumber(Page().ExpressionEdt, c.expression);
  // Typing has already cleared the 0.1250 from "1/8", so this is the label without a number, and
  // the failing Solve must not put one there.
  const std::string before = Label10();
  Click(Page().Solve1Btn);
  EXPECT_EQ(Messages(), std::vector<std::string>{expected});
  EXPECT_EQ(Label10(), before);
  EXPECT_EQ(Page().AdvancedTrialProb, 0);

  // The page goes on working.
  TypeNumber(Page().ExpressionEdt, "1/8");
  Click(Page().Solve1Btn);
  EXPECT_EQ(Label10(), "Probability for single trial = 0.1250");
}

INSTANTIATE_TEST_SUITE_P(Expressions, FaultyExpressionTest,
                         ::testing::Values(FaultCase{"MissingBracket", "Combo(52,5"},
                                           FaultCase{"TrailingOperator", "1+"},
                                           FaultCase{"UnknownName", "Q*2"},
                                           FaultCase{"DivisionByZero", "1/0"}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// FaultyExpressionTest compares the page with whatever the parser says; this test fixes the
// wording of one message, so a change of the text itself is noticed.
TEST_F(AdvancedPageTest, MissingBracketIsReportedInTheParsersWords) {
  ShowPage();
  TypeNumber(Page().ExpressionEdt, "Combo(52,5");
  Click(Page().Solve1Btn);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Missing brackets in expression"});
}

TEST_F(AdvancedPageTest, ProblemWithAFaultyExpressionStaysLoaded) {
  // The file gives just the third explanation line and an expression that cannot be evaluated. The
  // message comes from entering the page, which evaluates the first problem, without a click on
  // Solve.
  UseProblemFile(
      "[Broken]\r\nDescription=Missing bracket\r\nExpression=Combo(4,2\r\n"
      "Explanation3=third\r\n");
  ShowPage();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Missing brackets in expression"});
  EXPECT_EQ(Caption(), "Broken");
  EXPECT_EQ(Problems().CurrentProblemName, "Broken");
  EXPECT_EQ(Page().DescEdt->text(), "Missing bracket");
  // Four lines, the missing ones empty, each in its place.
  EXPECT_EQ(Page().RationaleMemo->toPlainText(), "\n\nthird\n");
  EXPECT_EQ(Page().ProblemView().RationaleMemoLines(),
            (std::vector<std::string>{"", "", "third", ""}));
  EXPECT_EQ(Page().AdvancedTrialProb, 0);
}

// ---- The menu -------------------------------------------------------------------------------

struct MenuPlaceCase {
  const char* name;
  QSize screen;
  QPoint corner;
};

class MenuPlaceTest : public AdvancedPageTest,
                      public ::testing::WithParamInterface<MenuPlaceCase> {};

TEST_P(MenuPlaceTest, PopsUpNearTheMiddleOfTheScreen) {
  const MenuPlaceCase& c = GetParam();
  // Takes effect although the page is already installed, because the page asks for the size
  // through a function that reads this member.
  screenSize = c.screen;
  ShowPage();
  EXPECT_EQ(Page().OptionMenuPoint(), c.corner);
  Click(Page().OptionBtn);
  ASSERT_TRUE(Page().PopupMenu1->isVisible());
  EXPECT_EQ(Page().PopupMenu1->pos(), c.corner);
  QTest::keyClick(Page().PopupMenu1, Qt::Key_Escape);
  EXPECT_FALSE(Page().PopupMenu1->isVisible());
  EXPECT_TRUE(dialogs.All().empty());
}

// Each corner is half the screen less 25 pixels both ways: 1024 / 2 - 25 = 487 and 768 / 2 - 25 =
// 359. The odd size gives the same corner, since 1025 / 2 and 769 / 2 are cut to 512 and 384.
INSTANTIATE_TEST_SUITE_P(Screens, MenuPlaceTest,
                         ::testing::Values(MenuPlaceCase{"Xga", {1024, 768}, {487, 359}},
                                           MenuPlaceCase{
                                               "OddSizeTruncates", {1025, 769}, {487, 359}},
                                           MenuPlaceCase{"Vga", {640, 480}, {295, 215}}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(AdvancedPageTest, RightClickOnTheListPopsUpTheMenuUnderThePointer) {
  ShowPage();
  QWidget* rows = Page().Problemlist->viewport();
  const QPoint at(200, 30);  // on the screen, where the menu is not moved
  // The event carries the point twice, within the list and on the screen; the menu's position is
  // compared with the second. With rows of 19 pixels, y = 30 lies in the second row, yet row 0 has
  // to stay selected.
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, rows->mapToGlobal(at));
  QApplication::sendEvent(rows, &click);
  ASSERT_TRUE(Page().PopupMenu1->isVisible());
  EXPECT_EQ(Page().PopupMenu1->pos(), rows->mapToGlobal(at));
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), 0) << "the selection stays";
  QTest::keyClick(Page().PopupMenu1, Qt::Key_Escape);
}

namespace {

QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

// The smallest rectangle holding every pixel of the colour, empty when none.
QRect Extent(const QImage& image, const QColor& colour) {
  // Starts as a null rectangle, and uniting that with the first pixel found gives just the pixel.
  // Without a match it stays null, so isEmpty() holds.
  QRect extent;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) extent |= QRect(x, y, 1, 1);
    }
  }
  return extent;
}

// Both loops include the last row and column, because QRect's bottom() and right() name the last
// pixel inside: a height of 30 from top 0 has its bottom at 29.
bool HasPixel(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

TEST_F(AdvancedPageTest, MenuItemIsDrawnBoldWithoutItsMarkerBlueWhenSelected) {
  // The font expected in the drawing, bold and 9 points, is built here so that the text box can be
  // measured independently of PopupDrawItem.
  QFont font = Page().PopupMenu1->font();
  font.setBold(true);
  font.setPointSize(9);
  const QRect rect(0, 0, 240, 30);
  for (const bool selected : {true, false}) {
    QImage image(rect.size(), QImage::Format_RGB32);
    // Magenta is a colour the item is not drawn in, so a magenta pixel left over marks a spot that
    // was not painted.
    image.fill(Qt::magenta);
    {
      // The painter ends with this block, so the drawing is finished before the pixels are read.
      QPainter painter(&image);
      Page().PopupDrawItem(Page().PopupDelete, painter, rect, selected);
    }
    const QFontMetrics metrics(font, &image);
    // The caption's own box, 2 pixels in: as wide as "Delete current", not
    // as "&Delete current".
    const QRect textBox(2, 2, metrics.horizontalAdvance("Delete current"), metrics.height());
    EXPECT_FALSE(HasPixel(image, rect, Qt::magenta)) << "the whole rectangle is painted";
    EXPECT_EQ(image.pixelColor(rect.bottomRight()), ButtonFace());
    // The pixel just right of the box must be background already; a box measured with the '&'
    // would be wider and cover it.
    EXPECT_EQ(image.pixelColor(textBox.right() + 1, textBox.top()), ButtonFace());
    if (selected) {
      EXPECT_EQ(Extent(image, Qt::blue), textBox);
      EXPECT_TRUE(HasPixel(image, textBox, Qt::white)) << "white text";
    } else {
      EXPECT_TRUE(Extent(image, Qt::blue).isEmpty());
      EXPECT_TRUE(HasPixel(image, textBox, Qt::black)) << "black text";
      EXPECT_FALSE(HasPixel(image, rect, Qt::white));
    }
  }
}

TEST_F(AdvancedPageTest, PoppedUpMenuDrawsItsItemsThroughTheProgram) {
  ShowPage();
  QMenu* menu = Page().PopupMenu1;
  Click(Page().OptionBtn);
  ASSERT_TRUE(menu->isVisible());
  // Makes one item the active one without moving the mouse, so exactly this item must show blue.
  menu->setActiveAction(Page().PopupRename);
  const QImage image = menu->grab().toImage();
  // On a scaled display the grabbed image has more pixels than the menu has units, so the item
  // rectangles, given in menu units, are multiplied before they are used on the image.
  const qreal scale = image.devicePixelRatio();
  for (QAction* item : menu->actions()) {
    const QRect area(menu->actionGeometry(item).topLeft() * scale,
                     menu->actionGeometry(item).size() * scale);
    EXPECT_EQ(HasPixel(image, area, Qt::blue), item == Page().PopupRename)
        << item->objectName().toStdString();
    // Each item is wide enough for its caption.
    EXPECT_EQ(image.pixelColor(area.topRight() + QPoint(-1, 1)), ButtonFace())
        << item->objectName().toStdString();
  }
  QTest::keyClick(menu, Qt::Key_Escape);
}

// ---- The list operations through the page --------------------------------------------------

TEST_F(AdvancedPageTest, SaveWritesTheRationaleLinesAsTypedNotAsWrapped) {
  ShowPage();
  TypeNumber(Page().DescEdt, "F\u00fcnf Freunde");
  // The entry follows the description as it is typed.
  EXPECT_EQ(Selected(), std::string(FirstProblem) + ": F\xc3\xbcnf Freunde");
  TypeNumber(Page().ExpressionEdt, "1 - 0.381944");
  QString rationale;
  // Forty words make a line too long for the memo's width. The blank after the last one is
  // trimmed, so that the typed text and the stored text can be compared as they are.
  for (int i = 1; i <= 40; ++i) rationale += QString("word%1 ").arg(i);
  rationale = rationale.trimmed();
  TypeRationale(rationale);
  QTest::keyClick(Page().RationaleMemo, Qt::Key_Return);
  Type("second line");
  // The first line shows wrapped on several screen lines; it is one line.
  ASSERT_GE(Page().RationaleMemo->document()->firstBlock().layout()->lineCount(), 3);
  EXPECT_EQ(Page().ProblemView().RationaleMemoLines(),
            (std::vector<std::string>{rationale.toStdString(), "second line"}));
  ASSERT_TRUE(Problems().ProblemModified);

  Click(Page().SaveBBtn);
  EXPECT_FALSE(Problems().ProblemModified);
  EXPECT_EQ(Stored(FirstProblem, "Description"), "F\xc3\xbcnf Freunde");
  EXPECT_EQ(Stored(FirstProblem, "Expression"), "1 - 0.381944");
  EXPECT_EQ(Stored(FirstProblem, "Explanation1"), rationale.toStdString());
  EXPECT_EQ(Stored(FirstProblem, "Explanation2"), "second line");
  // The two unused lines are stored as empty values; had their keys been left out, Stored would
  // give "<absent>".
  EXPECT_EQ(Stored(FirstProblem, "Explanation3"), "");
  EXPECT_EQ(Stored(FirstProblem, "Explanation4"), "");
  // The file text is searched directly as well, to see the bytes: the u-umlaut as two bytes of
  // UTF-8, and lines that end in "\r\n".
  EXPECT_NE(FileText().find("\r\nDescription=F\xc3\xbcnf Freunde\r\n"), std::string::npos);
  EXPECT_TRUE(dialogs.All().empty());
}

TEST_F(AdvancedPageTest, SaveOfAnUntouchedProblemLeavesTheFileByteForByte) {
  const std::string file =
      "[Long first line]\r\nDescription=A rationale longer than the editor is wide\r\n"
      "Expression=1/6\r\nExplanation1=" +
      std::string(300, 'w').replace(50, 1, " ").replace(150, 1, " ") +
      "\r\nExplanation2=two\r\nExplanation3=three\r\nExplanation4=four\r\n";
  UseProblemFile(file);
  ShowPage();
  ASSERT_GT(Page().RationaleMemo->document()->firstBlock().layout()->lineCount(), 1)
      << "the first line must wrap on screen for the test to mean something";
  Click(Page().SaveBBtn);
  EXPECT_TRUE(FileText() == file) << FileText();
  // Blocks are the lines of the text, however many screen lines they fill, so the wrapped first
  // line still counts as one.
  EXPECT_EQ(Page().RationaleMemo->document()->blockCount(), 4);
  EXPECT_TRUE(dialogs.All().empty());
}

TEST_F(AdvancedPageTest, RationaleTakesFourLinesOf2047Characters) {
  ShowPage();
  QPlainTextEdit* memo = Page().RationaleMemo;
  TypeRationale("one");
  for (const char* line : {"two", "three", "four"}) {
    QTest::keyClick(memo, Qt::Key_Return);
    Type(line);
  }
  ASSERT_EQ(memo->toPlainText(), "one\ntwo\nthree\nfour");
  // A fifth line is refused, wherever the caret stands.
  QTest::keyClick(memo, Qt::Key_Enter);
  // The caret goes to the very top, and Shift+Return is tried there, so that neither the place nor
  // the other key combination gets round the limit.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(memo->toPlainText(), "one\ntwo\nthree\nfour");
  // Joining two lines makes room for a new one.
  QTest::keyClick(memo, Qt::Key_End);
  // At the end of "one", Delete removes the line break, which gives "onetwo" and leaves three
  // lines.
  QTest::keyClick(memo, Qt::Key_Delete);
  QTest::keyClick(memo, Qt::Key_End);
  QTest::keyClick(memo, Qt::Key_Return);
  Type("new");
  EXPECT_EQ(memo->toPlainText(), "onetwo\nnew\nthree\nfour");

  // A line takes 2047 characters: a paste is cut there, and typing stops.
  QTest::keyClick(memo, Qt::Key_Up);
  QTest::keyClick(memo, Qt::Key_End);
  QGuiApplication::clipboard()->setText(QString(3000, u'x'));
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  Type("y");
  const QStringList lines = memo->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 4);
  // "onetwo" has 6 characters, so 2041 of the 3000 pasted fit before the line is full at 2047, and
  // the "y" typed after them finds no room.
  EXPECT_EQ(lines[0], "onetwo" + QString(2041, u'x'));
  EXPECT_EQ(lines[1], "new");

  // A pasted megabyte of lines fills what is left and no more, at once.
  QString megabyte;
  while (megabyte.size() < (1 << 20)) megabyte += QString(100, u'm') + u'\n';
  QGuiApplication::clipboard()->setText(megabyte);
  // Makes sure that the clipboard took the whole text; otherwise a short paste could look like a
  // correct cut.
  ASSERT_EQ(QGuiApplication::clipboard()->text().size(), megabyte.size());
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  // The sizes agree because a selection holds one separator character for each line break. The
  // whole memo must be selected, so that the paste has all four lines to fill.
  ASSERT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->toPlainText(), QStringList(4, QString(100, u'm')).join(u'\n'));
  Click(Page().SaveBBtn);
  EXPECT_EQ(Stored(FirstProblem, "Explanation4"), std::string(100, 'm'));
  // Each refusal and each cut was told: the two fifth lines, the long paste,
  // the "y" past it and the megabyte.
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>(5,
                                     "The rationale is limited to 4 lines of 2,047 characters "
                                     "each: the text past them was cut"));
}

TEST_F(AdvancedPageTest, CopyWithTheDefaultNameIsSortedInAndSelected) {
  ShowPage();
  ClickEntry(1);  // Birthdays - ten people
  TypeNumber(Page().DescEdt, "Edited copy");
  // Scripted before the menu item is chosen, since the question comes during that click and would
  // throw without an answer.
  dialogs.AnswerInput("Birthdays - ten people_Copy");
  Choose(Page().PopupSave);
  ASSERT_EQ(dialogs.All().size(), 1u);
  EXPECT_EQ(dialogs.All()[0].caption, "Save a copy");
  EXPECT_EQ(dialogs.All()[0].text, "Enter a new name for Birthdays - ten people");
  EXPECT_EQ(dialogs.All()[0].defaultText, "Birthdays - ten people_Copy");
  EXPECT_EQ(Page().ProblemView().ProblemlistCount(), 20);
  // The copy's name is the old name with an ending, so it sorts right behind the original in row 1
  // and lands in row 2.
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), 2);
  EXPECT_EQ(Selected(), "Birthdays - ten people_Copy: Edited copy");
  EXPECT_EQ(Caption(), "Birthdays - ten people_Copy");
  EXPECT_EQ(Stored("Birthdays - ten people_Copy", "Description"), "Edited copy");
  // The edit typed before the copy went into the copy alone; the original keeps its stored
  // description.
  EXPECT_EQ(Stored("Birthdays - ten people", "Description"),
            "Ten people meet.  Success = at least two share a birthday (365 days)");
  EXPECT_EQ(Problems().CurrentProblemName, "Birthdays - ten people_Copy");
}

TEST_F(AdvancedPageTest, RenameByItsAcceleratorKeepsTheOrderAndErasesTheOldSection) {
  ShowPage();
  dialogs.AnswerInput("Zodiac months");
  Click(Page().OptionBtn);
  // R is the letter marked in "&Rename...", so the key chooses the item in the open menu without a
  // click.
  QTest::keyClick(Page().PopupMenu1, Qt::Key_R);
  ASSERT_EQ(dialogs.All().size(), 1u);
  EXPECT_EQ(dialogs.All()[0].caption, "Rename problem");
  EXPECT_EQ(dialogs.All()[0].text, "Enter a new name for this problem");
  EXPECT_EQ(dialogs.All()[0].defaultText, "Untitled");
  // The new name would sort last, yet the entry stays in row 0: renaming changes the entry in its
  // place.
  EXPECT_EQ(Entry(0),
            "Zodiac months: Five people.  Success = two or more were born in the same month");
  EXPECT_EQ(Caption(), "Zodiac months") << "the frame names the problem by its new name";
  const std::vector<std::string> sections = StoredSections();
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "Zodiac months"), 1);
  EXPECT_EQ(std::count(sections.begin(), sections.end(), FirstProblem), 0);
  EXPECT_EQ(Stored("Zodiac months", "Expression"), "1-Combo(12,5)*Fact(5)/12^5");
}

TEST_F(AdvancedPageTest, InsertRefusesTakenAndBrokenNamesThenAddsAnEmptyProblem) {
  ShowPage();
  // Three answers for three inserts, taken one by one. The first is an existing name in capitals,
  // so names must be compared without regard to case; the second holds the brackets that mark a
  // section in the file.
  dialogs.AnswerInput("BIRTHDAYS - TEN PEOPLE");
  dialogs.AnswerInput("a [b]");
  dialogs.AnswerInput("Aces high");
  Choose(Page().PopupInsert);
  Choose(Page().PopupInsert);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{library::kNameTakenMessage, library::kInvalidNameMessage}));
  EXPECT_EQ(Page().ProblemView().ProblemlistCount(), 19);
  Choose(Page().PopupInsert);
  EXPECT_EQ(dialogs.All().back().caption, "New problem");
  EXPECT_EQ(dialogs.All().back().text, "Enter a name for this problem");
  EXPECT_EQ(Page().ProblemView().ProblemlistCount(), 20);
  // "Aces high" sorts before the "Birthdays" problems, so the new entry is the first one.
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), 0);
  EXPECT_EQ(Selected(), "Aces high: Enter description for new problem");
  EXPECT_EQ(Page().DescEdt->text(), "Enter description for new problem");
  EXPECT_EQ(Page().ExpressionEdt->text(), "Enter expression here");
  EXPECT_EQ(Page().RationaleMemo->toPlainText(), "");
  EXPECT_EQ(Label10(), ExpressionChanged);
  EXPECT_EQ(Page().AdvancedTrialProb, 0);
  EXPECT_EQ(Caption(), "Aces high");
  EXPECT_EQ(Stored("Aces high", "Expression"), "Enter expression here");
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Stored("Aces high", "Explanation" + std::to_string(n)), "");
}

TEST_F(AdvancedPageTest, DeleteShowsTheNeighbourAndTheLastDeleteLeavesAnEmptyPage) {
  ShowPage();
  const int last = Page().ProblemView().ProblemlistCount() - 1;
  ClickEntry(last);
  // Read before the deletion, since it is the entry expected to be selected once the last row is
  // gone.
  const std::string before = Entry(last - 1);
  dialogs.AnswerConfirm(TModalResult::Yes);
  Choose(Page().PopupDelete);
  EXPECT_EQ(Page().ProblemView().ProblemlistCount(), last);
  EXPECT_EQ(Selected(), before);
  EXPECT_EQ(Caption(), before.substr(0, before.find(':')));
  EXPECT_EQ(StoredSections().size(), static_cast<std::size_t>(last));
  // The second condition ends the loop as soon as a delete does not shorten the list by one, so a
  // failure shows in the checks below and not in a chain of others. With 19 problems, one delete
  // has run before the loop and 18 follow in it, one question for each.
  for (int left = last; left > 0 && Page().ProblemView().ProblemlistCount() == left; --left) {
    dialogs.AnswerConfirm(TModalResult::Yes);
    Choose(Page().PopupDelete);
  }
  EXPECT_EQ(Caption(), library::kNoProblemCaption);
  EXPECT_EQ(Page().ExpressionEdt->text(), "");
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), -1);
  EXPECT_TRUE(StoredSections().empty());
  // Each delete asked one Yes/No question, and nothing else was shown.
  EXPECT_EQ(dialogs.All().size(), static_cast<std::size_t>(last + 1));
  for (const auto& shown : dialogs.All()) {
    EXPECT_EQ(shown.kind, platform::RecordingDialogs::Kind::YesNo) << shown.text;
  }
}

TEST_F(AdvancedPageTest, UnsavedEditsAreAskedAboutOnceWhenTheUserPicksAnotherProblem) {
  ShowPage();
  TypeNumber(Page().DescEdt, "Edited");
  // Cancel is an answer that Confirm takes, while ConfirmYesNo would throw on it. It must undo the
  // selection, so row 0 and the edited text are expected afterwards.
  dialogs.AnswerConfirm(TModalResult::Cancel);
  ClickEntry(4);
  ASSERT_EQ(dialogs.All().size(), 1u);
  EXPECT_EQ(dialogs.All()[0].text, std::string("Save problem ") + FirstProblem + " first?");
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), 0);
  EXPECT_EQ(Page().DescEdt->text(), "Edited");

  // The keyboard selects too; Yes saves into the loaded problem first.
  dialogs.AnswerConfirm(TModalResult::Yes);
  QTest::keyClick(Page().Problemlist, Qt::Key_Down);
  EXPECT_EQ(dialogs.All().size(), 2u);
  EXPECT_EQ(Page().ProblemView().ProblemlistItemIndex(), 1);
  EXPECT_EQ(Caption(), "Birthdays - ten people");
  // Yes saves under the name of the problem that was loaded, not under the one just selected.
  EXPECT_EQ(Stored(FirstProblem, "Description"), "Edited");
  EXPECT_TRUE(dialogs.ScriptUsedUp());
}

TEST_F(AdvancedPageTest, CloseWithUnsavedEditsCanBeCancelled) {
  ShowPage();
  TypeRationale("A new reason");
  // Read after the typing but before the first close, so the comparison at the end shows that
  // neither Cancel nor No wrote to the file.
  const std::string file = FileText();
  dialogs.AnswerConfirm(TModalResult::Cancel);
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Page().RationaleMemo->toPlainText(), "A new reason");
  dialogs.AnswerConfirm(TModalResult::No);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(FileText(), file);
  EXPECT_EQ(Problems().ProblemFile, nullptr) << "the close action releases the problem file";
  EXPECT_EQ(dialogs.All().size(), 2u);
}

#include "test_advanced_page.moc"

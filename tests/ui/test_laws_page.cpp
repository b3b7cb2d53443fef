// The laws' page in the window, driven by real clicks and keys offscreen:
// its tab, the law choice, Solve and Find with their answers, history
// lines and messages, Ctrl+C, the chart and table, the regional decimal
// separator, and its fit at the design size.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest/QTest>
#include <cstdint>
#include <string>

#include "WindowTesting.h"
#include "engine/laws/LawPageAnswers.h"
#include "ui/pages/LawsPage.h"
#include "ui/qt/QtPlatform.h"

namespace {

// The Bernoulli page's sample "Throw a 6 sided die.  Success=6".
constexpr int kDieSample = 4;

// The flags stand in the order less than, exactly, more than, so this asks for the upper tail P(X
// > k) alone.
constexpr engine::TConditionSet kMore{false, false, true};

class LawsPageTest : public WindowTest {
 protected:
  // A fatal assertion in the base SetUp only returns from that function, so its failure is tested
  // here before form is used. The page is then looked up afresh for each test.
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    page = form->findChild<ui::TLawsPage*>("LawsSheet");
    ASSERT_NE(page, nullptr);
  }

  // EXPECT is used because ASSERT cannot appear in a function that returns a value. A missing
  // widget is therefore recorded by name and null still goes back to the caller, which will
  // dereference it.
  template <class W>
  W* Child(const char* name) const {
    W* w = page->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  void ShowPage() {
    QTabBar* bar = form->PageControl1->tabBar();
    // The page's tab, found by its page: the tab's text follows the language.
    const int index = form->PageControl1->indexOf(page->parentWidget()->parentWidget());
    // indexOf gives -1 if the page is not nested exactly two parents below the tab widget: the
    // scroll area is the tab's widget, and its viewport is the page's parent.
    ASSERT_GE(index, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->isVisible());
  }

  // Chooses a law with the keyboard on the combo box, as a user may.
  void Choose(ui::TLawChoice law) {
    // The click opens the drop-down list, which takes the keyboard focus, so the keys go to
    // whichever widget has the focus and not to the combo box. Home makes the start independent of
    // the earlier choice, and Return commits the row reached.
    auto* combo = Child<QComboBox>("LawChoice");
    QTest::mouseClick(combo, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // The enum's value serves as the number of steps down, so the order of TLawChoice must match
    // the order of the combo box's rows; the assertion at the end catches a mismatch.
    for (int i = 0; i < static_cast<int>(law); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(combo->currentIndex(), static_cast<int>(law));
  }

  void Check(const char* name, bool on) {
    auto* box = Child<QCheckBox>(name);
    // A click toggles the box, so it is sent only when the state differs. It lands 6 pixels from
    // the left edge, on the indicator, because the middle of a wide box can lie beyond its text,
    // where a click does nothing.
    if (box->isChecked() != on)
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_EQ(box->isChecked(), on) << name;
  }

  void Click(const char* name) { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }
  std::string Answer() const { return ui::FromQt(Child<QLabel>("LawAnswer")->text()); }

  // Belongs to the form's widget tree; the fixture only borrows it and must not delete it.
  ui::TLawsPage* page = nullptr;
};

// n / d to 10 significant digits, correctly rounded, from whole numbers
// (0 < n < d): "0.7752267979".
std::string TenDigits(std::int64_t n, std::int64_t d) {
  // 128 bits leave room for the numerator times 10^10, which can overflow 64 bits.
  __extension__ using TWide = __int128;
  int zeros = 0;
  TWide num = n;
  // Counts the zeros between the decimal point and the first significant digit. For 1/13983816 the
  // numerator grows to 10^7 with 7 zeros counted, giving 0.0000000715... With n = 0 the loop would
  // never end, hence the precondition.
  while (num * 10 < d) {
    num *= 10;
    ++zeros;
  }
  TWide scaled = num;
  for (int i = 0; i < 10; ++i) scaled *= 10;
  // Adding half the divisor before the whole-number division rounds to nearest instead of
  // truncating.
  TWide digits = (scaled + d / 2) / d;  // 10 digits (first one non-zero)
  std::string text;
  for (int i = 0; i < 10; ++i) {
    // The digits come off lowest first, so each goes in at the front.
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(digits % 10)));
    digits /= 10;
  }
  while (text.back() == '0') text.pop_back();
  return "0." + std::string(static_cast<std::size_t>(zeros), '0') + text;
}

TEST_F(LawsPageTest, TheThirdSixBySolveWithItsHistoryLineAndCopy) {
  ShowPage();
  TypeNumber(Child<QLineEdit>("WaitR"), "3");
  TypeNumber(Child<QLineEdit>("WaitP"), "1/6");
  TypeNumber(Child<QLineEdit>("WaitM"), "10");
  Check("LawLessThan", false);
  Check("LawExactly", false);
  Check("LawMoreThan", true);
  const std::size_t before = form->History.Size();
  Click("LawSolve");
  // More than 10 rolls for the third six: at most two sixes in 10 rolls,
  // (5^10 + 10 5^9 + 45 5^8) / 6^10.
  const std::int64_t n = 9765625 + 10 * 1953125 + 45 * 390625;
  // The numerator is 46,875,000, so the expected text is 0.7752267979.
  EXPECT_EQ(Answer(), "P(T > 10) = " + TenDigits(n, 60466176));
  EXPECT_NE(ui::FromQt(Child<QLabel>("LawDetail")->text()).find("not failures"), std::string::npos);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(form->History.Size(), before + 1);
  EXPECT_EQ(form->History.At(form->History.Size() - 1).Answer, Answer());
  // The chart and the table hold the shown range, from T = 3 on.
  auto* table = Child<QTableWidget>("LawTable");
  ASSERT_GT(table->rowCount(), 20);
  EXPECT_EQ(table->item(0, 0)->text(), "3");
  EXPECT_EQ(page->findChild<ui::TLawChart*>("LawChart")->BarCount(),
            static_cast<std::size_t>(table->rowCount()));
  // Ctrl+C on the answer: the question in words with the answer.
  Child<QLabel>("LawAnswer")->setFocus();
  Key(Qt::Key_C, Qt::ControlModifier);
  const std::string copied = ui::FromQt(QApplication::clipboard()->text());
  // rfind from position 0 can match only at the start, so this checks a prefix and leaves open
  // what follows the answer.
  EXPECT_EQ(copied.rfind("Trial T of the 3rd success with p = 1/6: P(T > 10): " + Answer(), 0), 0u)
      << copied;
}

TEST_F(LawsPageTest, FaultsPerDayAndFindK) {
  ShowPage();
  Choose(ui::TLawChoice::Poisson);
  TypeNumber(Child<QLineEdit>("PoissonRate"), "3");
  TypeNumber(Child<QLineEdit>("PoissonK"), "6");
  // Only this box is set, so the comparison with kMore relies on the other two conditions being
  // clear when the page opens.
  Check("LawMoreThan", true);
  Click("LawSolve");
  platform::SilentDialogs silent;
  EXPECT_EQ(Answer(), engine::laws::SolvePoissonCount({"3", "6"}, kMore, silent)->Answer);
  TypeNumber(Child<QLineEdit>("LawTarget"), "0.95");
  Click("LawFind");
  // k is passed empty because it is the value sought.
  EXPECT_EQ(Answer(), engine::laws::FindPoissonCount({"3", ""}, "0.95", silent)->Answer);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LawsPageTest, ARefusedBoxShowsItsMessageAndNoAnswer) {
  ShowPage();
  const std::size_t before = form->History.Size();
  // Zero is just below the smallest r accepted.
  TypeNumber(Child<QLineEdit>("WaitR"), "0");
  Click("LawSolve");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "r must be a whole number from 1 to 1,000,000,000");
  EXPECT_EQ(Answer().rfind("No answer yet", 0), 0u);
  EXPECT_EQ(Child<QTableWidget>("LawTable")->rowCount(), 0);
  EXPECT_EQ(form->History.Size(), before);
}

TEST_F(LawsPageTest, TheLotteryByFind) {
  ShowPage();
  Choose(ui::TLawChoice::AtLeastOne);
  TypeNumber(Child<QLineEdit>("OneP"), "1/13983816");
  TypeNumber(Child<QLineEdit>("LawTarget"), "0.5");
  Click("LawFind");
  platform::SilentDialogs silent;
  EXPECT_EQ(Answer(), engine::laws::FindAtLeastOne("1/13983816", "0.5", silent)->Answer);
  // The least n with 1 - (1 - p)^n at least 0.5 is ln 0.5 / ln(1 - p), about 9,692,842.3, rounded
  // up. The literal also pins the result independently of the engine call above.
  EXPECT_EQ(Answer(), "n = 9,692,843");
}

TEST_F(LawsPageTest, NormalCurveOnRequestWithTheErrorFigures) {
  ShowPage();
  Choose(ui::TLawChoice::Binomial);
  TypeNumber(Child<QLineEdit>("BinomialN"), "1000");
  TypeNumber(Child<QLineEdit>("BinomialP"), "0.3");
  TypeNumber(Child<QLineEdit>("BinomialK"), "251");
  Check("LawLessThan", true);
  Check("LawMoreThan", false);
  // Solving first without the curve and then with it shows that the curve follows the check box.
  Check("NormalCurve", false);
  Click("LawSolve");
  auto* chart = page->findChild<ui::TLawChart*>("LawChart");
  EXPECT_FALSE(chart->HasCurve());
  Check("NormalCurve", true);
  Click("LawSolve");
  EXPECT_TRUE(chart->HasCurve());
  platform::SilentDialogs silent;
  const auto expected = engine::laws::SolveBinomialApproximation(
      {"1000", "0.3", "251"}, {true, false, false}, true, true, silent);
  QString lines;
  // Each line, the last included, ends with a line break, and the text box must hold exactly that.
  for (const std::string& line : expected->Lines) lines += ui::ToQt(line) + "\n";
  EXPECT_EQ(Child<QPlainTextEdit>("LawLines")->toPlainText(), lines);
  EXPECT_EQ(Answer(), expected->Answer);
}

// "From the Bernoulli page" takes over the outcome table's p (exactly, as a
// fraction) and the panel's n into the boxes of the law on show: lambda =
// n * p for Poisson.
TEST_F(LawsPageTest, TakesPAndNFromTheBernoulliPage) {
  ClickTab(ui::TPage::Bernoulli);
  ClickSample(form->Samplegrp, kDieSample);
  // The panel's k = 2 differs from the k = 6 used at the end, so a k wrongly carried over would
  // change that answer.
  SetPanel(2, 60);
  ShowPage();
  struct Row {
    const char* name;
    ui::TLawChoice law;
    const char* button;
    // Pairs a box's object name with the text expected in it after the button is pressed; boxes
    // not listed are not checked.
    std::vector<std::pair<const char*, QString>> filled;
  } const rows[] = {
      {"Waiting", ui::TLawChoice::Waiting, "LawFromBernoulli", {{"WaitP", "1/6"}}},
      {"Poisson", ui::TLawChoice::Poisson, "LawFromBernoulli", {{"PoissonRate", "60 * 1/6"}}},
      {"Binomial",
       ui::TLawChoice::Binomial,
       "LawFromBernoulli",
       {{"BinomialN", "60"}, {"BinomialP", "1/6"}}},
      {"AtLeastOne", ui::TLawChoice::AtLeastOne, "LawFromBernoulli", {{"OneP", "1/6"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Choose(row.law);
    Click(row.button);
    for (const auto& [edit, text] : row.filled) EXPECT_EQ(Child<QLineEdit>(edit)->text(), text);
  }
  EXPECT_TRUE(Messages().empty());
  // lambda = 60 * 1/6 = 10, with the page's own k = 6: 1 - P(X <= 6).
  Choose(ui::TLawChoice::Poisson);
  Click("LawSolve");
  EXPECT_TRUE(Messages().empty());
  // P(X <= 6) is e^-10 times the sum of 10^i / i! for i from 0 to 6, about 2866.56, which gives
  // 0.13014; the answer is its complement.
  EXPECT_EQ(Answer(), "P(X > 6) = 0.8698585791");
}

using LawsPageInEachLanguage = InEachLanguage<LawsPageTest>;

TEST_P(LawsPageInEachLanguage, AtTheDesignSizeThePageFitsAndNoTextIsCut) {
  ShowPage();
  for (const ui::TLawChoice law : {ui::TLawChoice::Waiting, ui::TLawChoice::Poisson,
                                   ui::TLawChoice::Binomial, ui::TLawChoice::AtLeastOne}) {
    // The check is repeated for each law because the boxes on show change with the choice.
    Choose(law);
    auto* area = qobject_cast<QScrollArea*>(form->PageControl1->currentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    for (QLabel* label : page->findChildren<QLabel*>()) {
      // Hidden labels are not on show, and wrapped ones may be narrower than their size hint
      // without losing text.
      if (!label->isVisible() || label->wordWrap()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << ui::FromQt(label->text());
    }
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
      if (box->isVisible()) {
        EXPECT_GE(box->width(), box->sizeHint().width()) << ui::FromQt(box->text());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LawsPageInEachLanguage,
                         ::testing::ValuesIn(WindowLanguageCodes()), LanguageName);

class LawsPageCommaTest : public LawsPageTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that the separator is already in force when the fixture
    // prepares the window.
    regionalSettings = QLocale(QLocale::German, QLocale::Germany);
    LawsPageTest::SetUp();
  }
};

TEST_F(LawsPageCommaTest, DecimalsTypedAndShownWithTheRegionalSeparator) {
  ShowPage();
  Choose(ui::TLawChoice::Poisson);
  TypeNumber(Child<QLineEdit>("PoissonRate"), "2,5");
  TypeNumber(Child<QLineEdit>("PoissonK"), "1");
  Check("LawMoreThan", true);
  Click("LawSolve");
  EXPECT_TRUE(Messages().empty());
  // The probability is 1 - 3.5 e^-2.5, about 0.7127, so the text must start with a zero and a
  // comma; the next check rules out a point anywhere in the answer.
  EXPECT_EQ(Answer().rfind("P(X > 1) = 0,", 0), 0u) << Answer();
  EXPECT_EQ(Answer().find('.'), std::string::npos) << Answer();
}

}  // namespace

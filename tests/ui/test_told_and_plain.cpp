// What the window cuts or cannot do is said, never done unseen: a paste
// past what an editor keeps, a guide or folder that nothing opens. Names
// the user gave show as typed. Keys of the grid that erase.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionTable.h"

namespace {

using ui::TPage;

// ---- A long paste -----------------------------------------------------------------------

struct PasteCase {
  const char* name;
  QLineEdit* ui::TAdvancedPage::*editor;
  const char* message;
};

const PasteCase kPasteCases[] = {
    {"Expression", &ui::TAdvancedPage::ExpressionEdt,
     "The expression is limited to 2,047 characters: the text past them was cut"},
    {"Description", &ui::TAdvancedPage::DescEdt,
     "The description is limited to 2,047 characters: the text past them was cut"},
};

class LongPasteTest : public WindowTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(LongPasteTest, LongPasteIsCutWithAWord) {
  const PasteCase& c = GetParam();
  ClickTab(TPage::Advanced);
  QLineEdit* editor = advanced->*c.editor;
  // A megabyte of a valid expression: the cut leaves its first 2,047 characters.
  const QString pasted = QString("1+").repeated(qsizetype{512} * 1024);
  QApplication::clipboard()->setText(pasted);
  QTest::mouseClick(editor, Qt::LeftButton);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(editor->text(), pasted.left(2047));
  // Up to the limit, typing is quiet; one more character is told again.
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "1");
  EXPECT_EQ(Messages().size(), 1u);
  QTest::keyClicks(editor, "2");
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(editor->text().size(), 2047);
}

INSTANTIATE_TEST_SUITE_P(Editors, LongPasteTest, ::testing::ValuesIn(kPasteCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Nothing opens the guide or the folder ------------------------------------------------

// With no URL handler the offscreen platform opens nothing: openUrl fails
// as it does on a desktop without a browser or file manager.
TEST_F(WindowTest, GuideAndFolderThatNothingOpensAreNamed) {
  ClickTab(TPage::Advanced);
  const QString guide = QDir::toNativeSeparators(form->UserGuidePath());
  const QString folder =
      QDir::toNativeSeparators(QString::fromStdString(advanced->ProblemFolder()));
  QTest::mouseClick(form->StaticText1, Qt::LeftButton);
  QTest::keyClick(form->Edit3, Qt::Key_F1);
  advanced->PopupOpenFolder->trigger();
  const std::string guideMessage =
      "No browser opened the user guide. It is the file\r" + ui::FromQt(guide);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            guideMessage, guideMessage,
                            "No file manager opened the library folder. It is the folder\r" +
                                ui::FromQt(folder)}));
}

struct LinkTextCase {
  const char* name;
  const char* file;   // made under the program's folder; "" for none
  const char* shown;  // after "user guide: "; "{root}" stands for the temporary root
};

const LinkTextCase kLinkTextCases[] = {
    {"BesideTheProgram", "bin/docs/index.html", "docs/index.html"},
    {"Installed", "share/doc/quorix/index.html", "{root}/share/doc/quorix/index.html"},
    {"NoneFoundNamesTheBundledPlace", "", "docs/index.html"},
};

class LinkTextTest : public WindowTest, public ::testing::WithParamInterface<LinkTextCase> {};

TEST_P(LinkTextTest, LinkLineSaysWhereTheGuideIs) {
  const LinkTextCase& c = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString base = QDir(root.path()).canonicalPath();
  if (*c.file != '\0') {
    const QString file = base + "/" + c.file;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile guide(file);
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
  }
  form->ProgramFolder = ui::FromQt(base + "/bin/");
  QString shown = QString::fromUtf8(c.shown);
  shown.replace("{root}", base);
  EXPECT_EQ(form->LinkLineText(), "Quorix V2.0  (c) the Quorix developers  -  user guide: " +
                                      QDir::toNativeSeparators(shown));
}

INSTANTIATE_TEST_SUITE_P(Places, LinkTextTest, ::testing::ValuesIn(kLinkTextCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, LinkLineOfTheTestProgramNamesTheGuideBesideIt) {
  // The test program has no guide installed above its folder.
  EXPECT_EQ(form->StaticText1->text(), "Quorix V2.0  (c) the Quorix developers  -  user guide: " +
                                           QDir::toNativeSeparators("docs/index.html"));
}

// ---- Names as typed -----------------------------------------------------------------------

TEST_F(WindowTest, NameWithMarkupShowsAsTypedInFrameListAndLabels) {
  const std::string name = "<font color=white>Important</font>Junk";
  ClickTab(TPage::Advanced);
  dialogs.AnswerInput(name);
  advanced->PopupRename->trigger();
  ASSERT_EQ(ui::FromQt(advanced->ProblemFrame()->title()), name);
  EXPECT_EQ(ui::FromQt(advanced->Problemlist->item(0)->text()).rfind(name + ": ", 0), 0u);
  ClickSolve();
  QTest::mouseClick(form->HistoryBtn, Qt::LeftButton);
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ASSERT_NE(form->HistoryDlg(), nullptr);
  ASSERT_NE(form->TableDlg(), nullptr);
  // Every label of the window and its dialogs lays its text out as written.
  for (QWidget* root :
       {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->HistoryDlg()),
        static_cast<QWidget*>(form->TableDlg())}) {
    for (const QLabel* label : root->findChildren<QLabel*>()) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
  }
}

// ---- Keys that erase in the grid ------------------------------------------------------------

struct EraseCase {
  const char* name;
  int col, row;
  int key;
};

const EraseCase kEraseCases[] = {
    {"DeleteIdentifier", 1, 0, Qt::Key_Delete},
    {"DeleteProbability", 2, 1, Qt::Key_Delete},
    {"DeleteMark", 1, 2, Qt::Key_Delete},
    {"BackspaceMark", 1, 2, Qt::Key_Backspace},
    {"BackspaceProbability", 1, 1, Qt::Key_Backspace},
};

class EraseKeyTest : public WindowTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseKeyTest, EmptiesTheCurrentCell) {
  const EraseCase& c = GetParam();
  ClickTab(TPage::Bernoulli);
  ui::TStringGrid* grid = form->OutcomeGrid();
  ClickCell(c.col, c.row);
  Key(c.key);
  // Another cell takes what an editor opened by the key holds.
  ClickCell(c.col == 1 ? 2 : 1, 0);
  EXPECT_EQ(grid->Cells(c.col, c.row), "");
  const std::vector<std::vector<const char*>> fairCoin = {{"H", "0.50", "X"}, {"T", "0.50", ""}};
  for (int col = 1; col <= 2; ++col) {
    for (int row = 0; row < 3; ++row) {
      if (col == c.col && row == c.row) continue;
      EXPECT_EQ(grid->Cells(col, row),
                fairCoin[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row)])
          << "column " << col << ", row " << row << " is left alone";
    }
  }
  EXPECT_EQ(grid->ColCount(), 3) << "Delete adds no column";
}

INSTANTIATE_TEST_SUITE_P(Keys, EraseKeyTest, ::testing::ValuesIn(kEraseCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- A cell too narrow for its text --------------------------------------------------------

struct CellTipCase {
  const char* name;
  const char* typed;  // over the identifier of column 1
  bool whole;         // the tip is the whole text, not the row's hint
};

const CellTipCase kCellTipCases[] = {
    {"ShortTextShowsTheRowHint", "H", false},
    {"LongTextShowsWhole", "Heads or a coin standing on its edge", true},
    {"MarkupShowsAsTyped", "<b>Heads</b> and more and more", true},
};

class CellTipTest : public WindowTest, public ::testing::WithParamInterface<CellTipCase> {};

TEST_P(CellTipTest, TipOfACellShowsWhatItCannot) {
  const CellTipCase& c = GetParam();
  ClickTab(TPage::Bernoulli);
  ui::TStringGrid* grid = form->OutcomeGrid();
  ClickCell(1, 0);
  Type(QString::fromUtf8(c.typed));
  ClickCell(2, 1);
  ASSERT_EQ(grid->Cells(1, 0), QString::fromUtf8(c.typed));
  const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
  QTest::mouseMove(grid->viewport(), cell);
  QHelpEvent hover(QEvent::ToolTip, cell, grid->viewport()->mapToGlobal(cell));
  QApplication::sendEvent(grid->viewport(), &hover);
  const QString expected =
      c.whole ? Qt::convertFromPlainText(QString::fromUtf8(c.typed), Qt::WhiteSpaceNormal)
              : QString("Enter Id of possible outcomes");
  EXPECT_EQ(QToolTip::text(), expected);
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTipTest, ::testing::ValuesIn(kCellTipCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

/*
 * Builds a real main window for each test and turns a user's gestures into Qt mouse and key events
 * on its widgets. SetUp puts the settings, problem file and language in place before it creates
 * the window, then waits until the window is active, because Type and Key send to whichever widget
 * has the focus. The larger gestures rest on the smaller ones: SetPanel uses TypeNumber, which
 * clicks, selects all and calls Type. An ASSERT that fails inside a gesture ends that gesture, not
 * the test that called it.
 */
#include "WindowTesting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest/QTest>

#include "ui/qt/QtPlatform.h"
#include "ui/start/Language.h"

void WindowTest::SetUp() {
  format = std::make_unique<platform::ScopedFormatSettings>('.', ',');
  if (regionalSettings) ui::LoadRegionalSettings(*regionalSettings);
  // Problem names sort by the locale's collation; pin it.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  problemFolder = std::make_unique<library_test::TempFolder>();
  library_test::WriteFile(*problemFolder / "Quorix.ini",
                          library_test::ReadFile(QUORIX_STARTER_LIBRARY));
  ui::SetTranslationsFolder(QUORIX_TRANSLATIONS_DIR);
  ASSERT_TRUE(ui::InstallLanguage(QString::fromStdString(windowLanguage))) << windowLanguage;
  form = std::make_unique<TForm1>(dialogs);
  // The lambda reads screenSize when it is called, so a test may still change the size after
  // SetUp.
  advanced =
      &ui::InstallAdvancedPage(*form, {problemFolder->Folder(), [this] { return screenSize; }});
  languageButton = ui::InstallLanguageChoice(*form);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QCoreApplication::processEvents();
}

// Takes things down against the order of SetUp: the plain pointers are cleared before the form
// goes, and the form goes before the folder its advanced page works in.
void WindowTest::TearDown() {
  advanced = nullptr;
  languageButton = nullptr;
  form.reset();
  ui::InstallLanguage("en");
  problemFolder.reset();
  format.reset();
}

void WindowTest::ClickTab(ui::TPage page) {
  QTabBar* bar = form->PageControl1->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(page)).center());
}

void WindowTest::ClickSample(ui::TRadioGroup* group, int item) {
  QRadioButton* button = group->Button(item);
  // Qt reacts to clicks on a radio button's indicator and label, so the click goes near the left
  // edge; the centre of a wide button could miss.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, button->height() / 2));
}

void WindowTest::ClickCell(int col, int row) {
  ui::TStringGrid* grid = form->StringGrid2;
  // Grid columns count one higher than the model's: col 3 is model column 2, while rows agree.
  const QModelIndex cell = grid->model()->index(row, col - 1);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_EQ(grid->Col(), col);
  ASSERT_EQ(grid->Row(), row);
}

void WindowTest::Type(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == '\b') {
      Key(Qt::Key_Backspace);
      continue;
    }
    // One key per character: a surrogate pair travels as one text.
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString typed = text.mid(i, length);
    // The loop adds one more, so a pair moves on by two in all.
    i += length - 1;
    int code = Qt::Key_unknown;
    // For ASCII letters and digits Qt's key code is the upper-case character: 'a' gives Qt::Key_A.
    // Other characters but the space travel by their text alone.
    if (c.isLetterOrNumber() && c.unicode() < 128) code = c.toUpper().unicode();
    if (c == ' ') code = Qt::Key_Space;
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, typed);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    // Between two keystrokes the event loop runs (the editor closes on a queued call).
    QCoreApplication::processEvents();
  }
}

void WindowTest::Key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  QCoreApplication::processEvents();
}

void WindowTest::TypeNumber(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  Type(text);
}

void WindowTest::SetConditions(bool lessThan, bool exactly, bool moreThan) {
  QListWidget* box = form->ConditionBox;
  const bool wanted[3] = {lessThan, exactly, moreThan};
  for (int i = 0; i < 3; ++i) {
    QListWidgetItem* item = box->item(i);
    // Space toggles, so an item that is already right must be left alone.
    if ((item->checkState() == Qt::Checked) == wanted[i]) continue;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_EQ(item->checkState() == Qt::Checked, wanted[i]) << "condition item " << i;
  }
}

void WindowTest::ClickSolve() {
  QTest::mouseClick(form->SolveBtn, Qt::LeftButton);
}

void WindowTest::SetPanel(int k, int n) {
  TypeNumber(form->Edit2, QString::number(k));
  TypeNumber(form->Edit3, QString::number(n));
  ASSERT_EQ(form->SuccessCountUD->value(), k);
  ASSERT_EQ(form->TottrialsUD->value(), n);
}

std::string WindowTest::Solution() const {
  return ui::FromQt(form->SolutionLbl->text());
}

std::vector<std::string> WindowLanguageCodes() {
  std::vector<std::string> codes;
  for (const QString& code : ui::WindowLanguages()) codes.push_back(code.toStdString());
  return codes;
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

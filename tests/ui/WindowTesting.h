// A main window on show with recording dialogs and the advanced page on a
// problem folder of its own that holds the starter library, and the user's
// gestures on it: tab clicks, sample clicks, typing into grid cells and edit
// boxes, checking conditions, pressing Solve. Every gesture goes through Qt
// events.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/TempFolder.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/window/U_Quorix2.h"

class QLineEdit;
class QToolButton;
class QSpinBox;

// Rows of the case tables print as their names.
template <class Case>
requires requires(const Case& c) {
  std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void ClickTab(ui::TPage page);
  void ClickSample(ui::TRadioGroup* group, int item);
  void ClickCell(int col, int row);
  // Types each character into the widget that has the keyboard focus.
  void Type(const QString& text);
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Clicks into an edit box, selects its text and types over it.
  void TypeNumber(QLineEdit* edit, const QString& text);
  // Checks exactly the given conditions, by clicking items and pressing Space.
  void SetConditions(bool lessThan, bool exactly, bool moreThan);
  void ClickSolve();
  void SetPanel(int k, int n);
  std::string Solution() const;
  std::vector<std::string> Messages() const { return dialogs.Messages(); }

  // Set before SetUp runs: the regional settings the window is started with,
  // loaded as the program loads the user's. Unset: '.' and ','.
  std::optional<QLocale> regionalSettings;
  // Set before SetUp runs: the window's language ("en", "de", "fr"), with
  // the translations built beside the program. TearDown goes back to English.
  std::string windowLanguage = "en";
  platform::RecordingDialogs dialogs;
  std::unique_ptr<platform::ScopedFormatSettings> format;
  // The problem file's folder and the screen size the advanced page sees.
  std::unique_ptr<library_test::TempFolder> problemFolder;
  QSize screenSize{1024, 768};
  std::unique_ptr<TForm1> form;
  ui::TAdvancedPage* advanced = nullptr;
  QToolButton* languageButton = nullptr;
};

// A window test run once in each of the window's languages, for the checks
// that every text fits: INSTANTIATE_TEST_SUITE_P(Languages, <suite>,
// ::testing::ValuesIn(WindowLanguageCodes()), LanguageName).
template <class Fixture>
class InEachLanguage : public Fixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    this->windowLanguage = this->GetParam();
    Fixture::SetUp();
  }
};
std::vector<std::string> WindowLanguageCodes();
std::string LanguageName(const ::testing::TestParamInfo<std::string>& info);

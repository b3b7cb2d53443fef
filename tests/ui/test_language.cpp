// The window's language: the choice at start, the selector on the
// Introduction page that switches at once and is remembered, and the numbers
// that keep the regional format whatever the language.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>

#include "WindowTesting.h"
#include "engine/plans/PlanText.h"
#include "engine/text/QuestionText.h"
#include "platform/Translate.h"
#include "ui/qt/QtPlatform.h"
#include "ui/start/Language.h"

using ui::TPage;

namespace {

// One row of the table: `system` is a list in order of preference, and that order decides. With
// it-IT, fr-FR, de-DE the expected answer is fr, although de stands before fr among the
// translations offered.
struct ChoiceCase {
  const char* name;
  QString remembered;
  QStringList system;
  QString chosen;
};

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, RememberedThenSystemThenEnglish) {
  const ChoiceCase& c = GetParam();
  // The translations on offer are the same for every row, so only the remembered value and the
  // system's list vary. English counts as one of them: en-GB before de-DE must stop at en and not
  // go on to the German that follows.
  EXPECT_EQ(ui::ChooseLanguage(c.remembered, c.system, {"en", "de", "fr"}), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{"RememberedWinsOverTheSystem", "fr", {"de-DE", "de"}, "fr"},
                      ChoiceCase{"RememberedEnglishWinsOverAGermanSystem", "en", {"de-DE"}, "en"},
                      ChoiceCase{"GermanGermany", "", {"de-DE", "de"}, "de"},
                      ChoiceCase{"GermanAustria", "", {"de-AT"}, "de"},
                      ChoiceCase{"FrenchSwitzerlandWithUnderscore", "", {"fr_CH"}, "fr"},
                      ChoiceCase{"FrenchFrance", "", {"fr-FR", "fr"}, "fr"},
                      ChoiceCase{"ItalianIsEnglish", "", {"it-IT", "it"}, "en"},
                      ChoiceCase{"FirstTranslatedOfSeveral", "", {"it-IT", "fr-FR", "de-DE"}, "fr"},
                      ChoiceCase{"EnglishBeforeGermanStaysEnglish", "", {"en-GB", "de-DE"}, "en"},
                      ChoiceCase{"UnknownRememberedFallsBackToTheSystem", "xx", {"de-CH"}, "de"},
                      ChoiceCase{"UnknownRememberedAndNoSystemLanguage", "klingon", {}, "en"}));

TEST(LanguageChoice, ALanguageWithoutItsTranslationIsNotChosen) {
  // Here de is both remembered and first in the system's list but is not on offer, so both
  // mentions must be passed over and fr-FR gives fr. In the next call nothing matches, which
  // leaves en.
  EXPECT_EQ(ui::ChooseLanguage("de", {"de-DE", "fr-FR"}, {"en", "fr"}), "fr");
  EXPECT_EQ(ui::ChooseLanguage("", {"de-DE"}, {"en"}), "en");
}

TEST(LanguageFolders, BesideTheProgramElseInstalled) {
  library_test::TempFolder top;
  // The closing slash matters: the folder names below are appended to this string without a
  // separator.
  const QString program = QString::fromStdString(top / "prefix/bin/");
  QDir().mkpath(program);
  QDir().mkpath(QString::fromStdString(top / "prefix/share/quorix/translations"));
  // At this point only the installed folder exists. The comparison is of plain strings, so the
  // path has to come back without any ".." left from climbing out of bin.
  EXPECT_EQ(ui::TranslationsFolder(program),
            QString::fromStdString(top / "prefix/share/quorix/translations"));
  // The installed folder is still there, so the second answer shows which of the two takes
  // precedence, not merely which one exists.
  QDir().mkpath(program + "translations");
  EXPECT_EQ(ui::TranslationsFolder(program), program + "translations");
}

// The standard button that Qt's own translation names.
QString YesButtonText() {
  // The box is never shown. A new one is built on each call so that its button takes its text from
  // the translators installed at that moment.
  QMessageBox box(QMessageBox::Question, "Quorix", "?", QMessageBox::Yes | QMessageBox::No);
  return box.button(QMessageBox::Yes)->text();
}

// Runs each test with no language remembered: the settings file is removed before the window is
// set up and again after it is torn down, so a choice made in one test cannot decide the start of
// the next.
class LanguageWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    QFile::remove(ui::LanguageSettingsFile());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QFile::remove(ui::LanguageSettingsFile());
  }
  // Opens the selector's menu and picks the language, as a user does.
  void Choose(const char* language) {
    // The selector sits on the Introduction page, so that page must be showing before the button
    // can pass the visibility check.
    ClickTab(TPage::Intro);
    ASSERT_NE(languageButton, nullptr);
    ASSERT_TRUE(languageButton->isVisible());
    QMenu* menu = languageButton->menu();
    ASSERT_NE(menu, nullptr);
    // The action is found by its object name, such as Language_de, so the lookup does not depend
    // on the text the menu shows.
    QAction* action = menu->findChild<QAction*>(QString("Language_") + language);
    ASSERT_NE(action, nullptr) << language;
    ASSERT_TRUE(action->isEnabled()) << language;
    // Triggering a disabled action does nothing, hence the check before it. The events posted by
    // the switch are then delivered, so callers can read the new texts as soon as this returns.
    action->trigger();
    QCoreApplication::processEvents();
  }
};

TEST_F(LanguageWindowTest, TheMenuNamesEachLanguageInItsOwnLanguage) {
  QStringList names;
  for (QAction* action : languageButton->menu()->actions()) names << action->text();
  EXPECT_EQ(names, (QStringList{"English", "Deutsch", QString::fromUtf8("Fran\u00e7ais")}));
}

TEST_F(LanguageWindowTest, ChoosingSwitchesTheWindowAndQtsButtonsAtOnce) {
  ASSERT_EQ(languageButton->text(), "Language");
  ASSERT_EQ(YesButtonText(), "&Yes");
  Choose("de");
  EXPECT_EQ(ui::CurrentLanguage(), "de");
  EXPECT_EQ(platform::Language(), "de");
  EXPECT_EQ(languageButton->text(), "Sprache");
  // The layers below the window, routed to Qt as the program's start does.
  ui::InstallQtTranslator();
  EXPECT_EQ(platform::Translate("Language", "Language"), "Sprache");
  platform::SetTranslator(nullptr);
  EXPECT_EQ(YesButtonText(), "&Ja");
  // Goes from German straight to French, so the German texts must be replaced and not merely
  // covered; the return to English then shows that none of the French ones stay behind.
  Choose("fr");
  EXPECT_EQ(languageButton->text(), "Langue");
  EXPECT_EQ(YesButtonText(), "&Oui");
  Choose("en");
  EXPECT_EQ(languageButton->text(), "Language");
  EXPECT_EQ(YesButtonText(), "&Yes");
  EXPECT_EQ(platform::Language(), "en");
}

TEST_F(LanguageWindowTest, TheChoiceIsRememberedInTheUsersConfigurationFolder) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(config.isEmpty()) << "the test run has a configuration folder of its own";
  EXPECT_EQ(ui::LanguageSettingsFile(), config + "/Quorix/Quorix.conf");
  EXPECT_EQ(ui::RememberedLanguage(), "");
  Choose("de");
  QFile file(config + "/Quorix/Quorix.conf");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Reads the raw file and compares whole lines, which checks what was stored without relying on
  // the function that reads it back.
  EXPECT_TRUE(file.readAll().split('\n').contains("Language=de"));
  // The next window starts in German on an English system.
  form.reset();
  // Puts the running program back into English, so the German found after the start can only come
  // from the settings file. The next line checks that installing a language this way leaves the
  // remembered one alone.
  ui::InstallLanguage("en");
  EXPECT_EQ(ui::RememberedLanguage(), "de");
  ui::StartLanguage();
  EXPECT_EQ(ui::CurrentLanguage(), "de");
  // Built after the language is started, so its texts are German from the beginning. The selector
  // is then added to this window, and its button is taken from the return value because the
  // earlier one belonged to the window just destroyed.
  form = std::make_unique<TForm1>(dialogs);
  QToolButton* button = ui::InstallLanguageChoice(*form);
  EXPECT_EQ(button->text(), "Sprache");
}

TEST_F(LanguageWindowTest, TheEnvironmentOverridesTheRememberedChoiceWithoutChangingIt) {
  Choose("fr");
  ::setenv("QUORIX_LANGUAGE", "de", 1);
  // The variable is set for this call alone and cleared before the checks, so a failing check
  // cannot leave it behind for later tests.
  ui::StartLanguage();
  ::unsetenv("QUORIX_LANGUAGE");
  EXPECT_EQ(ui::CurrentLanguage(), "de");
  EXPECT_EQ(ui::RememberedLanguage(), "fr");
}

// The guide the link line and F1 open: the one in the window's language
// where it is written, else the English one.
TEST_F(LanguageWindowTest, TheGuideIsTheOneInTheWindowsLanguageWhereItExists) {
  library_test::TempFolder program;
  // Makes docs and docs/de in one call. No folder is made for French, which is what sends the last
  // check back to the English page.
  std::filesystem::create_directories(program / "docs/de");
  library_test::WriteFile(program / "docs/index.html", "<html></html>");
  library_test::WriteFile(program / "docs/de/index.html", "<html></html>");
  form->ProgramFolder = program.Folder();
  const QString docs = QString::fromStdString(program / "docs/");
  EXPECT_EQ(form->UserGuidePath(), docs + "index.html");
  Choose("de");
  EXPECT_EQ(form->UserGuidePath(), docs + "de/index.html");
  Choose("fr");
  EXPECT_EQ(form->UserGuidePath(), docs + "index.html") << "no French guide there";
}

// A count chooses its word's form by the language's own rule: French counts
// 0 as one, German as many; the count is still written by the program.
TEST_F(LanguageWindowTest, ACountTakesTheFormItsLanguageGivesIt) {
  struct Case {
    const char* language;
    std::int32_t c;
    const char* words;
  };
  const Case cases[] = {
      {"en", 0, "at most 0 defectives in 52"},
      {"en", 1, "at most 1 defective in 52"},
      {"de", 0, "höchstens 0 fehlerhafte Stücke in 52"},
      {"de", 1, "höchstens 1 fehlerhaftes Stück in 52"},
      {"de", 2, "höchstens 2 fehlerhafte Stücke in 52"},
      {"fr", 0, "au plus 0 pièce défectueuse sur 52"},
      {"fr", 1, "au plus 1 pièce défectueuse sur 52"},
      {"fr", 2, "au plus 2 pièces défectueuses sur 52"},
  };
  ui::InstallQtTranslator();  // as the start does
  for (const Case& c : cases) {
    ASSERT_TRUE(ui::InstallLanguage(c.language));
    const std::string name = engine::plans::PlanName({52, c.c, std::nullopt});
    // Looks for the words anywhere in the name, so the rest of the plan's text may differ between
    // languages.
    EXPECT_NE(name.find(c.words), std::string::npos) << c.language << ": " << name;
  }
  ASSERT_TRUE(ui::InstallLanguage("de"));
  engine::TConditionSet exactly;
  exactly.Exactly = true;
  // The word is German but the thousands are still grouped with a comma, 12,345 and not 12.345:
  // the translation supplies only the words around the number.
  EXPECT_EQ(engine::ConditionWords(exactly, 12345), "genau 12,345 Treffer");
  ASSERT_TRUE(ui::InstallLanguage("en"));
  EXPECT_EQ(engine::ConditionWords(exactly, 1), "exactly 1 success");
  platform::SetTranslator(nullptr);
}

struct SeparatorCase {
  const char* name;
  std::optional<QLocale> regional;
  const char* language;
  const char* report;
};

class LanguageSeparatorTest : public WindowTest,
                              public ::testing::WithParamInterface<SeparatorCase> {
 protected:
  // Set in the constructor, which the test framework runs before SetUp, so the region is already
  // in place when the window is set up.
  LanguageSeparatorTest() { regionalSettings = GetParam().regional; }
};

// The fair coin's exact answer, 1/2, in the regional format.
TEST_P(LanguageSeparatorTest, TheDecimalSeparatorFollowsTheRegionAndNotTheLanguage) {
  const SeparatorCase& c = GetParam();
  ASSERT_TRUE(ui::InstallLanguage(c.language));
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 0);
  // One success in one trial, with only "exactly" checked, gives 1/2. The leading space in the
  // expected reports is part of the compared text.
  SetPanel(1, 1);
  SetConditions(false, true, false);
  ClickSolve();
  EXPECT_EQ(Solution(), c.report);
}

// Language and region are crossed: a German window gives 0.500 in one region and 0,500 in the
// other, so a separator taken from the language would fail at least one row.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSeparatorTest,
    ::testing::Values(SeparatorCase{"GermanWindowEnglishRegion", std::nullopt, "de", " 0.500"},
                      SeparatorCase{"FrenchWindowEnglishRegion", std::nullopt, "fr", " 0.500"},
                      SeparatorCase{"EnglishWindowGermanRegion",
                                    QLocale(QLocale::German, QLocale::Germany), "en", " 0,500"},
                      SeparatorCase{"GermanWindowGermanRegion",
                                    QLocale(QLocale::German, QLocale::Germany), "de", " 0,500"}));

}  // namespace

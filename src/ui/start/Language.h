// The window's language: English, German or French.
//
// At start the program takes the language the user last chose in the window
// (remembered with QSettings in ~/.config/Quorix/Quorix.conf, or
// $XDG_CONFIG_HOME/Quorix/Quorix.conf, key "Language"), else the first of the
// system's user interface languages that has a translation, else English. It
// installs two translators: the program's own (quorix_<language>.qm) and Qt's
// (qtbase_<language>.qm, for the standard buttons of the message boxes).
// Numbers keep the regional format whatever the language.
//
// The environment variable QUORIX_LANGUAGE (en, de or fr) overrides both the
// remembered choice and the system's languages, for tests and screenshots;
// it is not remembered.
//
// The translations are looked for beside the program, in translations/ (the
// build tree), then in <prefix>/share/quorix/translations/ (an installation).
#pragma once

#include <QString>
#include <QStringList>

class TForm1;
class QToolButton;

namespace ui {

// Every language the window speaks, English first.
const QStringList& WindowLanguages();

// The language to start in: `remembered` when it is one of `available`
// ("en" always is), else the first of `systemLanguages` (as
// QLocale::uiLanguages gives them: "de-AT", "fr_CH", "de") whose language
// part is available, else "en".
QString ChooseLanguage(const QString& remembered, const QStringList& systemLanguages,
                       const QStringList& available);

// The folder of the program's .qm files: beside the program, else the
// installed one; the first of the two when neither exists.
QString TranslationsFolder(const QString& programFolder);
// Where InstallLanguage looks from now on (the tests' build tree).
void SetTranslationsFolder(const QString& folder);

// "en" and each language whose quorix_<language>.qm QTranslator can load.
QStringList AvailableLanguages();

// Replaces the installed translators by those of `language` ("en" removes
// them); Qt then sends QEvent::LanguageChange to every widget, and the
// layers below translate through them once InstallQtTranslator has routed
// platform::Translate to Qt (the program's start does). Returns
// whether the program's translation loaded ("en" always does).
bool InstallLanguage(const QString& language);
// The language installed last ("en" at first).
QString CurrentLanguage();

// The user's choice in the window, "" when there is none.
QString RememberedLanguage();
void RememberLanguage(const QString& language);
// The settings file the choice is remembered in.
QString LanguageSettingsFile();

// Picks and installs the language at start (see above).
void StartLanguage();

// Puts the "Language" selector on the Introduction page, above its text: a
// small button whose menu lists each language in its own language.
// Choosing one switches the window at once and remembers the choice.
QToolButton* InstallLanguageChoice(TForm1& form);

}  // namespace ui

// The window's language: the choice at start, the translators, the remembered
// choice and the selector on the Introduction page.
#include "ui/start/Language.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "platform/Translate.h"
#include "ui/window/U_Quorix2.h"

namespace ui {

namespace {

// Chooses the window's language, loads its translation files and swaps them into the running
// application. Start and the menu button meet in InstallLanguage: StartLanguage works out a
// language and installs it, while the button installs the user's pick and then stores it. The
// installed pair of translators and the folder they come from live in function-local statics that
// the functions here share. Installing makes Qt send a language change, which is how the button
// learns to redo its own caption.
constexpr const char* kSettingsKey = "Language";

// The translators installed now: the program's and Qt's.
struct TInstalled {
  // English is the language of the source texts, so "en" goes with two empty slots: no translator
  // is needed for it.
  QString language = "en";
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

QString Folder() {
  // The folder is worked out on first use, when the application object must already exist to know
  // its own path. An empty string counts as not set, so setting an empty folder brings the default
  // search back.
  if (ChosenFolder().isEmpty()) {
    ChosenFolder() = TranslationsFolder(QCoreApplication::applicationDirPath() + "/");
  }
  return ChosenFolder();
}

// Removes the translator first: Qt sends the language change once per
// installation and removal.
void Replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
  // Qt holds a plain pointer to an installed translator, so the old one is taken out before the
  // assignment below destroys it.
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot = std::move(next);
  if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return nullptr;
  return translator;
}

QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorix", "Quorix");
}

// The menu's captions: each language in its own language.
QString NativeName(const QString& language) {
  if (language == "de") return "Deutsch";
  if (language == "fr") return QString::fromUtf8("Fran\u00e7ais");
  return "English";
}

// The selector's button; its caption follows the language.
class TLanguageButton : public QToolButton {
 public:
  explicit TLanguageButton(QWidget* parent) : QToolButton(parent) {
    setObjectName("LanguageBtn");
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(this);
    menu->setObjectName("LanguageMenu");
    auto* group = new QActionGroup(menu);
    const QStringList available = AvailableLanguages();
    for (const QString& language : WindowLanguages()) {
      QAction* action = menu->addAction(NativeName(language));
      action->setObjectName("Language_" + language);
      action->setData(language);
      action->setCheckable(true);
      // A language whose translation does not load stays in the menu, greyed. This is tested once,
      // when the button is built.
      action->setEnabled(available.contains(language));
      group->addAction(action);
      connect(action, &QAction::triggered, this, [language] {
        InstallLanguage(language);
        RememberLanguage(language);
      });
    }
    setMenu(menu);
    // The marks are refreshed at each opening, since the language can also change without the
    // menu. setChecked does not emit triggered, so this installs nothing.
    connect(menu, &QMenu::aboutToShow, this, [menu] {
      for (QAction* action : menu->actions()) {
        action->setChecked(action->data().toString() == CurrentLanguage());
      }
    });
    Retranslate();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QToolButton::changeEvent(event);
  }

 private:
  void Retranslate() {
    setText(QCoreApplication::translate("Language", "Language"));
    setToolTip(QCoreApplication::translate("Language", "The language of the window"));
  }
};

}  // namespace

const QStringList& WindowLanguages() {
  static const QStringList languages = {"en", "de", "fr"};
  return languages;
}

QString ChooseLanguage(const QString& remembered, const QStringList& systemLanguages,
                       const QStringList& available) {
  // An empty remembered choice is in no list and falls through to the system's languages.
  if (remembered == "en" || available.contains(remembered)) return remembered;
  for (const QString& system : systemLanguages) {
    // "fr_CH" and "fr-CH" both give "fr". With "it-IT", "fr_CH" and translations for en, de and
    // fr, "it" is passed over and "fr" returned.
    QString language = system.section(QRegularExpression("[-_]"), 0, 0).toLower();
    if (language == "en" || available.contains(language)) return language;
  }
  return "en";
}

QString TranslationsFolder(const QString& programFolder) {
  const QString beside = QDir::cleanPath(programFolder + "/translations");
  const QString installed = QDir::cleanPath(programFolder + "/../share/quorix/translations");
  return QFileInfo(beside).isDir() || !QFileInfo(installed).isDir() ? beside : installed;
}

void SetTranslationsFolder(const QString& folder) {
  ChosenFolder() = folder;
}

QStringList AvailableLanguages() {
  QStringList available = {"en"};
  for (const QString& language : WindowLanguages()) {
    if (language != "en" && Load("quorix_" + language, Folder())) available << language;
  }
  return available;
}

bool InstallLanguage(const QString& language) {
  TInstalled& installed = Installed();
  const bool english = language == "en";
  // Loaded before anything is replaced, so a failure leaves the present language fully in place.
  std::unique_ptr<QTranslator> program = english ? nullptr : Load("quorix_" + language, Folder());
  if (!english && !program) return false;
  // Qt asks the translator installed last first, so the program's own follows and wins where both
  // know a text. A missing Qt translation is no failure: its slot just ends up empty.
  Replace(installed.qt,
          english ? nullptr
                  : Load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  Replace(installed.program, std::move(program));
  installed.language = language;
  platform::SetLanguage(language.toStdString());
  return true;
}

QString CurrentLanguage() {
  return Installed().language;
}

QString RememberedLanguage() {
  return Settings().value(kSettingsKey).toString();
}

void RememberLanguage(const QString& language) {
  QSettings settings = Settings();
  settings.setValue(kSettingsKey, language);
  settings.sync();
}

QString LanguageSettingsFile() {
  return Settings().fileName();
}

void StartLanguage() {
  const QStringList available = AvailableLanguages();
  const QString forced = qEnvironmentVariable("QUORIX_LANGUAGE");
  // An unset variable gives an empty string, which is not available, so it is passed over just
  // like an unknown language.
  const QString language =
      available.contains(forced)
          ? forced
          : ChooseLanguage(RememberedLanguage(), QLocale::system().uiLanguages(), available);
  InstallLanguage(language);
}

QToolButton* InstallLanguageChoice(TForm1& form) {
  auto* layout = qobject_cast<QBoxLayout*>(form.Introsheet->layout());
  auto* button = new TLanguageButton(form.Introsheet);
  // Without a box layout the button still belongs to the page, but takes no place in a row.
  if (layout) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(button);
    layout->insertLayout(0, row);
  }
  return button;
}

}  // namespace ui

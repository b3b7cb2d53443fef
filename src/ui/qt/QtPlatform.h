// The platform services the program takes from Qt: the modal dialogs, the
// application object with its error display, the event pump, the regional
// number settings and the fonts of the window's design.
#pragma once

#include <QApplication>
#include <QFont>
#include <exception>
#include <string>

#include "platform/Dialogs.h"

class QLocale;

namespace ui {

// The program's texts are UTF-8; in messages a "\r" (or "\r\n") breaks the line.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
QString MessageText(const std::string& text);

// Gives the lower layers' texts (platform::Translate) Qt's translation, from
// the translators installed in the application at the time of each call.
void InstallQtTranslator();

// Every text a label under `root` shows is shown as written: markup in it
// (a problem's name such as "<b>Dice</b>") is not read as rich text.
void ShowLabelsAsPlainText(QWidget* root);

// The dialogs as Qt message boxes, modal to the active window. Their texts
// are plain text: a name the user gave, quoted in a message, shows as typed.
class TQtDialogs : public platform::IDialogs {
 public:
  explicit TQtDialogs(QString title = "Quorix");
  void ShowMessage(const std::string& text) override;
  platform::TModalResult Confirm(const std::string& text) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
  bool ConfirmYesNo(const std::string& text) override;

 private:
  QString title_;
};

// The application-level error display: the message of an error no handler
// caught, in a message box; the event loop goes on afterwards.
void ShowApplicationError(platform::IDialogs& dialogs, const std::exception& error);

// The application: catches what escapes an event handler and shows it
// through the error display instead of ending the program.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // The dialogs the error display uses (the process-wide ones when unset).
  void SetErrorDialogs(platform::IDialogs* dialogs) { errorDialogs_ = dialogs; }

 private:
  platform::IDialogs* errorDialogs_ = nullptr;
};

// Lets the big-number arithmetic run pending interface events.
void InstallEventPump();

// Copies the locale's decimal and thousands separators into the regional
// settings. A decimal separator outside ASCII keeps the default point (a
// number without one would read as another number); a thousands separator
// outside ASCII becomes "none" ('\0').
void LoadRegionalSettings(const QLocale& locale);

// The fonts the window was designed with, or the closest installed ones at
// the same pixel height: Arial's metric twin Liberation Sans, and a plain
// sans serif for the old bitmap MS Sans Serif.
enum class TDesignFamily { Arial, MSSansSerif };
QFont DesignFont(TDesignFamily family, int pixelHeight, bool bold = false);

}  // namespace ui

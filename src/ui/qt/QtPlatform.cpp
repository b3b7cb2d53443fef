// The platform services on Qt: dialogs, error display, event pump, regional
// settings and fonts.
#include "ui/qt/QtPlatform.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Errors.h"
#include "platform/EventPump.h"
#include "platform/Format.h"
#include "platform/Translate.h"

namespace ui {

namespace {

// Qt gives back the source text itself when no installed translator has the string, so an
// untranslated text still shows. The result is UTF-8, as ToQt expects.
std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation,
                            int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

}  // namespace

// Registers a function rather than texts: each call looks the string up afresh, so a later change
// of language needs no second install.
void InstallQtTranslator() {
  platform::SetTranslator(&TranslateWithQt);
}

QString ToQt(const std::string& text) {
  // Passing the size keeps embedded zero bytes. Invalid UTF-8 turns into replacement characters,
  // so such bytes do not survive a trip through FromQt.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
  return text.toUtf8().toStdString();
}

QString MessageText(const std::string& text) {
  QString shown = ToQt(text);
  // Pairs go first: were single returns replaced before them, "a\r\nb" would become "a\n\nb", with
  // a blank line too many.
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

// By default a QLabel guesses the format, and a text holding tags would be drawn as rich text.
// Only labels that exist at the call are reached, at any depth, so call it after the dialog has
// built them.
void ShowLabelsAsPlainText(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

TQtDialogs::TQtDialogs(QString title) : title_(std::move(title)) {}

void TQtDialogs::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title_, MessageText(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

platform::TModalResult TQtDialogs::Confirm(const std::string& text) {
  QMessageBox box(QMessageBox::Question, title_, MessageText(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  // Closing the box with its frame's button or Escape is Cancel.
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == box.button(QMessageBox::Yes)) return platform::TModalResult::Yes;
  if (clicked == box.button(QMessageBox::No)) return platform::TModalResult::No;
  // Whatever is neither Yes nor No counts as Cancel, a null clicked button included.
  return platform::TModalResult::Cancel;
}

// Enter and Escape both mean No here, so true needs a deliberate Yes; in Confirm, Enter means Yes.
bool TQtDialogs::ConfirmYesNo(const std::string& text) {
  QMessageBox box(QMessageBox::Question, title_, MessageText(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

std::string TQtDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) {
  // Cancelling gives defaultText, just as accepting it unchanged does; a caller that must tell the
  // two apart uses InputQuery.
  return InputQuery(caption, prompt, defaultText).value_or(defaultText);
}

std::optional<std::string> TQtDialogs::InputQuery(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(ToQt(caption));
  dialog.setLabelText(MessageText(prompt));
  dialog.setTextValue(ToQt(defaultText));
  ShowLabelsAsPlainText(&dialog);
  // Cancel is nullopt, while an accepted empty field is an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.textValue());
}

void ShowApplicationError(platform::IDialogs& dialogs, const std::exception& error) {
  dialogs.ShowMessage(error.what());
}

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Every event passes through here, so a std::exception thrown by a handler is shown and the event
// loop goes on. The event then counts as not handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowApplicationError(errorDialogs_ ? *errorDialogs_ : platform::Dialogs(), error);
    return false;
  }
}

void InstallEventPump() {
  // Pending events are delivered inside the caller's own call, so handlers can run before it
  // returns.
  platform::SetEventPump([] { QCoreApplication::processEvents(); });
}

namespace {
char AsciiSeparator(const QString& separator, char otherwise) {
  // Takes exactly one character with a code from 1 to 127, since the settings hold a plain char. A
  // no-break space (160) gives the fallback.
  if (separator.size() == 1 && separator[0].unicode() > 0 && separator[0].unicode() < 128) {
    return static_cast<char>(separator[0].unicode());
  }
  return otherwise;
}
}  // namespace

void LoadRegionalSettings(const QLocale& locale) {
  platform::TFormatSettings& settings = platform::FormatSettings();
  // An unusable decimal sign leaves the current one in place, but an unusable group sign becomes
  // '\0'. With "," and a no-break space, the result is ',' and '\0'.
  settings.DecimalSeparator = AsciiSeparator(locale.decimalPoint(), settings.DecimalSeparator);
  settings.ThousandSeparator = AsciiSeparator(locale.groupSeparator(), '\0');
}

QFont DesignFont(TDesignFamily family, int pixelHeight, bool bold) {
  QFont font;
  if (family == TDesignFamily::Arial) {
    font.setFamilies({"Arial", "Liberation Sans", "Arimo", "Helvetica", "DejaVu Sans"});
  } else {
    font.setFamilies(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"});
  }
  font.setStyleHint(QFont::SansSerif);
  // Size is in pixels, not points, so the screen's DPI setting does not change it; it must be
  // above zero.
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace ui

// Program start and end.
#include "ui/start/Startup.h"

#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <clocale>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "platform/Version.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/qt/QtPlatform.h"
#include "ui/start/Language.h"
#include "ui/window/U_Quorix2.h"
#include "ui/window/WindowGeometry.h"

namespace ui {

int RunQuorix(int argc, char** argv, const std::function<void(TForm1&)>& whenShown) {
  StartupBigInts();
  StartupBigFloats();

  TApplication application(argc, argv);
  // Qt gives the C library the user's locale; the numeric units read and
  // write numbers in the "C" notation and apply the regional separators
  // themselves.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Quorix");
  QApplication::setApplicationVersion(platform::kProgramVersion);
  QApplication::setDesktopFileName("quorix");
  QApplication::setWindowIcon(QIcon(":/quorix.png"));
  // The numbers follow the regional format, the texts the window's
  // language: a German window on an English system keeps the decimal point.
  LoadRegionalSettings(QLocale::system());
  InstallQtTranslator();
  StartLanguage();

  TQtDialogs dialogs;
  application.SetErrorDialogs(&dialogs);
  InstallEventPump();

  int status = 0;
  {
    TForm1 form(dialogs);
    InstallAdvancedPage(form);
    InstallLanguageChoice(form);
    PlaceOnScreen(form);
    form.show();
    if (whenShown) {
      // Queued behind the first activation's start-up settings.
      QTimer::singleShot(0, &form, [&form, whenShown] {
        QTimer::singleShot(0, &form, [&form, whenShown] { whenShown(form); });
      });
    }
    status = application.exec();
  }
  application.SetErrorDialogs(nullptr);
  return status;
}

}  // namespace ui

// The installation check: each item is a file below the installation prefix
// (the folder above the program's), or below the user's data folder.
#include "app/InstallCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/start/Language.h"
#include "ui/window/U_Quorix2.h"

namespace app {

namespace {

// Prints one line "found   <what>: <path>" or "MISSING <what>: <path>
// (<hint>)" and says whether it was found.
bool Report(const char* what, const QString& path, bool found, const char* hint = nullptr) {
  const QByteArray shown = QDir::cleanPath(path).toLocal8Bit();
  if (found) {
    std::printf("found   %s: %s\n", what, shown.constData());
  } else if (hint != nullptr) {
    std::printf("MISSING %s: %s (%s)\n", what, shown.constData(), hint);
  } else {
    std::printf("MISSING %s: %s\n", what, shown.constData());
  }
  return found;
}

bool FileHas(const QString& path, const QByteArray& line) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return file.readAll().split('\n').contains(line);
}

}  // namespace

bool WantsInstallCheck(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check-install") == 0) return true;
  }
  return false;
}

void CheckInstall(TForm1& form) {
  const QString prefix = QApplication::applicationDirPath() + "/..";
  const QString share = prefix + "/share";
  bool all = true;
  // The version the application object carries, as the package names it.
  std::printf("version %s\n", QApplication::applicationVersion().toLocal8Bit().constData());

  // The guide is where the window's link line leads, wherever that is.
  const QString guide = form.UserGuidePath();
  all &= Report("user guide", guide, QFileInfo::exists(guide));
  // The guide in another language (docs/de/index.html) shows the pictures
  // of the English one beside it (docs/images).
  QDir guideFolder = QFileInfo(guide).dir();
  if (ui::WindowLanguages().contains(guideFolder.dirName())) guideFolder.cdUp();
  const QString picture = guideFolder.path() + "/images";
  all &= Report("user guide pictures", picture,
                !QDir(picture).entryList({"*.png"}, QDir::Files).isEmpty());

  all &= Report("window icon", "(built in) :/quorix.png", !QApplication::windowIcon().isNull());
  const QString png = share + "/icons/hicolor/256x256/apps/quorix.png";
  all &= Report("icon", png, QFileInfo::exists(png));
  const QString svg = share + "/icons/hicolor/scalable/apps/quorix.svg";
  all &= Report("scalable icon", svg, QFileInfo::exists(svg));

  const QString desktop = share + "/applications/quorix.desktop";
  all &= Report("desktop entry", desktop,
                FileHas(desktop, "Exec=quorix") && FileHas(desktop, "Icon=quorix"),
                "needs the lines Exec=quorix and Icon=quorix");

  const QString starter = share + "/quorix/Quorix.ini";
  all &= Report("starter library", starter, QFileInfo::exists(starter),
                "installed by the problem library's install rule");
  const QString germanStarter = share + "/quorix/de/Quorix.ini";
  all &= Report("German starter library", germanStarter, QFileInfo::exists(germanStarter),
                "installed by the problem library's install rule");

  // The window's translations, where the program looks for them, each one
  // loaded as the language menu loads it.
  const QString translations = ui::TranslationsFolder(QApplication::applicationDirPath() + "/");
  for (const char* language : {"de", "fr"}) {
    const QString name = QString("quorix_") + language;
    QTranslator translator;
    const std::string what = std::string("translation ") + language;
    const std::string hint = "built from translations/" + name.toStdString() + ".ts";
    all &= Report(what.c_str(), translations + "/" + name + ".qm",
                  translator.load(name, translations), hint.c_str());
  }
  // The program's start copies the starter library into the user's data
  // folder when the user has none yet.
  const QString userCopy =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quorix/Quorix.ini";
  all &= Report("user's problem library", userCopy, QFileInfo::exists(userCopy),
                "copied from the starter library on the first start");

  std::printf("%s\n",
              all ? "install check: everything found" : "install check: something is missing");
  std::fflush(stdout);
  QApplication::exit(all ? 0 : 1);
}

}  // namespace app

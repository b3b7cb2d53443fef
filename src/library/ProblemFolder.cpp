// The choice of the problem folder and the seeding of the user's library.
#include "library/ProblemFolder.h"

#include <sys/stat.h>

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include "library/FileOps.h"
#include "library/ProblemFile.h"
#include "platform/Translate.h"

namespace library {

namespace {

// Folders are joined to file names by plain concatenation, so each one passes through WithSlash
// first; an empty folder stays empty, meaning "none", rather than becoming the root "/". The
// one-argument ChooseProblemFolder gathers the data folder and starter path, and the
// three-argument one decides between the folders and does the seeding.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Any entry at all, a dangling link included: what stands there is the
// user's and is never replaced.
bool Occupied(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string InstalledStarterLibrary(const std::string& programFolder) {
  return WithSlash(programFolder) + "../share/quorix/" + kProblemFileName;
}

std::string InstalledStarterLibrary(const std::string& programFolder, const std::string& language) {
  if (language.empty() || language == "en") return InstalledStarterLibrary(programFolder);
  // For "/opt/q/bin" and "de" this gives "/opt/q/bin/../share/quorix/de/Quorix.ini"; the ".." is
  // left for the system to resolve.
  const std::string translated =
      WithSlash(programFolder) + "../share/quorix/" + language + "/" + kProblemFileName;
  return Occupied(translated) ? translated : InstalledStarterLibrary(programFolder);
}

std::string UserDataFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return folder.isEmpty() ? std::string() : WithSlash(folder.toStdString());
}

std::string ChooseProblemFolder(const std::string& programFolder, const std::string& dataFolder,
                                const std::string& starterLibrary) {
  std::string program = WithSlash(programFolder);
  // Both conditions count: a library in a read-only program folder could not be saved, so it
  // serves below only as a possible seed.
  if (Occupied(program + kProblemFileName) && IsWritableFolder(program)) return program;
  std::string data = WithSlash(dataFolder);
  // Without this return, the path below would be a bare "Quorix.ini" in the working directory.
  if (data.empty()) return program;
  QDir().mkpath(QString::fromStdString(data));
  const std::string file = data + kProblemFileName;
  // The second copy runs only when the first fails, and it too leaves a file that has appeared
  // meanwhile.
  if (!Occupied(file) && !CopyFileNoReplace(starterLibrary, file)) {
    CopyFileNoReplace(program + kProblemFileName, file);
  }
  return data;
}

std::string ChooseProblemFolder(const std::string& programFolder) {
  return ChooseProblemFolder(programFolder, UserDataFolder(),
                             InstalledStarterLibrary(programFolder, platform::Language()));
}

}  // namespace library

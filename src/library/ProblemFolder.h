// Where the problem file lives. A portable copy (or the build tree) keeps
// its library beside the program; an installed program keeps it in the
// user's data folder, seeded once from the starter library that the
// installation put under <prefix>/share/quorix/.
#pragma once

#include <string>

namespace library {

// The starter library of an installed program in `programFolder` (ends in
// "/"), which stands in <prefix>/bin: <prefix>/share/quorix/Quorix.ini.
std::string InstalledStarterLibrary(const std::string& programFolder);

// The starter library in `language` ("de", ...) when the installation
// brings one, <prefix>/share/quorix/<language>/Quorix.ini: the same problems
// with names and descriptions in that language. Otherwise, and for "en",
// the English one above.
std::string InstalledStarterLibrary(const std::string& programFolder, const std::string& language);

// The user's data folder for the program, with a trailing "/"
// (QStandardPaths::AppDataLocation, "~/.local/share/Quorix/" for the
// application name "Quorix"); "" when the system names none.
std::string UserDataFolder();

// The problem folder, with a trailing "/":
// - `programFolder` when a Quorix.ini stands there and the user may write in
//   that folder;
// - otherwise `dataFolder`, created when missing; when it holds no
//   Quorix.ini, `starterLibrary` is copied there first (through a temporary
//   file, never over a file that appears meanwhile). Without a starter
//   library, a Quorix.ini in `programFolder` seeds it instead; without
//   either, the library starts empty.
// Failures to create or seed are not reported here: the first save then
// reports that the file cannot be written.
std::string ChooseProblemFolder(const std::string& programFolder, const std::string& dataFolder,
                                const std::string& starterLibrary);

// The same with the user's data folder and the installed starter library
// in the window's language (platform::Language).
std::string ChooseProblemFolder(const std::string& programFolder);

}  // namespace library

// Backups of the problem file, the names of its files, the keys of a problem section and the value
// lookup in a section's key=value lines.
#include "library/ProblemFile.h"

#include "library/FileLock.h"
#include "library/FileOps.h"
#include "platform/Text.h"

namespace library {

std::string ExplanationKey(int n) {
  return "Explanation" + std::to_string(n);
}

std::string BackupFileName(const std::string& programFolder, int n) {
  // Numbers below 10 get a leading zero: 9 ends in "09.ini", 10 in "10.ini".
  return programFolder + (n < 10 ? "Quorixbackup0" : "Quorixbackup") + std::to_string(n) + ".ini";
}

void BackupProblemFile(const std::string& programFolder, TFileWriter* writer) {
  TFileLock lock(programFolder + kProblemFileName);
  if (!lock.Acquire()) return;
  std::string previous = BackupFileName(programFolder, 10);
  if (FileExists(previous)) DeleteFile(previous);
  // Goes from the oldest down, so each rename finds its target name already vacated: 9 moves to
  // 10, then 8 to 9.
  for (int n = 9; n >= 1; --n) {
    const std::string current = BackupFileName(programFolder, n);
    if (FileExists(current)) RenameFileNoReplace(current, previous);
    // Steps down even when this backup is absent, so a gap moves up as well; after the last pass
    // it names backup 1, the target of the copy.
    previous = current;
  }
  (writer ? *writer : DefaultFileWriter())
      .CopyFileNoReplace(programFolder + kProblemFileName, previous);
}

std::vector<std::string> ProblemFileNames() {
  std::vector<std::string> names{kProblemFileName};
  // The empty folder gives bare file names; the library's constructor passes the folder
  // separately.
  for (int n = 1; n <= 10; ++n) names.push_back(BackupFileName("", n));
  return names;
}

std::string ValueOf(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos && platform::CompareTextAscii(line.substr(0, eq), key) == 0) {
      // Later "=" signs stay in the value: "a=b=c" gives "b=c".
      return line.substr(eq + 1);
    }
  }
  return std::string();
}

bool IsValidProblemName(const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  for (const char c : name) {
    // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 letters are negative and
    // would count as below 32.
    const auto code = static_cast<unsigned char>(c);
    if (c == '[' || c == ']' || code < 32 || code == 127) return false;
  }
  return true;
}

}  // namespace library

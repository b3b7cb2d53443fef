// The problem file "Quorix.ini" in the problem folder: one section per
// problem, named by the problem, with the keys below; and its ten rotating
// backups "Quorixbackup01.ini" (newest) to "Quorixbackup10.ini" (oldest).
#pragma once

#include <string>
#include <vector>

namespace library {

class TFileWriter;

inline constexpr char kProblemFileName[] = "Quorix.ini";

// The keys of a problem section, in the order a save writes them.
inline constexpr char kDescriptionKey[] = "Description";
inline constexpr char kExpressionKey[] = "Expression";
// "Explanation1" to "Explanation4": the four stored lines of the rationale.
inline constexpr int kExplanationLines = 4;
std::string ExplanationKey(int n);

// The name of backup n (1 to 10) in `programFolder`.
std::string BackupFileName(const std::string& programFolder, int n);

// Rotates the backups in `programFolder` (the folder ends in "/") and copies
// its problem file to the newest: backup 10 is deleted, 9 to 1 move up by one,
// and the problem file is copied to backup 1 without replacing a file there.
// The copy goes through a temporary file, so a kill during it leaves no
// partial backup. The whole rotation holds the problem file's lock, so that
// two windows do not rotate the same backups at once. Every failure is
// ignored: without a problem file the old backups still move up and nothing
// is copied; without the lock nothing is rotated. `writer` is a seam for
// tests (DefaultFileWriter() when null).
void BackupProblemFile(const std::string& programFolder, TFileWriter* writer = nullptr);

// The names of the problem file and its backups: the files whose temporary
// files a start-up removes when a killed write left them.
std::vector<std::string> ProblemFileNames();

// Within key=value lines: the text after the first "=" of the first line
// whose key matches `key` without regard to case, or "" when none does.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& key);

// A problem name must open a section line of its own: it must not be blank
// nor hold "[", "]", a line break or another control character, which would
// break the file's syntax.
bool IsValidProblemName(const std::string& name);

}  // namespace library

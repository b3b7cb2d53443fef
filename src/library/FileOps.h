// File-system operations of the problem library: whole-file replacement and
// copies that never leave a half-written file behind, the existence test,
// deletion and rename that the backups use, and the clean-up of temporary
// files left by a killed save. Paths are 8-bit (UTF-8) strings.
//
// Temporary files are named "." + the target's name + "." + the writing
// process's id + "." + a counter + ".tmp", beside the target: for
// "Quorix.ini" ".Quorix.ini.4711.3.tmp".
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace library {

// Replaces the content of a file in one step: the data goes to a temporary
// file in the same folder, is flushed to the disk and then renamed over the
// target. A crash, a kill or a full disk therefore leaves either the old or
// the new content, never a mix. A file the user may not write is not
// replaced, even where the folder would allow it. The target keeps its
// permission bits and, where the system lets the user give it, its owner and
// group; a symbolic link is followed, so the link stays and its target is
// replaced or, when the link dangles, created.
class TFileWriter {
 public:
  virtual ~TFileWriter() = default;

  // Writes `data` as the whole content of `path`. On failure returns false,
  // leaves `path` as it was, removes the temporary file and, when `cause` is
  // given, puts there why, as the system said it: "the file is read-only
  // (Permission denied)", "the file belongs to another user (Permission
  // denied)", "the folder is read-only (Permission denied)", "No space left
  // on device", ...
  bool ReplaceFile(const std::string& path, std::string_view data, std::string* cause = nullptr);
  // Copies the regular file `from` to `to` through a temporary file that is
  // renamed into place only when whole; fails when `to` exists. On failure
  // returns false and removes the temporary file.
  bool CopyFileNoReplace(const std::string& from, const std::string& to);

 protected:
  // One write(2) of at most `size` bytes; returns the bytes written or -1
  // with errno set. Tests override it to make a write fail half-way.
  virtual ssize_t WriteSome(int fd, const char* data, std::size_t size);
};

// The writer used when none is handed in.
TFileWriter& DefaultFileWriter();

// True when `path` names an existing entry that is not a folder.
bool FileExists(const std::string& path);
// Deletes a file; false when it could not be deleted.
bool DeleteFile(const std::string& path);
// Renames `from` to `to`; fails, leaving both alone, when `to` exists.
bool RenameFileNoReplace(const std::string& from, const std::string& to);
// DefaultFileWriter().CopyFileNoReplace(from, to).
bool CopyFileNoReplace(const std::string& from, const std::string& to);
// True when `folder` exists and the user may create and remove files in it.
bool IsWritableFolder(const std::string& folder);

// Removes from `folder` the temporary files that a killed write of one of
// the files `names` left behind: regular files of the temporary name form
// above whose process no longer runs, or runs another program. A temporary
// file of a live process of this program may be in use and stays; so does
// everything else in the folder. Returns the number removed.
int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

}  // namespace library

// File-system operations of the problem library: whole-file replacement that
// never leaves a half-written file behind, and the existence test, deletion,
// rename and copy that the backups use. Paths are 8-bit (UTF-8) strings.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace library {

// Replaces the content of a file in one step: the data goes to a temporary
// file in the same folder, is flushed to the disk and then renamed over the
// target. A crash, a kill or a full disk therefore leaves either the old or
// the new content, never a mix. The target keeps its permission bits; a
// symbolic link is followed, so the link stays and its target is replaced.
class TFileWriter {
 public:
  virtual ~TFileWriter() = default;

  // Writes `data` as the whole content of `path`. On failure returns false,
  // leaves `path` as it was and removes the temporary file.
  bool ReplaceFile(const std::string& path, std::string_view data);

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
// Copies the regular file `from` to `to`; fails when `to` exists. A copy that
// fails half-way is removed.
bool CopyFileNoReplace(const std::string& from, const std::string& to);

}  // namespace library

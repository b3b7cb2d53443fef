// TIniFile: the INI text file behind the problem library, read and written by
// section and key.
//
// File form: a line "[name]" opens a section, which runs to the next such
// line; a line "key=value" inside a section is an entry (the key is the text
// before the first "="); every other line carries nothing. Lines end in
// CR LF when written; a lone LF is accepted when read. A group of writes
// that changes no line does not write the file at all.
//
// Reading: section names and keys compare without regard to ASCII case; blanks
// (codes up to 32) at both ends of a name, key or value are dropped; a value
// enclosed in a pair of double or single quotation marks loses them; a value
// is cut after kMaxValueLength characters. Sections are listed in file order;
// a section or key that stands twice counts once, at its first place. Any
// number of sections and keys is read whole.
//
// A UTF-8 byte-order mark at the start of the file is skipped when read and
// written back in front of the first line.
//
// Writing: a write of a value that the key's line already reads as changes
// nothing; otherwise it replaces the key's line in its section, or adds the line
// at the end of the section, or adds the section at the end of the file, and
// creates the file when it is absent. Writes gather in memory until
// UpdateFile, which replaces the file in one step (see TFileWriter), so a save
// that fails leaves the file as it was. A file that exists but cannot be read
// is never overwritten.
//
// Each group of writes (the first write or erase up to UpdateFile) holds the
// file's lock (TFileLock), and its first write re-reads the file under the
// lock when it changed on disk, so the group applies to what another window
// saved last, never to an older image.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Errors.h"

namespace library {

class TFileLock;
class TFileWriter;

// Whether groups of writes take the file's lock. Without it a write of
// another process in the middle of a group is lost; only a file no other
// process writes (a benchmark's reference, say) may go without.
enum class TLocking { LockFile, None };

// The longest value, in characters, that a read returns. A character is one
// UTF-8 encoded code point; a byte that does not belong to a well-formed
// sequence counts as one character. An editor that takes at most this many
// characters per line gets back whatever it saved.
inline constexpr std::size_t kMaxValueLength = 2047;

// `value` cut after kMaxValueLength characters (unchanged when shorter).
std::string CutValue(const std::string& value);

// A write to the file failed: "Unable to write to <path>".
class EIniFileError : public platform::Exception {
 public:
  explicit EIniFileError(const std::string& path)
      : platform::Exception("Unable to write to " + path) {}
};

class TIniFile {
 public:
  // Names the file; creating the object neither reads nor creates it. The
  // writer is a seam for tests; by default DefaultFileWriter().
  explicit TIniFile(std::string fileName, TFileWriter* writer = nullptr,
                    TLocking locking = TLocking::LockFile);
  // Flushes writes not yet brought to disk; a failure here can no longer be
  // reported, so callers end every group of writes with UpdateFile.
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const { return fileName_; }
  // Why the last read found no content although the file exists ("" when it
  // read fine or there is no file): "Unable to read <path>: " and the cause.
  const std::string& ReadFailure() const { return readFailure_; }

  // Clears `names` and fills it with every section name, in file order.
  void ReadSections(std::vector<std::string>& names);
  // Clears `lines` and fills it with one "key=value" line per key of the
  // section, in file order, each value read by the reading rules. A missing
  // section gives no lines.
  void ReadSectionValues(const std::string& section, std::vector<std::string>& lines);
  // The value of one key, or `defaultValue` when the section or key is absent.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue);

  // Writes one entry. The value is written as it is, without quoting, except
  // that a line break in it becomes a blank: a value is one line.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Removes every line of the section, its own line included.
  void EraseSection(const std::string& section);
  // Brings the writes since the last call to disk and releases the lock.
  // Raises EIniFileError when the file cannot be written; the writes of the
  // group are then dropped and the next read sees the file as it is on disk.
  void UpdateFile();

 private:
  struct TSection {
    std::string name;
    std::size_t header;  // index of the "[name]" line
    std::size_t end;     // one past its last line
  };
  // What identifies one state of the file on disk, so that an unchanged file
  // is not read again for every section.
  struct TStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const TStamp&) const = default;
  };

  TStamp StampOnDisk() const;
  // Before a write: takes the lock and brings the image up to date when this
  // starts a group. Raises EIniFileError when the lock cannot be had.
  void BeginChange();
  // Makes the image current: re-reads the file when it changed on disk and no
  // writes are pending.
  void Refresh();
  void Load();
  void Index();
  const TSection* FindSection(const std::string& section) const;
  // Index of the entry line of `key` inside the section, or npos.
  std::size_t FindKey(const TSection& section, const std::string& key) const;

  std::string fileName_;
  TFileWriter* writer_;
  bool loaded_ = false;
  TStamp stamp_;
  // The file changed so shortly before it was read that a change in the same
  // tick of the file system's clock would not show in its stamp: it is read
  // again next time.
  bool racy_ = false;
  // The file exists but could not be read (no permission, a folder or other
  // non-file in its place): writing would destroy what could not be read.
  bool unreadable_ = false;
  std::string readFailure_;
  bool dirty_ = false;
  std::unique_ptr<TFileLock> lock_;  // null without locking
  // The byte-order mark the file began with, written back in front.
  bool bom_ = false;
  std::vector<std::string> lines_;
  std::vector<TSection> sections_;                      // every section line, duplicates included
  std::unordered_map<std::string, std::size_t> first_;  // folded name -> sections_ index
  std::vector<std::size_t> order_;                      // first occurrences, in file order
};

}  // namespace library

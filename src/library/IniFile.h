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
// Encoding: the program speaks UTF-8. A file that is not valid UTF-8 (one
// saved in the 8-bit Windows-1252 code page, say "caf\xE9") is read as
// Windows-1252, and what is written into it is written in Windows-1252 too,
// so that it stays one encoding; a text that code page cannot hold is not
// written (CanEncode tells beforehand) until ConvertToUtf8 turned the whole
// file into UTF-8.
//
// Writing: a write of a value that the key's line already reads as changes
// nothing; otherwise it replaces the key's line in its section, or adds the line
// at the end of the section, or adds the section at the end of the file, and
// creates the file when it is absent. A value that would not read back as
// itself unquoted (blanks at an end, or a pair of quotation marks around it)
// is written in double quotation marks, which the reading rules take off
// again; every other value is written as it is. Writes gather in memory until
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
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/FileLock.h"
#include "library/TextEncoding.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

namespace library {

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

// A write to the file failed: "Unable to write to <path>: <cause>", the
// cause as the system gave it; or the file's lock is held by another window:
// "The problem library is in use by another Quorix window (process <id>)".
class EIniFileError : public platform::Exception {
 public:
  EIniFileError(const std::string& path, const std::string& cause)
      : platform::Exception(platform::Arg(
            platform::Translate("IniFile", "Unable to write to %1: %2"), {path, cause})) {}
  static EIniFileError InUse(pid_t holder) { return EIniFileError(InUseMessage(holder)); }
  // The message for a lock held by process `holder` (0: its id unknown).
  static std::string InUseMessage(pid_t holder) {
    if (holder <= 0) {
      return platform::Translate("IniFile",
                                 "The problem library is in use by another Quorix window");
    }
    return platform::Arg(
        platform::Translate("IniFile",
                            "The problem library is in use by another Quorix window (process %1)"),
        {std::to_string(holder)});
  }

 private:
  explicit EIniFileError(const std::string& message) : platform::Exception(message) {}
};

class TIniFile {
 public:
  // Names the file; creating the object neither reads nor creates it. The
  // writer is a seam for tests; by default DefaultFileWriter(). A group of
  // writes waits up to `lockWaitMs` for a window that holds the lock.
  explicit TIniFile(std::string fileName, TFileWriter* writer = nullptr,
                    TLocking locking = TLocking::LockFile, int lockWaitMs = TFileLock::kWaitMs);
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

  // Writes one entry, quoted where it would not read back as itself; a line
  // break in the value becomes a blank: a value is one line. Raises
  // EIniFileError when the file's encoding cannot hold the section name,
  // key or value (see CanEncode and ConvertToUtf8).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Removes every line of the section, its own line included.
  void EraseSection(const std::string& section);
  // Brings the writes since the last call to disk and releases the lock.
  // Raises EIniFileError when the file cannot be written; the writes of the
  // group are then dropped and the next read sees the file as it is on disk.
  void UpdateFile();

  // Starts a group of writes now: takes the lock and brings the image up to
  // date, so that the reads that follow see the file as it stands under the
  // lock, which no other window can change until the group ends. Raises
  // EIniFileError when the lock cannot be had.
  void BeginGroup() { BeginChange(); }
  // Ends a group without writing: its writes are dropped, the lock goes.
  void DiscardChanges();

  // Whether the file's encoding can hold every one of `texts`.
  bool CanEncode(const std::vector<std::string>& texts);
  // Turns the file into UTF-8, as a write of the current group: every line
  // is re-encoded and the next UpdateFile writes them.
  void ConvertToUtf8();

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
  // A UTF-8 text of the program in the file's encoding; false when the
  // encoding cannot hold it.
  bool ToFile(const std::string& text, std::string& out) const;
  // A text of the file in UTF-8.
  std::string FromFile(std::string_view text) const;
  // The value of an entry line's raw value by the reading rules, in UTF-8.
  std::string ReadValue(std::string_view raw) const;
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
  std::string readCause_;
  bool dirty_ = false;
  std::unique_ptr<TFileLock> lock_;  // null without locking
  // The byte-order mark the file began with, written back in front.
  bool bom_ = false;
  // The encoding of lines_ (and of the file on disk).
  TEncoding encoding_ = TEncoding::Utf8;
  std::vector<std::string> lines_;
  std::vector<TSection> sections_;                      // every section line, duplicates included
  std::unordered_map<std::string, std::size_t> first_;  // folded name -> sections_ index
  std::vector<std::size_t> order_;                      // first occurrences, in file order
};

}  // namespace library

// TIniFile: parsing the file into lines and sections, the reading rules, and
// the in-memory writes that UpdateFile brings to disk in one step.
#include "library/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>
#include <unordered_set>

#include "library/FileLock.h"
#include "library/FileOps.h"
#include "platform/Translate.h"

namespace library {

namespace {

constexpr std::size_t npos = std::string::npos;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string_view TrimView(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool IsBlankLine(const std::string& line) {
  return TrimView(line).empty();
}

char FoldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Fold(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldChar(c);
  return folded;
}

bool EqualFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  }
  return true;
}

// The name of a section line, or false when the line is not one.
bool SectionLine(const std::string& line, std::string_view& name) {
  const std::string_view trimmed = TrimView(line);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return false;
  name = TrimView(trimmed.substr(1, trimmed.size() - 2));
  return true;
}

// The key and the raw value of an entry line, or false when the line is not
// one. A line whose key is empty carries nothing.
bool EntryLine(const std::string& line, std::string_view& key, std::string_view& raw) {
  const std::size_t eq = line.find('=');
  if (eq == npos) return false;
  const std::string_view view(line);
  key = TrimView(view.substr(0, eq));
  raw = view.substr(eq + 1);
  return !key.empty();
}

// Bytes of the character starting at `p`: a well-formed UTF-8 sequence, or a
// single byte when the bytes there do not form one.
std::size_t CharacterLength(const unsigned char* p, std::size_t available) {
  const unsigned char lead = p[0];
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6)
    length = 2;
  else if ((lead >> 4) == 0xE)
    length = 3;
  else if ((lead >> 3) == 0x1E)
    length = 4;
  if (length == 0 || length > available) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Bytes of the first kMaxValueLength characters of `text` (all of it when
// shorter). Only the kept part is looked at, so a line of a million
// characters costs no more than a short one.
std::size_t CutLength(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < text.size() && count < kMaxValueLength; ++count) {
    pos += CharacterLength(bytes + pos, text.size() - pos);
  }
  return pos;
}

// The value without blanks at its ends and without a pair of quotation
// marks around it; the same in either encoding, since both keep ASCII as is.
std::string_view UnquotedValue(std::string_view raw) {
  std::string_view value = TrimView(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// A value as a line holds it: in double quotation marks when unquoted it
// would read back as something else, since the reading rules drop blanks at
// its ends and a pair of quotation marks around it.
std::string WrittenValue(const std::string& value) {
  if (value.empty()) return value;
  const bool blankEnd = IsBlank(value.front()) || IsBlank(value.back());
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return blankEnd || quoted ? "\"" + value + "\"" : value;
}

}  // namespace

std::string TIniFile::ReadValue(std::string_view raw) const {
  const std::string value = FromFile(UnquotedValue(raw));
  return value.substr(0, CutLength(value));
}

bool TIniFile::ToFile(const std::string& text, std::string& out) const {
  if (encoding_ == TEncoding::Utf8) {
    out = text;
    return true;
  }
  return Utf8ToWindows1252(text, out);
}

std::string TIniFile::FromFile(std::string_view text) const {
  return encoding_ == TEncoding::Utf8 ? std::string(text) : Windows1252ToUtf8(text);
}

std::string CutValue(const std::string& value) {
  return value.substr(0, CutLength(value));
}

TIniFile::TIniFile(std::string fileName, TFileWriter* writer, TLocking locking, int lockWaitMs)
    : fileName_(std::move(fileName)),
      writer_(writer ? writer : &DefaultFileWriter()),
      lock_(locking == TLocking::LockFile ? std::make_unique<TFileLock>(fileName_, lockWaitMs)
                                          : nullptr) {}

TIniFile::~TIniFile() {
  try {
    UpdateFile();
  } catch (const EIniFileError&) {
    // Nobody is left to tell; the file on disk is still the old one whole.
  }
}

TIniFile::TStamp TIniFile::StampOnDisk() const {
  TStamp stamp;
  struct stat info;
  if (::stat(fileName_.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedNs =
      static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  stamp.changedNs =
      static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
  return stamp;
}

void TIniFile::Refresh() {
  if (dirty_) return;
  const TStamp stamp = StampOnDisk();
  if (loaded_ && stamp == stamp_ && !racy_) return;
  // File times advance in ticks of up to 10 ms; a margin of two ticks.
  constexpr long long kTickNs = 20'000'000;
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long readAt = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
  Load();
  stamp_ = stamp;
  racy_ = stamp.exists && std::max(stamp.modifiedNs, stamp.changedNs) + kTickNs >= readAt;
  loaded_ = true;
}

namespace {

// The whole content of the open file `fd`, which must be a regular file;
// false with the cause when it is something else or cannot be read.
bool ReadRegularFile(int fd, std::string& content, std::string& cause) {
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    cause = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    cause = platform::Translate("IniFile", "a folder stands in its place");
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    cause = platform::Translate("IniFile", "it is not a regular file");
    return false;
  }
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      cause = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

void TIniFile::Load() {
  lines_.clear();
  unreadable_ = false;
  readFailure_.clear();
  bom_ = false;
  encoding_ = TEncoding::Utf8;
  const auto failed = [this](const std::string& cause) {
    unreadable_ = true;
    readCause_ = cause;
    readFailure_ =
        platform::Arg(platform::Translate("IniFile", "Unable to read %1: %2"), {fileName_, cause});
  };
  // O_NONBLOCK: a FIFO in the file's place must not block the program.
  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) failed(std::strerror(errno));
    Index();
    return;
  }
  std::string content;
  std::string cause;
  if (!ReadRegularFile(fd, content, cause)) failed(cause);
  ::close(fd);
  if (unreadable_) content.clear();
  // An editor that saves UTF-8 may put a byte-order mark in front; left in,
  // it would make the first section line no section line.
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::size_t start = 0;
  if (std::string_view(content).starts_with(kBom)) {
    bom_ = true;
    start = kBom.size();
  } else if (!IsValidUtf8(content)) {
    // Not UTF-8: saved in the 8-bit code page of older systems.
    encoding_ = TEncoding::Windows1252;
  }
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == npos) end = content.size();
    std::size_t stop = end;
    if (stop > start && content[stop - 1] == '\r') --stop;
    lines_.emplace_back(content, start, stop - start);
    start = end + 1;
  }
  Index();
}

void TIniFile::Index() {
  sections_.clear();
  first_.clear();
  order_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (!SectionLine(lines_[i], name)) continue;
    if (!sections_.empty()) sections_.back().end = i;
    sections_.push_back({std::string(name), i, lines_.size()});
    // A section without a name ends the one before it but cannot be
    // addressed, so it is not listed.
    if (name.empty()) continue;
    if (first_.emplace(Fold(name), sections_.size() - 1).second) {
      order_.push_back(sections_.size() - 1);
    }
  }
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& section) const {
  // A name the file's encoding cannot hold is in no section line.
  std::string name;
  if (!ToFile(section, name)) return nullptr;
  const auto found = first_.find(Fold(TrimView(name)));
  return found == first_.end() ? nullptr : &sections_[found->second];
}

std::size_t TIniFile::FindKey(const TSection& section, const std::string& key) const {
  std::string encoded;
  if (!ToFile(key, encoded)) return npos;
  const std::string_view wanted = TrimView(encoded);
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    std::string_view k;
    std::string_view raw;
    if (EntryLine(lines_[i], k, raw) && EqualFolded(k, wanted)) return i;
  }
  return npos;
}

void TIniFile::ReadSections(std::vector<std::string>& names) {
  Refresh();
  names.clear();
  names.reserve(order_.size());
  for (const std::size_t index : order_) names.push_back(FromFile(sections_[index].name));
}

void TIniFile::ReadSectionValues(const std::string& section, std::vector<std::string>& lines) {
  Refresh();
  lines.clear();
  const TSection* found = FindSection(section);
  if (!found) return;
  std::unordered_set<std::string> seen;
  for (std::size_t i = found->header + 1; i < found->end; ++i) {
    std::string_view key;
    std::string_view raw;
    if (!EntryLine(lines_[i], key, raw)) continue;
    if (!seen.insert(Fold(key)).second) continue;
    lines.push_back(FromFile(key) + "=" + ReadValue(raw));
  }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) {
  Refresh();
  const TSection* found = FindSection(section);
  if (!found) return defaultValue;
  const std::size_t line = FindKey(*found, key);
  if (line == npos) return defaultValue;
  std::string_view k;
  std::string_view raw;
  EntryLine(lines_[line], k, raw);
  return ReadValue(raw);
}

void TIniFile::BeginChange() {
  if (dirty_ || !lock_ || lock_->Held()) {
    Refresh();
    return;
  }
  if (!lock_->Acquire()) {
    const TLockFailure& failure = lock_->Failure();
    if (!failure.cause.empty()) throw EIniFileError(fileName_, failure.cause);
    throw EIniFileError::InUse(failure.holder);
  }
  Refresh();
}

void TIniFile::DiscardChanges() {
  if (dirty_) {
    dirty_ = false;
    // The next read takes the file as it is on disk.
    loaded_ = false;
  }
  if (lock_) lock_->Release();
}

bool TIniFile::CanEncode(const std::vector<std::string>& texts) {
  Refresh();
  std::string out;
  for (const std::string& text : texts) {
    if (!ToFile(text, out)) return false;
  }
  return true;
}

void TIniFile::ConvertToUtf8() {
  BeginChange();
  if (encoding_ == TEncoding::Utf8) return;
  for (std::string& line : lines_) line = Windows1252ToUtf8(line);
  encoding_ = TEncoding::Utf8;
  dirty_ = true;
  Index();
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  BeginChange();
  std::string oneLine = value;
  std::replace_if(
      oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  std::string line;
  std::string sectionName;
  if (!ToFile(key + "=" + WrittenValue(oneLine), line) || !ToFile(section, sectionName)) {
    // As a failed update: the group's writes are dropped and the lock goes.
    DiscardChanges();
    throw EIniFileError(fileName_, platform::Translate("IniFile",
                                                       "the file is in the Windows-1252 code page, "
                                                       "which cannot hold every character of the "
                                                       "text"));
  }
  if (const TSection* found = FindSection(section)) {
    const std::size_t existing = FindKey(*found, key);
    if (existing != npos) {
      // A line that already reads as the value stays as it stands (its
      // quotes, blanks, the spelling of its key and anything past the cut),
      // so a save of an untouched problem leaves the file byte for byte.
      // The value is compared as given, not as its line would read back:
      // a value with blanks at its ends differs from one without.
      std::string_view k;
      std::string_view oldRaw;
      EntryLine(lines_[existing], k, oldRaw);
      // The lock stays to the end of the group all the same, so that the
      // whole group applies to one state of the file.
      if (ReadValue(oldRaw) == oneLine) return;
      dirty_ = true;
      lines_[existing] = std::move(line);
      return;
    }
    dirty_ = true;
    // After the section's last line that is not blank, so that a blank line
    // before the next section stays where it is.
    std::size_t at = found->header + 1;
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
      if (!IsBlankLine(lines_[i])) at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  } else {
    dirty_ = true;
    if (!lines_.empty() && !IsBlankLine(lines_.back())) lines_.emplace_back();
    lines_.push_back("[" + sectionName + "]");
    lines_.push_back(std::move(line));
  }
  Index();
}

void TIniFile::EraseSection(const std::string& section) {
  std::string encoded;
  // A name the file's encoding cannot hold is in no section line.
  if (!ToFile(section, encoded)) return;
  const std::string_view wanted = TrimView(encoded);
  if (wanted.empty()) return;
  BeginChange();
  bool erased = false;
  // From the last occurrence back, so that earlier line numbers stay valid.
  for (std::size_t s = sections_.size(); s-- > 0;) {
    if (!EqualFolded(sections_[s].name, wanted)) continue;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(sections_[s].header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sections_[s].end));
    erased = true;
  }
  if (!erased) return;
  dirty_ = true;
  Index();
}

void TIniFile::UpdateFile() {
  if (!dirty_) {
    // A group that changed nothing ends here too.
    if (lock_) lock_->Release();
    return;
  }
  dirty_ = false;
  // The lock goes when the file is written or the write has failed.
  struct TRelease {
    TFileLock* lock;
    ~TRelease() {
      if (lock) lock->Release();
    }
  } release{lock_.get()};
  if (encoding_ == TEncoding::Windows1252) {
    // A Windows-1252 file whose last byte outside ASCII that was not UTF-8
    // was just written over would be read as UTF-8 next time, and its other
    // bytes outside ASCII would change their meaning: it becomes UTF-8.
    bool high = false;
    bool valid = true;
    for (const std::string& line : lines_) {
      high = high || std::any_of(line.begin(), line.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      valid = valid && IsValidUtf8(line);
    }
    if (high && valid) {
      for (std::string& line : lines_) line = Windows1252ToUtf8(line);
      encoding_ = TEncoding::Utf8;
    }
  }
  std::string content;
  std::size_t total = bom_ ? 3 : 0;
  for (const std::string& line : lines_) total += line.size() + 2;
  content.reserve(total);
  if (bom_) content += "\xEF\xBB\xBF";
  for (const std::string& line : lines_) {
    content += line;
    content += "\r\n";
  }
  std::string cause;
  if (unreadable_) {
    cause = readCause_;
  } else if (writer_->ReplaceFile(fileName_, content, &cause)) {
    // What was written is what the image holds.
    stamp_ = StampOnDisk();
    racy_ = false;
    loaded_ = true;
    return;
  }
  // Forget the writes: the next read takes the file as it is on disk.
  loaded_ = false;
  throw EIniFileError(fileName_, cause);
}

}  // namespace library

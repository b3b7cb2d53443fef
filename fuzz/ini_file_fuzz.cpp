// libFuzzer target for the problem file reader, a round trip: any file is
// read, one value is written into it, and a fresh reader of the saved file
// sees that value and every other section and entry as they were read before.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "library/IniFile.h"

namespace {

const char* const kKey = "FuzzKey";
const char* const kValue = "fuzz value 42";

// The file of this process, in a folder of its own.
const std::string& FilePath() {
  static const std::string path = [] {
    char folder[] = "/tmp/quorix-ini-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    return std::string(folder) + "/Quorix.ini";
  }();
  return path;
}

bool IsTheKey(const std::string& line) {
  // Keys compare without regard to ASCII case, blanks at both ends dropped.
  std::string key = line.substr(0, line.find('='));
  std::string folded;
  for (char c : key) folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return folded == "fuzzkey";
}

struct Snapshot {
  std::vector<std::string> sections;
  std::vector<std::vector<std::string>> entries;  // per section, without the written key
};

Snapshot Read(library::TIniFile& ini) {
  Snapshot s;
  ini.ReadSections(s.sections);
  for (const std::string& section : s.sections) {
    std::vector<std::string> lines;
    ini.ReadSectionValues(section, lines);
    std::vector<std::string> kept;
    for (const std::string& line : lines)
      if (!IsTheKey(line)) kept.push_back(line);
    s.entries.push_back(kept);
  }
  return s;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "round trip: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;
  const std::string& path = FilePath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Snapshot before;
  std::string section = "Fuzz";
  {
    library::TIniFile ini(path);
    before = Read(ini);
    if (!before.sections.empty()) section = before.sections.front();
    ini.WriteString(section, kKey, kValue);
    ini.UpdateFile();
  }
  library::TIniFile again(path);
  const Snapshot after = Read(again);
  if (again.ReadString(section, kKey, "<absent>") != kValue)
    Fail("the written value reads back as \"" + again.ReadString(section, kKey, "<absent>") +
         "\" in [" + section + "]");
  Snapshot expected = before;
  if (before.sections.empty()) {
    expected.sections.push_back(section);
    expected.entries.emplace_back();
  }
  if (after.sections != expected.sections) Fail("the sections changed");
  for (std::size_t i = 0; i < expected.entries.size(); ++i) {
    if (after.entries[i] != expected.entries[i])
      Fail("the entries of [" + expected.sections[i] + "] changed");
  }
  return 0;
}

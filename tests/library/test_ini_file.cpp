// The INI layer against real files: the reading and writing rules, long
// section lists, and what a failed write leaves on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "library/FileOps.h"
#include "library/IniFile.h"
#include "library/TextEncoding.h"

namespace {

using library::EIniFileError;
using library::TIniFile;
using library_test::ReadFile;
using library_test::TempFolder;
using library_test::WriteFile;

// The tests write exact bytes to a file in a temporary folder, let TIniFile work on it, and
// compare values or the resulting bytes. Reading and writing rules are tables whose rows become
// tests of their own, with the row's name in the test's name. Edits stay in the object until
// UpdateFile, so the writing tests look at the disk before and after that call. The failure tests
// make the update break off, or put something other than a regular file in its place, and check
// that the old content survives. The last tests call the value cutting and the text encoding
// functions directly.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;  // "<default>" when the key reads as absent
};

// The count is in units, not bytes: Repeat(kE, 2047) is 2047 characters but 4094 bytes.
std::string Repeat(const std::string& unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// GoogleTest finds this by the argument's type and prints the row's name on a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kE = "\xC3\xA9";  // e with acute accent, two bytes

// The rows use kE while they are being built, so the table must stay below it: objects in one
// source file are initialised from top to bottom. In CutAfterTrimAndQuotes the raw value has 2053
// characters: 2047 q, two quotes and four blanks. Cutting it first would keep two blanks, the
// opening quote and only 2044 q, and lose the closing quote, so the limit has to apply to the
// finished value.
const ReadCase kReadCases[] = {
    {"SectionIgnoresCase", "[Dice]\r\nDescription=two dice\r\n", "DICE", "Description", "two dice"},
    {"KeyIgnoresCase", "[Dice]\r\nDescription=two dice\r\n", "Dice", "dEsCrIpTiOn", "two dice"},
    {"BlanksAroundKeyAndValue", "[Dice]\r\n  Description  =  two dice \t\r\n", "Dice",
     "Description", "two dice"},
    {"BlanksAroundSectionName", "  [ Dice ]  \r\nA=1\r\n", "Dice", "A", "1"},
    {"DoubleQuotesRemoved", "[S]\r\nA=\"  quoted  \"\r\n", "S", "A", "  quoted  "},
    {"SingleQuotesRemoved", "[S]\r\nA='x'\r\n", "S", "A", "x"},
    {"OnlyOnePairOfQuotes", "[S]\r\nA=''x''\r\n", "S", "A", "'x'"},
    {"UnmatchedQuotesKept", "[S]\r\nA=\"x'\r\n", "S", "A", "\"x'"},
    {"LoneQuoteKept", "[S]\r\nA=\"\r\n", "S", "A", "\""},
    {"TextAfterFirstEquals", "[S]\r\nA=1/2=0.5\r\n", "S", "A", "1/2=0.5"},
    {"LineFeedOnlyLineEnds", "[S]\nA=1\nB=2\n", "S", "B", "2"},
    {"LastLineWithoutLineEnd", "[S]\r\nA=last", "S", "A", "last"},
    {"FirstOfRepeatedKeys", "[S]\r\nA=first\r\na=second\r\n", "S", "A", "first"},
    {"FirstOfRepeatedSections", "[S]\r\nA=first\r\n[s]\r\nA=second\r\n", "S", "A", "first"},
    {"EntryBeforeAnySection", "A=loose\r\n[S]\r\nB=1\r\n", "S", "A", "<default>"},
    {"KeyOfNextSectionNotSeen", "[S]\r\nB=1\r\n[T]\r\nA=2\r\n", "S", "A", "<default>"},
    {"MissingSection", "[S]\r\nA=1\r\n", "T", "A", "<default>"},
    {"EmptyValueIsPresent", "[S]\r\nA=\r\n", "S", "A", ""},
    {"ValueCutAt2047", "[S]\r\nA=" + Repeat("x", 3000) + "\r\n", "S", "A", Repeat("x", 2047)},
    {"ValueOf2047Whole", "[S]\r\nA=" + Repeat("y", 2047) + "\r\n", "S", "A", Repeat("y", 2047)},
    {"CutCountsCharactersNotBytes", "[S]\r\nA=" + Repeat(kE, 2100) + "\r\n", "S", "A",
     Repeat(kE, 2047)},
    // Not UTF-8, so Windows-1252: each byte is one character, here y with
    // diaeresis.
    {"CutCountsWindows1252BytesOneEach", "[S]\r\nA=" + Repeat("\xFF", 2100) + "\r\n", "S", "A",
     Repeat("\xC3\xBF", 2047)},
    {"CutAfterTrimAndQuotes", "[S]\r\nA=  \"" + Repeat("q", 2047) + "\"  \r\n", "S", "A",
     Repeat("q", 2047)},
};

// Empty because the fixture only fixes the parameter type; each test makes its own folder and
// file.
class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ReadsTheValue) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  WriteFile(folder / "t.ini", c.file);
  TIniFile ini(folder / "t.ini");
  // The default is a text no row stores, which keeps a missing key apart from a key with an empty
  // value.
  EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within the table, so a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Rules, IniRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST(IniSections, ListedInFileOrderOnceEach) {
  TempFolder folder;
  WriteFile(
      folder / "t.ini",
      "junk\r\n[gamma]\r\nA=1\r\n[]\r\nB=2\r\n[alpha]\r\n\r\n[GAMMA]\r\n[Beta]\r\n[broken\r\n");
  TIniFile ini(folder / "t.ini");
  // The list starts with an entry to show that ReadSections replaces what it is given instead of
  // appending.
  std::vector<std::string> names{"stale"};
  ini.ReadSections(names);
  // [GAMMA] repeats gamma in another case, so the first spelling and position win. The empty name
  // and the header without its closing bracket are not listed.
  EXPECT_EQ(names, (std::vector<std::string>{"gamma", "alpha", "Beta"}));
}

TEST(IniSections, FiveThousandLongNamesListedWhole) {
  TempFolder folder;
  std::string file;
  std::vector<std::string> expected;
  for (int i = 0; i < 5000; ++i) {
    // 48-character names: far more than 16384 bytes of names in all.
    const std::string name = "Problem " + std::to_string(100000 + i) + " " + Repeat("n", 33);
    // Counting from 100000 keeps the number at six digits, so each name is 8 + 6 + 1 + 33 = 48
    // characters, and the 5000 names take 240000 bytes.
    expected.push_back(name);
    file += "[" + name + "]\r\nDescription=d" + std::to_string(i) + "\r\n";
  }
  WriteFile(folder / "t.ini", file);
  TIniFile ini(folder / "t.ini");
  std::vector<std::string> names;
  ini.ReadSections(names);
  EXPECT_EQ(names, expected);
  std::vector<std::string> values;
  // The last section is the one that a list or file cut short would lose first.
  ini.ReadSectionValues(expected.back(), values);
  EXPECT_EQ(values, (std::vector<std::string>{"Description=d4999"}));
}

TEST(IniSections, SectionValuesInFileOrderByTheReadingRules) {
  TempFolder folder;
  WriteFile(folder / "t.ini",
            "[S]\r\nDescription = \"two\" \r\nno equals here\r\nExpression=1/36\r\n"
            "description=again\r\n=nameless\r\n[T]\r\nX=1\r\n");
  TIniFile ini(folder / "t.ini");
  std::vector<std::string> values{"stale"};
  ini.ReadSectionValues("s", values);
  // Left out are the line without an equals sign, the line without a key, the repeated key in
  // another case and the entry of the next section.
  EXPECT_EQ(values, (std::vector<std::string>{"Description=two", "Expression=1/36"}));
  // The list still holds the two values from above, so an empty result shows that a missing
  // section clears it.
  ini.ReadSectionValues("missing", values);
  EXPECT_TRUE(values.empty());
}

TEST(IniSections, MissingFileHasNoSections) {
  TempFolder folder;
  TIniFile ini(folder / "absent.ini");
  std::vector<std::string> names{"stale"};
  ini.ReadSections(names);
  EXPECT_TRUE(names.empty());
  // Reading must not create the file.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

TEST(IniSections, ChangeOnDiskIsSeenByTheNextRead) {
  TempFolder folder;
  WriteFile(folder / "t.ini", "[S]\r\nA=old\r\n");
  TIniFile ini(folder / "t.ini");
  // This first read gives the object the old content, so the reads below would show it if it were
  // kept too long.
  ASSERT_EQ(ini.ReadString("S", "A", ""), "old");
  // Same size, so only the file's time and identity tell the change.
  const std::string replacement = folder / "t.new";
  WriteFile(replacement, "[S]\r\nA=new\r\n");
  ASSERT_EQ(::rename(replacement.c_str(), (folder / "t.ini").c_str()), 0);
  EXPECT_EQ(ini.ReadString("S", "A", ""), "new");
  // Rewritten in place at once: the same file and size, and on a file system
  // with a coarse clock the same time too.
  WriteFile(folder / "t.ini", "[S]\r\nA=now\r\n");
  EXPECT_EQ(ini.ReadString("S", "A", ""), "now");
}

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  // A plain function pointer takes only lambdas without captures, so an edit works on the object
  // it is passed and carries no state of its own.
  void (*edit)(TIniFile&);
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

// Quotes are added only where reading would otherwise change the value: blanks at the ends would
// be trimmed, and a matching outer pair would be removed. A value that merely contains quotes goes
// out unchanged. In LineBreakInValueBecomesBlank the CR and the LF each turn into one blank, hence
// two blanks after "one"; written as they are, they would start a new section at the next read. A
// replaced key takes the spelling of the write, so A becomes a.
const WriteCase kWriteCases[] = {
    {"ReplacesKeyInPlace", "; note\r\n[S]\r\nA=1\r\nB=2\r\n",
     [](TIniFile& ini) { ini.WriteString("s", "a", "one"); }, "; note\r\n[S]\r\na=one\r\nB=2\r\n"},
    {"AddsKeyAtEndOfSection", "[S]\r\nA=1\r\n\r\n[T]\r\nX=9\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "B", "2"); },
     "[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\nX=9\r\n"},
    {"AddsKeyToEmptySection", "[S]\r\n[T]\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "A", "1"); }, "[S]\r\nA=1\r\n[T]\r\n"},
    {"AddsSectionAtEndOfFile", "[S]\r\nA=1\r\n",
     [](TIniFile& ini) { ini.WriteString("New one", "Description", "d"); },
     "[S]\r\nA=1\r\n\r\n[New one]\r\nDescription=d\r\n"},
    {"CreatesMissingFile", nullptr,
     [](TIniFile& ini) {
       ini.WriteString("Dice", "Description", "two dice");
       ini.WriteString("Dice", "Expression", "1/36");
     },
     "[Dice]\r\nDescription=two dice\r\nExpression=1/36\r\n"},
    {"WritesValueAsItIs", "[S]\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "A", "\"kept\" = 'as is"); },
     "[S]\r\nA=\"kept\" = 'as is\r\n"},
    {"QuotesValueWithBlankEnds", "[S]\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "A", "  \"kept\" = as is "); },
     "[S]\r\nA=\"  \"kept\" = as is \"\r\n"},
    {"QuotesValueInQuotes", "[S]\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "A", "'quoted by user'"); },
     "[S]\r\nA=\"'quoted by user'\"\r\n"},
    {"LineBreakInValueBecomesBlank", "[S]\r\n",
     [](TIniFile& ini) { ini.WriteString("S", "A", "one\r\n[Injected]\nB=2"); },
     "[S]\r\nA=one  [Injected] B=2\r\n"},
    {"RewritesLineEndsAsCrLf", "[S]\nA=1\nB=2",
     [](TIniFile& ini) { ini.WriteString("S", "B", "3"); }, "[S]\r\nA=1\r\nB=3\r\n"},
    {"EraseRemovesEverySpelling", "[S]\r\nA=1\r\n[T]\r\nX=1\r\n[s]\r\nB=2\r\n",
     [](TIniFile& ini) { ini.EraseSection("S"); }, "[T]\r\nX=1\r\n"},
    {"WriteAfterEraseStartsNewSection", "[S]\r\nA=1\r\n[T]\r\nX=1\r\n",
     [](TIniFile& ini) {
       ini.EraseSection("S");
       ini.WriteString("S", "A", "2");
     },
     "[T]\r\nX=1\r\n\r\n[S]\r\nA=2\r\n"},
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, WritesTheFile) {
  const WriteCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder / "t.ini";
  if (c.before) WriteFile(path, c.before);
  TIniFile ini(path);
  c.edit(ini);
  // Nothing reaches the disk before the update.
  if (c.before) {
    EXPECT_EQ(ReadFile(path), c.before);
  } else {
    EXPECT_FALSE(library::FileExists(path));
  }
  // This call alone puts the pending edits on disk, and creates the file when there was none.
  ini.UpdateFile();
  EXPECT_EQ(ReadFile(path), c.after);
  // No temporary file stays behind.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"t.ini"});
}

INSTANTIATE_TEST_SUITE_P(Rules, IniWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// The table's tests are registered under Rules/IniWrite, so a plain TEST can use the name IniWrite
// without clashing with their fixture.
TEST(IniWrite, EraseOfMissingSectionLeavesFileAlone) {
  TempFolder folder;
  const std::string path = folder / "t.ini";
  // The bare line feeds are deliberate: a rewrite would turn them into CR LF, so unchanged bytes
  // prove that the file was not written at all.
  WriteFile(path, "[S]\nA=1\n");
  TIniFile ini(path);
  ini.EraseSection("T");
  ini.UpdateFile();
  EXPECT_EQ(ReadFile(path), "[S]\nA=1\n");
}

TEST(IniWrite, ReplacementKeepsPermissionsAndFollowsLinks) {
  TempFolder folder;
  const std::string real = folder / "real.ini";
  const std::string link = folder / "t.ini";
  WriteFile(real, "[S]\r\nA=1\r\n");
  // Set explicitly, because the mode of a new file depends on the umask of the process running the
  // tests.
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  TIniFile ini(link);
  ini.WriteString("S", "A", "2");
  ini.UpdateFile();
  struct stat info;
  // lstat looks at the link itself, while stat below follows it to the real file. Replacing the
  // link's own name would turn it into a regular file and leave real.ini with the old value.
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(real), "[S]\r\nA=2\r\n");
}

// Writes part of the data, then reports a full disk.
class FullDiskWriter : public library::TFileWriter {
 public:
  int calls = 0;

 protected:
  // The first call is a genuine short write of half the data; from the second on, each call fails.
  // The count tells the test how often the caller came back.
  ssize_t WriteSome(int fd, const char* data, std::size_t size) override {
    if (++calls == 1) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
  }
};

TEST(IniWriteFailure, InterruptedWriteLeavesOldFileWhole) {
  TempFolder folder;
  const std::string path = folder / "t.ini";
  const std::string old = "[S]\r\nA=old value\r\n[T]\r\nB=kept\r\n";
  WriteFile(path, old);
  FullDiskWriter writer;
  TIniFile ini(path, &writer);
  // Far longer than the 31 bytes of the old file, so writing over it in place would show at once.
  ini.WriteString("S", "A", std::string(10000, 'v'));
  try {
    ini.UpdateFile();
    FAIL() << "the update should have failed";
  } catch (const EIniFileError& e) {
    // The message ends with the system's text for ENOSPC, so the error number has to survive
    // whatever clean-up follows the failed write.
    EXPECT_EQ(e.Message(), "Unable to write to " + path + ": No space left on device");
  }
  // One short write, one failure and no further attempt.
  EXPECT_EQ(writer.calls, 2);
  EXPECT_EQ(ReadFile(path), old);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"t.ini"});
  // The failed writes are dropped: reads show the file as it is.
  EXPECT_EQ(ini.ReadString("S", "A", ""), "old value");
}

TEST(IniWriteFailure, SomethingElseInTheFilesPlaceIsNeverReplaced) {
  // A folder, and a FIFO standing for any file that exists but cannot be
  // read: reading must neither fail nor hang, and a save must not replace
  // what could not be read with a file of one problem.
  const struct {
    const char* name;
    // Returns 0 on success, as mkdir and mkfifo do.
    int (*make)(const char* path);
    bool (*stillThere)(const std::string& path);
    const char* cause;
  } cases[] = {
      {"folder", [](const char* path) { return ::mkdir(path, 0755); },
       [](const std::string& path) { return std::filesystem::is_directory(path); },
       "a folder stands in its place"},
      {"fifo", [](const char* path) { return ::mkfifo(path, 0644); },
       [](const std::string& path) { return std::filesystem::is_fifo(path); },
       "it is not a regular file"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder / "t.ini";
    ASSERT_EQ(c.make(path.c_str()), 0) << c.name;
    TIniFile ini(path);
    std::vector<std::string> names{"stale"};
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here; a plain
    // open would stop the test at this line.
    ini.ReadSections(names);
    EXPECT_TRUE(names.empty()) << c.name;
    ini.WriteString("S", "A", "1");
    try {
      ini.UpdateFile();
      // ADD_FAILURE, unlike FAIL, does not leave the function, so the checks below and the next
      // case still run.
      ADD_FAILURE() << c.name << ": the update should have failed";
    } catch (const platform::Exception& e) {
      // The base class is caught and the exact type checked here, so another of the program's
      // exceptions is reported for its case instead of ending the loop.
      EXPECT_NE(dynamic_cast<const EIniFileError*>(&e), nullptr) << c.name;
      EXPECT_EQ(e.Message(), "Unable to write to " + path + ": " + c.cause) << c.name;
    }
    EXPECT_TRUE(c.stillThere(path)) << c.name;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"t.ini"}) << c.name;
  }
}

TEST(CutValue, KeepsWholeCharactersUpTo2047) {
  // The limit counts characters. In fourByteCharacter the 2046 letters leave room for one more,
  // which is kept with all its four bytes, making 2050 bytes, and "tail" is dropped. In
  // truncatedSequenceIsOneByteEach the two bytes form no whole character and count singly, so only
  // the first still fits.
  const struct {
    const char* name;
    std::string value;
    std::string expected;
  } cases[] = {
      {"short", "abc", "abc"},
      {"exactly2047", Repeat("a", 2047), Repeat("a", 2047)},
      {"ascii2048", Repeat("a", 2048), Repeat("a", 2047)},
      {"twoByteCharacters", Repeat(kE, 2048), Repeat(kE, 2047)},
      {"fourByteCharacter", Repeat("a", 2046) + "\xF0\x9F\x8E\xB2" + "tail",
       Repeat("a", 2046) + "\xF0\x9F\x8E\xB2"},
      {"truncatedSequenceIsOneByteEach", Repeat("a", 2046) + "\xE2\x82" + "x",
       Repeat("a", 2046) + "\xE2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(library::CutValue(c.value), c.expected) << c.name;
  }
}

}  // namespace

namespace {

TEST(TextEncoding, Utf8Validity) {
  // Two rows put the wrong byte behind plain ASCII, at offsets 13 and 40. A check that skips ASCII
  // several bytes at a time must still find it, also when it is the very last byte.
  const struct {
    const char* name;
    std::string text;
    bool valid;
  } cases[] = {
      {"Ascii", "plain text, long enough for whole words", true},
      {"TwoThreeFourBytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", true},
      {"HighByteAfterAsciiRun", "thirteen byte\xE9 then more ascii", false},
      {"HighByteAtTheEnd", std::string(40, 'a') + "\xE9", false},
      {"StrayContinuation", "a\x80", false},
      {"OverlongTwoBytes", "\xC0\x80", false},
      {"OverlongThreeBytes", "\xE0\x80\x80", false},
      {"Surrogate", "\xED\xA0\x80", false},
      {"AboveTheLastCodePoint", "\xF4\x90\x80\x80", false},
      {"CutShort", "\xE2\x82", false},
  };
  for (const auto& c : cases) EXPECT_EQ(library::IsValidUtf8(c.text), c.valid) << c.name;
}

TEST(TextEncoding, EveryWindows1252ByteRoundTrips) {
  std::string all;
  // The zero byte is left out. Windows-1252 leaves a few of the other bytes undefined; these too
  // must become valid UTF-8 and come back unchanged.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = library::Windows1252ToUtf8(all);
  EXPECT_TRUE(library::IsValidUtf8(utf8));
  std::string back;
  ASSERT_TRUE(library::Utf8ToWindows1252(utf8, back));
  EXPECT_TRUE(back == all);
  // The round trip alone would also pass with two characters swapped in both directions, so three
  // bytes are checked against their fixed UTF-8 forms.
  EXPECT_EQ(library::Windows1252ToUtf8("\x80\x9F\xE9"), "\xE2\x82\xAC\xC5\xB8\xC3\xA9");
  // Windows-1252 has no pi, so the conversion must report failure rather than put a substitute in
  // its place.
  EXPECT_FALSE(library::Utf8ToWindows1252("pi \xCF\x80", back));
}

}  // namespace

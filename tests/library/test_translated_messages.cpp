// The library's messages in another language: a message built from parts
// is translated as one sentence, its places filled in the translation's
// order, and removing the translator gives the English back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TempFolder.h"
#include "library/IniFile.h"
#include "platform/Translate.h"

namespace {

using library::EIniFileError;
using library::TIniFile;
using library_test::TempFolder;
using library_test::WriteFile;

constexpr char kWindows1252Cause[] =
    "the file is in the Windows-1252 code page, which cannot hold every character of the text";

// A language that puts the cause first and the path last, and names the
// holder of the lock before the rest.
std::string Reordering(const char* context, const char* source, const char*, int) {
  const struct {
    const char* context;
    const char* source;
    const char* text;
  } kTexts[] = {
      {"IniFile", "Unable to write to %1: %2", "%2 \xE2\x80\x94 %1"},
      {"IniFile", kWindows1252Cause, "WINDOWS-1252"},
      {"IniFile", "The problem library is in use by another Quorix window (process %1)",
       "[%1] IN USE"},
  };
  for (const auto& t : kTexts) {
    if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0) return t.text;
  }
  return source;
}

class TranslatedMessages : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetTranslator(nullptr); }

  // The message of the write that a Windows-1252 file cannot take.
  static std::string FailedWriteMessage(const std::string& path) {
    TIniFile ini(path);
    try {
      ini.WriteString("S", "A", "pi \xCF\x80");
    } catch (const EIniFileError& e) {
      return e.Message();
    }
    return "no error";
  }
};

TEST_F(TranslatedMessages, PartsFillTheTranslatedSentenceInItsOrder) {
  TempFolder folder;
  const std::string path = folder / "t.ini";
  WriteFile(path, "[S]\r\nA=caf\xE9\r\n");

  platform::SetTranslator(&Reordering);
  EXPECT_EQ(FailedWriteMessage(path), "WINDOWS-1252 \xE2\x80\x94 " + path);
  EXPECT_EQ(EIniFileError::InUseMessage(4711), "[4711] IN USE");
  // A text the language leaves out stays English.
  EXPECT_EQ(EIniFileError::InUseMessage(0),
            "The problem library is in use by another Quorix window");

  platform::SetTranslator(nullptr);
  EXPECT_EQ(FailedWriteMessage(path), "Unable to write to " + path + ": " + kWindows1252Cause);
  EXPECT_EQ(EIniFileError::InUseMessage(4711),
            "The problem library is in use by another Quorix window (process 4711)");
}

}  // namespace

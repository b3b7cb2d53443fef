// The translation entry of the lower layers: English without a translator,
// the translator's text with one, and the numbered places of Arg.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Translate.h"

namespace {

std::string Shouting(const char* context, const char* source, const char*, int n) {
  std::string text = std::string(context) + ":" + source;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n >= 0 ? text + "#" + std::to_string(n) : text;
}

TEST(Translate, EnglishWithoutTranslatorAndCountsReplaced) {
  platform::SetTranslator(nullptr);
  EXPECT_EQ(platform::Translate("Stats", "at most"), "at most");
  EXPECT_EQ(platform::Translate("Plans", "%n defectives, %n left", nullptr, 12),
            "12 defectives, 12 left");
  EXPECT_EQ(platform::Translate("Plans", "100%", nullptr, 3), "100%");
}

TEST(Translate, InstalledTranslatorAnswersAndCanBeRemoved) {
  platform::SetTranslator(&Shouting);
  EXPECT_EQ(platform::Translate("Stats", "at most"), "STATS:AT MOST");
  EXPECT_EQ(platform::Translate("Stats", "%n x", nullptr, 2), "STATS:%N X#2");
  platform::SetTranslator(nullptr);
  EXPECT_EQ(platform::Translate("Stats", "at most"), "at most");
}

// A translator that knows one count text: "many" for every count but 1.
std::string CountingTranslator(const char*, const char* source, const char* note, int n) {
  if (std::string(source) != "%1 items") return source;
  EXPECT_STREQ(note, "%1 item");
  return n == 1 ? "%1 Element" : "%1 Elemente";
}

TEST(Translate, CountTextsTakeTheirFormFromTheCount) {
  platform::SetTranslator(nullptr);
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 1), "%1 item");
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 0), "%1 items");
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 2), "%1 items");
  platform::SetTranslator(&CountingTranslator);
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 1), "%1 Element");
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 7), "%1 Elemente");
  // Beyond the translator's int, the form of a billion.
  EXPECT_EQ(platform::TranslateCount("Q", "%1 items", "%1 item", 1'000'000'000'000'000),
            "%1 Elemente");
  // A text the translator does not know keeps the English forms.
  EXPECT_EQ(platform::TranslateCount("Q", "%1 trials", "%1 trial", 1), "%1 trial");
  EXPECT_EQ(platform::TranslateCount("Q", "%1 trials", "%1 trial", 3), "%1 trials");
  platform::SetTranslator(nullptr);
}

TEST(Translate, ArgFillsNumberedPlacesInOnePass) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"Unable to write to %1: %2", {"/tmp/a", "no space"}, "Unable to write to /tmp/a: no space"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1 and %1", {"x"}, "x and x"},
      {"%1", {"%2"}, "%2"},  // an argument's own place is text
      {"%3 is kept", {"a"}, "%3 is kept"},
      {"5% and %", {}, "5% and %"},
      {"100%1", {"!"}, "100!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::Arg(c.pattern, c.arguments), c.expected) << c.pattern;
}

}  // namespace

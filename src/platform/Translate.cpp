#include "platform/Translate.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace platform {

namespace {

// Read on every translated text from any thread, written by the window's
// start and its language menu only.
std::atomic<TTranslator> gTranslator{nullptr};

// Written by the window's thread only, before the pages read it.
std::string gLanguage = "en";

std::string ReplaceCount(std::string text, int n) {
  const std::string count = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, count);
    at += count.size();
  }
  return text;
}

}  // namespace

void SetTranslator(TTranslator translator) {
  gTranslator.store(translator);
}

void SetLanguage(std::string_view language) {
  gLanguage = language;
}

std::string Language() {
  return gLanguage;
}

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
  if (TTranslator translator = gTranslator.load())
    return translator(context, source, disambiguation, n);
  std::string text = source;
  return n >= 0 ? ReplaceCount(std::move(text), n) : text;
}

std::string TranslateCount(const char* context, const char* plural, const char* singular,
                           std::int64_t count) {
  if (TTranslator translator = gTranslator.load()) {
    // Every count above a billion takes the form a billion takes.
    const int n = static_cast<int>(std::clamp<std::int64_t>(count, 0, 1'000'000'000));
    std::string text = translator(context, plural, singular, n);
    // No translation (English, or a language without this text): the
    // translator gives the English plural back.
    if (text != plural) return text;
  }
  return count == 1 ? singular : plural;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto place = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (place < arguments.size()) {
        text.append(*(arguments.begin() + place));
        ++at;
        continue;
      }
    }
    text.push_back(c);
  }
  return text;
}

}  // namespace platform

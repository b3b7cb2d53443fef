// The texts a user sees, in the window's language.
//
// Every text is written in English in the source; that English is the key a
// translator sees. The layers below the window have no Qt: the window
// installs the translator (SetTranslator) once at start, and until then, or
// in a program without a window, Translate gives the English text.
//
// Write each call with string literals for the context and the text, so
// that the extraction tool finds it:
//   platform::Translate("Stats", "The sample size must be at least 1")
// A message built from parts is one sentence with numbered places, filled by
// Arg, so a translator can reorder them:
//   platform::Arg(platform::Translate("Library", "Unable to write to %1: %2"),
//                 {path, cause})
// A text whose words depend on a count is a plural text (TranslateCount).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// The window's translator: the text for (context, source, disambiguation,
// n) in the chosen language, UTF-8, with %n already replaced when n >= 0.
using TTranslator = std::string (*)(const char* context, const char* source,
                                    const char* disambiguation, int n);

// Installs the translator for the whole process; nullptr restores English.
// Called by the window at start and when the user picks another language.
void SetTranslator(TTranslator translator);

// The window's language as a two-letter code ("en", "de", "fr"), for what
// the layers below choose by language rather than by text (the starter
// problem library). "en" until the window sets it.
void SetLanguage(std::string_view language);
std::string Language();

// The text in the window's language (English without a translator). With
// n >= 0, every "%n" in the result is replaced by n.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// A text that depends on a count, such as "%1 successes": `plural` is the
// English for every count but 1, `singular` the English for 1 (and the
// translator's note that tells the message apart). A translation holds the
// forms its language needs and the count chooses among them (French counts
// 0 as one). The count itself is left to Arg, in the regional format:
//   platform::Arg(platform::TranslateCount("QuestionText", "%1 successes",
//                                          "%1 success", k), {Grouped(k)})
std::string TranslateCount(const char* context, const char* plural, const char* singular,
                           std::int64_t count);

// Replaces %1 ... %9 in pattern by the arguments, in one pass: a "%2" that
// an argument itself contains is kept as it is. A place without an argument
// and a lone '%' are kept.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Marks a text in a table for translation without translating it there: the
// code that shows it calls Translate with the same context.
constexpr const char* TranslateLater(const char* /*context*/, const char* source) {
  return source;
}

}  // namespace platform

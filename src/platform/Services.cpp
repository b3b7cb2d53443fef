// Event pump, random generator, text helpers and program path.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <random>

#include "platform/EventPump.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/Text.h"

namespace platform {

namespace {
std::function<void()>& PumpHook() {
  static std::function<void()> hook;
  return hook;
}
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(0x51u);
  return generator;
}
}  // namespace

void SetEventPump(std::function<void()> pump) {
  PumpHook() = std::move(pump);
}

void ProcessMessages() {
  // Copied, so that a pump which replaces the hook does not destroy itself.
  std::function<void()> hook = PumpHook();
  if (hook) hook();
}

void Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Generator().seed(static_cast<std::uint64_t>(ticks));
}

void RandSeed(std::uint64_t seed) {
  Generator().seed(seed);
}

Extended Random() {
  // 64 random bits scaled by 2^-64: every value is below 1, and the 64-bit
  // significand holds all of them exactly.
  const std::uint64_t bits = Generator()();
  return static_cast<Extended>(bits) * 0x1p-64L;
}

std::string Trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

std::string UpperCase(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int CompareTextAscii(const std::string& a, const std::string& b) {
  return UpperCase(a).compare(UpperCase(b));
}

std::string ProgramFilePath() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return std::string();
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string ExtractFilePath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform

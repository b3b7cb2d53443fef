// The history of answered questions and its lines of text.
#include "engine/history/History.h"

#include <ctime>

#include "platform/Text.h"

namespace engine {

std::string HistoryLine(const THistoryEntry& entry) {
  const std::time_t t = std::chrono::system_clock::to_time_t(entry.Time);
  std::tm local{};
  localtime_r(&t, &local);
  char clock[16];
  std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  std::string line =
      std::string(clock) + "  " + entry.Question + ": " + platform::Trim(entry.Answer);
  if (!entry.Detail.empty()) line += " (" + entry.Detail + ")";
  return line;
}

void THistory::Add(THistoryEntry entry) {
  if (entries_.size() == kCapacity) entries_.pop_front();
  entries_.push_back(std::move(entry));
}

std::string THistory::CopyText(const std::vector<std::size_t>& indexes) const {
  std::string text;
  for (const std::size_t i : indexes) text += HistoryLine(At(i)) + "\n";
  return text;
}

}  // namespace engine

// The recording fake of the dialogs: what it shows and how it answers from
// its script.
#include "platform/RecordingDialogs.h"

#include <stdexcept>

namespace platform {

namespace {

// Cancel leaves the switch by `break`, so the return below it serves Cancel and also a value
// outside the three enumerators; the function gives a text for whatever it is handed.
const char* AnswerName(TModalResult answer) {
  switch (answer) {
    case TModalResult::Yes:
      return "Yes";
    case TModalResult::No:
      return "No";
    case TModalResult::Cancel:
      break;
  }
  return "Cancel";
}

}  // namespace

void RecordingDialogs::ShowMessage(const std::string& text) {
  shown_.push_back({Kind::Message, text, "", "", "OK"});
}

// Takes the answer at the front of the queue, so questions get their answers in the order they
// were scripted. With an empty queue it throws before recording, and the dialog does not appear in
// All().
TModalResult RecordingDialogs::Confirm(const std::string& text) {
  if (confirmAnswers_.empty()) {
    throw std::logic_error("unscripted confirmation: " + text);
  }
  const TModalResult answer = confirmAnswers_.front();
  confirmAnswers_.pop_front();
  shown_.push_back({Kind::Confirm, text, "", "", AnswerName(answer)});
  return answer;
}

std::string RecordingDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) {
  if (inputAnswers_.empty()) {
    throw std::logic_error("unscripted input box: " + caption + " / " + prompt);
  }
  std::optional<std::string> typed = inputAnswers_.front();
  inputAnswers_.pop_front();
  // A scripted std::nullopt is a cancel and yields the default text. The record then reads the
  // same as if the user had typed that default.
  std::string answer = typed ? *typed : defaultText;
  shown_.push_back({Kind::Input, prompt, caption, defaultText, answer});
  return answer;
}

std::optional<std::string> RecordingDialogs::InputQuery(const std::string& caption,
                                                        const std::string& prompt,
                                                        const std::string& defaultText) {
  if (inputAnswers_.empty()) {
    throw std::logic_error("unscripted input box: " + caption + " / " + prompt);
  }
  std::optional<std::string> typed = inputAnswers_.front();
  inputAnswers_.pop_front();
  // Here a cancel stays visible: it is recorded as "Cancel" and returned as std::nullopt, which
  // the caller can tell from an empty text.
  shown_.push_back({Kind::Input, prompt, caption, defaultText, typed ? *typed : "Cancel"});
  return typed;
}

bool RecordingDialogs::ConfirmYesNo(const std::string& text) {
  if (confirmAnswers_.empty()) {
    throw std::logic_error("unscripted question: " + text);
  }
  const TModalResult answer = confirmAnswers_.front();
  confirmAnswers_.pop_front();
  // The answer has already left the queue at this point, but nothing is recorded.
  if (answer == TModalResult::Cancel) {
    throw std::logic_error("a Yes/No question has no Cancel: " + text);
  }
  shown_.push_back({Kind::YesNo, text, "", "", AnswerName(answer)});
  return answer == TModalResult::Yes;
}

std::vector<std::string> RecordingDialogs::Messages() const {
  std::vector<std::string> texts;
  for (const Shown& s : shown_) {
    if (s.kind == Kind::Message) texts.push_back(s.text);
  }
  return texts;
}

// Unused answers go too, so a test must script its next answers after this call.
void RecordingDialogs::Clear() {
  shown_.clear();
  confirmAnswers_.clear();
  inputAnswers_.clear();
}

}  // namespace platform

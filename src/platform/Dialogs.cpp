// The process-wide dialogs of the numeric units.
#include "platform/Dialogs.h"

namespace platform {

namespace {

// Gives the numeric units one process-wide set of dialogs. Dialogs() returns the installed set, or
// the silent one while the pointer is null, so callers need no null check. The pointer does not
// own its target.
SilentDialogs silentDialogs;
IDialogs* currentDialogs = nullptr;

}  // namespace

void SilentDialogs::ShowMessage(const std::string&) {}
TModalResult SilentDialogs::Confirm(const std::string&) {
  return TModalResult::Cancel;
}
std::string SilentDialogs::InputBox(const std::string&, const std::string&,
                                    const std::string& defaultText) {
  return defaultText;
}
std::optional<std::string> SilentDialogs::InputQuery(const std::string&, const std::string&,
                                                     const std::string&) {
  return std::nullopt;
}
bool SilentDialogs::ConfirmYesNo(const std::string&) {
  return false;
}

IDialogs& Dialogs() {
  return currentDialogs ? *currentDialogs : silentDialogs;
}

void SetDialogs(IDialogs* dialogs) {
  currentDialogs = dialogs;
}

// Scopes must end in reverse order of creation, and `dialogs` must outlive its scope; a saved null
// brings back the silent set.
ScopedDialogs::ScopedDialogs(IDialogs& dialogs) : saved_(currentDialogs) {
  currentDialogs = &dialogs;
}

ScopedDialogs::~ScopedDialogs() {
  currentDialogs = saved_;
}

}  // namespace platform

// The process-wide dialogs of the numeric units.
#include "platform/Dialogs.h"

namespace platform {

namespace {

// Used until the application installs real dialogs: nobody is there to answer.
class SilentDialogs : public IDialogs {
 public:
  void ShowMessage(const std::string&) override {}
  TModalResult Confirm(const std::string&) override { return TModalResult::Cancel; }
  std::string InputBox(const std::string&, const std::string&,
                       const std::string& defaultText) override {
    return defaultText;
  }
};

SilentDialogs silentDialogs;
IDialogs* currentDialogs = nullptr;

}  // namespace

IDialogs& Dialogs() {
  return currentDialogs ? *currentDialogs : silentDialogs;
}

void SetDialogs(IDialogs* dialogs) {
  currentDialogs = dialogs;
}

ScopedDialogs::ScopedDialogs(IDialogs& dialogs) : saved_(currentDialogs) {
  currentDialogs = &dialogs;
}

ScopedDialogs::~ScopedDialogs() {
  currentDialogs = saved_;
}

}  // namespace platform

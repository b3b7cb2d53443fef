// The modal dialogs the program shows, as an interface: the window provides
// the real ones, tests a recording fake. In message texts "\r" is one
// carriage return, which breaks the line in the box.
#pragma once

#include <optional>
#include <string>

namespace platform {

enum class TModalResult { Yes, No, Cancel };

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A message box with an OK button; returns when the user closes it.
  virtual void ShowMessage(const std::string& text) = 0;
  // A confirmation box with a question icon and Yes, No and Cancel; closing
  // the box counts as Cancel.
  virtual TModalResult Confirm(const std::string& text) = 0;
  // An input box: returns the field's text when confirmed and `defaultText`
  // when cancelled.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& defaultText) = 0;
  // The same input box telling Cancel from OK: the field's text when
  // confirmed, std::nullopt when cancelled or closed.
  virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& defaultText) = 0;
  // A question with a question icon and Yes and No, No the default button:
  // true for Yes; closing the box counts as No.
  virtual bool ConfirmYesNo(const std::string& text) = 0;
};

// The dialogs of the numeric units (big numbers), which report the odd fault
// deep inside an arithmetic operation and have no object to carry them. The
// application installs the window's dialogs at start; until then, and after
// SetDialogs(nullptr), messages go nowhere, confirmations answer Cancel (or
// No), input boxes their default and input queries are cancelled.
IDialogs& Dialogs();
void SetDialogs(IDialogs* dialogs);

// Nobody is there to answer: messages go nowhere, confirmations answer
// Cancel (or No), input boxes their default and input queries are
// cancelled. What Dialogs() gives while none are installed; benchmarks and
// tools that want no boxes install one.
class SilentDialogs : public IDialogs {
 public:
  void ShowMessage(const std::string&) override;
  TModalResult Confirm(const std::string&) override;
  std::string InputBox(const std::string&, const std::string&,
                       const std::string& defaultText) override;
  std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                        const std::string&) override;
  bool ConfirmYesNo(const std::string&) override;
};

// Installs `dialogs` for the life of the object and restores the ones
// installed before, so installers nest: the engine's entry points install
// the dialogs they are handed this way for the length of a computation.
class ScopedDialogs {
 public:
  explicit ScopedDialogs(IDialogs& dialogs);
  ~ScopedDialogs();
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

 private:
  IDialogs* saved_;
};

}  // namespace platform

// The error classes of the platform: the base exception every error of the
// program descends from, the arithmetic faults of the 80-bit floats and of
// integer division, conversion errors and assertion failures.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/Translate.h"

namespace platform {

// Base class of every error the program raises on purpose. A handler that
// lets one escape leaves it to the application-level error display.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Arithmetic faults of the floating-point unit.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError(Translate("Errors", "Floating point division by zero")) {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError(Translate("Errors", "Floating point overflow")) {}
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError(Translate("Errors", "Invalid floating point operation")) {}
};

// Integer arithmetic faults.
class EIntError : public Exception {
 public:
  using Exception::Exception;
};
class EDivByZero : public EIntError {
 public:
  EDivByZero() : EIntError(Translate("Errors", "Division by zero")) {}
};

// A text that does not convert to the number asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An invariant that only a bug can break. The message names the unit that
// raised it: "<message> (<unit>)", in English (it is for the developers).
class EAssertionFailed : public Exception {
 public:
  EAssertionFailed(const std::string& message, const std::string& unit)
      : Exception(message + " (" + unit + ")"), bare_(message), unit_(unit) {}
  const std::string& BareMessage() const { return bare_; }
  const std::string& Unit() const { return unit_; }

 private:
  std::string bare_;
  std::string unit_;
};

[[noreturn]] void RaiseAssertion(const std::string& message, const std::string& unit);

// Converts decimal text (optional sign, digits, blanks around) to a signed
// 32-bit integer; anything else, or a value out of range, raises
// EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

}  // namespace platform

// Routines of the built-in functions. Each reads x from Operand1 (and y from
// Operand2) and writes Result. Faults of their own arithmetic stay in the
// x87 flags, which the run checks; calls into the C library go through
// CallLibrary, which also watches the flags the library keeps elsewhere.
#include "parser/Functions.h"

#include <cmath>
#include <cstdint>

#include "parser/ExactCounts.h"
#include "parser/OperationList.h"
#include "parser/Pi.h"
#include "platform/Errors.h"
#include "platform/FpStatus.h"
#include "platform/Random.h"

namespace parser {

namespace {

const Extended kTwoPi = 2 * kPi;   // the exponent one higher: exact
const Extended kHalfPi = kPi / 2;  // one lower: exact

Extended X(const OperationRecord& r) {
  return *r.Operand1;
}
Extended Y(const OperationRecord& r) {
  return *r.Operand2;
}

// The operand is read inside the lambda, so CallLibrary wraps the whole evaluation; the one-call
// routines below follow the same pattern.
void Tan(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::tan(X(r)); });
}
void Sin(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::sin(X(r)); });
}
void Cos(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::cos(X(r)); });
}
void Sinh(OperationRecord& r) {
  const Extended x = X(r);
  *r.Result = CallLibrary([&] { return (std::exp(x) - std::exp(-x)) * 0.5L; });
}
void Cosh(OperationRecord& r) {
  const Extended x = X(r);
  *r.Result = CallLibrary([&] { return (std::exp(x) + std::exp(-x)) * 0.5L; });
}
void ArcTan(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::atan(X(r)); });
}

// The argument's own cell is clamped to [-1, 1], so a clamped literal or
// variable keeps the clamped value.
Extended ClampArgument(OperationRecord& r) {
  // A reference, not a copy: the two assignments below write through it into the operand's cell. A
  // NaN fails both comparisons and passes unchanged.
  Extended& x = *r.Operand1;
  if (x > 1) x = 1;
  if (x < -1) x = -1;
  return x;
}
// Uses asin x = atan2(x, sqrt(1 - x²)). The clamp must come first, since it keeps the radicand
// from going negative; x = 1 gives atan2(1, 0), which is pi/2.
void ArcSin(OperationRecord& r) {
  const Extended x = ClampArgument(r);
  *r.Result = CallLibrary([&] { return std::atan2(x, std::sqrt(1 - x * x)); });
}
// The same triangle as ArcSin with the atan2 arguments swapped, so x = -1 gives atan2(0, -1),
// which is pi.
void ArcCos(OperationRecord& r) {
  const Extended x = ClampArgument(r);
  *r.Result = CallLibrary([&] { return std::atan2(std::sqrt(1 - x * x), x); });
}

// Range faults arrive as exceptions from RoundedFactorial, not as x87 flags: EInvalidOp below 0,
// EOverflow above 1754.
void Fact(OperationRecord& r) {
  *r.Result = RoundedFactorial(TruncOperand(X(r)));
}

// The division stays outside CallLibrary, so a zero tangent, as at x = 0, raises the x87
// zero-divide flag for the run to find.
void Cotan(OperationRecord& r) {
  *r.Result = 1 / CallLibrary([&] { return std::tan(X(r)); });
}

// The angle of the point (x, y), from -pi/2 up to 3 pi/2, which is not atan2's range: (-1, -1)
// gives atan(1) + pi = 5 pi/4, where atan2 gives -3 pi/4. With x = 0 no division takes place, and
// y = 0 then falls to -pi/2.
void Arg(OperationRecord& r) {
  const Extended x = X(r);
  const Extended y = Y(r);
  if (x < 0) {
    *r.Result = CallLibrary([&] { return std::atan(y / x); }) + kPi;
  } else if (x > 0) {
    *r.Result = CallLibrary([&] { return std::atan(y / x); });
  } else {
    *r.Result = y > 0 ? kHalfPi : -kHalfPi;
  }
}

void Exp(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::exp(X(r)); });
}
void Ln(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::log(X(r)); });
}
void Log10(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::log10(X(r)); });
}
void Log2(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::log2(X(r)); });
}
void Sqrt(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::sqrt(X(r)); });
}
void Abs(OperationRecord& r) {
  *r.Result = std::fabs(X(r));
}
void Trunc(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::trunc(X(r)); });
}
// trunc cuts toward zero, so only a positive fraction needs the step up: 2.3 becomes trunc(3.3) =
// 3, while -2.3 is already -2.
void Ceil(OperationRecord& r) {
  const Extended x = X(r);
  *r.Result =
      CallLibrary([&] { return (x - std::trunc(x) > 0) ? std::trunc(x + 1) : std::trunc(x); });
}
// Mirror of Ceil: only a negative fraction steps down, so -2.3 becomes trunc(-3.3) = -3.
void Floor(OperationRecord& r) {
  const Extended x = X(r);
  *r.Result =
      CallLibrary([&] { return (x - std::trunc(x) < 0) ? std::trunc(x - 1) : std::trunc(x); });
}
// The step includes zero: x = 0 gives 1.
void Heav(OperationRecord& r) {
  *r.Result = X(r) < 0 ? 0 : 1;
}
void Sign(OperationRecord& r) {
  const Extended x = X(r);
  *r.Result = x < 0 ? -1 : (x > 0 ? 1 : 0);
}
void Zero(OperationRecord& r) {
  *r.Result = X(r) == 0 ? 0 : 1;
}

void Ph(OperationRecord& r) {
  const Extended q = X(r) / kTwoPi;
  // Rounded to nearest, ties to even (the default rounding mode).
  const Extended rounded = CallLibrary([&] { return std::nearbyint(q); });
  const std::int64_t whole = TruncOperand(rounded);
  *r.Result = (q - static_cast<Extended>(whole)) * kTwoPi;
}

// The operand loses its fraction before the draw multiplies it, so 6.9 scales the draw by 6.
void Rnd(OperationRecord& r) {
  *r.Result = CallLibrary([&] { return std::trunc(X(r)); }) * platform::Random();
}
void RandomNumber(OperationRecord& r) {
  *r.Result = platform::Random();
}

void Max(OperationRecord& r) {
  *r.Result = Y(r) <= X(r) ? X(r) : Y(r);
}
void Min(OperationRecord& r) {
  *r.Result = Y(r) <= X(r) ? Y(r) : X(r);
}

// X is n and Y is k. Converting n in its own statement fixes the order; as two arguments of one
// call, either could be converted first.
void Combo(OperationRecord& r) {
  const std::int64_t n = TruncOperand(X(r));
  *r.Result = RoundedCombination(n, TruncOperand(Y(r)));
}

// X is the base and Y the number: 2 and 8 give 3 / 1 = 3. A base of 1 has logarithm 0, and the
// division outside CallLibrary then raises an x87 flag.
void Logn(OperationRecord& r) {
  *r.Result =
      CallLibrary([&] { return std::log2(Y(r)); }) / CallLibrary([&] { return std::log2(X(r)); });
}

}  // namespace

// Each entry holds a name, its argument count and its routine; routines that read Operand2 need a
// count of 2. Keep the bound equal to the number of entries: a larger one compiles and leaves
// empty entries at the end.
const TBuiltinFunction kBuiltinFunctions[34] = {
    {"TAN", 1, Tan},
    {"SIN", 1, Sin},
    {"COS", 1, Cos},
    {"SINH", 1, Sinh},
    {"COSH", 1, Cosh},
    {"ARCTAN", 1, ArcTan},
    {"ARCSIN", 1, ArcSin},
    {"ARCCOS", 1, ArcCos},
    {"FACT", 1, Fact},
    {"COTAN", 1, Cotan},
    {"ARG", 2, Arg},
    {"EXP", 1, Exp},
    {"LN", 1, Ln},
    {"LOG10", 1, Log10},
    {"LOG2", 1, Log2},
    {"SQR", 1, SquareRoutine},
    {"SQRT", 1, Sqrt},
    {"ABS", 1, Abs},
    {"TRUNC", 1, Trunc},
    {"INT", 1, Trunc},
    {"CEIL", 1, Ceil},
    {"FLOOR", 1, Floor},
    {"HEAV", 1, Heav},
    {"SIGN", 1, Sign},
    {"ZERO", 1, Zero},
    {"PH", 1, Ph},
    {"RND", 1, Rnd},
    {"RANDOM", 1, RandomNumber},
    {"MAX", 2, Max},
    {"MIN", 2, Min},
    {"COMBO", 2, Combo},
    {"POWER", 2, PowerRoutine},
    {"INTPOWER", 2, IntPowerRoutine},
    {"LOGN", 2, Logn},
};

}  // namespace parser

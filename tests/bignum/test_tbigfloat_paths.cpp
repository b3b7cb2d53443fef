// The short cuts of TBigFloat against the plain compositions they stand
// for, which must hold the very same mantissa, exponent and precision:
// AssignExtended's direct conversion against reading the printed text,
// ConvertToExtended's kept powers of ten against pow, the products by
// integers against a product by a number made from the integer, and the
// divisions, reciprocal and power, whose scratch numbers are reused and
// partly exchanged instead of copied, against the same steps on fresh
// numbers.
#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>

#include "platform/Errors.h"
#include "tbigfloat_support.h"

namespace bigfloat_test {
namespace {

std::string Describe(const TBigFloat& x) {
  std::ostringstream os;
  os << HeldOf(x);
  return os.str();
}

// ---------------------------------------------------------------------------
// AssignExtended: the direct conversion against the printed text.

// x as "%.17Le" prints it, in the number text's form: the regional decimal
// separator, "E", and the exponent without leading zeros.
std::string PrintedScientific(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", x);
  std::string text(buffer);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;  // inf, nan
  std::size_t first = e + 2;
  while (first + 1 < text.size() && text[first] == '0') ++first;
  text = text.substr(0, e) + 'E' + text[e + 1] + text.substr(first);
  text[text.find('.')] = platform::FormatSettings().DecimalSeparator;
  return text;
}

Extended FromBits(uint64_t significand, uint16_t signAndExponent) {
  Extended x = 0;
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

// Values where a conversion goes wrong first: every encoding, the whole
// range, subnormals, powers of ten and their neighbours, both ends of the
// direct conversion's range, exact halves in the 19th digit, zeros.
std::vector<Extended> ExtendedSamples(RandomNumbers& random) {
  std::vector<Extended> v = {0.0L,
                             -0.0L,
                             LDBL_MIN,
                             LDBL_MAX,
                             -LDBL_MAX,
                             std::numeric_limits<Extended>::denorm_min(),
                             std::numeric_limits<Extended>::infinity(),
                             std::numeric_limits<Extended>::quiet_NaN(),
                             0.5L,
                             1.0L / 3,
                             0.3L,
                             0.7L};
  for (int i = 0; i < 4000; ++i) {
    v.push_back(FromBits(random.Bits(), static_cast<uint16_t>(random.Bits())));
    const Extended m = static_cast<Extended>(random.Bits() >> random.Int(0, 63));
    v.push_back(std::ldexp(m, random.Int(-16500, 16384)) * (random.Int(0, 1) ? 1 : -1));
    v.push_back(std::ldexp(m, random.Int(-130, 70)));
    // 19 significant digits ending in 5, exact in 64 bits: a tie at 18
    // digits, and with a halving a 5 in the 20th.
    const uint64_t tie =
        (1000000000000000000u + random.Bits() % 8000000000000000000u) / 10 * 10 + 5;
    v.push_back(std::ldexp(static_cast<Extended>(tie), -random.Int(0, 3)));
  }
  for (int k = -4951; k <= 4932; ++k) {
    const Extended p = std::pow(10.0L, static_cast<Extended>(k));
    v.push_back(p);
    v.push_back(-3 * p);
    if (k >= -1010 && k <= 20) {
      v.push_back(std::nextafter(p, 0.0L));
      v.push_back(std::nextafter(p, LDBL_MAX));
    }
  }
  for (int i = 1; i <= 2000; ++i) v.push_back(1.0L / i);
  return v;
}

// The message of the conversion error that `act` raises, empty for none:
// with "E" as decimal separator the digits after it make an exponent.
template <class Act>
std::string ConversionError(Act act) {
  try {
    act();
  } catch (const platform::EConvertError& e) {
    return e.Message();
  }
  return {};
}

struct ConversionSetting {
  const char* name;
  char decimal;
  int rounding;
};

void PrintTo(const ConversionSetting& s, std::ostream* os) {
  *os << s.name;
}

class AssignExtendedPathTest : public BigFloatTest,
                               public ::testing::WithParamInterface<ConversionSetting> {};

TEST_P(AssignExtendedPathTest, HoldsWhatThePrintedTextReads) {
  const ConversionSetting& setting = GetParam();
  platform::ScopedFormatSettings format(setting.decimal, setting.decimal == ',' ? '.' : ',');
  RandomNumbers random(11);
  const std::vector<Extended> samples = ExtendedSamples(random);
  ASSERT_EQ(std::fesetround(setting.rounding), 0);
  std::size_t index = 0;
  for (const Extended v : samples) {
    TBigFloat direct(9), read(9);
    SetParts(direct, "77", 5, 9);
    SetParts(read, "77", 5, 9);
    const std::string errorDirect = ConversionError([&] { direct.AssignExtended(v); });
    const std::size_t messages = dialogs_.Messages().size();
    const std::string errorRead = ConversionError([&] { read.AssignText(PrintedScientific(v)); });
    const bool sameMessages = dialogs_.Messages().size() == 2 * messages;
    const Held got = HeldOf(direct), expected = HeldOf(read);
    if (got != expected || !sameMessages || errorDirect != errorRead) {
      std::fesetround(FE_TONEAREST);
      FAIL() << "sample " << index << " " << PrintedScientific(v) << ": " << got << " vs "
             << expected << (sameMessages ? "" : ", messages differ") << ", errors '" << errorDirect
             << "' vs '" << errorRead << "'";
    }
    dialogs_.Clear();
    ++index;
  }
  std::fesetround(FE_TONEAREST);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AssignExtendedPathTest,
    ::testing::Values(ConversionSetting{"Point", '.', FE_TONEAREST},
                      ConversionSetting{"Comma", ',', FE_TONEAREST},
                      // Characters the number reader gives a meaning of
                      // their own: the printed text reads back otherwise.
                      ConversionSetting{"DigitAsSeparator", '5', FE_TONEAREST},
                      ConversionSetting{"LetterEAsSeparator", 'E', FE_TONEAREST},
                      ConversionSetting{"BlankAsSeparator", ' ', FE_TONEAREST},
                      // The printed digits follow the rounding mode.
                      ConversionSetting{"RoundingUpward", '.', FE_UPWARD},
                      ConversionSetting{"RoundingDownward", ',', FE_DOWNWARD},
                      ConversionSetting{"RoundingTowardZero", '.', FE_TOWARDZERO}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---------------------------------------------------------------------------
// ConvertToExtended: the powers of ten kept at hand against calling pow.

// The top cells read into an accumulator g of d digits, then
// g × 10^(Exponent − d), every power of ten from std::pow.
Extended PlainToExtended(const TBigFloat& x) {
  if (x.Mantissa.IsZero()) return 0;
  const auto& cells = x.Mantissa.cells;
  const int cd = x.CellDigits();
  const int top = static_cast<int>(cells.size()) - 1;
  const int lowest = std::max(0, top - 2 - 20 / cd);
  Extended g = static_cast<Extended>(cells[top]);
  for (int i = top - 1; i >= lowest; --i) g = g * x.Mantissa.base + static_cast<Extended>(cells[i]);
  int digits = (top - lowest) * cd;
  for (int64_t t = cells[top]; t > 0; t /= 10) ++digits;
  const int scale = x.Exponent - digits;
  Extended v;
  if (scale >= 0)
    v = g * std::pow(10.0L, static_cast<Extended>(scale));
  else if (scale >= -4900)
    v = g / std::pow(10.0L, static_cast<Extended>(-scale));
  else
    v = (g / std::pow(10.0L, static_cast<Extended>(digits))) /
        std::pow(10.0L, static_cast<Extended>(-x.Exponent));
  return x.Mantissa.sign < 0 ? -v : v;
}

class ConvertToExtendedPathTest : public BigFloatTest,
                                  public ::testing::WithParamInterface<ConversionSetting> {};

TEST_P(ConvertToExtendedPathTest, GivesWhatPowGives) {
  RandomNumbers random(13);
  ASSERT_EQ(std::fesetround(GetParam().rounding), 0);
  for (int i = 0; i < 20000; ++i) {
    TBigFloat x;
    random.Fill(x, 60, i % 4 == 0 ? 4932 : 200);
    Extended got = 1;
    const bool converted = x.ConvertToExtended(got);
    const Extended expected = PlainToExtended(x);
    if (!converted || std::memcmp(&got, &expected, 10) != 0) {
      std::fesetround(FE_TONEAREST);
      FAIL() << Describe(x) << (converted ? "" : " refused");
    }
  }
  std::fesetround(FE_TONEAREST);
}

INSTANTIATE_TEST_SUITE_P(Settings, ConvertToExtendedPathTest,
                         ::testing::Values(ConversionSetting{"ToNearest", '.', FE_TONEAREST},
                                           ConversionSetting{"Upward", '.', FE_UPWARD},
                                           ConversionSetting{"TowardZero", '.', FE_TOWARDZERO}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---------------------------------------------------------------------------
// Products by integers, divisions, reciprocal and power.

void MadeMultiplyInt64(TBigFloat& r, int64_t v) {
  TBigFloat factor;
  factor.AssignInt64(v);
  r.Multiply(factor);
}

void MadeMultiplyInteger(TBigFloat& r, const TInteger& n) {
  TBigFloat factor;
  factor.AssignInteger(n);
  r.Multiply(factor);
}

// Newton's x <- x (2 - v x) on fresh numbers, step for step.
void PlainReciprocal(TBigFloat& r, int32_t p) {
  if (r.Mantissa.IsZero()) return;
  p = std::clamp(p, 0, 65535 - 4);
  const int32_t guarded = p + 4;
  TBigFloat v(p), x(p), w(p), c(p), old(p);
  const int32_t e0 = r.Exponent;
  const int32_t sign = r.Mantissa.sign;
  v.Assign(r);
  if (v.Precision < p) v.SetPrecision(p);
  v.Mantissa.sign = 1;
  v.Exponent = 0;
  v.TruncateDecimals(15);
  Extended estimate = 0;
  v.ConvertToExtended(estimate);
  v.Assign(r);
  v.Mantissa.sign = 1;
  v.Exponent = 0;
  v.SetPrecision(p);
  x.AssignExtended(1.0L / estimate);
  x.SetPrecision(p);
  old.SetOne();
  bool done = false;
  for (int i = 0;; ++i) {
    w.Assign(v);
    w.Multiply(x);
    c.SetTwo();
    c.SetPrecision(guarded);
    c.Subtract(w);
    w.Assign(c);
    w.Multiply(x);
    if (done) break;
    x.Assign(w);
    if (i > 0) {
      c.Assign(x);
      c.Subtract(old);
      if (c.Mantissa.IsZero() || -4 * static_cast<int64_t>(c.Exponent) > guarded) done = true;
    }
    old.Assign(x);
  }
  w.RoundToPrecision();
  w.Exponent -= e0;
  w.Mantissa.sign = sign;
  r.Assign(w);
}

void PlainDivide(TBigFloat& r, const TBigFloat& o, int32_t p) {
  if (o.Mantissa.IsZero() || r.Mantissa.IsZero()) return;
  r.SetPrecision(p);
  TBigFloat inverse;
  inverse.AssignWithPrecision(o, p);
  PlainReciprocal(inverse, p);
  r.Multiply(inverse);
}

void PlainPower(TBigFloat& r, int32_t n, int32_t p) {
  TBigFloat t(p);
  t.Assign(r);
  t.StripTrailingZeros();
  t.SetPrecision(p);
  r.SetOne();
  r.SetPrecision(p);
  for (int64_t m = std::llabs(static_cast<int64_t>(n)); m > 0;) {
    if (m & 1) r.MultiplyExact(t);
    m >>= 1;
    if (m > 0) t.Square(p + 8);
  }
  if (n < 0) PlainReciprocal(r, p);
  r.RoundToDigits(p);
}

int64_t RandomInt64(RandomNumbers& random) {
  switch (random.Int(0, 5)) {
    case 0: {
      const int64_t edges[] = {0,
                               1,
                               -1,
                               999999,
                               1000000,
                               2147483647,
                               2147483648,
                               std::numeric_limits<int64_t>::max(),
                               std::numeric_limits<int64_t>::min()};
      return edges[random.Int(0, std::size(edges) - 1)];
    }
    case 1:
    case 2:
      return random.Int(-60, 60);
    default:
      return static_cast<int64_t>(random.Bits()) >> random.Int(0, 63);
  }
}

// One operation on a receiver, done both ways.
struct PathCase {
  const char* name;
  void (*fast)(TBigFloat& r, const TBigFloat& o, int64_t v, int32_t p);
  void (*plain)(TBigFloat& r, const TBigFloat& o, int64_t v, int32_t p);
  bool nonzeroOperand;  // the plain composition leaves out the zero divisor
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class ShortCutTest : public BigFloatTest, public ::testing::WithParamInterface<PathCase> {};

// The cases run interleaved with other operations on the same reused
// scratch numbers, so that anything one call leaves behind in them would
// show in the next; the last third runs in another base, in which the
// scratch numbers kept from before must not be used.
TEST_P(ShortCutTest, HoldsWhatThePlainCompositionHolds) {
  const PathCase& row = GetParam();
  RandomNumbers random(12);
  for (int i = 0; i < 1500; ++i) {
    if (i == 1000) SetBase(1000);
    TBigFloat r, o, fast, plain;
    random.Fill(r, 60, 40);
    random.Fill(o, 40, 40, !row.nonzeroOperand);
    int64_t v = RandomInt64(random);
    if (row.nonzeroOperand && v == 0) v = 7;
    const int32_t p = random.Int(1, 60);
    fast.Assign(r);
    plain.Assign(r);
    row.fast(fast, o, v, p);
    row.plain(plain, o, v, p);
    if (i % 3 == 0) {
      // A different operation in between, on the shared scratch numbers.
      TBigFloat other;
      other.Assign(o);
      other.Power(-3, random.Int(1, 50));
    }
    ASSERT_EQ(HeldOf(fast), HeldOf(plain))
        << row.name << " on " << Describe(r) << " with " << Describe(o) << ", " << v << ", p " << p;
    ASSERT_TRUE(IsNormal(fast));
  }
  EXPECT_THAT(dialogs_.Messages(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ShortCutTest,
    ::testing::Values(
        PathCase{
            "MultiplyInt64",
            [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t) { r.MultiplyInt64(v); },
            [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t) { MadeMultiplyInt64(r, v); },
            false},
        PathCase{"MultiplyInteger",
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t) {
                   r.MultiplyInteger(o.Mantissa);
                 },
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t) {
                   MadeMultiplyInteger(r, o.Mantissa);
                 },
                 false},
        PathCase{
            "MultiplyIntegerByItsOwnMantissa",
            [](TBigFloat& r, const TBigFloat&, int64_t, int32_t) { r.MultiplyInteger(r.Mantissa); },
            [](TBigFloat& r, const TBigFloat&, int64_t, int32_t) {
              TInteger n;
              n.Assign(r.Mantissa);
              MadeMultiplyInteger(r, n);
            },
            false},
        PathCase{"Reciprocal",
                 [](TBigFloat& r, const TBigFloat&, int64_t, int32_t p) { r.Reciprocal(p); },
                 [](TBigFloat& r, const TBigFloat&, int64_t, int32_t p) { PlainReciprocal(r, p); },
                 false},
        PathCase{"Divide",
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t p) { r.Divide(o, p); },
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t p) { PlainDivide(r, o, p); },
                 true},
        PathCase{"DivideInt64",
                 [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t p) { r.DivideInt64(v, p); },
                 [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t p) {
                   TBigFloat divisor;
                   divisor.AssignInt64(v);
                   PlainDivide(r, divisor, p);
                 },
                 true},
        PathCase{"DivideInteger",
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t p) {
                   r.DivideInteger(o.Mantissa, p);
                 },
                 [](TBigFloat& r, const TBigFloat& o, int64_t, int32_t p) {
                   TBigFloat divisor;
                   divisor.AssignInteger(o.Mantissa);
                   divisor.SetPrecision(p);
                   if (r.Precision < p) r.SetPrecision(p);
                   PlainDivide(r, divisor, p);
                 },
                 true},
        PathCase{"Power",
                 [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t p) {
                   r.Power(static_cast<int32_t>(v % 61), p);
                 },
                 [](TBigFloat& r, const TBigFloat&, int64_t v, int32_t p) {
                   PlainPower(r, static_cast<int32_t>(v % 61), p);
                 },
                 false}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace
}  // namespace bigfloat_test

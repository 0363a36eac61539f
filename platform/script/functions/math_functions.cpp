#include <bit>
#include <cmath>

#include "platform/com/exact_number.h"
#include "platform/script/functions/builtin.h"
#include "platform/script/functions/moment.h"
#include "platform/script/values/operators.h"

namespace orvane::script {
namespace {

template <double (&kFunction)(double)>
Value RealFunction(Arguments args) {
  const double result = kFunction(args.Real(0));
  if (std::isnan(result)) Raise(Fault::kInvalidCall);
  return FitReal(result, Type::kDouble);
}

double Logarithm(double x) { return x > 0 ? std::log(x) : NAN; }

Value Abs(Arguments args) {
  const Value number = ToNumber(args[0]);
  return ToDouble(number) < 0 ? Negate(number) : number;
}

Value Sgn(Arguments args) {
  const double number = args.Real(0);
  return Value::Integer(number > 0 ? 1 : number < 0 ? -1 : 0);
}

/// A whole number, of the argument's subtype.
template <double (&kRound)(double)>
Value WholePart(Arguments args) {
  const Value number = ToNumber(args[0]);
  return number.IsWhole() ? number : FitReal(kRound(ToDouble(number)), number.type());
}

Value Round(Arguments args) {
  const LONG places = args.Has(1) ? args.Whole(1, 0) : 0;
  const Value number = ToNumber(args[0]);
  if (number.IsWhole()) return args[0].Is(Type::kBoolean) ? args[0] : number;
  const double scale = std::pow(10.0, places);
  if (number.Is(Type::kCurrency)) {
    if (places >= kCurrencyPlaces) return number;
    const ExactNumber rounded{ExactNumber{number.whole(), kCurrencyPlaces}.DigitsAt(places),
                              places};
    return FitReal(rounded.ToDouble(), Type::kCurrency);
  }
  const double scaled = ToDouble(number) * scale;
  const bool has_such_places = std::abs(scaled) < 0x1p52;
  return has_such_places ? FitReal(std::nearbyint(scaled) / scale, number.type()) : number;
}

// The sequence is that of a linear congruential generator of 24 bits.
constexpr std::uint32_t kSeedCount = 1 << 24;

/// A negative argument starts a sequence of its own, from the bits of the number as a Single;
/// zero repeats the last number.
Value Rnd(Arguments args) {
  std::uint32_t& seed = args.random().seed;
  const double mode = args.Has(0) ? args.Real(0) : 1;
  if (mode < 0) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(mode));
    seed = (bits + (bits >> 24)) % kSeedCount;
  }
  if (mode != 0) seed = (seed * 0x43FD43FD + 0xC39EC3) % kSeedCount;
  return Value::Real(Type::kSingle, double(seed) / kSeedCount);
}

/// Mixes the number, or the time of day, into the middle 16 bits of the seed and keeps its lowest
/// 8. So a sequence repeats only when `Rnd` with a negative number has set all of them first.
Value Randomize(Arguments args) {
  const double number = args.Has(0) ? args.Real(0) : SecondsSinceMidnight();
  const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(number) >> 32);
  const std::uint32_t mixed = (high ^ high >> 16) & 0xFFFF;
  std::uint32_t& seed = args.random().seed;
  seed = (seed & 0xFF) | mixed << 8;
  return {};
}

constexpr Builtin kFunctions[] = {
    {u"Abs", 1, 1, Abs, Builtin::kNullGivesNull},
    {u"Sgn", 1, 1, Sgn},
    {u"Int", 1, 1, WholePart<std::floor>, Builtin::kNullGivesNull},
    {u"Fix", 1, 1, WholePart<std::trunc>, Builtin::kNullGivesNull},
    {u"Round", 1, 2, Round, Builtin::kNullGivesNull},
    {u"Sqr", 1, 1, RealFunction<std::sqrt>},
    {u"Exp", 1, 1, RealFunction<std::exp>},
    {u"Log", 1, 1, RealFunction<Logarithm>},
    {u"Sin", 1, 1, RealFunction<std::sin>},
    {u"Cos", 1, 1, RealFunction<std::cos>},
    {u"Tan", 1, 1, RealFunction<std::tan>},
    {u"Atn", 1, 1, RealFunction<std::atan>},
    {u"Rnd", 0, 1, Rnd},
    {u"Randomize", 0, 1, Randomize, Builtin::kPlain, false},
};

}  // namespace

std::span<const Builtin> MathFunctions() { return kFunctions; }

}  // namespace orvane::script

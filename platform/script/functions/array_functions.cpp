/*
 * Implements the script functions that make, measure, split, join and filter arrays, listed in one
 * table that `FindBuiltin` searches. `Builtin::Call` checks the number of arguments before any of
 * them runs, so the required ones are read without asking whether they are there. `Split` and
 * `Join` hold their results against the allowance while these grow.
 */
#include "platform/script/functions/builtin.h"
#include "platform/script/functions/text_finder.h"
#include "platform/script/values/array.h"

namespace orvane::script {
namespace {

Value ArrayOf(std::vector<Value> values) { return Value::Of(MakeRef<Array>(std::move(values))); }

const Array& FirstArray(Arguments args) {
  if (!args[0].Is(Type::kArray)) Raise(Fault::kTypeMismatch);
  return args[0].array();
}

const Array& FirstList(Arguments args) {
  const Array& array = FirstArray(args);
  if (!array.HasOneDimension()) Raise(Fault::kTypeMismatch);
  return array;
}

Value MakeArray(Arguments args) {
  std::vector<Value> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) values[i] = Unshared(std::move(args[i]));
  return ArrayOf(std::move(values));
}

template <LONG (Array::*kBound)(LONG) const>
Value Bound(Arguments args) {
  const Array& array = FirstArray(args);
  // The dimension is counted from 1, and the first one is meant when it is omitted.
  return Value::Long((array.*kBound)(args.Has(1) ? args.Whole(1) : 1));
}

Value Split(Arguments args) {
  const std::u16string_view text = args.Text(0), delimiter = args.Has(1) ? args.Text(1) : u" ";
  // -1 stands for no limit: as a `std::size_t` it becomes the largest value. A limit of 0 gives an
  // empty array, and so does an empty text.
  const auto most = static_cast<std::size_t>(args.Has(2) ? args.Whole(2, -1) : -1);
  const ComparedText compared(text, args.IgnoresCase(3));
  const TextFinder finder(delimiter, args.IgnoresCase(3));
  std::vector<Value> pieces;
  for (std::size_t from = 0, end = 0; !text.empty() && most > 0 && end != text.npos;) {
    args.allowance().CheckArray(pieces.size() + 1);
    // The last piece allowed takes all the rest: `a,b,c` with a limit of 2 gives `a` and `b,c`. An
    // empty delimiter gives the whole text as one piece. Once `end` is `npos` the loop stops, so
    // the sum put into `from` is not used.
    end = delimiter.empty() || pieces.size() + 1 == most ? text.npos : finder.Find(compared, from);
    pieces.push_back(Value::String(text.substr(from, end - from)));
    from = end + delimiter.size();
  }
  return ArrayOf(std::move(pieces));
}

Value Join(Arguments args) {
  const Array& array = FirstList(args);
  const std::u16string_view delimiter = args.Has(1) ? args.Text(1) : u" ";
  std::u16string text;
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (i > 0) text += delimiter;
    text += ToString(array.Get(i)).text();
    // Checked after every element, so that a text that is too long is stopped while it grows and
    // not after the whole array.
    args.allowance().CheckString(text.size());
  }
  return Value::String(text);
}

Value Filter(Arguments args) {
  const Array& array = FirstList(args);
  const bool wants_matches = !args.Has(2) || ToBoolean(args[2]), ignores_case = args.IgnoresCase(3);
  const TextFinder finder(args.Text(1), ignores_case);
  std::vector<Value> kept;
  for (std::size_t i = 0; i < array.size(); ++i) {
    Value element = ToString(array.Get(i));
    const bool matches = finder.Find({element.text(), ignores_case}) != std::u16string_view::npos;
    if (matches == wants_matches) kept.push_back(std::move(element));
  }
  return ArrayOf(std::move(kept));
}

constexpr Builtin kFunctions[] = {
    {u"Array", 0, kLongestArray, MakeArray, Builtin::kAsTheyAre},
    {u"LBound", 1, 2, Bound<&Array::LowerBound>},
    {u"UBound", 1, 2, Bound<&Array::UpperBound>},
    {u"Split", 1, 4, Split},
    {u"Join", 1, 2, Join},
    {u"Filter", 2, 4, Filter},
};

}  // namespace

std::span<const Builtin> ArrayFunctions() { return kFunctions; }

}  // namespace orvane::script

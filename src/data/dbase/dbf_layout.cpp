/*
 * Turns the header and field descriptors of a dBASE file into names, types, widths and byte
 * offsets. The constructor walks the descriptors in file order, and each pass adds one field and
 * one offset, so `offsets` ends up one longer than the field list. A header that it refuses
 * throws, so a finished layout has at least one field.
 */
#include "data/dbase/dbf_layout.h"

namespace orvane {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kRecordCountOffset = 4;
constexpr std::size_t kLanguageDriverOffset = 29;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kNameSize = 11;
constexpr std::size_t kWidthOffset = 16;
constexpr BYTE kTerminator = 0x0D;
constexpr std::size_t kLongestRecord = 65535;

FieldType DbfFieldTypeToFieldType(char letter, int decimals) {
  switch (letter) {
    case 'C':
      return mcChar;
    case 'D':
      return mcDate;
    case 'F':
      return mcDouble;
    case 'L':
      return mcBoolean;
    case 'N':
      return decimals > 0 ? mcDouble : mcInteger;
    case 'G':
    // These have no type here, but still join the field list with their width, so the offsets of
    // later fields stay right.
    case 'M':
    case 'P':
      return kNoFieldType;
    default:
      throw CArchiveException();
  }
}

FieldDescription ReadDescriptor(ByteReader descriptor) {
  const std::string_view name = AsText(descriptor.Take(kNameSize));
  // The name needs a NUL within its 11 bytes, so it has at most ten characters; a blank ends it
  // sooner.
  if (name.find('\0') == name.npos) throw CArchiveException();
  const char letter = descriptor.Read<char>();
  descriptor.Seek(kWidthOffset);
  const int width = descriptor.Read<BYTE>();
  const int decimals = descriptor.Read<BYTE>();
  return {std::string(name.substr(0, std::min(name.find('\0'), name.find(' ')))),
          DbfFieldTypeToFieldType(letter, decimals), width, decimals};
}

}  // namespace

DbfLayout::DbfLayout(CBufferedFile& file) {
  ByteReader header(file.Take(kHeaderSize));
  header.Seek(kRecordCountOffset);
  record_count = header.Read<std::uint32_t>();
  first_record = header.Read<WORD>();
  header.Seek(kLanguageDriverOffset);
  code_page.language_driver = header.Read<BYTE>();
  // Leaves `rest` at least one byte, which `front()` needs.
  if (first_record <= kHeaderSize) throw CArchiveException();

  // Some writers pad the header, so the terminator ends the descriptors and not the length.
  std::span<const BYTE> rest = file.Take(first_record - kHeaderSize);
  // The strict comparison leaves a byte for `front()` after each step. With `first_record` 97,
  // `rest` has 65 bytes: room for two descriptors and the terminator.
  for (; rest.size() > kDescriptorSize && rest.front() != kTerminator;
       rest = rest.subspan(kDescriptorSize)) {
    FieldDescription field = ReadDescriptor(ByteReader(rest));
    // From the initial 1, widths 10 and 5 give offsets 1, 11 and 16, and 16 is the record length.
    offsets.push_back(offsets.back() + field.width);
    fields.Add(std::move(field));
  }
  if (rest.front() != kTerminator || fields.GetFieldCount() == 0 ||
      record_length() > kLongestRecord) {
    throw CArchiveException();
  }
}

}  // namespace orvane

#pragma once

#include <optional>
#include <string>

#include "data/field_info.h"
#include "platform/com/variant.h"
#include "server/ref_counted.h"

namespace orvane {

/// How a table tells the code page of the bytes of its texts: by the language driver of its dBASE
/// header, by the text of a ".cpg" file beside it, or both. Nothing marked is in the ANSI code
/// page.
struct CodePageMark {
  BYTE language_driver = 0;
  std::string code_page;

  bool IsEmpty() const { return language_driver == 0 && code_page.empty(); }
  bool operator==(const CodePageMark&) const = default;
};

/// The attributes of one feature. A value that cannot be read is false or nothing; only memory
/// that runs out throws.
class CRecord : public CRefCounted<> {
 public:
  virtual const CFieldInfo& GetFieldInfo() const = 0;

  /// Fills the caller's string, so that a loop over records can keep using its storage.
  virtual bool GetFieldAsString(int field, std::string& text) const = 0;
  virtual std::optional<LONG> GetFieldAsInteger(int field) const = 0;
  virtual std::optional<double> GetFieldAsDouble(int field) const = 0;

  /// In the type that suits the field's.
  virtual std::optional<Variant> GetFieldAsVariant(int field) const = 0;

  /// Whether that value is just the text of `GetFieldAsString`, which costs no allocation.
  virtual bool IsPlainText(int) const { return false; }

  virtual std::optional<Variant> GetFeatureID() const = 0;

  /// True of a row that its table keeps, numbered, after it was deleted: its values are Null, an
  /// empty text or 0, it has no shape, and statistics and exports leave it out as searches do.
  virtual bool IsDeleted() const { return false; }

  /// The mark of the table whose bytes the field's text is, unchanged. Null for a text in the ANSI
  /// code page, as the library reads it.
  virtual const CodePageMark* GetTextMark(int /*field*/) const { return nullptr; }

  /// The value of what `FindFieldOrFeatureId` has found.
  std::optional<Variant> GetFieldOrFeatureId(int field) const {
    return field == kFeatureIdField ? GetFeatureID() : GetFieldAsVariant(field);
  }
};

}  // namespace orvane

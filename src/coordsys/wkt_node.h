#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// A node of well-known text: a keyword with its children, or a name or a number as written.
/// Values are compared ignoring case.
class CWktNode {
 public:
  /// The tree of a text, whatever follows its root. None when the text is malformed, nested too
  /// deeply or has too long a token.
  static std::optional<CWktNode> ImportFromWkt(std::string_view text);

  /// Puts the children of PROJCS, GEOGCS and DATUM nodes in their standard order. No child moves
  /// past one that the standard does not list.
  void FixupOrdering();

  const std::string& value() const { return value_; }
  const std::vector<CWktNode>& children() const { return children_; }
  bool Is(std::string_view value) const;

  /// Empty for a child that is missing.
  std::string_view ChildValue(size_t index) const;

  /// The first direct child of that value that has at least so many children itself.
  const CWktNode* FindChild(std::string_view value, size_t least_children) const;

  /// A node of that value with children: this one, else a direct child, else one further down.
  const CWktNode* GetNode(std::string_view value) const;

 private:
  bool Parse(std::string_view& text, int depth);
  bool ReadToken(std::string_view& text);

  std::string value_;
  std::vector<CWktNode> children_;
};

}  // namespace orvane

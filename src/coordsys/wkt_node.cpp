/*
 * Parses well-known text into a tree by recursive descent, puts sibling nodes in standard order
 * and finds nodes by keyword. All levels of the parse use up one shared string view: a node reads
 * its own token, then its bracketed children, and a failure at any depth fails the whole import.
 * Names and numbers are stored as ordinary children, a keyword's name first.
 */
#include "coordsys/wkt_node.h"

#include <algorithm>
#include <span>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr size_t kMaxTokenLength = 510;
// The root is at depth 0. The limit bounds the recursion, so that a long row of opening brackets
// cannot exhaust the stack.
constexpr int kMaxDepth = 32;  // A compound system needs seven levels.

constexpr std::string_view kProjectedOrder[] = {"GEOGCS", "PROJECTION", "PARAMETER",
                                                "UNIT",   "AXIS",       "AUTHORITY"};
constexpr std::string_view kGeographicOrder[] = {"DATUM", "PRIMEM", "UNIT", "AXIS", "AUTHORITY"};
constexpr std::string_view kDatumOrder[] = {"SPHEROID", "TOWGS84", "AUTHORITY"};

std::span<const std::string_view> ChildOrder(const CWktNode& node) {
  if (node.Is("PROJCS")) return kProjectedOrder;
  if (node.Is("GEOGCS")) return kGeographicOrder;
  if (node.Is("DATUM")) return kDatumOrder;
  return {};
}

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

/// Steps past the first character when it is one of the set.
bool Take(std::string_view& text, std::string_view set) {
  if (text.empty() || !IsOneOf(text.front(), set)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<CWktNode> CWktNode::ImportFromWkt(std::string_view text) {
  CWktNode root;
  if (!root.Parse(text, 0)) return std::nullopt;
  return root;
}

void CWktNode::FixupOrdering() {
  for (CWktNode& child : children_) child.FixupOrdering();
  // Other keywords have an empty order: each child then ranks as unlisted and nothing moves.
  const auto order = ChildOrder(*this);
  const auto rank = [&](const CWktNode& child) {
    return std::ranges::find_if(order, [&](std::string_view keyword) { return child.Is(keyword); });
  };
  // The name is the first of the children that stay where they are.
  for (auto fixed = children_.begin(); fixed != children_.end();) {
    // Each run between two fixed children is sorted by itself. In a PROJCS, UNIT, PROJECTION,
    // EXTENSION, GEOGCS after the name become PROJECTION, UNIT, EXTENSION, GEOGCS.
    const auto run = std::next(fixed);
    fixed = std::ranges::find(run, children_.end(), order.end(), rank);
    // Stable, since AXIS nodes share a rank and their order carries meaning.
    std::ranges::stable_sort(run, fixed, {}, rank);
  }
}

bool CWktNode::Is(std::string_view value) const { return EqualsIgnoringCase(value_, value); }

std::string_view CWktNode::ChildValue(size_t index) const {
  if (index >= children_.size()) return {};
  return children_[index].value_;
}

const CWktNode* CWktNode::FindChild(std::string_view value, size_t least_children) const {
  for (const CWktNode& child : children_) {
    if (child.Is(value) && child.children_.size() >= least_children) return &child;
  }
  return nullptr;
}

const CWktNode* CWktNode::GetNode(std::string_view value) const {
  // A node without children is a plain value, so a name that equals a keyword is not taken for
  // one.
  if (!children_.empty() && Is(value)) return this;
  if (const CWktNode* child = FindChild(value, 1)) return child;
  for (const CWktNode& child : children_) {
    if (const CWktNode* node = child.GetNode(value)) return node;
  }
  return nullptr;
}

bool CWktNode::Parse(std::string_view& text, int depth) {
  if (depth > kMaxDepth || !ReadToken(text)) return false;
  if (!Take(text, "[(")) return true;
  do {
    if (!children_.emplace_back().Parse(text, depth + 1)) return false;
  } while (Take(text, ","));
  return Take(text, "])");
}

/// Reads up to the next bracket or comma outside quotes, which must be there.
bool CWktNode::ReadToken(std::string_view& text) {
  for (bool quoted = false; !text.empty() && value_.size() <= kMaxTokenLength;
       text.remove_prefix(1)) {
    const char c = text.front();
    if (c == '"') {
      // Quotes are dropped, so a quoted number reads like a bare one, but the blanks, commas and
      // brackets between them are kept.
      quoted = !quoted;
    } else if (!quoted && IsOneOf(c, "[](),")) {
      // The delimiter stays in the text, for Parse to decide on.
      return true;
    } else if (quoted || !IsOneOf(c, kBlanks)) {
      value_ += c;
    }
  }
  return false;
}

}  // namespace orvane

/*
 * Checks the order in which CDrawList plays back shapes that were queued with different drawers.
 * LoggingDrawer stands in for the real tools: it paints nothing and turns the calls it gets into
 * lines of a Log shared by three instances. One comparison of that log therefore covers pass,
 * order and grouping together.
 */
#include "map/drawers/draw_list.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace orvane::test {
namespace {

using Log = std::vector<std::string>;

/// Writes down what it is asked to draw, as "name pass figure x-coordinates".
class LoggingDrawer final : public CDrawer {
 public:
  LoggingDrawer(std::string name, DrawPass level, Log& log)
      : CDrawer(1), name_(std::move(name)), level_(level), log_(log) {}

  DrawPass GetDrawLevel() const override { return level_; }
  void BeginDraw(const CDrawTarget& target) override { Note(target, "begin"); }
  void EndDraw(const CDrawTarget& target) override { Note(target, "end"); }
  void DrawPolyline(const CDrawTarget& target, std::span<const POINT> points) const override {
    Note(target, "line", points);
  }
  void DrawPolyPolygon(const CDrawTarget& target, std::span<const POINT> points,
                       std::span<const LONG> counts) const override {
    Note(target, std::to_string(counts.size()) + " rings", points);
  }
  void DrawEllipse(const CDrawTarget& target, const RECT& box) const override {
    Note(target, "ellipse", std::vector<POINT>{{box.left}, {box.right}});
  }
  void DrawRectangle(const CDrawTarget& target, const RECT& rect) const override {
    Note(target, "rectangle", std::vector<POINT>{{rect.left}, {rect.right}});
  }

 private:
  void Note(const CDrawTarget& target, const std::string& what,
            std::span<const POINT> points = {}) const {
    // The pass comes from the target and not from level_, so "divided2" and "divided3" show one
    // drawer at work in two passes.
    log_.push_back(name_ + std::to_string(static_cast<int>(target.pass)) + ' ' + what);
    for (const POINT point : points) log_.back() += ' ' + std::to_string(point.x);
  }

  std::string name_;
  DrawPass level_;
  // Must outlive the drawer. Being a reference, it can be appended to from the const draw methods.
  Log& log_;
};

CDeviceShape Shape(ShapeType kind, const std::vector<std::vector<POINT>>& parts) {
  CDeviceShape shape;
  shape.Reset(kind);
  for (const auto& part : parts) shape.AddPart(part);
  return shape;
}

TEST(DrawList, DrawsPassByPassAndBeginsADrawerOncePerRun) {
  Log log;
  const auto plain = MakeRef<LoggingDrawer>("plain", DrawPass::kMain, log);
  const auto road = MakeRef<LoggingDrawer>("road", DrawPass::kInner, log);
  const auto divided = MakeRef<LoggingDrawer>("divided", DrawPass::kCenter, log);
  CDrawList list;
  list.Add(Shape(mcLineShape, {{{1}, {2}}, {{3}, {4}, {5}}}), *road);
  list.Add(Shape(mcLineShape, {{{6}, {7}}}), *plain);
  list.Add(Shape(mcPointShape, {{{8}}}), *divided);
  list.Add(Shape(mcPolygonShape, {{{9}, {10}}, {{11}, {12}}}), *road);
  list.Add(Shape(kRectangleShape, {{{14}, {15}, {13}}}), *divided);
  // An ellipse of three points leaves no entry, while the one of two points below is drawn with
  // its corners as given, left 20 and right 19.
  list.Add(Shape(kEllipseShape, {{{16}, {17}, {18}}}), *road);
  list.Add(Shape(kEllipseShape, {{{20}, {19}}}), *road);
  list.Draw({});

  // The log starts at pass 2, so plain, whose level is kMain, does not appear. Skipped items do
  // not end a run: road's polygon follows its lines under one begin, although shapes of plain and
  // divided stand between them in the list.
  EXPECT_EQ(log, (Log{"road2 begin", "road2 line 1 2", "road2 line 3 4 5",
                      "road2 2 rings 9 10 11 12", "road2 end",                       //
                      "divided2 begin", "divided2 rectangle 13 15", "divided2 end",  //
                      "road2 begin", "road2 ellipse 20 19", "road2 end",             //
                      "divided3 begin", "divided3 rectangle 13 15", "divided3 end"}));
}

}  // namespace
}  // namespace orvane::test

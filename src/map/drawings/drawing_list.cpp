/*
 * Keeps a map's queued drawings in the order in which they were asked for. Each public `Add…`
 * first makes sure that it has something to draw with, turns its coordinates or shape into a
 * geometry that the list owns, and passes both to `Add`, which appends the item and widens the
 * extent. `Clear` releases the items but leaves the extent as it is.
 */
#include "map/drawings/drawing_list.h"

#include <array>
#include <utility>

#include "geometry/device_shape.h"
#include "geometry/point_set_geometry.h"

namespace orvane {
namespace {

using Item = CDrawingItem;

ComPtr<IGeometry> MakeGeometry(ShapeType type, std::span<const DPoint> points) {
  auto geometry = MakeRef<CPointSetGeometry>(type);
  geometry->AddPart(points);
  return geometry;
}

ComPtr<IGeometry> MakePoint(DPoint point) { return MakeGeometry(mcPointShape, std::array{point}); }

}  // namespace

bool CDrawingList::AddPoint(DPoint point, ComPtr<CDrawer> drawer, DrawingUnits units) {
  // The null check comes first, so a refused call builds no geometry and leaves the list
  // untouched.
  return drawer && Add(MakePoint(point), Item::Shape{drawer}, units);
}

bool CDrawingList::AddLine(DPoint from, DPoint to, ComPtr<CDrawer> drawer, DrawingUnits units) {
  return drawer && Add(MakeGeometry(mcLineShape, std::array{from, to}), Item::Shape{drawer}, units);
}

bool CDrawingList::AddRectangle(const DRect& rect, ComPtr<CDrawer> drawer, DrawingUnits units) {
  return drawer && Add(MakeGeometry(kRectangleShape, rect.ToRing()), Item::Shape{drawer}, units);
}

bool CDrawingList::AddEllipse(const DRect& box, ComPtr<CDrawer> drawer, DrawingUnits units) {
  // Two opposite corners of the box stand for the whole ellipse, while a rectangle is stored as a
  // ring.
  const DPoint corners[] = {{box.left, box.top}, {box.right, box.bottom}};
  return drawer && Add(MakeGeometry(kEllipseShape, corners), Item::Shape{drawer}, units);
}

bool CDrawingList::AddShape(const IGeometry& shape, ComPtr<CDrawer> drawer, DrawingUnits units) {
  return drawer && Add(MakeRef<CPointSetGeometry>(shape), Item::Shape{drawer}, units);
}

bool CDrawingList::AddString(DPoint corner, std::string text, ComPtr<CFontData> font,
                             DrawingUnits units) {
  return font && Add(MakePoint(corner), Item::Text{std::move(text), font}, units);
}

bool CDrawingList::AddLabel(std::string text, const IGeometry& shape, ComPtr<CFontData> font,
                            DrawingUnits units) {
  // The inner braces fill the `Text` base of `Label`, which has no members of its own.
  return font &&
         Add(MakeRef<CPointSetGeometry>(shape), Item::Label{{std::move(text), font}}, units);
}

bool CDrawingList::AddDrawable(ComPtr<IImageSource> source, POINT corner) {
  const DPoint place{static_cast<double>(corner.x), static_cast<double>(corner.y)};
  return source && Add(MakePoint(place), Item::Image{source}, mcPixels);
}

// Releasing a queued map clears that map's list in turn. Such a list only hands its items to the
// first, so that a chain of any length is released in a loop and not by recursion.
void CDrawingList::Clear() {
  // Set only while a `Clear` is running on this thread.
  thread_local std::list<Item>* being_released = nullptr;
  // Splicing relinks the nodes without allocating, and leaves `items_` empty. If map A queues B
  // and B queues C, A's loop releases B, B's list joins `items` here, and the same loop then
  // releases C.
  if (being_released) return being_released->splice(being_released->end(), items_);

  std::list<Item> items = std::exchange(items_, {});
  being_released = &items;
  while (!items.empty()) {
    // The node must be gone before `first` is destroyed at the end of the pass, as that may splice
    // more items into the list.
    const Item first = std::move(items.front());
    items.pop_front();
  }
  being_released = nullptr;
}

bool CDrawingList::Add(ComPtr<IGeometry> geometry, Item::Content content, DrawingUnits units) {
  const DRect extent = geometry->Extent();
  items_.push_back({units, std::move(geometry), std::move(content)});
  // Pixel items and extents that are not finite are queued too, but do not count towards the map
  // extent.
  if (units == mcMapUnits && extent.IsFinite()) extent_.Union(extent);
  return true;
}

}  // namespace orvane

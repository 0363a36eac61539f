#include "platform/gdi/dc_state.h"

#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

template <class Setting>
Setting Replace(HDC dc, Setting DrawState::*setting, Setting value) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return DrawState{}.*setting;
  return std::exchange(context->state.*setting, std::move(value));
}

}  // namespace

Pen SelectObject(HDC dc, Pen pen) { return Replace(dc, &DrawState::pen, pen); }

Brush SelectObject(HDC dc, Brush brush) { return Replace(dc, &DrawState::brush, std::move(brush)); }

LOGFONT SelectObject(HDC dc, LOGFONT font) {
  return Replace(dc, &DrawState::font, std::move(font));
}

COLORREF SetTextColor(HDC dc, COLORREF color) { return Replace(dc, &DrawState::text_color, color); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return Replace(dc, &DrawState::background_color, color);
}

BackgroundMode SetBkMode(HDC dc, BackgroundMode mode) {
  return Replace(dc, &DrawState::background_mode, mode);
}

MixMode SetROP2(HDC dc, MixMode mode) { return Replace(dc, &DrawState::mix_mode, mode); }

POINT OffsetViewportOrg(HDC dc, LONG dx, LONG dy) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return {};
  POINT& origin = context->state.origin;
  return std::exchange(origin, OffsetPoint(origin, dx, dy));
}

bool IntersectClipRect(HDC dc, const RECT& rect) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  DrawState& state = context->state;
  state.clip = IntersectRect(state.clip, OffsetRect(rect, state.origin.x, state.origin.y));
  return true;
}

RECT GetClipBox(HDC dc) {
  DeviceContext* context = DeviceContext::Find(dc);
  return context ? context->clip_box() : RECT{};
}

int SaveDC(HDC dc) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return 0;
  context->saved_states.push_back(context->state);
  return static_cast<int>(context->saved_states.size());
}

bool RestoreDC(HDC dc, int saved) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context || saved < 1 || saved > std::ssize(context->saved_states)) return false;
  context->state = std::move(context->saved_states[saved - 1]);
  context->saved_states.resize(saved - 1);
  return true;
}

}  // namespace orvane

/*
 * Gives scripts the properties of one callout, most of them straight from a CalloutRecord. The
 * drawing works on that same record, so a changed property takes effect at the next drawing, and
 * the text rectangle it stores there is what get_Coords reports.
 */
#pragma once

#include <string>

#include "map/callouts/callout_list.h"
#include "server/conversions.h"
#include "server/server_object.h"
#include "typelib/callout.h"

namespace orvane {

class CCallout final : public CServerObject<kCalloutClass, ICallout> {
 public:
  // Refers into this object, so it must not be used after the callout is gone.
  CalloutRecord& record() { return record_; }

  // X and Y are map coordinates, which the drawing converts to pixels; the indents are pixels
  // already.
  HRESULT get_X(double* x) override { return Return(x, record_.anchor.x); }
  HRESULT put_X(double x) override { return Assign(record_.anchor.x, x); }
  HRESULT get_Y(double* y) override { return Return(y, record_.anchor.y); }
  HRESULT put_Y(double y) override { return Assign(record_.anchor.y, y); }
  HRESULT get_Text(BSTR* text) override { return CopyStringToBSTR(text, record_.text); }
  // A callout with empty text is not drawn, and its rectangle is emptied.
  HRESULT put_Text(BSTR text) override { return AssignBSTRToCString(record_.text, text); }
  HRESULT get_BackColor(LONG* color) override { return Return(color, record_.back_color); }
  HRESULT put_BackColor(LONG color) override { return Assign(record_.back_color, color); }
  HRESULT get_LineColor(LONG* color) override { return Return(color, record_.line_color); }
  HRESULT put_LineColor(LONG color) override { return Assign(record_.line_color, color); }
  HRESULT get_Font(ICFont** font) override;
  HRESULT put_Font(ICFont* font) override;
  HRESULT get_XIndent(LONG* indent) override { return Return(indent, record_.indent.x); }
  HRESULT put_XIndent(LONG indent) override { return Assign(record_.indent.x, indent); }
  HRESULT get_YIndent(LONG* indent) override { return Return(indent, record_.indent.y); }
  HRESULT put_YIndent(LONG indent) override { return Assign(record_.indent.y, indent); }
  // Reflects the last drawing: a new anchor or text does not show here until the next one.
  HRESULT get_Coords(BSTR* coords) override;
  HRESULT get_Tag(BSTR* tag) override { return Return(tag, tag_); }
  HRESULT put_Tag(BSTR tag) override;
  HRESULT get_TextAlignment(TextAlign* align) override { return Return(align, record_.alignment); }
  HRESULT put_TextAlignment(TextAlign align) override { return Assign(record_.alignment, align); }

 private:
  CalloutRecord record_;
  // The object that scripts see, while `record_.font` holds the data that is drawn.
  ComPtr<ICFont> font_;  ///< Null until a script asks for it or sets it.
  std::u16string tag_;
};

}  // namespace orvane

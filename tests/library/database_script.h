#pragma once

#include <string>

namespace orvane::test {

/// Begins a script with a map, a database in memory, and these:
///
/// - `Rows(sql)` opens a recordset.
/// - `Box(left, top, right, bottom)` and `At(x, y)` make a rectangle and a point.
/// - `Listed(records, field)` gives a field of every record, with a space after each.
inline const std::string kDatabaseScript = R"(
  Set map = CreateObject("Orvane.Map")
  map.Width = 360
  map.Height = 180
  map.ImageFormat = mcBMP
  Set db = CreateObject("ADODB.Connection")
  db.Open ":memory:"

  Function Rows(sql)
    Dim opened
    Set opened = CreateObject("ADODB.Recordset")
    opened.Open sql, db
    Set Rows = opened
  End Function

  Function Box(west, north, east, south)
    Dim made
    Set made = CreateObject("Orvane.Rectangle")
    made.Left = west : made.Top = north : made.Right = east : made.Bottom = south
    Set Box = made
  End Function

  Function At(x, y)
    Dim made
    Set made = CreateObject("Orvane.Point")
    made.X = x : made.Y = y
    Set At = made
  End Function

  Function Listed(records, field)
    Dim text
    Do Until records.EOF
      If IsNull(records(field)) Then text = text & "Null " Else text = text & records(field) & " "
      records.MoveNext
    Loop
    Listed = text
  End Function
)";

}  // namespace orvane::test

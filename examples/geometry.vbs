' Computes with points and rectangles: the extent of a few cities, and what lies inside it.
Option Explicit

Function MakePoint(x, y)
  Set MakePoint = CreateObject("Orvane.Point")
  MakePoint.X = x
  MakePoint.Y = y
End Function

Function Describe(point)
  Describe = "(" & FormatNumber(point.X, 2) & ", " & FormatNumber(point.Y, 2) & ")"
End Function

Dim cities, city, extent
cities = Array(MakePoint(2.35, 48.86), MakePoint(12.5, 41.9), MakePoint(-3.7, 40.42))

' A new rectangle is empty, and grows to hold each point that it is given.
Set extent = CreateObject("Orvane.Rectangle")
For Each city In cities
  extent.Union city
Next

With extent
  WScript.Echo "Paris, Rome and Madrid span", Round(.Width, 2), "by", Round(.Height, 2), _
    "degrees around", Describe(.Center)

  Dim london
  Set london = MakePoint(-0.13, 51.51)
  WScript.Echo "London is inside:", .IsPointIn(london)
  .Inflate 3, 3
  WScript.Echo "With a margin of 3 degrees:", .IsPointIn(london)
End With

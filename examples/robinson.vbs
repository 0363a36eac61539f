' The countries of the world in the Robinson projection, over a grid of meridians and parallels.
Option Explicit

Dim map, oceans, grid, degrees, path

Set map = CreateObject("Orvane.Map")
map.Width = 1400
map.Height = 740
map.BackColor = vbWhite
map.ImageFormat = mcPNG

' Each layer that knows its own coordinate system is drawn in the map's.
Set map.CoordinateSystem = System(mcPCS_WorldRobinson)

Set oceans = NewLayer(mcPolygonLayer)
oceans.AddShape Outline()
With AddInDegrees(oceans).Symbol
  .FillColor = RGB(212, 230, 242)
  .LineColor = RGB(120, 150, 176)
End With

Set grid = NewLayer(mcLineLayer)
For degrees = -150 To 150 Step 30
  grid.AddShape GridLine(degrees, -90, degrees, 90)
Next
For degrees = -60 To 60 Step 30
  grid.AddShape GridLine(-180, degrees, 180, degrees)
Next
AddInDegrees(grid).Symbol.LineColor = RGB(180, 204, 222)

' A shapefile has its coordinate system from the .prj file beside it.
If Not map.AddLayer("examples/data/countries.shp") Then Err.Raise 53, "robinson", "No countries"
With map.Layer(0).Symbol
  .FillColor = RGB(244, 238, 216)
  .LineColor = RGB(164, 160, 148)
End With

Dim view
Set view = map.FullExtent
view.Inflate 400000, 400000
Set map.Extent = view

path = "build/robinson.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "robinson", "Cannot write " & path
WScript.Echo "The map is in " & path

Function System(code)
  Set System = CreateObject("Orvane.CoordSystem")
  System.Code = code
End Function

Function NewLayer(layerType)
  Set NewLayer = CreateObject("Orvane.DynamicLayer")
  NewLayer.LayerType = layerType
End Function

Function AddInDegrees(source)
  map.AddLayer source
  Set AddInDegrees = map.Layer(0)
  Set AddInDegrees.CoordinateSystem = System(mcGCS_WGS1984)
End Function

Function Outline()
  Set Outline = CreateObject("Orvane.Points")
  Outline.ShapeType = mcPolygonShape
  Trace Outline, -180, -90, -180, 90
  Trace Outline, 180, 90, 180, -90
  Outline.AddPoint -180, -90
End Function

Function GridLine(x1, y1, x2, y2)
  Set GridLine = CreateObject("Orvane.Points")
  GridLine.ShapeType = mcLineShape
  Trace GridLine, x1, y1, x2, y2
End Function

' Only points are transformed, so a line needs many of them to bend.
Sub Trace(points, x1, y1, x2, y2)
  Const steps = 90
  Dim i
  For i = 0 To steps
    points.AddPoint x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps
  Next
End Sub

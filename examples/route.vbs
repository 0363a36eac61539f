' Builds the network of a town's roads, finds the quickest way across it, prints the directions
' and draws the route.
Option Explicit

Const roadsFile = "examples/data/town_roads.shp"
Dim path, networkFile, network, route, map

path = "build/route.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
networkFile = path & ".rtn"

' A site builds its network once, whenever the roads change.
With CreateObject("Orvane.NetworkBuilder")
  .MapUnit = mcMeter
  .SpeedUnit = mcKilometersPerHour
  .RoadClassField = "CLASS"
  .OneWayRoadField = "ONEWAY"
  .FromToValue = "FT"
  .ToFromValue = "TF"
  .ClosedRoadValue = "N"
  Check .LoadRoadClasses("examples/data/town_road_classes.ini"), "No road classes"
  Check .Build(roadsFile, networkFile), "No roads"
End With

Set network = CreateObject("Orvane.Network")
Check network.Open(roadsFile, networkFile), "Cannot open " & networkFile

Set route = network.CreateRoute()
route.RouteType = mcQuickest
route.DistanceUnit = mcMeter
route.MaxDistance = 150
Check route.FindRoute(740, 1590, 1985, 605), "No route"
Check route.MergeSegments("NAME"), "No street names"

WScript.Echo "From the school to the hospital"
PrintDirections
DrawMap
WScript.Echo "The map is in " & path

Sub PrintDirections
  Dim compass, i, action
  compass = Split("north northeast east southeast south southwest west northwest")
  For i = 0 To route.StreetCount - 1
    action = Turn(route.StreetTurnAngle(i)) & " onto "
    If i = 0 Then action = "Head " & compass(route.StreetDirection(i)) & " on "
    WScript.Echo "  " & (i + 1) & ". " & action & route.StreetName(i) & " for " & _
        Round(route.StreetDistance(i) / 10) * 10 & " m"
  Next
  WScript.Echo "In all " & Round(route.RouteDistance / 1000, 1) & " km, " & _
      route.RouteTime \ 60 & " min " & route.RouteTime Mod 60 & " s"
End Sub

Function Turn(angle)
  Dim side
  side = "left"
  If angle > 0 Then side = "right"
  If Abs(angle) < 20 Then
    Turn = "Go straight on"
  ElseIf Abs(angle) < 50 Then
    Turn = "Bear " & side
  Else
    Turn = "Turn " & side
  End If
End Function

Sub DrawMap
  Dim last, view
  Set map = CreateObject("Orvane.Map")
  map.Width = 1200
  map.Height = 780
  map.BackColor = RGB(238, 238, 234)
  map.ImageFormat = mcPNG

  With AddLayer("examples/data/town_areas.shp")
    Fill .Symbol, RGB(212, 230, 202)
    With .Renderer.Add()
      .Expression = "KIND = 'Water'"
      Fill .Symbol, RGB(190, 218, 234)
    End With
  End With

  With AddLayer(roadsFile)
    Road .Symbol, mcRoadLine, 8, RGB(196, 196, 192), vbWhite
    With .Renderer.Add()
      .Expression = "ONEWAY = 'N'"
      Road .Symbol, mcDashRoadLine, 6, RGB(208, 120, 112), vbWhite
    End With
    With .Renderer.Add()
      .Expression = "CLASS <> 'Street'"
      Road .Symbol, mcRoadLine, 9, RGB(208, 190, 140), RGB(255, 244, 200)
    End With
    .LabelField = "NAME"
    .ShowLabels = True
    .DuplicateLabels = False
    .LabelFont.Size = 14
    .LabelFont.Color = RGB(72, 72, 76)
    .LabelFont.Antialias = True
  End With

  ' A route is a layer like any other, with a line for each of its segments.
  Road AddLayer(route).Symbol, mcRoadLine, 9, RGB(20, 72, 160), RGB(64, 136, 240)

  last = route.StreetCount - 1
  Mark route.StreetStartX(0), route.StreetStartY(0), "School", RGB(40, 160, 88)
  Mark route.StreetEndX(last), route.StreetEndY(last), "Hospital", RGB(216, 56, 48)

  Set view = map.Layer(0).Extent
  view.Inflate 120, 120
  Set map.Extent = view
  Check map.SaveImage(path), "Cannot write " & path
End Sub

Function AddLayer(source)
  Check map.AddLayer(source), "Cannot add a layer"
  Set AddLayer = map.Layer(0)
End Function

Sub Fill(symbol, colour)
  symbol.FillColor = colour
  symbol.LineColor = colour
End Sub

Sub Road(symbol, style, width, casing, inside)
  symbol.LineStyle = style
  symbol.Size = width
  symbol.LineColor = casing
  symbol.InnerColor = inside
End Sub

Sub Mark(x, y, caption, colour)
  Dim dot
  Set dot = CreateObject("Orvane.Symbol")
  dot.Size = 19
  dot.FillColor = colour
  dot.LineColor = vbWhite
  map.DrawPoint x, y, dot
  With map.Callouts.Add()
    .X = x
    .Y = y
    .Text = caption
    .BackColor = vbWhite
    .LineColor = RGB(110, 110, 110)
    .XIndent = 14
    .YIndent = 22
    .Font.Size = 15
    .Font.Bold = True
    .Font.Antialias = True
  End With
End Sub

Sub Check(succeeded, complaint)
  If Not succeeded Then Err.Raise 5, "route", complaint
End Sub

' A street map: cased roads, names along the streets and shields on the highways.
Option Explicit

Dim map, areas, roads, places, view, path

Set map = CreateObject("Orvane.Map")
map.Width = 1200
map.Height = 860
map.BackColor = RGB(243, 240, 232)
map.ImageFormat = mcPNG

Set areas = AddLabelled("town_areas")
areas.Renderer.Field = "KIND"
AreaKind "Park", RGB(204, 229, 186), RGB(178, 210, 160), RGB(62, 110, 62)
AreaKind "Water", RGB(170, 210, 232), RGB(138, 184, 212), RGB(44, 96, 140)

' The insides of a layer's roads are drawn after all their casings, so that the roads join.
Set roads = AddLabelled("town_roads")
SetFont roads.LabelFont, 14, RGB(52, 52, 56)
roads.DuplicateLabels = False
roads.LabelExpression = "IIF(CLASS = 'Highway', NUMBER, NAME)"
AddRoads "ONEWAY = 'N'", mcDashRoadLine, 7, RGB(196, 96, 88), vbWhite
AddRoads "CLASS = 'Street'", mcRoadLine, 17, RGB(186, 182, 172), vbWhite
AddRoads "CLASS = 'Main'", mcRoadLine, 19, RGB(204, 176, 104), RGB(255, 240, 176)
With AddRoads("CLASS = 'Highway'", mcRoad2Line, 21, RGB(200, 120, 56), RGB(250, 190, 120))
  .LabelStyle = mcShield
  .ShieldSymbol.PointStyle = mcSquarePoint
  .ShieldSymbol.Size = 28
  .ShieldSymbol.FillColor = RGB(28, 104, 72)
  .ShieldSymbol.LineColor = vbWhite
  SetFont .LabelFont, 16, vbWhite
  .LabelFont.Bold = True
End With

Set places = AddLabelled("town_places")
SetFont places.LabelFont, 14, RGB(120, 44, 72)
places.LabelFont.Bold = True
places.Symbol.Size = 11
places.Symbol.FillColor = RGB(176, 64, 104)
places.Symbol.LineColor = vbWhite

Set view = map.FullExtent
view.Left = 0
view.Top = 1720
view.Right = 2400
view.Bottom = 0
Set map.Extent = view

path = "build/town.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "town", "Cannot write " & path
WScript.Echo "The map is in " & path

Function AddLabelled(name)
  If Not map.AddLayer("examples/data/" & name & ".shp") Then Err.Raise 53, "town", "No " & name
  Set AddLabelled = map.Layer(0)
  AddLabelled.LabelField = "NAME"
  AddLabelled.ShowLabels = True
End Function

Sub SetFont(font, size, colour)
  font.Size = size
  font.Color = colour
  font.Antialias = True
End Sub

Sub AreaKind(kind, fill, edge, lettering)
  With areas.Renderer.Add()
    .Value = kind
    .Symbol.FillColor = fill
    .Symbol.LineColor = edge
    SetFont .LabelFont, 14, lettering
    .LabelFont.Italic = True
  End With
End Sub

' A road takes the first style whose condition it meets.
Function AddRoads(condition, style, width, casing, inside)
  Set AddRoads = roads.Renderer.Add()
  AddRoads.Expression = condition
  With AddRoads.Symbol
    .LineStyle = style
    .Size = width
    .LineColor = casing
    .InnerColor = inside
  End With
End Function

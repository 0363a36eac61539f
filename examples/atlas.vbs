' A thematic map of Africa, with country names, callouts, a legend and an inset of the world.
Option Explicit

Dim map, countries, legend, inset, path

Set map = CreateObject("Orvane.Map")
map.Width = 900
map.Height = 860
map.BackColor = RGB(214, 230, 241)
map.ImageFormat = mcPNG

Set countries = AddCountries(map, RGB(240, 239, 234), RGB(200, 200, 196))
countries.LabelExpression = "IIF(continent = 'Africa', name, '')"
countries.ShowLabels = True
countries.LabelFont.Size = 13
countries.LabelFont.Antialias = True
countries.LabelFont.Color = RGB(56, 44, 36)
map.Extent = Box(-24, 39, 55, -37)

Set legend = CreateObject("Orvane.Legend")
legend.Font.Antialias = True
legend.Background.LineColor = RGB(120, 120, 120)
legend.ItemText(legend.AddItem()) = "Inhabitants"
PopulationClass 80, "80 million and more", RGB(230, 140, 84)
PopulationClass 30, "30 to 80 million", RGB(246, 180, 112)
PopulationClass 10, "10 to 30 million", RGB(252, 216, 152)
PopulationClass 0, "under 10 million", RGB(255, 243, 205)
map.DrawLegend legend, 16, 560

Callout 31.25, 30.05, "Cairo" & vbCrLf & "on the Nile"
Callout 39.28, -6.82, "Dar es Salaam"
Callout 47.5, -18.9, "Antananarivo"

Set inset = CreateObject("Orvane.Map")
inset.Width = 280
inset.Height = 144
AddCountries inset, RGB(200, 204, 208), RGB(200, 204, 208)
inset.DrawShape map.Extent, Outline(RGB(200, 56, 48), 2)
inset.DrawingUnits = mcPixels
inset.DrawRectangle 0, 0, inset.Width, inset.Height, Outline(RGB(120, 120, 120), 1)
map.DrawMap inset, 16, 700

path = "build/atlas.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "atlas", "Cannot write " & path
WScript.Echo "The map is in " & path

Function AddCountries(target, fill, line)
  If Not target.AddLayer("examples/data/countries.shp") Then Err.Raise 53, "atlas", "No data"
  Set AddCountries = target.Layer(0)
  target.Layer(0).Symbol.FillColor = fill
  target.Layer(0).Symbol.LineColor = line
End Function

' A record takes the first class that it matches, so the largest comes first.
Sub PopulationClass(millions, caption, colour)
  Dim feature, item
  Set feature = countries.Renderer.Add()
  feature.Expression = "continent = 'Africa' And pop_est >= " & millions * 1000000
  feature.Symbol.FillColor = colour
  feature.Symbol.LineColor = RGB(150, 120, 96)
  item = legend.AddItem()
  legend.ItemText(item) = caption
  legend.ItemType(item) = mcPolygonLayer
  Set legend.ItemSymbol(item) = feature.Symbol
End Sub

Sub Callout(x, y, text)
  With map.Callouts.Add()
    .X = x
    .Y = y
    .Text = text
    .Font.Size = 14
    .Font.Bold = True
    .Font.Antialias = True
  End With
End Sub

Function Outline(colour, width)
  Dim symbol
  Set symbol = CreateObject("Orvane.Symbol")
  symbol.FillStyle = mcTransparentFill
  symbol.LineColor = colour
  symbol.Size = width
  Set Outline = symbol
End Function

Function Box(west, north, east, south)
  Dim rectangle
  Set rectangle = CreateObject("Orvane.Rectangle")
  rectangle.Left = west
  rectangle.Top = north
  rectangle.Right = east
  rectangle.Bottom = south
  Set Box = rectangle
End Function

' A sheet of every point, line and fill style, with roads, texts, callouts and a legend.
Option Explicit

Dim map, caption, heading, ink, paper
ink = RGB(40, 50, 70)
paper = RGB(250, 248, 242)

Set map = CreateObject("Orvane.Map")
map.Width = 1000
map.Height = 800
map.BackColor = paper
map.ImageFormat = mcPNG
Set caption = NewFont(14)
Set heading = NewFont(20)
heading.Bold = True

Function NewFont(size)
  Dim font
  Set font = CreateObject("Orvane.Font")
  font.Size = size
  font.Color = ink
  font.Antialias = True
  Set NewFont = font
End Function

Function NewSymbol(size, color)
  Dim symbol
  Set symbol = CreateObject("Orvane.Symbol")
  symbol.Size = size
  symbol.LineColor = ink
  symbol.FillColor = color
  symbol.InnerColor = color
  Set NewSymbol = symbol
End Function

Function NewRoad(style, size, color)
  Dim symbol
  Set symbol = NewSymbol(size, color)
  symbol.LineStyle = style
  Set NewRoad = symbol
End Function

Function NewLine(x1, y1, x2, y2)
  Dim shape, points
  Set points = CreateObject("Orvane.Points")
  points.AddPoint x1, y1
  points.AddPoint x2, y2
  Set shape = CreateObject("Orvane.Shape")
  shape.ShapeType = mcLineShape
  shape.AddPart points
  Set NewLine = shape
End Function

Sub Centered(x, y, text)
  map.DrawString x - caption.GetStringWidth(text) \ 2, y, text, caption
End Sub

Sub ShowPoints(top)
  Dim names, symbol, i
  names = Array("Circle", "Star", "Rhomb", "Square", "Triangle", "Cross", "Small centre", _
                "Large centre", "Small centre", "Large centre", "Character", "Bitmap")
  map.DrawString 20, top, "Points", heading
  Set symbol = NewSymbol(24, RGB(240, 130, 80))
  symbol.Bitmap = "examples/data/tree.bmp"
  symbol.TransparentColor = vbWhite
  For i = 0 To 11
    If i < 11 Then symbol.PointStyle = i Else symbol.PointStyle = mcBitmapPoint
    map.DrawPoint 55 + 80 * i, top + 45, symbol
    Centered 55 + 80 * i, top + 65, names(i)
  Next
End Sub

Sub ShowFills(top)
  Dim names, symbol, i
  names = Array("Transparent", "Solid", "Horizontal", "Vertical", "Upward", "Downward", "Cross", _
                "Diagonal", "Light grey", "Grey", "Dark grey", "Bitmap")
  map.DrawString 20, top, "Fills, over a yellow band", heading
  Set symbol = NewSymbol(1, RGB(255, 220, 110))
  symbol.LineStyle = mcInvisibleLine
  map.DrawRectangle 15, top + 55, 980, top + 70, symbol
  Set symbol = NewSymbol(1, RGB(50, 120, 190))
  symbol.Bitmap = "examples/data/tree.bmp"
  For i = 0 To 11
    symbol.FillStyle = i
    map.DrawRectangle 23 + 80 * i, top + 30, 87 + 80 * i, top + 85, symbol
    Centered 55 + 80 * i, top + 90, names(i)
  Next
End Sub

Sub ShowLines(top)
  Dim names, i, y
  names = Array("Invisible", "Solid", "Dash", "Dot", "Dash, dot", "Dash, dot, dot", "Railroad", _
                "Road", "Dash road", "Dot road", "Dash, dot road", "Dash, dot, dot road", "Divided road")
  map.DrawString 20, top, "Lines, 1, 3 and 7 pixels wide", heading
  For i = 0 To 12
    y = top + 42 + 22 * i
    map.DrawString 20, y - 7, names(i), caption
    map.DrawLine 140, y, 240, y, NewRoad(i, 1, RGB(255, 200, 80))
    map.DrawLine 255, y, 365, y, NewRoad(i, 3, RGB(255, 200, 80))
    map.DrawLine 385, y, 560, y, NewRoad(i, 7, RGB(255, 200, 80))
  Next
End Sub

Sub ShowRoads(top)
  Dim street
  map.DrawString 610, top, "Crossing roads, labels that turn", heading
  Set street = NewRoad(mcRoadLine, 7, vbWhite)
  map.DrawLine 615, top + 295, 975, top + 265, NewRoad(mcRailroadLine, 2, ink)
  map.DrawLine 650, top + 40, 650, top + 305, street
  map.DrawLine 800, top + 40, 970, top + 305, street
  map.DrawLine 615, top + 65, 975, top + 65, street
  map.DrawLine 615, top + 255, 975, top + 100, NewRoad(mcRoad2Line, 9, RGB(255, 170, 90))

  ' A label follows a line, which is not drawn. These lines run beside the roads.
  map.DrawLabel "Mill Lane", NewLine(655, top + 80, 655, top + 220), caption
  map.DrawLabel "Harbour Street", NewLine(880, top + 155, 947, top + 260), caption
  map.DrawLabel "High Street", NewLine(660, top + 60, 800, top + 60), caption
  map.DrawLabel "Ring Road", NewLine(680, top + 220, 850, top + 147), caption
End Sub

Sub ShowTexts(top)
  Dim names, font, i
  names = Array("Not smoothed", "Bold", "Italic", "Underlined", "Struck through", "With a halo")
  map.DrawString 20, top, "Texts", heading
  map.DrawEllipse 8, top + 165, 112, top + 201, NewSymbol(1, RGB(110, 170, 120))
  For i = 0 To 5
    Set font = NewFont(18)
    font.Antialias = i <> 0
    font.Bold = i = 1
    font.Italic = i = 2
    font.Underline = i = 3
    font.StrikeThrough = i = 4
    font.Outline = i = 5
    map.DrawString 20, top + 34 + 28 * i, names(i), font
  Next
End Sub

Sub ShowCallouts(top)
  Dim names, place, callout, i
  names = Array("left", "right", "centre")
  map.DrawString 220, top, "Callouts", heading
  For i = 0 To 2
    Set place = map.ToMapPoint(380 + 30 * i, top + 100 + 15 * i)
    Set callout = map.Callouts.Add
    callout.X = place.X
    callout.Y = place.Y
    callout.Text = "The lines of this balloon" & vbCrLf & "keep to the" & vbCrLf & names(i)
    callout.TextAlignment = i
    callout.BackColor = RGB(255, 250, 205)
    callout.Font = caption
    map.DrawPoint 380 + 30 * i, top + 100 + 15 * i, NewSymbol(8, RGB(220, 60, 50))
  Next
End Sub

Sub AddRow(legend, text, kind, symbol)
  Dim row
  row = legend.AddItem
  legend.ItemText(row) = text
  legend.ItemType(row) = kind
  Set legend.ItemSymbol(row) = symbol
End Sub

Sub ShowLegend(top)
  Dim legend
  map.DrawString 720, top, "Legend", heading
  Set legend = CreateObject("Orvane.Legend")
  legend.Background.LineColor = ink
  legend.Font.Antialias = True
  legend.IconWidth = 30
  AddRow legend, "The town and its country", mcPointLayer, Nothing
  AddRow legend, "Village", mcPointLayer, NewSymbol(10, RGB(220, 60, 50))
  AddRow legend, "Ring road", mcLineLayer, NewRoad(mcRoad2Line, 5, RGB(255, 170, 90))
  AddRow legend, "Railway", mcLineLayer, NewRoad(mcRailroadLine, 1, ink)
  AddRow legend, "Lake", mcPolygonLayer, NewSymbol(1, RGB(160, 200, 235))
  AddRow legend, "Forest", mcPolygonLayer, NewSymbol(1, RGB(110, 170, 120))
  map.DrawLegend legend, 720, top + 32
End Sub

' Callouts are pinned in map units, so the sheet needs an extent. All else is drawn in pixels.
Dim sheet
Set sheet = CreateObject("Orvane.Rectangle")
sheet.Left = 0
sheet.Bottom = 0
sheet.Right = map.Width
sheet.Top = map.Height
Set map.FullExtent = sheet
map.DrawingUnits = mcPixels

ShowPoints 15
ShowFills 115
ShowLines 240
ShowRoads 240
ShowTexts 580
ShowCallouts 580
ShowLegend 580

Dim path
path = "build/styles.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "styles", "Cannot write " & path
WScript.Echo "The picture is in " & path

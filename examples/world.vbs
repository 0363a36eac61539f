' The countries of the world, coloured by continent, with some of their cities.
Option Explicit

Dim map, countries, cities, shown, path

shown = "/Vancouver/Los Angeles/Chicago/New York/Miami/Mexico City/Panama City/Caracas/" & _
        "Quito/Lima/La Paz/Brasília/Rio de Janeiro/Santiago/Buenos Aires/Reykjavík/London/" & _
        "Oslo/Lisbon/Rome/Berlin/Moscow/Istanbul/Algiers/Cairo/Dakar/Lagos/Kinshasa/" & _
        "Addis Ababa/Nairobi/Antananarivo/Johannesburg/Cape Town/Tehran/Riyadh/Tashkent/" & _
        "New Delhi/Mumbai/Colombo/Ulaanbaatar/Beijing/Tokyo/Hong Kong/Bangkok/Manila/" & _
        "Singapore/Jakarta/Port Moresby/Sydney/Wellington/Suva/Apia/"

Set map = CreateObject("Orvane.Map")
map.Width = 1400
map.Height = 680
map.BackColor = RGB(212, 230, 242)
map.ImageFormat = mcPNG

Set countries = AddLayer("examples/data/countries.shp")
countries.Renderer.Field = "continent"
Paint countries.Symbol, RGB(246, 246, 242)
Continent "Africa", RGB(246, 220, 170)
Continent "Asia", RGB(240, 204, 192)
Continent "Europe", RGB(204, 222, 178)
Continent "North America", RGB(238, 232, 180)
Continent "South America", RGB(188, 222, 200)
Continent "Oceania", RGB(220, 204, 228)

' Only the cities that match the renderer's one feature are drawn.
Set cities = AddLayer("examples/data/cities.shp")
cities.UseDefaultSymbol = False
With cities.Renderer.Add()
  .Expression = "InStr('" & shown & "', '/' & name & '/') > 0"
  .Symbol.Size = 7
  .Symbol.FillColor = RGB(214, 64, 52)
  .Symbol.LineColor = RGB(110, 28, 24)
End With
cities.LabelField = "name"
cities.ShowLabels = True
With cities.LabelFont
  .Size = 14
  .Color = RGB(44, 48, 56)
  .Antialias = True
End With

path = "build/world.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "world", "Cannot write " & path
WScript.Echo "The map is in " & path

' Each new layer goes on top, where it has the number 0.
Function AddLayer(file)
  If Not map.AddLayer(file) Then Err.Raise 53, "world", "Cannot open " & file
  Set AddLayer = map.Layer(0)
End Function

Sub Continent(name, colour)
  With countries.Renderer.Add()
    .Value = name
    Paint .Symbol, colour
  End With
End Sub

Sub Paint(symbol, colour)
  symbol.FillColor = colour
  symbol.LineColor = RGB(164, 164, 160)
End Sub

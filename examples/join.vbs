' Joins figures from a SQLite database to the countries and colours the map by them. A second
' query, whose rows have an X and a Y, is a layer of its own.
Option Explicit

Dim db, map, countries, africa, summits, legend, path

' A real site would open a file: db.Open "figures.db".
Set db = CreateObject("ADODB.Connection")
db.Open ":memory:"
FillDatabase

Set map = CreateObject("Orvane.Map")
map.Width = 900
map.Height = 880
map.BackColor = RGB(218, 232, 242)
map.ImageFormat = mcPNG

If Not map.AddLayer("examples/data/countries.shp") Then Err.Raise 53, "join", "No data"
Set countries = map.Layer(0)

Set africa = CreateObject("Orvane.Rectangle")
africa.Left = -22
africa.Top = 40
africa.Right = 60
africa.Bottom = -38
map.Extent = africa

' Each country gains the field "metres". Where the table has no row for it, the field is Null,
' no class matches, and the country keeps the layer's own symbol.
If Not countries.AddRelate("name", Query("SELECT country, metres FROM heights"), "country") Then
  Err.Raise 5, "join", "Cannot join the heights"
End If
countries.Symbol.FillColor = RGB(240, 240, 236)
countries.Symbol.LineColor = RGB(204, 204, 200)

Set legend = CreateObject("Orvane.Legend")
legend.Font.Size = 15
legend.Font.Antialias = True
legend.Background.LineColor = RGB(150, 160, 168)
legend.ItemText(legend.AddItem()) = "The highest point of each country"
HeightClass 5000, "5,000 m and more", RGB(204, 124, 88)
HeightClass 4000, "4,000 to 5,000 m", RGB(228, 162, 108)
HeightClass 3000, "3,000 to 4,000 m", RGB(240, 196, 132)
HeightClass 2000, "2,000 to 3,000 m", RGB(248, 230, 172)
HeightClass 1000, "1,000 to 2,000 m", RGB(208, 222, 164)
HeightClass 0, "under 1,000 m", RGB(156, 196, 148)
AddToLegend "no figure", mcPolygonLayer, countries.Symbol

map.AddLayer Query("SELECT name, x, y FROM summits")
Set summits = map.Layer(0)
With summits
  .Symbol.PointStyle = mcTrianglePoint
  .Symbol.Size = 13
  .Symbol.FillColor = RGB(64, 40, 28)
  .Symbol.LineColor = RGB(255, 255, 255)
  .LabelField = "name"
  .ShowLabels = True
  .LabelFont.Size = 15
  .LabelFont.Bold = True
  .LabelFont.Antialias = True
  .LabelFont.Color = RGB(48, 30, 20)
End With
AddToLegend "a well-known summit", mcPointLayer, summits.Symbol
map.DrawLegend legend, 36, 600

path = "build/join.png"
If WScript.Arguments.Count > 0 Then path = WScript.Arguments(0)
If Not map.SaveImage(path) Then Err.Raise 5, "join", "Cannot write " & path
map.Dispose  ' This closes both recordsets, and the database.
WScript.Echo "The map is in " & path

Function Query(sql)
  Dim rows
  Set rows = CreateObject("ADODB.Recordset")
  rows.Open sql, db
  Set Query = rows
End Function

' A record takes the first class that it matches, so the highest comes first.
Sub HeightClass(lowest, caption, colour)
  With countries.Renderer.Add()
    .Expression = "metres >= " & lowest
    .Symbol.FillColor = colour
    .Symbol.LineColor = RGB(128, 96, 72)
    AddToLegend caption, mcPolygonLayer, .Symbol
  End With
End Sub

Sub AddToLegend(caption, kind, symbol)
  Dim item
  item = legend.AddItem()
  legend.ItemText(item) = caption
  legend.ItemType(item) = kind
  Set legend.ItemSymbol(item) = symbol
End Sub

' The heights are rounded to ten metres.
Sub FillDatabase
  db.Execute "CREATE TABLE heights (country TEXT, metres INTEGER); INSERT INTO heights VALUES" & _
    " ('Algeria', 2910), ('Angola', 2620), ('Benin', 660), ('Botswana', 1490)," & _
    " ('Burkina Faso', 750), ('Burundi', 2680), ('Cameroon', 4040)," & _
    " ('Central African Rep.', 1420), ('Chad', 3420), ('Congo', 1020)," & _
    " ('Côte d''Ivoire', 1750), ('Dem. Rep. Congo', 5110), ('Djibouti', 2030)," & _
    " ('Egypt', 2630), ('Eq. Guinea', 3010), ('Eritrea', 3020), ('eSwatini', 1860)," & _
    " ('Ethiopia', 4550), ('Gabon', 1070), ('Gambia', 50), ('Ghana', 890), ('Guinea', 1750)," & _
    " ('Guinea-Bissau', 260), ('Kenya', 5200), ('Lesotho', 3480), ('Liberia', 1440)," & _
    " ('Libya', 2270), ('Madagascar', 2880), ('Malawi', 3000), ('Mali', 1160)," & _
    " ('Mauritania', 920), ('Morocco', 4170), ('Mozambique', 2440), ('Namibia', 2570)," & _
    " ('Niger', 2020), ('Nigeria', 2420), ('Rwanda', 4510), ('S. Sudan', 3190)," & _
    " ('Senegal', 650), ('Sierra Leone', 1950), ('Somalia', 2460), ('Somaliland', 2460)," & _
    " ('South Africa', 3450), ('Sudan', 3040), ('Tanzania', 5900), ('Togo', 990)," & _
    " ('Tunisia', 1540), ('Uganda', 5110), ('Zambia', 2340), ('Zimbabwe', 2590)"
  db.Execute "CREATE TABLE summits (name TEXT, x REAL, y REAL); INSERT INTO summits VALUES" & _
    " ('Kilimanjaro', 37.35, -3.08), ('Mount Kenya', 37.31, -0.15)," & _
    " ('Mount Stanley', 29.87, 0.39), ('Ras Dashen', 38.37, 13.24)," & _
    " ('Toubkal', -7.92, 31.06), ('Mount Cameroon', 9.17, 4.22)," & _
    " ('Thabana Ntlenyana', 29.27, -29.47), ('Emi Koussi', 18.55, 19.79)," & _
    " ('Tahat', 5.53, 23.29), ('Maromokotro', 48.97, -14.02), ('Mount Nimba', -8.41, 7.62)," & _
    " ('Brandberg', 14.58, -21.15), ('Morro do Moco', 15.17, -12.46)," & _
    " ('Mount Catherine', 33.96, 28.51)"
End Sub

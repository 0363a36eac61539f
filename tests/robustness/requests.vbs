' The kinds of request that a site serves. Each gives an image or a text, which depends on `n` alone.

Dim kinds
kinds = 10

Function Serve(n, roads)
  NewMap
  Select Case n Mod kinds
    Case 0 : Serve = DrawLabels(n)
    Case 1 : Serve = DrawReprojected(n)
    Case 2 : Serve = Search(FileLayer("areas.shp"), n)
    Case 3 : Serve = Search(FileLayer("areas.tab"), n)
    Case 4 : Serve = DrawTable(n)
    Case 5 : Serve = DrawRoute(roads, n)
    Case 6 : Serve = Search(Joined(), n) & Search(Added(Rows()), n)
    Case 7 : Serve = DrawSketch(n)
    Case 8 : Serve = WriteFiles(n)
    Case 9 : Serve = MakeMistakes(n)
  End Select
End Function

Function Picture(n)
  map.ImageFormat = n \ kinds Mod 4
  Picture = map.Image
End Function

Function DrawLabels(n)
  FileLayer "areas.shp"
  Roads().LabelExpression = "Left(NAME, 1) & " & n
  FileLayer("towns.shp").LabelFont.Bold = True
  DrawLabels = Picture(n)
End Function

Function DrawReprojected(n)
  Reprojected
  If n \ kinds Mod 2 Then Set map.CoordinateSystem = System(23031)
  DrawReprojected = Picture(n)
End Function

Function Search(layer, n)
  Dim records
  Set records = layer.SearchShape(Box(), mcIntersect, "Len(NAME) < " & (4 + n))
  Check Not records.EOF
  Do Until records.EOF
    Search = Search & records("NAME") & records.Shape.Centroid.X
    records.MoveNext
  Loop
  Search = Search & layer.SearchByDistance(Spot(1, 1), 2).RecordCount
End Function

Function DrawTable(n)
  Added data & "field.box"
  FileLayer("areas.tab").Opacity = 0.5
  DrawTable = Picture(n)
End Function

Function DrawRoute(roads, n)
  Dim found
  Set found = Route(roads)
  Check found.FindRoute(1, 1 + n Mod 7, 9, 2 + n Mod 3)
  Labelled found, "NAME"
  DrawRoute = Picture(n)
End Function

Function DrawSketch(n)
  Labelled MemoryShapes(), "label"
  Labelled MemoryPoints(), "label"
  Callout().Text = n
  map.DrawShape Figure(mcPolygonShape), Styled(mcBitmapPoint, mcDashLine, mcBitmapFill)
  map.DrawLabel "No. " & n, Figure(mcLineShape), Haloed()
  map.DrawLegend Legend(), 30, 20
  DrawSketch = Picture(n)
End Function

' Several threads may write the same file at once, as the pages of a site do.
Function WriteFiles(n)
  Dim records
  Set records = FileLayer("towns.shp").Recordset
  WriteFiles = records.CalculateStatistics("RANK").Max & Route(Network()).RouteDistance
  Check map.SaveImage(data & "temp_map.bmp")
  records.Export data & "export.shp"
End Function

Function MakeMistakes(n)
  On Error Resume Next
  map.AddLayer data & "missing" & n & ".tab"
  Fresh("CoordSystem").SetWKT "GEOGCS[" & n
  Fresh("Network").Open data & "towns.shp", data & "tree.bmp"
  FileLayer("towns.shp").SearchExpression("RANK / 0 > " & n).MoveNext
  map.Layer(0).SearchExpression "RANK >"
  map.RemoveLayer n
  MakeMistakes = Err.Description
End Function

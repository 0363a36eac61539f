' The states in which objects meet hostile arguments, and what is asked of them afterwards.

Function Callouts()
  Callout
  Set Callouts = map.Callouts
End Function

Function Shown(source)
  Added(source).ShowLabels = True
  Set Shown = source
End Function

' The object, after the map from which it came has been disposed.
Function Closed(object)
  map.Dispose
  Set Closed = object
End Function

' The object, after the map from which it came has gone.
Function Orphaned(object)
  NewMap
  Set Orphaned = object
End Function

' For each interface the sound object comes first.
Function Bystanders()
  Bystanders = Array(Figure(mcPolygonShape), Path(mcPolygonShape), Spot(1, 1), Box(), Haloed(), _
      Styled(mcCirclePoint, mcSolidLine, mcSolidFill), Legend(), System(mcGCS_WGS1984), _
      Fresh("FeatureRenderer"), NewMap(), Rows(), _
      Disposed(NewMap()), Disposed(Route(Network())), ClosedRows(), _
      Fresh("Shape"), Fresh("Points"), Fresh("CoordSystem"))
End Function

' Objects that hold the number `x` among ordinary ones.
Function Tainted(x)
  Dim rectangle, points, shape
  Set rectangle = Box()
  rectangle.Right = x
  rectangle.Top = x
  Set points = Path(mcLineShape)
  points.AddPoint x, x
  Set shape = Figure(mcPolygonShape)
  shape.AddPart points
  Tainted = Array(Spot(x, 1), rectangle, points, shape)
End Function

Function Sized(size)
  Dim font, symbol, key
  Set font = Haloed()
  font.Size = size
  Set symbol = Styled(mcStarPoint, mcRailroadLine, mcCrossFill)
  symbol.Size = size
  Set key = Legend()
  key.IconWidth = size
  key.IconHeight = size
  Sized = Array(font, symbol, key)
End Function

Function ClosedRows()
  Set ClosedRows = Rows()
  ClosedRows.Close
End Function

Sub Use(object)
  Select Case TypeName(object)
    Case "IPoint", "IRectangle", "IPoints", "ICShape"
      UseGeometry object
    Case "ISymbol"
      map.DrawPoint 3, 3, object
      map.DrawShape Figure(mcLineShape), object
      map.DrawEllipse 1, 8, 8, 1, object
    Case "ICFont"
      map.DrawString 1, 5, "Text", object
      map.DrawLabel "Label", Figure(mcLineShape), object
      Callout().Font = object
    Case "ICoordSystem"
      object.TransformShape System(mcPCS_WorldRobinson), Box()
      Set map.CoordinateSystem = object
      If map.LayerCount = 0 Then FileLayer "areas.shp"
    Case "ILegend"
      map.DrawLegend object, 1, 1
    Case "IDynamicPoints", "IDynamicLayer"
      If map.LayerCount = 0 Then Shown object
    Case "INetworkBuilder"
      object.Build data & "roads.shp", "built.rtn"
  End Select
End Sub

Sub UseGeometry(geometry)
  If map.LayerCount = 0 Then Added data & "areas.shp"
  map.DrawShape geometry, Fresh("Symbol")
  map.DrawLabel "Label", geometry, Haloed()
  Spot(1, 1).DistanceTo geometry
  Figure(mcPolygonShape).Intersects geometry
  map.Layer(0).SearchShape geometry, mcIntersect
End Sub

Function Picture()
  Picture = map.Image
End Function

Function CurrentMap()
  Set CurrentMap = map
End Function

' Small working objects of every kind. The constant `data` names the folder of the site's files.
Option Explicit

' The map to which layers are added.
Dim map

Sub Check(succeeded)
  If Not succeeded Then Err.Raise 5, "page", "A step that should succeed has failed"
End Sub

Function Fresh(name)
  Set Fresh = CreateObject("Orvane." & name)
End Function

Sub BuildNetworkAndIndex
  Check Builder().Build(data & "roads.shp", data & "roads.rtn")
  Check Fresh("Tools").BuildIndex(data & "areas.shp")
End Sub

Function NewMap()
  Set map = Fresh("Map")
  map.Width = 64
  map.Height = 48
  map.ImageFormat = mcBMP
  Set NewMap = map
End Function

Function Spot(x, y)
  Set Spot = Fresh("Point")
  Spot.X = x
  Spot.Y = y
End Function

Function Box()
  Set Box = Fresh("Rectangle")
  Box.Left = 0
  Box.Top = 8
  Box.Right = 9
  Box.Bottom = 0
End Function

Function Path(kind)
  Set Path = Fresh("Points")
  Path.ShapeType = kind
  Path.AddPoint 0, 0
  Path.AddPoint 2, 9
  Path.AddPoint 9, 3
End Function

Function Figure(kind)
  Set Figure = Fresh("Shape")
  Figure.ShapeType = kind
  Check Figure.AddPart(Path(kind))
End Function

Function System(code)
  Set System = Fresh("CoordSystem")
  System.Code = code
End Function

Function Styled(pointStyle, lineStyle, fillStyle)
  Set Styled = Fresh("Symbol")
  Styled.Bitmap = data & "tree.bmp"
  Styled.Size = 5
  Styled.PointStyle = pointStyle
  Styled.LineStyle = lineStyle
  Styled.FillStyle = fillStyle
End Function

Function Haloed()
  Set Haloed = Fresh("Font")
  Haloed.Size = 9
  Haloed.Outline = True
  Haloed.Underline = True
  Haloed.Antialias = True
End Function

Function Legend()
  Dim kind
  Set Legend = Fresh("Legend")
  Legend.ImageFormat = mcBMP
  For kind = mcPointLayer To mcPolygonLayer
    Legend.AddItem
    Legend.ItemText(kind) = "Item"
    Legend.ItemType(kind) = kind
    Set Legend.ItemSymbol(kind) = Styled(mcStarPoint, mcRoadLine, mcCrossFill)
  Next
End Function

Function Callout()
  Set Callout = map.Callouts.Add()
  Callout.X = 5
  Callout.Y = 5
  Callout.Text = "Here" & vbCrLf & "it is"
End Function

Function MemoryPoints()
  Set MemoryPoints = Fresh("DynamicPoints")
  MemoryPoints.AddPoint 1, 1, "Ash", "a"
  MemoryPoints.AddPoint 7, 3, "Fir", "f"
End Function

Function MemoryShapes()
  Set MemoryShapes = Fresh("DynamicLayer")
  MemoryShapes.LayerType = mcPolygonLayer
  MemoryShapes.AddShape Figure(mcPolygonShape), "Ash", 1
End Function

Function Rows()
  Dim db
  Set db = CreateObject("ADODB.Connection")
  db.Open ":memory:"
  Set Rows = CreateObject("ADODB.Recordset")
  Rows.Open "SELECT 'Ash' AS NAME, 1 AS X, 1 AS Y UNION SELECT 'Elm', 4, 6", db
End Function

Function Builder()
  Set Builder = Fresh("NetworkBuilder")
  Builder.RoadClassField = "RANK"
  Check Builder.LoadRoadClasses(data & "speeds.ini")
End Function

Function Network()
  Set Network = Fresh("Network")
  Check Network.Open(data & "roads.shp", data & "roads.rtn")
End Function

Function Route(roads)
  Set Route = roads.CreateRoute()
  Route.RouteType = mcQuickest
  Check Route.FindRoute(1, 1, 9, 9)
  Check Route.MergeSegments("NAME")
End Function

Function Added(source)
  Check map.AddLayer(source)
  Set Added = map.Layer(0)
End Function

' A layer with labels, and with a style for the features of one name.
Function Labelled(source, field)
  Set Labelled = Added(source)
  Labelled.LabelField = field
  Labelled.LabelFont.Size = 9
  Labelled.ShowLabels = True
  Labelled.Renderer.Field = field
  Labelled.Renderer.Add().Value = "Ash"
End Function

Function FileLayer(name)
  Set FileLayer = Labelled(data & name, "NAME")
End Function

' Its labels and one of its styles go through the script engine.
Function Roads()
  Set Roads = FileLayer("roads.shp")
  Roads.LabelExpression = "Left(NAME, 2)"
  With Roads.Renderer.Add()
    .Expression = "RANK > 1"
    .LabelStyle = mcShield
    .Symbol.LineStyle = mcRoadLine
    .Symbol.Size = 4
  End With
End Function

Function Joined()
  Set Joined = FileLayer("areas.shp")
  Check Joined.AddRelate("NAME", Rows(), "NAME")
End Function

Function Reprojected()
  Set map.CoordinateSystem = System(mcPCS_WorldRobinson)
  FileLayer "areas.shp"
  Set Reprojected = map
End Function

' The map, with a layer of every kind and a callout.
Function Atlas()
  Added data & "field.box"
  FileLayer("areas.tab").Opacity = 0.5
  Labelled MemoryShapes(), "label"
  Roads
  Added Route(Network())
  Labelled Rows(), "NAME"
  Labelled MemoryPoints(), "label"
  FileLayer "towns.shp"
  Callout
  Set Atlas = map
End Function

Function Disposed(object)
  object.Dispose
  Set Disposed = object
End Function

/*
 * Builds a network from two roads that meet at a corner, then finds a route along them in a script
 * and searches that route as a map layer. The script disposes of the network before it calls
 * FindRoute, so the route must work without it.
 */
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/script.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {
namespace {

TEST(RoutingScript, FindsARouteThatOutlivesItsNetworkAndServesAsALayer) {
  const TempFolder folder;
  // The start (0.3, 1) joins North Road at (0, 1). The route runs 1 up to (0, 2), then 2 along
  // East Road, against the stored direction of that line, which makes 3.
  WriteShapefile(folder / "roads.shp", mcLineShape, {{"NAME"}},
                 {{{{{0, 0}, {0, 2}}}, {"North Road"}}, {{{{3, 2}, {0, 2}}}, {"East Road"}}});
  EXPECT_EQ(ScriptOutput(R"vbs(
    title = WScript.Arguments(0)
    WScript.Echo "" & CreateObject("Orvane.NetworkBuilder").Build(title & ".shp", title & ".RTN")
    Set network = CreateObject("Orvane.Network")
    WScript.Echo "" & network.Open(title & ".shp")
    Set route = network.CreateRoute()
    network.Dispose

    WScript.Echo route.FindRoute(0.3, 1, 2, 2) & " " & route.RouteDistance & " " & route.RouteTime
    field = "Name"
    WScript.Echo route.SegmentFieldValue(1, field) & " " & route.SegmentTurnAngle(1)

    Set map = CreateObject("Orvane.Map")
    map.AddLayer route
    Set found = map.Layer(0).SearchExpression("DISTANCE > 1.5")
    WScript.Echo found.RecordCount & " " & found("ID") & " " & found("TIME")

    On Error Resume Next
    network.CreateRoute
    WScript.Echo Err.Description
  )vbs",
                         {folder / "roads"}),
            // A mile takes 146 s at the default of 11 m/s, and two take 293 s.
            "True\nTrue\nTrue 3 439\nEast Road 90\n1 1 293\nNetwork was not loaded\n");
}

}  // namespace
}  // namespace orvane::test

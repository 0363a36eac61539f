/*
 * Defines the named constants that the interfaces take and return. Scripts can pass them as plain
 * numbers and saved programs hold them as such, so an existing value must keep its meaning, and a
 * new one needs a number that is free.
 */
#pragma once

#include "platform/com/type_library.h"

// Every enumeration but the long one of coordinate-system codes, which is generated.

namespace orvane {

// clang-format off
ORVANE_ENUMERATION(LayerType, "",
    mcPointLayer = 0, mcLineLayer = 1, mcPolygonLayer = 2, mcImageLayer = 3);

// The first three values match LayerType's, but 3 is a multipoint here and an image there, so the
// two cannot be exchanged freely.
ORVANE_ENUMERATION(ShapeType, "",
    mcPointShape = 0, mcLineShape = 1, mcPolygonShape = 2, mcMultiPointShape = 3);

ORVANE_ENUMERATION(ImageFormat, "",
    mcBMP = 0, mcJPEG = 1, mcPNG = 2, mcGIF = 3);

// Zero is not a style, and the values jump from 3 to 8, so a range check alone would let 4 to 7
// through.
ORVANE_ENUMERATION(LabelStyle, "",
    mcDefault = 1, mcPolygonCenter = 2, mcShield = 3, mcLabelShortLines = 8);

ORVANE_ENUMERATION(SearchMethod, "",
    mcInside = 0, mcIntersect = 1, mcPointInPolygon = 2);

// The drawn shapes run from 0 to 9 and the bitmap stands apart at 500, so the value cannot serve
// directly as an index into a small table.
ORVANE_ENUMERATION(PointStyle, "",
    mcCirclePoint = 0, mcStarPoint = 1, mcRhombPoint = 2, mcSquarePoint = 3, mcTrianglePoint = 4,
    mcCrossPoint = 5, mcCircleWithSmallCenter = 6, mcCircleWithLargeCenter = 7,
    mcSquareWithSmallCenter = 8, mcSquareWithLargeCenter = 9, mcBitmapPoint = 500);

// The road styles from 7 to 11 repeat the plain ones from 1 to 5 in the same order: mcDotLine is
// 3, and 3 + 6 = 9 is mcDotRoadLine.
ORVANE_ENUMERATION(LineStyle, "",
    mcInvisibleLine = 0, mcSolidLine = 1, mcDashLine = 2, mcDotLine = 3, mcDashDotLine = 4,
    mcDashDotDotLine = 5, mcRailroadLine = 6, mcRoadLine = 7, mcDashRoadLine = 8, mcDotRoadLine = 9,
    mcDashDotRoadLine = 10, mcDashDotDotRoadLine = 11, mcRoad2Line = 12);

// The bitmap follows the patterns directly at 11, unlike mcBitmapPoint, which is 500.
ORVANE_ENUMERATION(FillStyle, "",
    mcTransparentFill = 0, mcSolidFill = 1, mcHorizontalFill = 2, mcVerticalFill = 3,
    mcUpwardDiagonalFill = 4, mcDownwardDiagonalFill = 5, mcCrossFill = 6, mcDiagonalCrossFill = 7,
    mcLightGrayFill = 8, mcGrayFill = 9, mcDarkGrayFill = 10, mcBitmapFill = 11);

// Both ICallout and ICFont use these values. Center is 2, after right, so the numbers do not run
// from left to right.
ORVANE_ENUMERATION(TextAlign, "CalloutTextAlign",
    mcLeft = 0, mcRight = 1, mcCenter = 2);

ORVANE_ENUMERATION(DrawingUnits, "",
    mcMapUnits = 0, mcPixels = 1);

// Numbering starts at 1, so a zeroed variable holds none of these types.
ORVANE_ENUMERATION(FieldType, "",
    mcChar = 1, mcInteger = 2, mcDouble = 3, mcBoolean = 4, mcDate = 5);

ORVANE_ENUMERATION(RouteType, "",
    mcShortest = 0, mcQuickest = 1);

// The values go clockwise from north in steps of 45 degrees: mcSouthwest is 5, and 5 * 45 = 225.
// The opposite of a direction is (value + 4) % 8, which turns mcNortheast, 1, into mcSouthwest, 5.
ORVANE_ENUMERATION(CompassDirection, "",
    mcNorth = 0, mcNortheast = 1, mcEast = 2, mcSoutheast = 3, mcSouth = 4, mcSouthwest = 5,
    mcWest = 6, mcNorthwest = 7);

ORVANE_ENUMERATION(SpeedUnit, "",
    mcMilesPerHour = 0, mcKilometersPerHour = 1);

/// The values are EPSG unit codes.
ORVANE_ENUMERATION(MeasureUnit, "Unit",
    mcMeter = 9001, mcFoot = 9002, mcSurveyFoot = 9003, mcAmericanFoot = 9004, mcClarkeFoot = 9005,
    mcIndianFoot = 9006, mcLink = 9007, mcBenoitLink = 9008, mcSearsLink = 9009,
    mcBenoitChain = 9010, mcSearsChain = 9011, mcSearsYard = 9012, mcIndianYard = 9013,
    mcFathom = 9014, mcNauticalMile = 9030, mcGermanMeter = 9031, mcSearsFoot = 9032,
    mcChainUS = 9033, mcLinkUS = 9034, mcMileUS = 9035, mcKilometer = 9036, mcYardClarke = 9037,
    mcChainClarke = 9038, mcYardBenoit1895A = 9050, mcFootBenoit1895A = 9051,
    mcChainBenoit1895A = 9052, mcLinkBenoit1895A = 9053, mcYardBenoit1895B = 9060,
    mcFootBenoit1895B = 9061, mcFoot1865 = 9070, mcFootIndian1937 = 9081, mcFootIndian1962 = 9082,
    mcFootIndian1975 = 9083, mcYardIndian1937 = 9085, mcYardIndian1962 = 9086,
    mcYardIndian1975 = 9087, mcMile = 9093, mcFootGoldCoast = 9094, mcRadian = 9101,
    mcDegree = 9102, mcArcMinute = 9103, mcArcSecond = 9104, mcGrad = 9105, mcGon = 9106,
    mcMicroradian = 9109, mcMinuteCentesimal = 9112, mcSecondCentesimal = 9113, mcMil6400 = 9114);
// clang-format on

}  // namespace orvane

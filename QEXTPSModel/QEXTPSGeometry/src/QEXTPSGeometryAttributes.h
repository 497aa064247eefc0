#pragma once

#include "features/QEXAttributes.h"
#include "support/QEXTPSAttributeNames.h"

// The attributes of constructed geometry. Points are lists of three doubles in metres; lengths and
// angles are knowledge parameters the geometry owns, read and written as their stored values
// (millimetres, degrees).
namespace attr {
// Every kind.
inline constexpr Attribute<QEXISpecObject_var> RepresentedTTRS{"RepresentedTTRS"};
// Its GeomType code (QEXGeomType), fixed at creation.
inline constexpr Attribute<int> GeomType{"GeomType"};
// The parameters or geometries that make it up, and the features it aggregates.
inline constexpr Attribute<QEXISpecObject_var> Component{"Component"};
inline constexpr Attribute<QEXISpecObject_var> GeometryFeatures{"_FtrList"};
// The part's thread that a plane, cylinder or thread follows.
inline constexpr Attribute<QEXISpecObject_var> PartThread{"PartThread"};

// The points of the kinds.
inline constexpr Attribute<double> Position{"Position"};
inline constexpr Attribute<double> StartPoint{"StartPoint"};
inline constexpr Attribute<double> EndPoint{"EndPoint"};
inline constexpr Attribute<double> UpPoint{"UpPoint"};
inline constexpr Attribute<double> LeftDownPoint{"LeftDownPoint"};
inline constexpr Attribute<double> LeftUpPoint{"LeftUpPoint"};
inline constexpr Attribute<double> RightDownPoint{"RightDownPoint"};
inline constexpr Attribute<double> RightUpPoint{"RightUpPoint"};

// The knowledge parameters of the kinds, read and written as their stored values.
inline constexpr Attribute<QEXISpecObject_var> Start{"Start"};
inline constexpr Attribute<QEXISpecObject_var> End{"End"};
inline constexpr Attribute<QEXISpecObject_var> Up{"Up"};
inline constexpr Attribute<QEXISpecObject_var> Down{"Down"};
inline constexpr Attribute<QEXISpecObject_var> Left{"Left"};
inline constexpr Attribute<QEXISpecObject_var> Right{"Right"};
inline constexpr Attribute<QEXISpecObject_var> Rotation{"Rotation"};
inline constexpr Attribute<QEXISpecObject_var> Angle{"Angle"};
inline constexpr Attribute<QEXISpecObject_var> Diameter{"Diameter"};
inline constexpr Attribute<QEXISpecObject_var> InterDiameter{"InterDiameter"};
inline constexpr Attribute<QEXISpecObject_var> DownDiameter{"DownDiameter"};
inline constexpr Attribute<QEXISpecObject_var> UpDiameter{"UpDiameter"};
inline constexpr Attribute<QEXISpecObject_var> Offset{"Offset"};
inline constexpr Attribute<QEXISpecObject_var> CylinderLength{"Length"};

// A plane's positioning: its type (0 to 3) and the factor applied to "Offset".
inline constexpr Attribute<int> PlaneType{"Type"};
inline constexpr Attribute<int> OffsetDirection{"Direction"};
// The TTRS of the reference planes a cone plane stands on by "Type" 0 or 1.
inline constexpr Attribute<QEXISpecObject_var> FirstReference{"FirstReference"};
inline constexpr Attribute<QEXISpecObject_var> SecondReference{"SecondReference"};

// Links of the kinds.
inline constexpr Attribute<QEXISpecObject_var> AssocPlane{"AssocPlane"};
inline constexpr Attribute<QEXISpecObject_var> ReferencedTTRS{"ReferencedTTRS"};
inline constexpr Attribute<QEXISpecObject_var> ReferencePlaneTTRS{"ReferencePlaneTTRS"};

// A curve.
inline constexpr Attribute<QEXUnicodeString> OperatorName{"OperatorName"};
inline constexpr Attribute<bool> FakeLengthFlag{"FakeLengthFlag"};
inline constexpr Attribute<double> FakeLength{"FakeLength"};

// The manager of constructed geometry: what it refers to.
inline constexpr Attribute<QEXISpecObject_var> ManagedBody{"Body"};
inline constexpr Attribute<QEXISpecObject_var> ManagedPart{"Part"};
inline constexpr Attribute<QEXISpecObject_var> ManagedProduct{"Product"};

// The oldest elements: the element that carries their data.
inline constexpr Attribute<QEXISpecObject_var> TypeObject{"TypeObject"};
}  // namespace attr

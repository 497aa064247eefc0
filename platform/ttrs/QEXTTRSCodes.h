#pragma once

// The codes that classify a TTRS and relate two of them. The numbers are those that callers store and
// test; each name says what the code is here. The host's classifier computes them from geometry.
//
// Surface types GeneralRevolution (6) and GeneralExtrusion (9) never arise here: the classifier knows
// no surfaces of revolution or extrusion beyond the sphere, cone, torus, plane and cylinder, so any
// other surface, a swept spline too, reads as NonCanonical, of complex class.

// The class of a TTRS: the set of rigid motions that leave every one of its members unchanged.
enum class QEXTTRSClass : int {
  // Rotations about a point: a sphere, a point, concentric spheres.
  Spherical = 0,
  // Rotations about a line and translations along it: a cylinder, a line, coaxial cylinders.
  Cylindrical = 1,
  // Translations in a plane and rotations about its normal: a plane, parallel planes.
  Planar = 2,
  // Translations along a direction: two planes at an angle, parallel axes.
  Prismatic = 3,
  // Rotations about a line: a cone, a torus, a circle, an axis with a plane normal to it, two spheres.
  Revolution = 4,
  // No motion but the identity.
  Complex = 5,
  // Not classified.
  Unset = 6,
};

// Whether a TTRS is made of TTRS, or of reference elements (one or more) directly.
enum class QEXTTRSComposition : int {
  Elementary = 0,
  Composite = 1,
};

// What the surfaces of a TTRS are. A composite whose members lie on one surface has that surface's type.
enum class QEXTTRSSurfaceType : int {
  // The value before any classification.
  Preset = 0,
  // A composite of different elements: a plane with an axis, unequal coaxial cylinders, a pattern.
  MixedComposite = 1,
  Sphere = 2,
  Circle = 3,
  Torus = 4,
  Cone = 5,
  // A surface of revolution that is no sphere, cone or torus.
  GeneralRevolution = 6,
  Plane = 7,
  Cylinder = 8,
  // A surface swept along a direction that is no plane or cylinder.
  GeneralExtrusion = 9,
  // Two parallel planes that face each other or away from each other: a slot or a tab.
  ParallelPlanes = 10,
  // Two planes at an angle.
  AngledPlanes = 11,
  // A cylinder that carries a thread.
  ThreadCylinder = 12,
  // A surface with no canonical form.
  NonCanonical = 13,
  // Faces cut by the plane that passes through their axes: two parallel cylinders.
  CutByPassingPlane = 14,
  // A parallel pair with a pair cut by its passing plane: an oblong hole.
  OblongHole = 15,
  // Two parallel pairs: a rectangular hole.
  RectangularHole = 16,
  // Two parallel pairs with a third member.
  RectangularHoleWithThirdMember = 17,
  // A point.
  Point = 19,
  // A straight line.
  Line = 20,
};

// The kind mask of a TTRS: bits that say whether it is a single feature, a composite or a pattern of
// equal members ("4x"), and of which members.
enum class QEXTTRSKindMask : unsigned {
  // The value before any classification.
  Preset = 0x2,
  // A composite that is no pattern.
  Composite = 0x4,
  SpherePattern = 0x8,
  TabPattern = 0x10,
  SlotPattern = 0x40,
  HolePattern = 0x80,
  OblongHolePattern = 0x100,
  ThreadPattern = 0x200,
  PinPattern = 0x400,
  AngledPairPattern = 0x800,
  CirclePattern = 0x1000,
  // A TTRS of one feature: elementary.
  SingleFeature = 0x4000,
  RectangularHolePattern = 0x20000,
  ConePattern = 0x40000,
  // Every pattern bit.
  AnyPattern = 0xF1FD8,
};

constexpr unsigned QEXBits(QEXTTRSKindMask iMask) {
  return static_cast<unsigned>(iMask);
}

// The digit of a class in the configuration code of two elements.
enum class QEXTTRSClassDigit : int {
  Spherical = 1,
  Planar = 2,
  Cylindrical = 3,
  Revolution = 5,
  Prismatic = 6,
  Complex = 7,
};

// The last digit of the configuration code: how the two elements stand. Two axes refine it: General
// is skew, Perpendicular skew and perpendicular, and they may meet.
enum class QEXTTRSRelation : int {
  General = 0,
  // Coincident, coaxial, or the one contained in the other.
  Coincident = 1,
  Parallel = 2,
  Perpendicular = 3,
  MeetingObliquely = 4,
  MeetingPerpendicularly = 5,
};

// The configuration code of two elements: the digits of their classes, the lower first, then their
// relation; 0 when either class is unset.
struct QEXTTRSConfiguration {
  static constexpr int kUnknown = 0;

  QEXTTRSClassDigit First = QEXTTRSClassDigit::Spherical;
  QEXTTRSClassDigit Second = QEXTTRSClassDigit::Spherical;
  QEXTTRSRelation Relation = QEXTTRSRelation::General;
  bool Known = false;

  constexpr int Code() const {
    if (!Known) return kUnknown;
    return 100 * static_cast<int>(First) + 10 * static_cast<int>(Second) + static_cast<int>(Relation);
  }
};

// What a math RGE, the reference element of a TTRS, holds. Its code equals the class of the TTRS.
enum class QEXMathRGEType : int {
  Point = 0,
  Line = 1,
  Plane = 2,
  // A plane that holds a line: the line gives the direction of the translations.
  PlaneWithLine = 3,
  // A line with a point on it: an axis of revolution and its centre or apex.
  LineWithPoint = 4,
  // A complete frame for a complex element, which no motion keeps: a point, a line through it and a
  // plane that holds the line. Readers that sort elements into points (0), lines (1, 4) and planes
  // (2, 3) leave this type out.
  Complex = 5,
};

// The kinds of canonical geometry that a search of the geometry of an RGE asks for, as bits.
enum class QEXRGESearchType : int {
  Cylinder = 1,
  Cone = 2,
  Torus = 4,
  Sphere = 8,
  Circle = 128,
  Any = 65535,
};

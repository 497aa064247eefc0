#pragma once

#include "QEXBodyHistory.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXExport.h"

// A solid that an operation made, with one reference for its holder, and the kernel's record of where
// its faces come from. An empty result (a tool that takes away the whole solid) is a null body.
struct QEXSolid {
  QEXBody_var Body;
  QEXBodyHistory History;
};

// The solids of parts' features, made in a geometry container of the host, which holds them until they
// are removed or it closes. Sizes are millimetres; each solid stands in a right-handed axis system. As in
// every body of the container, no face is bounded by a closed edge: each is divided in two, so that a disc
// is bounded by two circular edges. Every operation raises QEXError: E_INVALIDARG for
// sizes or arguments it cannot use (a size or radius of at most the container's tolerance, a
// left-handed axis system, a cell of another body), E_FAIL when the kernel fails.
class QEX_HOST_API QEXSolidModeler {
 public:
  // Raises QEXError (E_INVALIDARG) for a container that is not the host's, or is closed.
  explicit QEXSolidModeler(QEXGeoFactory* iContainer);

  // A block of the three sizes along the first, second and third directions, a corner at the origin.
  QEXSolid Box(const QEXMathAxis& iCorner, double iLength, double iWidth, double iHeight) const;
  // A cylinder of the radius about the third direction, from the origin up to the height.
  QEXSolid Cylinder(const QEXMathAxis& iBase, double iRadius, double iHeight) const;
  // A cone or a frustum about the third direction: radius iBaseRadius at the origin, iTopRadius at the
  // height; one of them may be 0, and they differ.
  QEXSolid Cone(const QEXMathAxis& iBase, double iBaseRadius, double iTopRadius, double iHeight) const;
  // A ball about the origin, its poles on the third direction.
  QEXSolid Sphere(const QEXMathAxis& iCentre, double iRadius) const;
  // A ring about the third direction: the tube of the minor radius around the circle of the major
  // radius, which is larger.
  QEXSolid Torus(const QEXMathAxis& iCentre, double iMajorRadius, double iMinorRadius) const;
  // A block of the three sizes, a corner at the origin, whose face at the far end of the second
  // direction is narrowed to iTopLength along the first (0 makes a triangular prism).
  QEXSolid Wedge(const QEXMathAxis& iCorner, double iLength, double iWidth, double iHeight,
                 double iTopLength) const;

  // The solid less the tool (holes, slots): argument 1 is the solid, argument 2 the tool.
  QEXSolid Cut(QEXBody* iSolid, QEXBody* iTool) const;
  // The solid with its edges (cells of it) rounded to the radius: argument 1.
  QEXSolid Fillet(QEXBody* iSolid, const QEXListPtrQEXCell& iEdges, double iRadius) const;

 private:
  QEXGeoFactory_var _container;
};

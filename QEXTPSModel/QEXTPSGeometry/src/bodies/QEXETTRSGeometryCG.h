#pragma once

#include <functional>
#include <vector>

#include "geometry/QEXIBasicBodyFactory.h"
#include "geometry/QEXTopData.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "ttrs/QEXETTRSGeometryAdapt.h"

// The TTRS geometry of constructed geometry: the body that stands for a geometry, made from its stored
// data in the geometric container of its set, which the annotation framework's geometry services give.
// Each kind says how its body is made; they share the frame: the inputs are read first (a failed read
// keeps the previous body), the construction runs guarded (a platform error keeps the body it found and
// answers E_FAIL), and a body that reaches the storing step replaces the previous one, even when it is
// null. What a construction makes on the way to its body (vertices, profiles, the parts of an assembly)
// leaves the container when it ends: a body keeps cells of its own. Points are in millimetres, lengths
// the stored values of the geometry's parameters.
class QEXETTRSGeometryCG : public QEXETTRSGeometryAdapt {
 public:
  // What a construction makes with the computation's top data and the container. The vertices and
  // wires it makes are its own: they are removed when it ends, all but the body it stores.
  struct Construction {
    QEXTopData& TopData;
    QEXGeoFactory& Container;
    QEXETTRSGeometryCG& Owner;
    std::vector<QEXBody_var>& Made;

    // A vertex at the point; null when none can be made.
    QEXBody_var Vertex(const QEXMathPoint& iPoint) const;
    // The body, kept among the construction's own; null stays null.
    QEXBody_var Own(QEXBody_var iBody) const;
    // The container's wire factory; null when it has none.
    QEX_var<QEXIBasicBodyFactory> Wires() const;
    // The segment from one vertex to the other, and the arc through three vertices from parameter 0
    // to iEnd (radians); null when the factory makes none.
    QEXBody_var Segment(QEXIBasicBodyFactory& iWires, QEXBody* iFirst, QEXBody* iSecond) const;
    QEXBody_var Arc(QEXIBasicBodyFactory& iWires, QEXBody* iFirst, QEXBody* iSecond, QEXBody* iThird,
                    double iEnd) const;
    // The prism of the profile along the direction between the two offsets, stored in place of the
    // current body: S_OK when a body came out; E_FAIL, nothing stored, when there is no operator.
    HRESULT StorePrism(QEXBody* iProfile, const QEXMathVector& iDirection, double iStart, double iEnd) const;
    // The body stored in place of the current one (also a null one): S_OK when it is not null.
    HRESULT Store(QEXBody_var iBody) const;
  };

 protected:
  QEXETTRSGeometryCG() : QEXETTRSGeometryAdapt(GivenContainer) {}

  // The container, asked of the geometry services when the adapter has none yet.
  HRESULT InitContainer();
  // Runs the construction in a guarded frame with a new top data, once the container is there: its
  // answer, E_FAIL without a container or when a platform error is raised. However it ends, what it
  // made leaves the container, all but the body stored.
  HRESULT Construct(const std::function<HRESULT(const Construction&)>& iConstruction);

  // The feature's GeomType; E_FAIL when it cannot be read.
  HRESULT ReadGeomType(int& oGeomType);
};

// The three points of a circle about the centre, normal to iNormal, of the radius: at the first
// direction of the plane normal to iNormal, at its second, and opposite the second (the plane's
// directions are unit vectors).
struct QEXCirclePoints {
  QEXMathPoint First;
  QEXMathPoint Second;
  QEXMathPoint Third;
};
QEXCirclePoints QEXCirclePointsAbout(const QEXMathPoint& iCentre, const QEXMathVector& iNormal,
                                     double iRadius);

// The end parameter of an arc that is drawn as a whole circle but stays open: 359.99 degrees.
inline constexpr double kOpenCircleTurn = 359.99 / 360.0;

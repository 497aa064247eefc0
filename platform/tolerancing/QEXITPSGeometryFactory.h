#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBExtendedCylinder;
class QEXITPSCircle;
class QEXITPSCurve;
class QEXITPSCylinder;
class QEXITPSLine;
class QEXITPSPlane;
class QEXITPSPoint;
class QEXITPSThread;
class QEXITTRS;

// The creation of constructed geometry on an annotation set. Each operation makes the kind's feature
// in the set's container, puts it in the set's lists under its default name (the components of a
// thread, GeomType 18, 19 and 25, are only named), gives its attributes their first values and hands
// out the kind's interface with a reference for the caller. Nothing is computed until the feature is
// next built. The GeomType is written as given: it is not checked against the kind.
//
// Every operation answers E_FAIL for a null TTRS or out-pointer and creates nothing then. A feature
// that cannot be made or registered gives E_FAIL (or the registration's code) with the out-pointer
// null; once made, a feature that does not answer the kind's interface gives that query's code with
// its attributes written all the same. A platform error after that leaves E_FAIL and a null
// out-pointer.
class QEXITPSGeometryFactory : public IUnknown {
  QEX_INTERFACE(QEXITPSGeometryFactory, "62D1BC94-2FE6-4132-876E-9C6CD916DCD9");

  // 1: a point on the TTRS (GeomType 1 to 5).
  virtual HRESULT CreatePoint(QEXITTRS* iTTRS, QEXITPSPoint** oPoint, int iGeomType) = 0;
  // 2: an axis of the TTRS (GeomType 7 to 11), lengthened at both ends by the overrun of the set's
  // model scale.
  virtual HRESULT CreateLine(QEXITTRS* iTTRS, QEXITPSLine** oLine, int iGeomType) = 0;
  // 3: a plane of the TTRS (GeomType 13 to 19); iPartThread, the part's thread it follows, may be null.
  virtual HRESULT CreatePlane(QEXITTRS* iTTRS, QEXITPSPlane** oPlane, int iGeomType,
                              QEXBaseUnknown* iPartThread) = 0;
  // 4: a circle of the TTRS (GeomType 21, 30) on a constructed plane; iAssocPlane may be null only for
  // GeomType 30 (an intersecting circle carries its own plane).
  virtual HRESULT CreateCircle(QEXITTRS* iTTRS, QEXBaseUnknown* iAssocPlane, QEXITPSCircle** oCircle,
                               int iGeomType) = 0;
  // 5: a cylinder of the TTRS (GeomType 23 to 25). iReferencedTTRS is kept only when
  // iWithReferencedTTRS is true; it and iPartThread may be null.
  virtual HRESULT CreateCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencedTTRS,
                                 QEXITPSCylinder** oCylinder, bool iWithReferencedTTRS, int iGeomType,
                                 QEXBaseUnknown* iPartThread) = 0;
  // 6: a curve of the TTRS (GeomType 27) made by the named operator (8-bit characters); E_FAIL for a
  // null name.
  virtual HRESULT CreateCurve(QEXITTRS* iTTRS, const char* iOperatorName, QEXITPSCurve** oCurve,
                              int iGeomType) = 0;
  // 7: a thread of the TTRS (GeomType 26) made of its upper plane, lower plane and cylinder, kept in
  // that order; a null component or iPartThread is left out.
  virtual HRESULT CreateThread(QEXITTRS* iTTRS, QEXBaseUnknown* iPartThread, QEXITPSThread** oThread,
                               int iGeomType, QEXBaseUnknown* iComponent1, QEXBaseUnknown* iComponent2,
                               QEXBaseUnknown* iComponent3) = 0;
  // 8: the extended cylinder (GeomType 31) of a hole's TTRS from the plane TTRS it starts on;
  // E_INVALIDARG for a null TTRS, plane or out-pointer.
  virtual HRESULT CreateExtendedCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencePlaneTTRS,
                                         QEXIKEBExtendedCylinder** oCylinder) = 0;
};
QEX_IID(QEXITPSGeometryFactory);
using QEXITPSGeometryFactory_var = QEX_var<QEXITPSGeometryFactory>;

#pragma once

#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXTopData.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "ttrs/QEXITTRS.h"

class QEXIKEBGeometry;
class QEXITPSCurve;

// The geometric operations that constructed geometries and TTRS geometries share: a vertex body of a
// point, the spline body of a constructed curve, the axis data of a geometry and the refinement of an axis
// point (asked of the annotation framework's services), and the integer attributes and parameter values of
// any feature. Stateless. Every operation answers E_FAIL, never raises, when an input is missing or a service
// gives nothing.
class QEXTPSCGGeometryServices {
 public:
  QEXTPSCGGeometryServices() = delete;

  // A new vertex body at the point (coordinates as given), with a reference for the caller; *oBody is
  // null on failure.
  static HRESULT CreateVertex(QEXGeoFactory* iFactory, const double iPoint[3], QEXTopData* iTopData,
                              QEXBody** oBody);
  // Places an axis point (millimetres) on the first TTRS the geometry is built on, looking along
  // iDirection, with the axis's diameter *iValue: the point may come back moved. E_FAIL, the point as
  // it was, without a geometry, a TTRS or the placing service.
  static HRESULT RefineAxisPoint(QEXIKEBGeometry* iGeometry, double ioPoint[3], const double iDirection[3],
                                 const double* iValue);
  // The axis of a geometry on the TTRS, in millimetres: its diameter (*oValue), its length
  // (*oSecondValue), its centre (oVector), its direction (ioDirection, which callers preset to (1, 0, 0)
  // and which stays so when none can be had) and its two ends, A = centre - direction * length / 2 and
  // B = centre + direction * length / 2. E_FAIL without the geometry services.
  static HRESULT ComputeAxisData(QEXIKEBGeometry* iGeometry, QEXITTRS* iTTRS, double* oValue,
                                 double* oSecondValue, double oVector[3], double ioDirection[3],
                                 double oPointA[3], double oPointB[3]);
  // The wire of the spline through the points that the curve's operator gives on the TTRS (asked of
  // the annotation framework's TTRS references), made in the factory, with a reference for the
  // caller; the curve takes the length it is shown with from the same answer. E_FAIL, *oBody null,
  // for a null argument, without the service or the curve's operator, or when the service gives no
  // point; then the curve's length is as it was. The vertices it is made through leave the factory
  // again; when the spline cannot be made, the curve still takes its length.
  static HRESULT CreateSplineBody(QEXITPSCurve* iCurve, QEXITTRS* iTTRS, QEXGeoFactory* iFactory,
                                  QEXTopData* iTopData, QEXBody** oBody);
  // The integer the feature's attribute holds. E_FAIL, *oValue untouched, without a feature, the
  // attribute or its value.
  static HRESULT GetIntegerAttribute(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName, int* oValue);
  // The stored value (millimetres, degrees) of the knowledge parameter the feature's attribute holds.
  // E_FAIL, *oValue untouched, without a feature, the attribute, its value or a parameter in it.
  static HRESULT GetDoubleParameter(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName, double* oValue);
};

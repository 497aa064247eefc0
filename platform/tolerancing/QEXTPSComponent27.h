#pragma once

#include <optional>
#include <vector>

#include "documents/QEXReservedSlot.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

class QEX3DRep;

// Markups and bodies of annotations (the annotation model's component QEXTPSComponentNumber::Markups).
// Callers reach GetTTRSBody and ProjectOnTTRS by position. Stateless.
class QEXTPSComponent27 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent27, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0A");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  QEX_RESERVED_SLOT(31)
  QEX_RESERVED_SLOT(32)
  QEX_RESERVED_SLOT(33)
  QEX_RESERVED_SLOT(34)
  QEX_RESERVED_SLOT(35)
  // A new body of the container made of the faces, edges and vertices that the TTRS's RGEs stand on
  // now, at any depth, shared with the part's solid; with a reference for the caller. E_INVALIDARG for
  // a null container, TTRS or output; E_FAIL and null when none of them stands on a cell now (a removed
  // TTRS, faces that are gone).
  virtual HRESULT GetTTRSBody(QEXGeoFactory* iContainer, QEXITTRS* iTTRS, QEXBody** oBody) = 0;
  // The point of the faces, edges and vertices the TTRS's RGEs stand on now that is nearest to the
  // point (millimetres), in oProjection. The plane, the two integers, the real and the object are
  // reserved: callers pass a default plane, 1, 0.0, 1 and null. S_OK; E_INVALIDARG for a null TTRS;
  // E_FAIL, the output untouched, when the TTRS stands on no cell now.
  virtual HRESULT ProjectOnTTRS(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane, QEXITTRS* iTTRS,
                                int iReserved1, double iReserved2, int iReserved3, QEXBaseUnknown* iReserved4,
                                QEXMathPoint& oProjection) = 0;
  // The depth of a drafting dimension (an object that answers QEXIDrwDimDimension, an annotation that
  // answers for one among them): the height above its view's plane, along the plane's normal, of the
  // middle of what it measures, as its geometry stands now; millimetres. E_INVALIDARG for a null
  // argument; E_FAIL, with 0, for an object that answers no drafting dimension, one in no view, or a
  // dimension whose geometry gives no measure.
  virtual HRESULT GetDimensionZ(QEXBaseUnknown* iDimension, double* oZ) = 0;
  // The points where the annotation (its QEXITPS) meets its geometry, one for each cell that the RGEs
  // of its TTRS stand on now, in order, appended to ioPoints, with the same number of directions
  // appended to ioDirections: for a face, its interior point and its normal there, pointing out of the
  // material; for an edge or a vertex, its middle or its position, and no direction. E_INVALIDARG for
  // an object that is no annotation; S_OK, with nothing appended, for an annotation on no cell.
  virtual HRESULT GetAnnotationPoints(QEXBaseUnknown* iAnnotation, std::vector<QEXMathPoint>& ioPoints,
                                      std::vector<std::optional<QEXMathDirection>>& ioDirections) = 0;
  // A new representation of the annotation (its QEXITPS) for one drawing: markers at the points where
  // it meets its geometry, as GetAnnotationPoints gives them; with a reference for the caller, who
  // disposes of it. E_INVALIDARG for a null output or an object that is no annotation.
  virtual HRESULT CreateTemporaryRep(QEXBaseUnknown* iAnnotation, QEX3DRep** oRep) = 0;
  // Makes the elements, in order, what a drafting dimension (an object that answers
  // QEXIDrwDimDimension, an annotation that answers for one) stands on: the first ones it stood on are
  // replaced, further ones added, up to three. The container the elements come from is reserved (pass
  // the one QEXTPSComponent26::GetTTRSElements gives). E_INVALIDARG for no dimension, no element or
  // more than three, or an element a dimension cannot measure; E_FAIL for a removed dimension.
  virtual HRESULT AttachDimensionElements(QEXBaseUnknown* iDimension, QEXBaseUnknown* iContainer,
                                          const QEXListValQEXBaseUnknown_var& iElements) = 0;
};
QEX_IID(QEXTPSComponent27);
using QEXTPSComponent27_var = QEX_var<QEXTPSComponent27>;

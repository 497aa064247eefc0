#pragma once

#include "features/QEXISpecObject.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The factory of a part container's wireframe features: planes and points, each made in the container
// and held by nothing until it is inserted into a geometrical set (QEXIGSMProceduralView). Lengths are
// millimetres. Each operation leaves the output null on failure: E_INVALIDARG for directions it cannot
// use, E_FAIL once the document is closed.
class QEXIGSMFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIGSMFactory, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A80");
  // A plane through the origin with the first direction and the second made orthogonal to it in their
  // plane, for the caller. E_INVALIDARG for a null or parallel direction.
  virtual HRESULT CreatePlane(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                              const QEXMathVector& iSecond, QEXISpecObject_var& oPlane) = 0;
  // A point at the position, for the caller.
  virtual HRESULT CreatePoint(const QEXMathPoint& iPosition, QEXISpecObject_var& oPoint) = 0;
};
QEX_IID(QEXIGSMFactory);
using QEXIGSMFactory_var = QEX_var<QEXIGSMFactory>;

// A wireframe feature's place in its part: inserting it puts it last in the part's current geometrical
// set (QEXIPrtManagement::AddGeometricalSet).
class QEXIGSMProceduralView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIGSMProceduralView, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A81");
  // S_FALSE when the feature is in a set already; E_FAIL when its part has no current set, or once the
  // feature is removed.
  virtual HRESULT InsertInProceduralView() = 0;
};
QEX_IID(QEXIGSMProceduralView);
using QEXIGSMProceduralView_var = QEX_var<QEXIGSMProceduralView>;

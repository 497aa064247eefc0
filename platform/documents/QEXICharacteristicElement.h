#pragma once

#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The characteristic elements of a selection: what a selection path holds in place of a face or an
// edge to designate what derives from it: the axis of a face of revolution or of a circular edge, an
// extremity of an edge, the plane of a planar face. Each one's first operation gives its support, the
// selection it derives from (a QEXIBRepAccess), for the caller. Lengths are millimetres. Every
// operation answers E_FAIL once the support's cells are gone or their geometry no longer gives it.
class QEXICharacteristicAxis : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICharacteristicAxis, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A60");
  virtual HRESULT GetSupport(QEXBaseUnknown_var& oSupport) = 0;
  // The axis of the support's first cell.
  virtual HRESULT GetLine(QEXMathLine& oAxis) = 0;
};
QEX_IID(QEXICharacteristicAxis);

class QEXICharacteristicExtremity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICharacteristicExtremity, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A61");
  virtual HRESULT GetSupport(QEXBaseUnknown_var& oSupport) = 0;
  // The start or the end of the support's first edge, as the element was made.
  virtual HRESULT GetPoint(QEXMathPoint& oPoint) = 0;
};
QEX_IID(QEXICharacteristicExtremity);

class QEXICharacteristicPlanarSubElement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICharacteristicPlanarSubElement, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A62");
  virtual HRESULT GetSupport(QEXBaseUnknown_var& oSupport) = 0;
  // The plane of the support's first face, its normal out of the material.
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
};
QEX_IID(QEXICharacteristicPlanarSubElement);

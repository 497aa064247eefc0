#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXMathAxis;
class QEXMathLine;
class QEXMathPlane;

// The characteristic geometry of a TTRS, answered by TTRS: the axis of its system, its extent, and
// the point, line or plane a constructed geometry of a kind (its geometry type code) stands on.
// Lengths are millimetres. Every operation answers an HRESULT.
class QEXITPSTTRSProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTTRSProperties, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F27");

  // The TTRS's axis system. E_FAIL for a null output. The second argument is not used.
  virtual HRESULT GetAxis(QEXMathAxis* oAxis, int iUnused) = 0;
  virtual HRESULT GetExtent(QEXRawCollPV* oPoints, QEXRawCollPV* oValues) = 0;
  virtual HRESULT IsComputable(int iKind, bool* oComputable) = 0;
  // iParameters may be null; the five outputs may not. Outputs are made only with iCreate.
  virtual HRESULT ComputeGeometry(int iKind, QEXRawCollPV* iParameters, double** oPoint, QEXMathLine** oLine,
                                  QEXMathPlane** oPlane, QEXRawCollPV* oValues, bool* oComputable,
                                  bool iCreate) = 0;
  // Clears the flag of each kind (in parallel lists) that cannot be built on the TTRS.
  virtual HRESULT FilterKinds(QEXRawCollint* iKinds, QEXRawCollPV* ioFlags) = 0;
};
QEX_IID(QEXITPSTTRSProperties);

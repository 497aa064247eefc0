/*
 * Declares the abstract interface through which callers read and write a hole's extended cylinder:
 * its points, diameter, offset, length and reference plane TTRS, while the represented TTRS can
 * only be read here.
 */
#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The extended cylinder of a hole, older form: operations 2 to 16 of QEXIKEBExtendedCylinder, which
// say what each answers. In millimetres.
class QEXITPSExtendedCylinder : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSExtendedCylinder, "2675B775-D422-4AE0-944C-74C6742DF1C8");

  // The bound of 3 is not enforced, since the parameter is a plain pointer: the caller must supply
  // room for three doubles. Reordering these virtual operations would shift the slots that
  // compiled callers use.
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  virtual HRESULT GetStartPoint(double oPoint[3]) = 0;
  virtual HRESULT SetStartPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetEndPoint(double oPoint[3]) = 0;
  virtual HRESULT SetEndPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetDiameter(double* oDiameter) = 0;
  virtual HRESULT SetDiameter(const double& iDiameter) = 0;
  virtual HRESULT GetOffset(double* oOffset) = 0;
  virtual HRESULT SetOffset(const double& iOffset) = 0;
  virtual HRESULT GetLength(double* oLength) = 0;
  virtual HRESULT SetLength(const double& iLength) = 0;
  virtual HRESULT GetReferencePlaneTTRS(QEXITTRS** oTTRS) = 0;
  // Takes the base interface where the getter hands out a QEXITTRS, so the compiler does not check
  // that the object is a TTRS.
  virtual HRESULT SetReferencePlaneTTRS(QEXBaseUnknown* iTTRS) = 0;
  virtual HRESULT GetRepresentedTTRS(QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXITPSExtendedCylinder);
using QEXITPSExtendedCylinder_var = QEX_var<QEXITPSExtendedCylinder>;

#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The extended cylinder of a hole: the hole's cylinder carried on beyond the plane it starts on, from
// "Offset" past that plane for "Length". Points, the diameter, the offset and the length are in
// millimetres; E_FAIL when the feature has no valued attribute of that name.
class QEXIKEBExtendedCylinder : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBExtendedCylinder, "E840399B-784A-4D14-BEF3-099DAE0C01E4");

  // 1: the TTRS it refers to besides the hole, with a reference for the caller, and whether there is
  // one (S_OK with false when none is stored). E_FAIL for a null output.
  virtual HRESULT GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) = 0;
  // 2 to 7: a point of its axis, then its start (at "Offset" from the plane) and its end.
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  virtual HRESULT GetStartPoint(double oPoint[3]) = 0;
  virtual HRESULT SetStartPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetEndPoint(double oPoint[3]) = 0;
  virtual HRESULT SetEndPoint(const double iPoint[3]) = 0;
  // 8 to 13.
  virtual HRESULT GetDiameter(double* oDiameter) = 0;
  virtual HRESULT SetDiameter(const double& iDiameter) = 0;
  virtual HRESULT GetOffset(double* oOffset) = 0;
  virtual HRESULT SetOffset(const double& iOffset) = 0;
  virtual HRESULT GetLength(double* oLength) = 0;
  virtual HRESULT SetLength(const double& iLength) = 0;
  // 14: the plane TTRS it starts on, with a reference for the caller. E_INVALIDARG for a null output,
  // E_FAIL when none is stored.
  virtual HRESULT GetReferencePlaneTTRS(QEXITTRS** oTTRS) = 0;
  // 15: a new plane TTRS to start on. E_INVALIDARG for null, E_FAIL for an object that is no feature
  // or when the feature cannot hold the plane.
  virtual HRESULT SetReferencePlaneTTRS(QEXBaseUnknown* iTTRS) = 0;
  // 16: the hole's TTRS, with a reference for the caller; as GetReferencePlaneTTRS.
  virtual HRESULT GetRepresentedTTRS(QEXITTRS** oTTRS) = 0;
  // 17, 18: the offset or the length as its parameter shows it, in place of *ioText; E_FAIL without
  // the parameter, the text unchanged.
  virtual HRESULT GetOffsetText(QEXUnicodeString* ioText) = 0;
  virtual HRESULT GetLengthText(QEXUnicodeString* ioText) = 0;
  // 19: whether a second plane bounds the hole (GetSecondRelimitingPlane finds one).
  virtual bool HasSecondRelimitingPlane() = 0;
  // 20: the plane TTRS at the hole's other end, which the extended cylinder may be turned to start on.
  // E_FAIL, oTTRS unchanged, when there is none.
  virtual HRESULT GetSecondRelimitingPlane(QEX_var<QEXITTRS>& oTTRS) = 0;
};
QEX_IID(QEXIKEBExtendedCylinder);
using QEXIKEBExtendedCylinder_var = QEX_var<QEXIKEBExtendedCylinder>;

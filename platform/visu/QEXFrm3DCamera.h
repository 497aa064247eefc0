#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A camera of the application's frame: a camera object that its maker sets up, and that answers
// QEXICamera and QEXI3DCamera.
class QEXFrm3DCamera : public QEXBaseUnknown {
  QEX_INTERFACE(QEXFrm3DCamera, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E22");

  // A new conic camera, with a reference for the caller: its eye point (millimetres), its sight and up
  // directions (normalised here: a zero vector gives (1, 0, 0); the up direction made perpendicular to
  // the sight, or any perpendicular when it is parallel to it), its target one default focus distance
  // (QEX3DViewpoint) ahead of the eye, its view angle the default one, its zoom 1.
  QEX_HOST_API static QEXFrm3DCamera* Create(const QEXUnicodeString& iName, const QEXMathPoint& iOrigin,
                                             const QEXMathDirection& iDirection,
                                             const QEXMathDirection& iZenith);

  // The point looked at; the eye and the directions stay as they are.
  virtual void SetTarget(const QEXMathPoint& iTarget) = 0;
  // A QEXCameraType; E_INVALIDARG for another value, nothing changed.
  virtual HRESULT SetType(int iType) = 0;
  // In degrees, above 0 and below 180; E_INVALIDARG otherwise, nothing changed.
  virtual HRESULT SetViewAngle(double iDegrees) = 0;
  // Above 0; E_INVALIDARG otherwise, nothing changed.
  virtual HRESULT SetZoom(double iZoom) = 0;
};
QEX_IID(QEXFrm3DCamera);
using QEXFrm3DCamera_var = QEX_var<QEXFrm3DCamera>;

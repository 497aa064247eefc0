#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// How a camera projects what it sees, as stored with a camera.
enum class QEXCameraType : int {
  // In perspective, from the eye point, within the view angle.
  Conic = 0,
  // In parallel along the sight direction, its scale given by the zoom.
  Cylindric = 1,
};

// A camera of the viewer.
class QEXICamera : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICamera, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E20");

  virtual QEXUnicodeString GetName() = 0;
};
QEX_IID(QEXICamera);
using QEXICamera_var = QEX_var<QEXICamera>;

// A camera that looks at the 3D model. Positions in millimetres; directions are unit vectors.
class QEXI3DCamera : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI3DCamera, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E21");

  // The eye point.
  virtual QEXMathPoint GetOrigin() = 0;
  // The sight direction, from the eye towards the target.
  virtual QEXMathDirection GetDirection() = 0;
  // The up direction of the picture, perpendicular to the sight.
  virtual QEXMathDirection GetZenith() = 0;
  // The point looked at, on the sight line.
  virtual QEXMathPoint GetTarget() = 0;
  // The full opening of a conic camera, in degrees.
  virtual double GetViewAngle() = 0;
  // The scale of the picture; 1 shows the target at its natural size.
  virtual double GetZoom() = 0;
  // A QEXCameraType.
  virtual int GetType() = 0;
};
QEX_IID(QEXI3DCamera);
using QEXI3DCamera_var = QEX_var<QEXI3DCamera>;
